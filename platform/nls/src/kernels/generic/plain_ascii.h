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

}  // namespace quornls
