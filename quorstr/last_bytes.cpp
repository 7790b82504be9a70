// SPDX-License-Identifier: Apache-2.0
#include "last_bytes.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// The range is searched in windows from its end, which double while nothing is found, as the
// forward search's do: the sanitizers check the whole range each call is handed, and a call
// over the rest of a long text for each candidate would make checked builds quadratic.
constexpr std::size_t kFirstWindow = 4096;
constexpr std::size_t kMaxWindow = std::size_t{1} << 20;
// Windows that memmem goes over when it must find the last of several occurrences.
constexpr std::size_t kChunk = 4096;
// Candidates that end in the needle's last byte and fail the comparison: after this many
// the byte is too common to go by, and memmem takes over.
constexpr std::size_t kTries = 16;

const char* First(const char* from, const char* to, std::string_view needle) {
  return static_cast<const char*>(memmem(from, to - from, needle.data(), needle.size()));
}

// The last occurrence within [from, to), by memmem over chunks taken from the end.
const char* LastByChunks(const char* from, const char* to, std::string_view needle) {
  const std::size_t m = needle.size();
  for (const char* hi = to; static_cast<std::size_t>(hi - from) >= m;) {
    const char* lo = static_cast<std::size_t>(hi - from) > kChunk ? hi - kChunk : from;
    const char* last = nullptr;
    for (const char* p = lo; const char* hit = First(p, hi, needle); p = hit + 1) last = hit;
    if (last != nullptr || lo == from) return last;
    hi = lo + m - 1;
  }
  return nullptr;
}

// The last byte c within [from, to).
const char* LastByte(const char* from, const char* to, char c) {
  for (std::size_t window = kFirstWindow;; window = std::min(2 * window, kMaxWindow)) {
    const std::size_t span = std::min<std::size_t>(to - from, window);
    if (const void* hit = memrchr(to - span, c, span)) return static_cast<const char*>(hit);
    if (to - span == from) return nullptr;
    to -= span;
  }
}

}  // namespace

const char* QuorLastBytes(const char* from, const char* to, std::string_view needle) {
  if (needle.size() == 1) return LastByte(from, to, needle[0]);
  const std::size_t m = needle.size();
  const int lastByte = static_cast<unsigned char>(needle.back());
  std::size_t tries = kTries;
  std::size_t window = kFirstWindow;
  for (const char* hi = to; static_cast<std::size_t>(hi - from) >= m;) {
    const std::size_t span = std::min<std::size_t>(hi - from, std::max(window, 2 * m));
    const char* lo = hi - span;
    // Candidates are the places of the needle's last byte, backwards, while they seldom
    // fail; then memmem finds the occurrences left in the window.
    const char* ends = hi;  // candidates' last bytes lie before it
    while (tries > 0 && static_cast<std::size_t>(ends - lo) >= m) {
      const void* e = memrchr(lo + m - 1, lastByte, ends - (lo + m - 1));
      if (e == nullptr) break;
      const char* candidate = static_cast<const char*>(e) - (m - 1);
      if (std::memcmp(candidate, needle.data(), m - 1) == 0) return candidate;
      --tries;
      ends = static_cast<const char*>(e);
    }
    if (tries == 0 && static_cast<std::size_t>(ends - lo) >= m) {
      if (const char* hit = First(lo, ends, needle)) return LastByChunks(hit, ends, needle);
    }
    if (lo == from) break;
    hi = lo + m - 1;
    window = std::min(2 * window, kMaxWindow);
  }
  return nullptr;
}
