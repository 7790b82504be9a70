// Counting and spanning built on a kind's length function, shared by the multi-byte kinds.
// Runs of ASCII are taken eight bytes at a time; everything else one character at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "charset_internal.h"

namespace quornls {

// Nonzero when one of the eight bytes of w is 0 or has its high bit set.
inline std::uint64_t NotPlainAscii(std::uint64_t w) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighs = 0x8080808080808080ull;
  return ((w - kOnes) | w) & kHighs;
}

template <std::size_t (*Length)(const Charset&, const unsigned char*, std::size_t)>
std::size_t CountWith(const Charset& cs, const unsigned char* p, std::size_t n) {
  std::size_t i = 0;
  std::size_t chars = 0;
  while (i < n) {
    if (n - i >= 8) {
      std::uint64_t w;
      std::memcpy(&w, p + i, 8);
      if (!NotPlainAscii(w)) {
        i += 8;
        chars += 8;
        continue;
      }
    }
    const unsigned char b = p[i];
    if (b == 0) break;
    i += b < 0x80 ? 1 : Length(cs, p + i, n - i);
    ++chars;
  }
  return chars;
}

template <std::size_t (*Length)(const Charset&, const unsigned char*, std::size_t)>
std::size_t SpanWith(const Charset& cs, const unsigned char* p, std::size_t chars) {
  std::size_t i = 0;
  while (chars > 0) {
    const unsigned char b = p[i];
    if (b == 0) break;
    i += b < 0x80 ? 1 : Length(cs, p + i, static_cast<std::size_t>(-1) - i);
    --chars;
  }
  return i;
}

}  // namespace quornls
