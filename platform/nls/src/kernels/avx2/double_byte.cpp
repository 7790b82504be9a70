// SPDX-License-Identifier: Apache-2.0
// The double-byte and GB18030 counts with AVX2: a set's byte ranges tested 32 bytes a vector.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "kernels/avx2/avx2.h"
#include "kernels/generic/four_byte_forms.h"
#include "kernels/generic/pair_runs.h"

namespace quornls::avx2 {
namespace {

// A set's byte ranges as vectors, each tested with one compare (RangeTest), after the flip of
// the set's bits when kFlip. kCount is their number, 0 for as many as the set has: known when
// the code is built, it leaves no test of it in the loop over the blocks.
template <std::size_t kCount, bool kFlip>
class Ranges {
 public:
  QUOR_TARGET explicit Ranges(const RangeTests& t)
      : flip_(_mm256_set1_epi8(static_cast<char>(t.flip))), count_(kCount != 0 ? kCount : t.count) {
    for (std::size_t i = 0; i < Count(); ++i) {
      shift_[i] = _mm256_set1_epi8(t.tests[i].shift);
      bound_[i] = _mm256_set1_epi8(t.tests[i].bound);
    }
  }

  // Bit k: byte k of v is in one of the ranges.
  QUOR_TARGET std::uint32_t In32(__m256i v) const {
    if constexpr (kFlip) v = _mm256_xor_si256(v, flip_);
    __m256i in = _mm256_setzero_si256();
    for (std::size_t i = 0; i < Count(); ++i) {
      const __m256i moved = _mm256_add_epi8(v, shift_[i]);
      in = _mm256_or_si256(in, _mm256_cmpgt_epi8(bound_[i], moved));
    }
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(in));
  }

 private:
  std::size_t Count() const { return kCount != 0 ? kCount : count_; }

  __m256i shift_[kMaxByteRanges];
  __m256i bound_[kMaxByteRanges];
  __m256i flip_;
  std::size_t count_;
};

// The digits of GB18030's four-byte forms, a range known when the code is built, tested
// against vectors that Splat makes in one load each. Ranges, made from the same constants,
// would have GCC build each in a general register and broadcast it, three instructions that
// a short text pays for each.
class Digits {
 public:
  QUOR_TARGET std::uint32_t In32(__m256i v) const {
    constexpr RangeTest kTest = kFormDigits.Test();
    const __m256i moved = _mm256_add_epi8(v, Splat(static_cast<std::uint8_t>(kTest.shift)));
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(
        _mm256_cmpgt_epi8(Splat(static_cast<std::uint8_t>(kTest.bound)), moved)));
  }
};

// Bit k: byte k of the 64 at q passes `tests` (Ranges or Digits, by their In32).
template <class Tests>
QUOR_TARGET std::uint64_t In64(const Tests& tests, const unsigned char* q) {
  return tests.In32(Load(q)) | static_cast<std::uint64_t>(tests.In32(Load(q + 32))) << 32;
}

// kLeads and kTrails: the set's numbers of lead and trail tests, as Ranges takes them, and
// kFlipLeads, kFlipTrails whether those flip bits.
template <std::size_t kLeads, std::size_t kTrails, bool kFlipLeads, bool kFlipTrails>
class PairBlocks {
 public:
  // A block's digits cost a third of its lead and trail tests, while most text has no
  // candidate for a form to check.
  static constexpr bool kChecksForms = true;

  QUOR_TARGET explicit PairBlocks(const Charset& cs)
      : leads_(cs.leadTests), trails_(cs.trailTests) {}

  QUOR_TARGET bool Plain(const unsigned char* q) const {
    // Signed, the bytes 01-7F are those above 0.
    const __m256i low = _mm256_min_epi8(Load(q), Load(q + 32));
    return _mm256_movemask_epi8(_mm256_cmpgt_epi8(low, _mm256_setzero_si256())) == -1;
  }

  // The NULs of the blocks seen so far, as the lowest byte of each lane: 0 where one is.
  using Nuls = __m256i;
  QUOR_TARGET Nuls NulsOf(const unsigned char* q) const {
    return _mm256_min_epu8(Load(q), Load(q + 32));
  }
  QUOR_TARGET Nuls AddNuls(Nuls nuls, const unsigned char* q) const {
    return _mm256_min_epu8(nuls, NulsOf(q));
  }
  QUOR_TARGET bool AnyNul(Nuls nuls) const {
    const __m256i z = _mm256_cmpeq_epi8(nuls, _mm256_setzero_si256());
    return !_mm256_testz_si256(z, z);
  }

  template <bool kDigits>
  QUOR_TARGET ByteClasses Classes(const unsigned char* q) const {
    return {In64(leads_, q), In64(trails_, q), kDigits ? In64(digits_, q) : 0};
  }

  QUOR_TARGET std::uint64_t FormDigits(const unsigned char* q) const {
    return In64(digits_, q + 1) & In64(digits_, q + 3);
  }

  // Two vectors that overlap where the text is shorter than they are: the first bytes and the
  // last, their masks joined at the last's place, where the bytes they share agree. Under 16
  // bytes, a copy before blanks.
  template <bool kDigits>
  QUOR_TARGET ShortBlock Short(const unsigned char* p, std::size_t n) const {
    if (n >= 32) {
      const __m256i first = Load(p), last = Load(p + n - 32);
      const unsigned at = static_cast<unsigned>(n - 32);
      return Gather<kDigits>(first, last, [at](std::uint32_t a, std::uint32_t b) {
        return a | static_cast<std::uint64_t>(b) << at;
      });
    }
    if (n >= 16) {
      const __m256i both = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(p + n - 16),
                                               reinterpret_cast<const __m128i*>(p));
      const unsigned at = static_cast<unsigned>(n - 16);
      return Gather<kDigits>(both, both, [at](std::uint32_t a, std::uint32_t) {
        return (a & 0xFFFFu) | static_cast<std::uint64_t>(a >> 16) << at;
      });
    }
    alignas(32) unsigned char copy[32];
    std::memset(copy, ' ', sizeof copy);
    std::memcpy(copy, p, n);
    const __m256i blanked = Load(copy);
    return Gather<kDigits>(blanked, blanked, [](std::uint32_t a, std::uint32_t) { return a; });
  }

 private:
  // The classes and NULs of the bytes of two vectors, the masks of each pair put together by
  // join(first's, last's).
  template <bool kDigits, class Join>
  QUOR_TARGET ShortBlock Gather(__m256i first, __m256i last, Join join) const {
    const auto nuls = [](__m256i v) QUOR_TARGET {
      return static_cast<std::uint32_t>(
          _mm256_movemask_epi8(_mm256_cmpeq_epi8(v, _mm256_setzero_si256())));
    };
    return {
        {join(leads_.In32(first), leads_.In32(last)), join(trails_.In32(first), trails_.In32(last)),
         kDigits ? join(digits_.In32(first), digits_.In32(last)) : 0},
        join(nuls(first), nuls(last))};
  }

  Ranges<kLeads, kFlipLeads> leads_;
  Ranges<kTrails, kFlipTrails> trails_;
  Digits digits_;
};

// The bindings of generic/wide_pair_runs.h: four blocks a vector.
using Lanes = __v4du;
constexpr unsigned kLanes = 4;

template <bool kLeadDigits>
QUOR_TARGET inline Lanes BlockLanes(const BlockMasks* masks) {
  static_assert(sizeof(BlockMasks) == 16, "two masks a block, read two blocks a vector");
  const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(masks));
  const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(masks + 2));
  // Blocks 0, 2, 1, 3, put in order.
  const __m256i mixed =
      kLeadDigits ? _mm256_unpackhi_epi64(first, second) : _mm256_unpacklo_epi64(first, second);
  return reinterpret_cast<Lanes>(_mm256_permute4x64_epi64(mixed, _MM_SHUFFLE(3, 1, 2, 0)));
}

QUOR_TARGET inline unsigned TopBits(Lanes v) {
  return static_cast<unsigned>(
      _mm256_movemask_pd(_mm256_castsi256_pd(reinterpret_cast<__m256i>(v))));
}

QUOR_TARGET inline Lanes Choose(unsigned second, Lanes first, Lanes other) {
  const __m256i bits = _mm256_set_epi64x(8, 4, 2, 1);
  const __m256i chosen =
      _mm256_cmpeq_epi64(_mm256_and_si256(_mm256_set1_epi64x(second), bits), bits);
  return reinterpret_cast<Lanes>(_mm256_blendv_epi8(reinterpret_cast<__m256i>(first),
                                                    reinterpret_cast<__m256i>(other), chosen));
}

// By nibbles, through a table of their set bits, and summed a lane at a time.
QUOR_TARGET inline Lanes Popcounts(Lanes v) {
  const __m256i bits = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0, 1, 1, 2,
                                        1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  const __m256i x = reinterpret_cast<__m256i>(v);
  const __m256i low = _mm256_shuffle_epi8(bits, _mm256_and_si256(x, nibble));
  const __m256i high = _mm256_shuffle_epi8(bits, _mm256_and_si256(_mm256_srli_epi16(x, 4), nibble));
  return reinterpret_cast<Lanes>(
      _mm256_sad_epu8(_mm256_add_epi8(low, high), _mm256_setzero_si256()));
}

#include "kernels/generic/classify_each.h"
#include "kernels/generic/pair_count.h"
#include "kernels/generic/wide_pair_runs.h"

}  // namespace

// The sets' tests, as charset_table.cpp and the flips make them, are built in: GBK, Big5 and
// GB18030 one lead test and two trail tests, Shift-JIS the same with its lead bytes flipped,
// EUC-KR one and one. Any other set's are counted, and flipped, as the blocks are classified.
SetKernels DoubleByteKernels(const Charset& cs) {
  const RangeTests &leads = cs.leadTests, &trails = cs.trailTests;
  if (leads.count == 1 && trails.count == 2 && trails.flip == 0) {
    return leads.flip == 0 ? PairKernels<false, PairBlocks<1, 2, false, false>>()
                           : PairKernels<false, PairBlocks<1, 2, true, false>>();
  }
  if (leads.count == 1 && trails.count == 1 && leads.flip == 0 && trails.flip == 0) {
    return PairKernels<false, PairBlocks<1, 1, false, false>>();
  }
  return PairKernels<false, PairBlocks<0, 0, true, true>>();
}

SetKernels Gb18030Kernels(const Charset& cs) {
  const RangeTests &leads = cs.leadTests, &trails = cs.trailTests;
  if (leads.count == 1 && trails.count == 2 && leads.flip == 0 && trails.flip == 0) {
    return PairKernels<true, PairBlocks<1, 2, false, false>>();
  }
  return PairKernels<true, PairBlocks<0, 0, true, true>>();
}

}  // namespace quornls::avx2
