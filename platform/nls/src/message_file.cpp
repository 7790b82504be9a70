// SPDX-License-Identifier: Apache-2.0
#include "message_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>

namespace {

// ---- Reading a file -----------------------------------------------------------------------

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipBlanks(std::string_view line, std::size_t& i) {
  while (i < line.size() && IsBlank(line[i])) ++i;
}

std::optional<unsigned> ReadNumber(std::string_view line, std::size_t& i) {
  const std::size_t start = i;
  std::uint64_t value = 0;
  for (; i < line.size() && IsDigit(line[i]); ++i) {
    value = value * 10 + static_cast<unsigned>(line[i] - '0');
    if (value > UINT32_MAX) return std::nullopt;
  }
  if (i == start) return std::nullopt;
  return static_cast<unsigned>(value);
}

bool Expect(std::string_view line, std::size_t& i, char c) {
  SkipBlanks(line, i);
  if (i >= line.size() || line[i] != c) return false;
  ++i;
  SkipBlanks(line, i);
  return true;
}

// Steps the quoted text a character at a time, so that a trail byte equal to '\' (Shift-JIS,
// GBK and Big5 have them) is never taken for an escape.
std::string Unescape(std::string_view quoted, const lxhnd* h, lxglo* g) {
  std::string out;
  out.reserve(quoted.size());
  NlsCursor c;
  NlsCursorOpen(quoted.data(), quoted.size(), &c, h, g, 1);
  bool escape = false;
  while (c.pos < quoted.size()) {
    std::size_t n = NlsCursorCharLength(&c);
    if (n == 0) n = 1;  // an embedded NUL: kept as a byte of its own
    if (c.pos + n > quoted.size()) n = quoted.size() - c.pos;
    const std::string_view ch = quoted.substr(c.pos, n);
    if (escape) {
      escape = false;
      if (ch == "n") {
        out += '\n';
      } else if (ch == "t") {
        out += '\t';
      } else if (ch == "\"" || ch == "\\") {
        out += ch;
      } else {
        out += '\\';
        out += ch;
      }
    } else if (ch == "\\") {
      escape = true;
    } else {
      out += ch;
    }
    c.pos += n;  // past an embedded NUL too, where the cursor itself stays
  }
  if (escape) out += '\\';
  return out;
}

}  // namespace

NlsMessageTexts NlsParseMessageFile(std::string_view bytes, const lxhnd* h, lxglo* g) {
  NlsMessageTexts texts;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    std::size_t i = 0;
    SkipBlanks(line, i);
    if (i >= line.size() || line[i] == '/' || line[i] == '#') continue;
    const std::optional<unsigned> number = ReadNumber(line, i);
    if (!number || !Expect(line, i, ',') || !ReadNumber(line, i) || !Expect(line, i, ',')) continue;
    // No byte of a multi-byte character of any supported set is '"', so the last one on the
    // line closes the text and quotes inside it need no escape.
    const std::size_t close = line.rfind('"');
    if (i >= line.size() || line[i] != '"' || close == i) continue;
    texts.try_emplace(*number, Unescape(line.substr(i + 1, close - i - 1), h, g));
  }
  return texts;
}

// ---- Open files and message blocks ----------------------------------------------------------
//
// A block is freed by its owner with plain free(), so it holds no pointer to memory of ours:
// word 0 is the number (from 1) of a parsed file in a table that lives until the process
// ends, and the error word sits where callers read it.

namespace {

struct ParsedFile {
  std::string path;
  struct timespec modified;
  off_t size;
  NlsMessageTexts texts;
};

struct FileTable {
  std::mutex mutex;
  std::deque<ParsedFile> files;                 // never shrinks: blocks refer to entries by number
  std::map<std::string, std::uint32_t> latest;  // path -> number of its newest parse
};

FileTable& Table() {
  static FileTable* table = new FileTable;  // outlives every static that might use a block
  return *table;
}

std::int32_t& ErrorWord(void* block) {
  return *reinterpret_cast<std::int32_t*>(static_cast<char*>(block) + kNlsMessageErrorOffset);
}
std::uint32_t& FileNumber(void* block) { return *static_cast<std::uint32_t*>(block); }

bool IsPlainName(const char* name) {
  if (name == nullptr || *name == '\0') return false;
  for (const char* p = name; *p != '\0'; ++p) {
    const char c = *p;
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_')) return false;
  }
  return true;
}

std::string Lower(const char* name) {
  std::string s(name);
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

bool SameStamp(const ParsedFile& f, const struct stat& st) {
  return f.size == st.st_size && f.modified.tv_sec == st.st_mtim.tv_sec &&
         f.modified.tv_nsec == st.st_mtim.tv_nsec;
}

// The bytes of the file at path; false when it cannot be opened or a read fails (a stream
// would throw on a read error, out of the caller's message load).
bool ReadWhole(const std::string& path, std::string& bytes) {
  struct File {
    int fd;
    ~File() {
      if (fd >= 0) close(fd);
    }
  } file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) return false;
  char chunk[1 << 16];
  for (;;) {
    const ssize_t n = read(file.fd, chunk, sizeof chunk);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
}

// The number of the parsed file at path, parsing it when it is new or has changed on disk;
// 0 when it cannot be read.
std::uint32_t Load(const std::string& path, const lxhnd* h, lxglo* g) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  FileTable& table = Table();
  {
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.latest.find(path);
    if (it != table.latest.end() && SameStamp(table.files[it->second - 1], st)) return it->second;
  }
  std::string bytes;
  if (!ReadWhole(path, bytes)) return 0;
  ParsedFile parsed{path, st.st_mtim, st.st_size, NlsParseMessageFile(bytes, h, g)};
  std::lock_guard<std::mutex> lock(table.mutex);
  table.files.push_back(std::move(parsed));
  const auto number = static_cast<std::uint32_t>(table.files.size());
  table.latest[path] = number;
  return number;
}

// The outcome of this thread's last lookup, and the block it was made on.
struct LastLookup {
  const void* block = nullptr;
  int error = 0;
};
thread_local LastLookup t_lastLookup;

const char* Looked(const void* block, int error, const char* text) {
  t_lastLookup = {block, error};
  return text;
}

}  // namespace

void NlsMessageOpen(void* block, const char* product, const char* facility, int /*flags*/,
                    const lxhnd* h, lxglo* g, int* status) {
  if (t_lastLookup.block == block) t_lastLookup = {};  // a new block at a reused address
  auto finish = [&](int error) {
    ErrorWord(block) = error;
    if (status != nullptr) *status = error;
  };
  FileNumber(block) = 0;
  const char* language = NlsMessageLanguage(h);
  if (!IsPlainName(product) || !IsPlainName(facility)) return finish(kNlsMessageErrBadName);
  const char* home = std::getenv("ORACLE_HOME");
  if (home == nullptr || *home == '\0') return finish(kNlsMessageErrNoFile);
  const std::string folder = std::string(home) + "/" + Lower(product) + "/mesg/" + Lower(facility);
  std::uint32_t number = 0;
  if (IsPlainName(language)) number = Load(folder + language + ".msg", h, g);
  if (number == 0 && (language == nullptr || std::strcmp(language, "us") != 0)) {
    number = Load(folder + "us.msg", h, g);
  }
  if (number == 0) return finish(kNlsMessageErrNoFile);
  FileNumber(block) = number;
  finish(0);
}

int NlsMessageError(const void* block) {
  if (t_lastLookup.block == block) return t_lastLookup.error;
  std::int32_t error;
  std::memcpy(&error, static_cast<const char*>(block) + kNlsMessageErrorOffset, sizeof error);
  return error;
}

const char* NlsMessageText(void* block, unsigned number, int /*flags*/, int /*reserved*/) {
  const std::uint32_t file = FileNumber(block);
  const NlsMessageTexts* texts = nullptr;
  if (file != 0) {
    FileTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    if (file <= table.files.size()) texts = &table.files[file - 1].texts;
  }
  if (texts == nullptr) return Looked(block, kNlsMessageErrNotOpen, "");
  // A parsed file never changes once in the table, so its texts are read without the lock.
  const auto it = texts->find(number);
  if (it == texts->end()) return Looked(block, kNlsMessageErrNoNumber, "");
  return Looked(block, 0, it->second.c_str());
}
