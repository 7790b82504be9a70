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
    if constexpr (kFourByte) {
      // A form: a lead byte before a digit, and the same two bytes on.
      const Lanes leadDigits = EightMasks<true>(masks + k);
      const Lanes next = EightMasks<true>(masks + k + 1);
      const Lanes found = Logic<kAndEither>(leadDigits, leadDigits >> 2, next << 62);
      const unsigned holding = TopBits(reinterpret_cast<Lanes>(found != 0));
      if (holding == 0) {
        forms.Skip();
      } else {
        for (unsigned j = 0; j < 8; ++j) {
          if (holding >> j & 1) {
            forms.Take(found[j], continues[j], offset + 64 * (k + j), 64);
          } else {
            forms.Skip();
          }
        }
      }
    }
  }
  std::size_t sum = 0;
  for (unsigned j = 0; j < 8; ++j) sum += continuing[j];
  runs.Took(64 * k, sum, carry);
  return k;
}

}  // namespace quornls::avx512
