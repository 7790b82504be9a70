// SPDX-License-Identifier: Apache-2.0
// The double-byte and GB18030 counts one byte at a time, from the set's lead and trail tables.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "kernels/generic/four_byte_forms.h"
#include "kernels/generic/pair_runs.h"
#include "kernels/generic/plain_ascii.h"
#include "kernels/scalar/scalar.h"

namespace quornls::scalar {
namespace {

class PairBlocks {
 public:
  // Classified with their digits: checking candidates pays where a vector tests a block's
  // digits at once, each test a third of those of its leads and trails.
  static constexpr bool kChecksForms = false;

  explicit PairBlocks(const Charset& cs) : cs_(cs) {}

  bool Plain(const unsigned char* q) const { return PlainAscii(q, 64); }

  // Whether a block seen so far holds a NUL.
  using Nuls = bool;
  bool NulsOf(const unsigned char* q) const { return std::memchr(q, 0, 64) != nullptr; }
  bool AddNuls(bool nuls, const unsigned char* q) const { return nuls || NulsOf(q); }
  bool AnyNul(bool nuls) const { return nuls; }

  template <bool kDigits>
  ByteClasses Classes(const unsigned char* q) const {
    ByteClasses m{Bits(q, cs_.lead), Bits(q, cs_.trail), 0};
    if constexpr (kDigits) {
      for (unsigned k = 0; k < 64; ++k) {
        const unsigned above = q[k] - kFormDigits.first;
        m.digits |= static_cast<std::uint64_t>(above <= kFormDigits.last - kFormDigits.first) << k;
      }
    }
    return m;
  }

  template <bool kDigits>
  ShortBlock Short(const unsigned char* p, std::size_t n) const {
    unsigned char copy[64];
    std::memset(copy, ' ', sizeof copy);
    std::memcpy(copy, p, n);
    ShortBlock text{Classes<kDigits>(copy), 0};
    for (unsigned k = 0; k < n; ++k) text.nuls |= static_cast<std::uint64_t>(p[k] == 0) << k;
    return text;
  }

 private:
  static std::uint64_t Bits(const unsigned char* q, const std::array<bool, 256>& table) {
    std::uint64_t bits = 0;
    for (unsigned k = 0; k < 64; ++k) bits |= static_cast<std::uint64_t>(table[q[k]]) << k;
    return bits;
  }

  const Charset& cs_;
};

// Blocks are taken one at a time.
template <bool kFourByte, bool>
QUOR_TARGET inline std::size_t TakeWide(const PairBlocks&, PairRuns&, FourByteForms&,
                                        const BlockMasks*, std::size_t, const unsigned char*,
                                        std::size_t) {
  return 0;
}

#include "kernels/generic/classify_each.h"
#include "kernels/generic/pair_count.h"

}  // namespace

SetKernels DoubleByteKernels(const Charset&) { return PairKernels<false, PairBlocks>(); }

SetKernels Gb18030Kernels(const Charset&) { return PairKernels<true, PairBlocks>(); }

}  // namespace quornls::scalar
