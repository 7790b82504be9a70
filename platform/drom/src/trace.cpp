// SPDX-License-Identifier: Apache-2.0
// Trace lines and assertion reports, each written to a sink that tests may replace.
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include <quor/drom/drom.h>
#include <quor/drom/internal.h>

namespace {

// Trace lines go to the file DROM_TRACE names ("stderr": standard error), appended, or
// nowhere when it is unset.
void DefaultTrace(const char* text) {
  const char* target = std::getenv("DROM_TRACE");
  if (target == nullptr || *target == '\0') return;
  if (std::strcmp(target, "stderr") == 0) {
    std::fputs(text, stderr);
    return;
  }
  if (std::FILE* f = std::fopen(target, "a")) {
    std::fputs(text, f);
    std::fclose(f);
  }
}

// Before InitializeCoreAndNls (which makes the first DromCoreUtility), an assertion almost
// always means the application has not called it: the line says what to call.
void DefaultAssert(const char* file, int line) {
  if (DromConstructionCount() == 0) {
    std::fprintf(stderr,
                 "%s(%d): assertion failed: call QuorString::InitializeCoreAndNls() before "
                 "using the library\n",
                 file, line);
  } else {
    std::fprintf(stderr, "%s(%d): assertion failed\n", file, line);
  }
}

std::atomic<DromTraceSink> g_traceSink{DefaultTrace};
std::atomic<DromAssertSink> g_assertSink{DefaultAssert};

}  // namespace

DromTraceSink DromSetTraceSink(DromTraceSink sink) {
  DromTraceSink previous = g_traceSink.exchange(sink ? sink : DefaultTrace);
  return previous == DefaultTrace ? nullptr : previous;
}

DromAssertSink DromSetAssertSink(DromAssertSink sink) {
  DromAssertSink previous = g_assertSink.exchange(sink ? sink : DefaultAssert);
  return previous == DefaultAssert ? nullptr : previous;
}

int OraTrace(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n < 0) {
    va_end(args);
    return n;
  }
  // A line that finds no memory is dropped: a trace must not turn a call that would have
  // worked into a failure.
  std::string text;
  try {
    text.resize(static_cast<std::size_t>(n));
  } catch (const std::bad_alloc&) {
    va_end(args);
    return -1;
  }
  std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  g_traceSink.load()(text.c_str());
  return n;
}

int OraAssertFailedLine(const char* file, int line) {
  g_assertSink.load()(file, line);
  return 0;
}
