// SPDX-License-Identifier: Apache-2.0
// UTF-8 continuation bytes eight at a time without vectors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quornls {

// The bytes 80-BF among the n at p: a continuation byte has its top bit set and the bit below
// it clear.
inline std::size_t ContinuationBytes(const unsigned char* p, std::size_t n) {
  constexpr std::uint64_t kTops = 0x8080808080808080ull;
  std::size_t count = 0;
  std::size_t k = 0;
  for (; n - k >= 8; k += 8) {
    std::uint64_t w;
    std::memcpy(&w, p + k, 8);
    count += static_cast<std::size_t>(__builtin_popcountll(w & ~(w << 1) & kTops));
  }
  for (; k < n; ++k) count += (p[k] & 0xC0) == 0x80;
  return count;
}

}  // namespace quornls
