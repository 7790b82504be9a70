// SPDX-License-Identifier: Apache-2.0
#include "streams.h"

#include <quor/nls/encoding.h>
#include <quor/nls/nls.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "errors.h"
#include "hex.h"

namespace quortool {

// Moves text between the user's encoding and the client character set. The constructor settles the
// conversion flags once, and the argument, input and output methods then consult them on each
// call. ReadLines passes its callback unconverted lines, while Output::Line sends text through
// OutputLine before writing it. A failed write or flush of standard output ends the process in
// WriteFailed.
Encodings::Encodings(const lxhnd* language, std::string localeEncoding, bool hex, bool raw)
    : language_(language), hex_(hex), raw_(raw), locale_(std::move(localeEncoding)) {
  // Uses locale_ because the localeEncoding parameter has already been moved from.
  const bool ascii = NlsEncodingIsAscii(locale_.c_str());
  convertArguments_ =
      !raw_ && !hex_ && !ascii && !NlsEncodingIsClientSet(language_, locale_.c_str());
  convertInput_ = convertArguments_ && isatty(STDIN_FILENO);
  // Neither hex_ nor a matching client set turns this off, so --hex output on a terminal is still
  // encoded for display.
  displayOutput_ = !raw_ && !ascii && isatty(STDOUT_FILENO);
}

std::string Encodings::Argument(std::string_view arg, const std::string& what) const {
  std::string bytes;
  if (hex_) {
    auto parsed = ParseHex(arg);
    if (!parsed) throw UsageError(what + " is not hexadecimal bytes: '" + std::string(arg) + "'");
    bytes = std::move(*parsed);
  } else if (convertArguments_) {
    if (!NlsDecodeFrom(language_, locale_.c_str(), arg, bytes))
      throw UsageError(what + " '" + std::string(arg) + "' has no form in " +
                       NlsCharsetName(language_) + " (--raw passes bytes as they are)");
  } else {
    bytes.assign(arg);
  }
  // Tested after the branches, so a NUL that comes out of hex digits is refused too.
  if (bytes.find('\0') != std::string::npos) throw UsageError(what + " holds a NUL byte");
  return bytes;
}

std::string Encodings::InputLine(std::string_view line) const {
  std::string bytes;
  // Tested before convertInput_, so hex lines are parsed from a pipe as well as from a terminal.
  if (hex_) {
    auto parsed = ParseHex(line);
    if (!parsed) throw TextError("not hexadecimal bytes");
    bytes = std::move(*parsed);
  } else if (convertInput_) {
    if (!NlsDecodeFrom(language_, locale_.c_str(), line, bytes))
      throw TextError(std::string("has no form in ") + NlsCharsetName(language_));
  } else {
    bytes.assign(line);
  }
  if (bytes.find('\0') != std::string::npos) throw TextError("holds a NUL byte");
  return bytes;
}

std::string Encodings::OutputLine(std::string_view line) const {
  if (!displayOutput_) return std::string(line);
  return NlsEncodeForDisplay(language_, locale_.c_str(), line);
}

std::size_t Encodings::DisplayWidth(std::string_view text) const {
  return NlsDisplayWidth(language_, text);
}

namespace {

[[noreturn]] void WriteFailed() {
  // A reader that went away wants no more output and no complaint.
  if (errno == EPIPE) std::_Exit(1);
  // Saved first, because building and printing the message may change errno.
  const int error = errno;
  Complain(std::string("cannot write the output: ") + std::strerror(error));
  std::_Exit(1);
}

}  // namespace

void Output::Line(std::string_view text) {
  const std::string shown = encodings_.OutputLine(text);
  // stdout may buffer, so a failure can surface only in a later Line or Flush.
  if (std::fwrite(shown.data(), 1, shown.size(), stdout) != shown.size() ||
      std::fputc('\n', stdout) == EOF)
    WriteFailed();
}

void Output::Flush() {
  if (std::fflush(stdout) != 0) WriteFailed();
}

bool ReadLines(Output& out, const std::function<void(std::string_view, std::size_t)>& fn) {
  std::string pending;
  std::size_t number = 0;
  char buf[1 << 16];
  for (;;) {
    out.Flush();
    const ssize_t got = read(STDIN_FILENO, buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    // An unfinished line in pending is dropped here, not passed to fn.
    if (got < 0) {
      const int error = errno;
      Complain(std::string("cannot read standard input: ") + std::strerror(error));
      return false;
    }
    if (got == 0) break;
    std::string_view chunk(buf, static_cast<std::size_t>(got));
    for (std::size_t nl; (nl = chunk.find('\n')) != std::string_view::npos;) {
      // A line lying whole in one chunk is passed as a view into buf, so fn must copy what it
      // keeps. Reads of "ab\ncd" and "e\n" give fn("ab", 1), then "cd" waits in pending until
      // fn("cde", 2).
      if (pending.empty()) {
        fn(chunk.substr(0, nl), ++number);
      } else {
        pending.append(chunk.substr(0, nl));
        fn(pending, ++number);
        pending.clear();
      }
      chunk.remove_prefix(nl + 1);
    }
    pending.append(chunk);
  }
  // Input ending in a newline leaves pending empty, so "a\n" counts as one line.
  if (!pending.empty()) fn(pending, ++number);
  return true;
}

void Complain(const std::string& message) { std::fprintf(stderr, "quor: %s\n", message.c_str()); }

}  // namespace quortool
