// SPDX-License-Identifier: Apache-2.0
// Eight bytes at a time without vectors.
#pragma once

#include <cstdint>
#include <cstring>

namespace quornls {

// Nonzero when one of the eight bytes of w is 0 or has its high bit set.
inline std::uint64_t NotPlainAscii(std::uint64_t w) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighs = 0x8080808080808080ull;
  return ((w - kOnes) | w) & kHighs;
}

// Whether the `bytes` bytes at q (a multiple of eight) are all 01-7F.
inline bool PlainAscii(const unsigned char* q, std::size_t bytes) {
  std::uint64_t any = 0;
  for (std::size_t k = 0; k < bytes; k += 8) {
    std::uint64_t w;
    std::memcpy(&w, q + k, 8);
    any |= NotPlainAscii(w);
  }
  return any == 0;
}

// Whether the n bytes at p (at least eight, any number) are all 01-7F. The first and the last
// eight are judged at once, as a text of other letters is most often told by them; the words
// between, while they are plain.
inline bool PlainAsciiText(const unsigned char* p, std::size_t n) {
  std::uint64_t first, last;
  std::memcpy(&first, p, 8);
  std::memcpy(&last, p + n - 8, 8);
  if ((NotPlainAscii(first) | NotPlainAscii(last)) != 0) return false;
  for (std::size_t k = 8; k + 8 < n; k += 8) {
    std::uint64_t w;
    std::memcpy(&w, p + k, 8);
    if (NotPlainAscii(w)) return false;
  }
  return true;
}

}  // namespace quornls
