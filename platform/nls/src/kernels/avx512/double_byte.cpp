// SPDX-License-Identifier: Apache-2.0
// The double-byte and GB18030 counts with AVX-512: the blocks are classified 64 bytes a
// vector, by a lookup of each byte's classes in the set's table, and their pair runs are counted
// eight blocks a vector (wide_pair_runs.h). Counted one block at a time in general registers,
// the bit work took most of the time, and GCC moved its 64-bit values in and out of mask
// registers.
#include <algorithm>
#include <cstdint>

#include "kernels/avx512/avx512.h"
#include "kernels/generic/four_byte_forms.h"
#include "kernels/generic/pair_runs.h"

namespace quornls::avx512 {
namespace {

class PairBlocks {
 public:
  // A byte's digit class comes with its lead and trail classes from one lookup.
  static constexpr bool kChecksForms = false;

  QUOR_TARGET explicit PairBlocks(const Charset& cs)
      : table_{Load(&cs.blockClasses[0]), Load(&cs.blockClasses[64]), Load(&cs.blockClasses[128]),
               Load(&cs.blockClasses[192])} {}

  QUOR_TARGET bool Plain(const unsigned char* q) const {
    // Signed, the bytes 01-7F are those above 0.
    const __m512i v = Load(q);
    return _mm512_cmpgt_epi8_mask(v, _mm512_setzero_si512()) == ~0ull;
  }

  // As generic/classify_each.h has them. Each block's classes are looked up once; those of
  // the bytes one on are the same shifted by a byte, with the next block's first. The block
  // after the last is not read (its classes are a blank's, none).
  template <bool kDigits>
  QUOR_TARGET std::size_t Classify(const unsigned char* q, std::size_t count,
                                   BlockMasks* masks) const {
    return Each<kDigits>(count, masks,
                         [q](std::size_t at) QUOR_TARGET { return Load(q + 64 * at); });
  }

  // The bytes at the end, and the blanks after them, are read with masked loads, which touch
  // nothing past them.
  template <bool kDigits>
  QUOR_TARGET std::size_t ClassifyLast(const unsigned char* q, std::size_t bytes, std::size_t count,
                                       BlockMasks* masks) const {
    return Each<kDigits>(count, masks, [q, bytes](std::size_t at) QUOR_TARGET {
      const std::size_t from = 64 * at;
      return from < bytes ? LoadFirst(q + from, bytes - from) : _mm512_set1_epi8(' ');
    });
  }

  // One masked load, blanks after the n bytes.
  template <bool kDigits>
  QUOR_TARGET ShortBlock Short(const unsigned char* p, std::size_t n) const {
    const __m512i v = LoadFirst(p, n);
    const __m512i classes = Classes(v);
    return {{_mm512_test_epi8_mask(classes, _mm512_set1_epi8(kBlockLead)),
             _mm512_test_epi8_mask(classes, _mm512_set1_epi8(kBlockTrail)),
             kDigits ? _mm512_test_epi8_mask(classes, _mm512_set1_epi8(kBlockDigit)) : 0},
            _mm512_testn_epi8_mask(v, v)};
  }

 private:
  // The masks of the blocks that block(at) loads, as Classify has them.
  template <bool kDigits, class Block>
  QUOR_TARGET std::size_t Each(std::size_t count, BlockMasks* masks, Block block) const {
    __m512i v = block(0);
    __m512i here = Classes(v);
    for (std::size_t at = 0;; ++at) {
      const bool last = at == count || _mm512_test_epi8_mask(v, v) != ~0ull;
      if (!last) v = block(at + 1);
      const __m512i next = last ? _mm512_setzero_si512() : Classes(v);
      masks[at] = Joined<kDigits>(here, OneOn(here, next));
      if (last) return at;
      here = next;
    }
  }

  // The classes of the bytes one on from those of `here`, `next` being the next block's.
  QUOR_TARGET static __m512i OneOn(__m512i here, __m512i next) {
    const __m512i oneOn = _mm512_set_epi8(
        64, 63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42,
        41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19,
        18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
    return _mm512_permutex2var_epi8(here, oneOn, next);
  }

  // The masks of a block from its classes and those of the bytes one on.
  template <bool kDigits>
  QUOR_TARGET static BlockMasks Joined(__m512i here, __m512i after) {
    const __mmask64 leads = _mm512_test_epi8_mask(here, _mm512_set1_epi8(kBlockLead));
    return {_mm512_mask_test_epi8_mask(leads, after, _mm512_set1_epi8(kBlockTrail)),
            kDigits ? _mm512_mask_test_epi8_mask(leads, after, _mm512_set1_epi8(kBlockDigit)) : 0};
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

template <bool kDigits, bool kCandidates>
QUOR_TARGET inline std::size_t Classify(const PairBlocks& blocks, const unsigned char* q,
                                        std::size_t count, BlockMasks* masks) {
  static_assert(!kCandidates);
  return blocks.Classify<kDigits>(q, count, masks);
}

template <bool kDigits>
QUOR_TARGET inline std::size_t ClassifyLast(const PairBlocks& blocks, const unsigned char* q,
                                            std::size_t bytes, std::size_t count,
                                            BlockMasks* masks) {
  return blocks.ClassifyLast<kDigits>(q, bytes, count, masks);
}

// The bindings of generic/wide_pair_runs.h: eight blocks a vector.
using Lanes = __v8du;
constexpr unsigned kLanes = 8;

template <bool kLeadDigits>
QUOR_TARGET inline Lanes BlockLanes(const BlockMasks* masks) {
  static_assert(sizeof(BlockMasks) == 16, "two masks a block, read four blocks a vector");
  const __m512i first = _mm512_loadu_si512(masks);
  const __m512i second = _mm512_loadu_si512(masks + 4);
  const __m512i index = kLeadDigits ? _mm512_set_epi64(15, 13, 11, 9, 7, 5, 3, 1)
                                    : _mm512_set_epi64(14, 12, 10, 8, 6, 4, 2, 0);
  return reinterpret_cast<Lanes>(_mm512_permutex2var_epi64(first, index, second));
}

QUOR_TARGET inline unsigned TopBits(Lanes v) {
  return static_cast<unsigned>(
      _mm512_test_epi64_mask(reinterpret_cast<__m512i>(v), _mm512_set1_epi64(INT64_MIN)));
}

QUOR_TARGET inline Lanes Choose(unsigned second, Lanes first, Lanes other) {
  return reinterpret_cast<Lanes>(_mm512_mask_blend_epi64(static_cast<__mmask8>(second),
                                                         reinterpret_cast<__m512i>(first),
                                                         reinterpret_cast<__m512i>(other)));
}

QUOR_TARGET inline Lanes Popcounts(Lanes v) {
  return reinterpret_cast<Lanes>(_mm512_popcnt_epi64(reinterpret_cast<__m512i>(v)));
}

#include "kernels/generic/pair_count.h"
#include "kernels/generic/wide_pair_runs.h"

}  // namespace

SetKernels DoubleByteKernels(const Charset&) { return PairKernels<false, PairBlocks>(); }

SetKernels Gb18030Kernels(const Charset&) { return PairKernels<true, PairBlocks>(); }

}  // namespace quornls::avx512
