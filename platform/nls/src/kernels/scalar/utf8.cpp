// SPDX-License-Identifier: Apache-2.0
// The UTF-8 count one byte at a time, the nibble tables looked up byte by byte.
#include <cstdint>
#include <cstring>

#include "kernels/generic/plain_ascii.h"
#include "kernels/generic/utf8_tables.h"
#include "kernels/scalar/scalar.h"

namespace quornls::scalar {
namespace {

class Groups {
 public:
  using Sum = std::size_t;

  bool Take(Sum& sum, const unsigned char* q, bool first) const {
    std::uint8_t errors = 0;
    std::size_t continuations = 0;
    for (std::size_t k = 0; k < utf8::kGroup; ++k) {
      const unsigned char b = q[k], prev1 = Before(q, k, 1, first), prev2 = Before(q, k, 2, first),
                          prev3 = Before(q, k, 3, first);
      const std::uint8_t pair = utf8::kFirstHighTable[prev1 >> 4] &
                                utf8::kFirstLowTable[prev1 & 0x0F] & utf8::kSecondHighTable[b >> 4];
      const bool due = prev2 >= 0xE0 || prev3 >= 0xF0;
      errors |= pair ^ (due ? utf8::kDueBit : 0);
      continuations += (b & 0xC0) == 0x80;
    }
    if (errors != 0) return false;
    sum += continuations;
    return true;
  }

  bool Plain(const unsigned char* q) const { return PlainAscii(q, utf8::kGroup); }

  std::size_t Total(const Sum& sum) const { return sum; }

 private:
  static unsigned char Before(const unsigned char* q, std::size_t k, std::size_t by, bool first) {
    return k >= by || !first ? q[static_cast<std::ptrdiff_t>(k) - static_cast<std::ptrdiff_t>(by)]
                             : ' ';
  }
};

#include "kernels/generic/utf8_count.h"

}  // namespace

Counted CountUtf8Blocks(const Charset&, const unsigned char* p, std::size_t n) {
  return CountUtf8(p, n);
}

}  // namespace quornls::scalar
