// SPDX-License-Identifier: Apache-2.0
// The double-byte and GB18030 counts with AVX-512: the blocks are classified 64 bytes a
// vector, by a lookup of each byte's classes in the set's table, and their pair runs are counted
// eight blocks a vector (wide_pair_runs.h). Counted one block at a time in general registers,
// the bit work took most of the time, and GCC moved its 64-bit values in and out of mask
// registers.
#include <algorithm>
#include <cstdint>

#include "kernels/avx512/avx512.h"
#include "kernels/avx512/wide_pair_runs.h"
#include "kernels/generic/four_byte_forms.h"
#include "kernels/generic/pair_runs.h"

namespace quornls::avx512 {
namespace {

class PairBlocks {
 public:
  QUOR_TARGET explicit PairBlocks(const Charset& cs)
      : table_{Load(&cs.blockClasses[0]), Load(&cs.blockClasses[64]), Load(&cs.blockClasses[128]),
               Load(&cs.blockClasses[192])} {}

  QUOR_TARGET bool Plain(const unsigned char* q) const {
    // Signed, the bytes 01-7F are those above 0.
    const __m512i v = Load(q);
    return _mm512_cmpgt_epi8_mask(v, _mm512_setzero_si512()) == ~0ull;
  }

  // As generic/classify_each.h has them: a block's lead bytes against the classes of the 64
  // bytes one on; the bytes at the end, and the byte after the last block, are read with
  // masked loads, which touch nothing past them.
  template <bool kDigits>
  QUOR_TARGET std::size_t Classify(const unsigned char* q, std::size_t count,
                                   BlockMasks* masks) const {
    for (std::size_t at = 0;; ++at) {
      const unsigned char* block = q + 64 * at;
      const __m512i v = Load(block);
      const bool last = at == count || _mm512_test_epi8_mask(v, v) != ~0ull;
      masks[at] = Joined<kDigits>(v, last ? LoadFirst(block + 1, 63) : Load(block + 1));
      if (last) return at;
    }
  }

  template <bool kDigits>
  QUOR_TARGET std::size_t ClassifyLast(const unsigned char* q, std::size_t bytes, std::size_t count,
                                       BlockMasks* masks) const {
    for (std::size_t at = 0;; ++at) {
      const __m512i v = Part(q, 64 * at, bytes);
      const bool last = at == count || _mm512_test_epi8_mask(v, v) != ~0ull;
      masks[at] = Joined<kDigits>(v, Part(q, 64 * at + 1, bytes));
      if (last) return at;
    }
  }

 private:
  // The 64 bytes from byte `from` of the `bytes` at q, blanks past them.
  QUOR_TARGET static __m512i Part(const unsigned char* q, std::size_t from, std::size_t bytes) {
    return from < bytes ? LoadFirst(q + from, bytes - from) : _mm512_set1_epi8(' ');
  }

  // The masks of the block v, `after` being the 64 bytes one on.
  template <bool kDigits>
  QUOR_TARGET BlockMasks Joined(__m512i v, __m512i after) const {
    const __mmask64 leads = _mm512_test_epi8_mask(Classes(v), _mm512_set1_epi8(kBlockLead));
    const __m512i next = Classes(after);
    return {_mm512_mask_test_epi8_mask(leads, next, _mm512_set1_epi8(kBlockTrail)),
            kDigits ? _mm512_mask_test_epi8_mask(leads, next, _mm512_set1_epi8(kBlockDigit)) : 0};
  }

  // The set's blockClasses of each byte of v: looked up by its low seven bits in the half of
  // the table that its high bit chooses.
  QUOR_TARGET __m512i Classes(__m512i v) const {
    const __m512i low = _mm512_permutex2var_epi8(table_[0], v, table_[1]);
    const __m512i high = _mm512_permutex2var_epi8(table_[2], v, table_[3]);
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(v), low, high);
  }

  __m512i table_[4];
};

template <bool kDigits>
QUOR_TARGET inline std::size_t Classify(const PairBlocks& blocks, const unsigned char* q,
                                        std::size_t count, BlockMasks* masks) {
  return blocks.Classify<kDigits>(q, count, masks);
}

template <bool kDigits>
QUOR_TARGET inline std::size_t ClassifyLast(const PairBlocks& blocks, const unsigned char* q,
                                            std::size_t bytes, std::size_t count,
                                            BlockMasks* masks) {
  return blocks.ClassifyLast<kDigits>(q, bytes, count, masks);
}

#include "kernels/generic/pair_count.h"

}  // namespace

QUOR_TARGET Counted CountDoubleByteBlocks(const Charset& cs, const unsigned char* p,
                                          std::size_t n) {
  return CountPairs<false>(cs, p, n);
}

QUOR_TARGET Counted CountGb18030Blocks(const Charset& cs, const unsigned char* p, std::size_t n) {
  return CountPairs<true>(cs, p, n);
}

}  // namespace quornls::avx512
