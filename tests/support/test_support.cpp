// SPDX-License-Identifier: Apache-2.0
#include "test_support.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <quor/nls/nls.h>

namespace quortest {
namespace {

// Kept at file scope because the sinks are plain functions with no object to write to. Every
// Recorder shares these four, so only one should live at a time: a second would clear the first
// one's records and overwrite the saved sinks.
std::vector<std::pair<std::string, int>> g_asserts;
std::vector<std::string> g_traces;
DromTraceSink g_prevTrace;
DromAssertSink g_prevAssert;

void RecordAssert(const char* file, int line) { g_asserts.emplace_back(file, line); }
void RecordTrace(const char* text) { g_traces.emplace_back(text); }

}  // namespace

std::vector<std::size_t> StepOffsets(lxhnd* h, lxglo* g, const void* text, std::size_t limit) {
  NlsCursor c;
  NlsCursorOpen(text, limit, &c, h, g, 1);
  // Offset 0 is there before any step, so an empty text gives {0}; otherwise the last entry is
  // where the cursor stopped.
  std::vector<std::size_t> offsets{0};
  while (NlsCursorCharLength(&c) != 0) {
    NlsCursorNext(&c, g);
    offsets.push_back(c.pos);
  }
  return offsets;
}

std::string Charset() { return NlsCharsetName(DromCoreUtility::GetOracleLanguageID()); }

bool IsSingleByte() {
  return (NlsHandleFlags(DromCoreUtility::GetOracleLanguageID()) & kNlsSingleByteFlag) != 0;
}

bool IsUtf8() {
  const std::string cs = Charset();
  return cs == "AL32UTF8" || cs == "UTF8";
}

std::optional<std::string> Encode(std::string_view utf8) {
  std::string out;
  if (!NlsFromUtf8(DromCoreUtility::GetOracleLanguageID(), utf8, out)) return std::nullopt;
  return out;
}

std::string Bytes(std::string_view hex) {
  std::string out;
  // The high digit waiting for its partner, or -1 between bytes. For "5c", 5 waits here, then c
  // gives 5 * 16 + 12 = 92.
  int half = -1;
  for (char c : hex) {
    if (c == ' ') continue;
    int v = (c >= '0' && c <= '9')   ? c - '0'
            : (c >= 'a' && c <= 'f') ? c - 'a' + 10
            : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                     : -1;
    if (v < 0) throw std::invalid_argument("bad hex digit in test data");
    if (half < 0) {
      half = v;
    } else {
      out.push_back(static_cast<char>(half * 16 + v));
      half = -1;
    }
  }
  // A digit still waiting means the last byte is incomplete.
  if (half >= 0) throw std::invalid_argument("odd number of hex digits in test data");
  return out;
}

namespace {

// An empty value still sets the variable, to an empty text; only nullopt removes it.
void SetEnv(const std::string& name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name.c_str(), value->c_str(), 1);
  } else {
    unsetenv(name.c_str());
  }
}

}  // namespace

ScopedEnv::ScopedEnv(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)) {
  // Copied before SetEnv, which may invalidate the pointer getenv returned. A variable that was
  // not set leaves old_ empty, so the destructor removes it again.
  if (const char* old = std::getenv(name_.c_str())) old_ = old;
  SetEnv(name_, value);
}

ScopedEnv::~ScopedEnv() { SetEnv(name_, old_); }

Recorder::Recorder() {
  g_asserts.clear();
  g_traces.clear();
  g_prevAssert = DromSetAssertSink(RecordAssert);
  g_prevTrace = DromSetTraceSink(RecordTrace);
}

Recorder::~Recorder() {
  DromSetAssertSink(g_prevAssert);
  DromSetTraceSink(g_prevTrace);
}

// The reference is to the shared list itself, so later reports and clear() show through it.
const std::vector<std::pair<std::string, int>>& Recorder::asserts() const { return g_asserts; }
const std::vector<std::string>& Recorder::traces() const { return g_traces; }
void Recorder::clear() {
  g_asserts.clear();
  g_traces.clear();
}

int RunStatus(int status) {
  const DromNlsSetting setting = DromGetNlsSetting();
  // Any reported problem turns even a passing run into status 1.
  if (*setting.problems == '\0') return status;
  std::fprintf(stderr, "the library does not know the settings of this run:\n%s", setting.problems);
  return 1;
}

}  // namespace quortest
