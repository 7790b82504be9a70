// SPDX-License-Identifier: Apache-2.0
// The UTF-8 count one byte at a time, the nibble tables looked up byte by byte.
#include <cstdint>

#include "kernels/generic/continuation_bytes.h"
#include "kernels/generic/plain_ascii.h"
#include "kernels/generic/utf8_tables.h"
#include "kernels/scalar/scalar.h"

namespace quornls::scalar {
namespace {

class Groups {
 public:
  bool Take(std::size_t& sum, const unsigned char* q, bool first) const {
    // A first group reads blanks before it, as a text's start does.
    return first ? TakeShort(sum, q, 0, utf8::kGroup) : TakeShort(sum, q - 3, 3, 3 + utf8::kGroup);
  }

  bool TakeShort(std::size_t& sum, const unsigned char* p, std::size_t from,
                 std::size_t end) const {
    std::uint8_t errors = 0;
    std::size_t continuations = 0;
    for (std::size_t k = from; k < end; ++k) {
      const unsigned char b = p[k];
      const unsigned char prev1 = Before(p, k, 1), prev2 = Before(p, k, 2), prev3 = Before(p, k, 3);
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

  // Byte by byte, a short text gains nothing by a way of its own.
  bool TakeAll(std::size_t&, const unsigned char*, std::size_t) const { return false; }

 private:
  // The byte `by` before byte k of the text p; before the text, a blank.
  static unsigned char Before(const unsigned char* p, std::size_t k, std::size_t by) {
    return k >= by ? p[k - by] : ' ';
  }
};

std::size_t Continuations(const unsigned char* p, std::size_t n) { return ContinuationBytes(p, n); }

#include "kernels/generic/utf8_count.h"
#include "kernels/generic/utf8_well_formed.h"

Counted CountUtf8Blocks(const Charset&, const unsigned char* p, std::size_t n) {
  return CountUtf8(p, n);
}

}  // namespace

// The walk's kernel serves a whole text too: it leaves a sequence that the n bytes cut short
// to the walk, which in a whole text takes its bytes as malformed.
SetKernels Utf8Kernels(const Charset&) {
  return {CountUtf8Blocks, CountUtf8Blocks, CountWellFormed};
}

}  // namespace quornls::scalar
