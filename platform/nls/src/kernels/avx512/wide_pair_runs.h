// SPDX-License-Identifier: Apache-2.0
// The pair runs of eight whole blocks at once, one block to each 64-bit lane of a vector: the
// bit work of PairRuns::Take (generic/pair_runs.h) on eight blocks' masks side by side, which
// is most of the double-byte count's time when done one block at a time. Only the carry from
// one block to the next is serial; it is one bit a block, chained in a general register, and
// chooses between the two readings of each block as Take does. GB18030's forms are left to
// FourByteForms, block by block, and only in the blocks that hold a candidate.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kernels/avx512/avx512.h"
#include "kernels/generic/four_byte_forms.h"
#include "kernels/generic/pair_runs.h"

namespace quornls::avx512 {

// Eight 64-bit lanes, whose operators (+, <<, &, ~, ...) work lane by lane and wrap.
using Lanes = __v8du;

// The `pairs` (or, with kLeadDigits, the `leadDigits`) masks of the eight blocks at `masks`.
template <bool kLeadDigits>
QUOR_TARGET inline Lanes EightMasks(const BlockMasks* masks) {
  static_assert(sizeof(BlockMasks) == 16, "two masks a block, read four blocks a vector");
  const __m512i first = _mm512_loadu_si512(masks);
  const __m512i second = _mm512_loadu_si512(masks + 4);
  const __m512i index = kLeadDigits ? _mm512_set_epi64(15, 13, 11, 9, 7, 5, 3, 1)
                                    : _mm512_set_epi64(14, 12, 10, 8, 6, 4, 2, 0);
  return reinterpret_cast<Lanes>(_mm512_permutex2var_epi64(first, index, second));
}

// Ternary logic, lane by lane: a ? b : c, a ^ (b | c), a & (b | c).
template <int kTable>
QUOR_TARGET inline Lanes Logic(Lanes a, Lanes b, Lanes c) {
  return reinterpret_cast<Lanes>(_mm512_ternarylogic_epi64(reinterpret_cast<__m512i>(a),
                                                           reinterpret_cast<__m512i>(b),
                                                           reinterpret_cast<__m512i>(c), kTable));
}
constexpr int kChoose = 0xCA, kFlipEither = 0x1E, kAndEither = 0xE0;

// Bit j: lane j of v has its top bit set.
QUOR_TARGET inline unsigned TopBits(Lanes v) {
  return static_cast<unsigned>(
      _mm512_test_epi64_mask(reinterpret_cast<__m512i>(v), _mm512_set1_epi64(INT64_MIN)));
}

// Bit j: lane j of v has bit 62 set.
QUOR_TARGET inline unsigned Bits62(Lanes v) {
  return static_cast<unsigned>(
      _mm512_test_epi64_mask(reinterpret_cast<__m512i>(v), _mm512_set1_epi64(1ll << 62)));
}

QUOR_TARGET inline Lanes Choose(unsigned second, Lanes first, Lanes otherwise) {
  return reinterpret_cast<Lanes>(_mm512_mask_blend_epi64(static_cast<__mmask8>(second),
                                                         reinterpret_cast<__m512i>(first),
                                                         reinterpret_cast<__m512i>(otherwise)));
}

// FourByteForms' Lane, in every lane: the candidates taken among those at even bytes, with
// `blocked` (0 or 1) telling that a form was taken two bytes before the block.
QUOR_TARGET inline Lanes TakenAlongChains(Lanes candidates, Lanes blocked) {
  const Lanes zeroMod4 = reinterpret_cast<Lanes>(_mm512_set1_epi64(0x1111111111111111));
  const Lanes twoMod4 = reinterpret_cast<Lanes>(_mm512_set1_epi64(0x4444444444444444));
  const Lanes runs = candidates | candidates << 1;
  const Lanes starts = runs & ~(runs << 1) & zeroMod4 & ~blocked;
  const Lanes fromTwo = (runs + starts) & runs;
  return candidates & Logic<kChoose>(fromTwo, twoMod4, zeroMod4);
}

// The forms of eight whole blocks, as FourByteForms::Take would find them block by block,
// given what their pair runs continue. A form taken at byte 62 or 63 keeps the next block
// from taking one at byte 0 or 1, which turns a chain there the other way; a block either
// sets or clears that carry, or, with a chain from its byte 0 to 62 (or 1 to 63), passes it
// on, so that the carries along eight blocks are those of an addition, as for the pair runs.
QUOR_TARGET inline void TakeForms(FourByteForms& forms, const BlockMasks* masks, Lanes continues,
                                  std::size_t offset) {
  const Lanes evenBits = reinterpret_cast<Lanes>(_mm512_set1_epi64(0x5555555555555555));
  const Lanes zero = evenBits - evenBits, one = zero + 1;
  // A form: a lead byte before a digit, and the same two bytes on.
  const Lanes leadDigits = EightMasks<true>(masks);
  const Lanes found =
      Logic<kAndEither>(leadDigits, leadDigits >> 2, EightMasks<true>(masks + 1) << 62);
  const Lanes candidates = found & ~continues;
  Lanes taken = zero;
  std::uint64_t carry = 0;
  for (unsigned half = 0; half < 2; ++half) {
    const Lanes these = candidates >> half & evenBits;
    const Lanes free = TakenAlongChains(these, zero);
    const Lanes blocked = TakenAlongChains(these, one);
    const unsigned sets = Bits62(free);
    const unsigned passes = sets ^ Bits62(blocked);
    const unsigned sum = (sets | passes) + sets + static_cast<unsigned>(forms.Carry() >> half & 1);
    taken |= Choose((sum ^ passes) & 0xFF, free, blocked) << half;
    carry |= static_cast<std::uint64_t>(sum >> 8) << half;
  }
  const unsigned holding = static_cast<unsigned>(
      _mm512_test_epi64_mask(reinterpret_cast<__m512i>(taken), reinterpret_cast<__m512i>(taken)));
  std::size_t end = 0;
  if (holding != 0) {
    const unsigned last = 31 - static_cast<unsigned>(__builtin_clz(holding));
    end = offset + 64 * last + 63 - static_cast<unsigned>(__builtin_clzll(taken[last])) + 4;
  }
  const Lanes counts =
      reinterpret_cast<Lanes>(_mm512_popcnt_epi64(reinterpret_cast<__m512i>(taken)));
  std::size_t count = 0;
  for (unsigned j = 0; j < 8; ++j) count += counts[j];
  forms.Took(count, end, carry);
}

// The pair count's TakeWide (generic/pair_count.h): takes the first of the `whole` blocks
// whose masks are at `masks`, eight at a time, the first being byte `offset` of the text, and
// returns how many it took (a multiple of 8). masks[whole] is read too, as the block after
// the last.
template <bool kFourByte>
QUOR_TARGET std::size_t TakeWide(PairRuns& runs, FourByteForms& forms, const BlockMasks* masks,
                                 std::size_t whole, std::size_t offset) {
  const Lanes even = reinterpret_cast<Lanes>(_mm512_set1_epi64(0x5555555555555555));
  const Lanes one = reinterpret_cast<Lanes>(_mm512_set1_epi64(1));
  std::uint64_t carry = runs.Carry();
  Lanes continuing = one - one;
  std::size_t k = 0;
  for (; whole - k >= 8; k += 8) {
    const Lanes pairs = EightMasks<false>(masks + k);
    // ContinuingBytes(pairs), in every lane.
    const Lanes runStarts = pairs & ~(pairs << 1);
    const Lanes oddRuns = (pairs + (runStarts & even)) & pairs;
    const Lanes evenRuns = pairs & ~oddRuns;
    const Lanes fromStart = Logic<kChoose>(even, oddRuns << 1, evenRuns << 1);
    // Read as if byte 0 continued the pair before the block: the first run flipped.
    const Lanes firstRun = pairs & ~(pairs + one);
    const Lanes fromSecond = Logic<kFlipEither>(fromStart, firstRun, firstRun << 1) | one;
    // What each reading leaves for the next block: byte 63 leads a pair. The readings differ
    // there only in a block that is one run from end to end, which passes on the carry it
    // gets, and the others set or clear it: carries along the blocks are those of a binary
    // addition, with the blocks as its bits.
    const unsigned sets = TopBits(pairs & ~fromStart);
    const unsigned passes = sets ^ TopBits(pairs & ~fromSecond);
    const unsigned sum = (sets | passes) + sets + static_cast<unsigned>(carry);
    const unsigned second = (sum ^ passes) & 0xFF;  // bit j: block j continues a pair
    carry = sum >> 8;
    const Lanes continues = reinterpret_cast<Lanes>(
        _mm512_mask_blend_epi64(static_cast<__mmask8>(second), reinterpret_cast<__m512i>(fromStart),
                                reinterpret_cast<__m512i>(fromSecond)));
    continuing +=
        reinterpret_cast<Lanes>(_mm512_popcnt_epi64(reinterpret_cast<__m512i>(continues)));
    if constexpr (kFourByte) TakeForms(forms, masks + k, continues, offset + 64 * k);
  }
  std::size_t sum = 0;
  for (unsigned j = 0; j < 8; ++j) sum += continuing[j];
  runs.Took(64 * k, sum, carry);
  return k;
}

}  // namespace quornls::avx512
