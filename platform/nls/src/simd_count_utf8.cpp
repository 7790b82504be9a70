// SPDX-License-Identifier: Apache-2.0
// UTF-8 in blocks: a block is well-formed when no byte pair shows an error and every byte that
// must continue a sequence does (the nibble-table check of Keiser and Lemire); the characters
// of well-formed text are its bytes that are no continuation bytes. The same tables find the
// NUL that ends the text, as the first byte of a pair.
#include <immintrin.h>

#include <array>
#include <cstdint>

#include "simd_count.h"

namespace quornls {
namespace {

// The errors a pair of bytes (first, second) can show, each as the set of high nibbles of
// the first byte, low nibbles of the first byte and high nibbles of the second: a pair shows
// the error when all three nibbles are in its sets.
struct PairError {
  std::uint16_t firstHigh, firstLow, secondHigh;  // bit k: nibble k is in the set
};

constexpr std::uint16_t Nibbles(int from, int to) {
  std::uint16_t m = 0;
  for (int k = from; k <= to; ++k) m |= static_cast<std::uint16_t>(1u << k);
  return m;
}

constexpr std::uint16_t kAny = 0xFFFF;
constexpr std::uint16_t kCont = Nibbles(0x8, 0xB);

// Bit 7 (a continuation after a continuation) is an error only where no third or fourth byte
// of a sequence is due; the check below flips it there. Bit 5 also stops at a NUL (and at
// 01, whose rare blocks the walk then takes), which C0 and C1 share as the first of a pair:
// they never start a character, whatever follows.
constexpr PairError kPairErrors[8] = {
    {Nibbles(0xC, 0xF), kAny, static_cast<std::uint16_t>(Nibbles(0x0, 0x7) | Nibbles(0xC, 0xF))},
    {Nibbles(0x0, 0x7), kAny, kCont},                           // continuation after ASCII
    {Nibbles(0xE, 0xE), Nibbles(0x0, 0x0), Nibbles(0x8, 0x9)},  // E0 80-9F: overlong
    {Nibbles(0xF, 0xF), Nibbles(0x4, 0xF), Nibbles(0x9, 0xB)},  // F4 90-BF, F5-FF: too large
    {Nibbles(0xE, 0xE), Nibbles(0xD, 0xD), Nibbles(0xA, 0xB)},  // ED A0-BF: surrogate
    {static_cast<std::uint16_t>(Nibbles(0x0, 0x0) | Nibbles(0xC, 0xC)), Nibbles(0x0, 0x1),
     kAny},  // C0, C1; 00, 01
    {Nibbles(0xF, 0xF), static_cast<std::uint16_t>(Nibbles(0x0, 0x0) | Nibbles(0x5, 0xF)),
     Nibbles(0x8, 0x8)},   // F0 80-8F, F5-FF 80-8F
    {kCont, kAny, kCont},  // two continuations
};

enum Part { kFirstHigh, kFirstLow, kSecondHigh };

constexpr std::array<std::uint8_t, 16> Table(Part part) {
  std::array<std::uint8_t, 16> t{};
  for (int nibble = 0; nibble < 16; ++nibble) {
    for (int e = 0; e < 8; ++e) {
      const PairError& pe = kPairErrors[e];
      const std::uint16_t set = part == kFirstHigh  ? pe.firstHigh
                                : part == kFirstLow ? pe.firstLow
                                                    : pe.secondHigh;
      if (set & (1u << nibble)) t[nibble] |= static_cast<std::uint8_t>(1u << e);
    }
  }
  return t;
}

constexpr auto kFirstHighTable = Table(kFirstHigh);
constexpr auto kFirstLowTable = Table(kFirstLow);
constexpr auto kSecondHighTable = Table(kSecondHigh);

#define QUOR_AVX2 __attribute__((target("avx2,popcnt")))

struct Tables {
  __m256i firstHigh, firstLow, secondHigh;
};

QUOR_AVX2 __m256i Broadcast(const std::array<std::uint8_t, 16>& t) {
  return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t.data())));
}

QUOR_AVX2 __m256i HighNibbles(__m256i v) {
  return _mm256_and_si256(_mm256_srli_epi16(v, 4), _mm256_set1_epi8(0x0F));
}

// Error bits of the 32 bytes v, given the bytes one, two and three before each of them.
QUOR_AVX2 __m256i Errors(const Tables& t, __m256i v, __m256i prev1, __m256i prev2, __m256i prev3) {
  const __m256i fh = _mm256_shuffle_epi8(t.firstHigh, HighNibbles(prev1));
  const __m256i fl =
      _mm256_shuffle_epi8(t.firstLow, _mm256_and_si256(prev1, _mm256_set1_epi8(0x0F)));
  const __m256i sh = _mm256_shuffle_epi8(t.secondHigh, HighNibbles(v));
  const __m256i pair = _mm256_and_si256(_mm256_and_si256(fh, fl), sh);
  // Where the byte two back leads three or four bytes, or three back leads four, this byte
  // must be a continuation: bit 7 of the pair errors says it is one after a continuation.
  const __m256i third = _mm256_subs_epu8(prev2, _mm256_set1_epi8(0xE0 - 0x80));
  const __m256i fourth = _mm256_subs_epu8(prev3, _mm256_set1_epi8(0xF0 - 0x80));
  const __m256i due =
      _mm256_and_si256(_mm256_or_si256(third, fourth), _mm256_set1_epi8(static_cast<char>(0x80)));
  return _mm256_xor_si256(pair, due);
}

// The bytes before each byte of v by N, the 32 bytes before v being prev.
template <int N>
QUOR_AVX2 __m256i Before(__m256i v, __m256i prev) {
  return _mm256_alignr_epi8(v, _mm256_permute2x128_si256(prev, v, 0x21), 16 - N);
}

QUOR_AVX2 __m256i Load(const unsigned char* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// What a stretch of vectors shows: its error bits and, per lane, how many of its bytes
// continue a sequence. Both are folded in and judged once per group, so the loop keeps few
// registers live and branches once per group.
struct Scan {
  __m256i errors, continuations;

  QUOR_AVX2 Scan() : errors(_mm256_setzero_si256()), continuations(_mm256_setzero_si256()) {}

  QUOR_AVX2 void Take(const Tables& t, __m256i v, __m256i prev1, __m256i prev2, __m256i prev3) {
    errors = _mm256_or_si256(errors, Errors(t, v, prev1, prev2, prev3));
    // Continuation bytes 80-BF are the signed bytes below -64; a true compare is -1.
    continuations = _mm256_sub_epi8(continuations, _mm256_cmpgt_epi8(_mm256_set1_epi8(-64), v));
  }
  // The 32 bytes at q, the bytes before them read from the text.
  QUOR_AVX2 void Take(const Tables& t, const unsigned char* q) {
    Take(t, Load(q), Load(q - 1), Load(q - 2), Load(q - 3));
  }
  QUOR_AVX2 bool Clean() const { return _mm256_testz_si256(errors, errors); }
  // Sums per 64-bit lane, to be added up across groups.
  QUOR_AVX2 __m256i ContinuationSums() const {
    return _mm256_sad_epu8(continuations, _mm256_setzero_si256());
  }
};

constexpr std::size_t kGroup = 128;

}  // namespace

QUOR_AVX2 Counted CountUtf8Blocks(const unsigned char* p, std::size_t n) {
  Counted done;
  if (n < kGroup) return done;
  const Tables t{Broadcast(kFirstHighTable), Broadcast(kFirstLowTable),
                 Broadcast(kSecondHighTable)};
  // The first vector has no bytes before it (p is a character boundary): it is measured
  // against blanks; every later one reads the bytes before it from the text.
  Scan first;
  const __m256i a = Load(p), blanks = _mm256_set1_epi8(' ');
  first.Take(t, a, Before<1>(a, blanks), Before<2>(a, blanks), Before<3>(a, blanks));
  for (std::size_t k = 32; k < kGroup; k += 32) first.Take(t, p + k);
  if (!first.Clean()) return done;
  __m256i sums = first.ContinuationSums();
  std::size_t off = kGroup;
  for (; n - off >= kGroup; off += kGroup) {
    Scan group;
    // Unrolled, the vectors' work would outgrow the registers and spill to the stack.
#pragma GCC unroll 1
    for (std::size_t k = 0; k < kGroup; k += 32) group.Take(t, p + off + k);
    if (!group.Clean()) break;
    sums = _mm256_add_epi64(sums, group.ContinuationSums());
  }
  const std::size_t continuations = static_cast<std::size_t>(_mm256_extract_epi64(sums, 0)) +
                                    static_cast<std::size_t>(_mm256_extract_epi64(sums, 1)) +
                                    static_cast<std::size_t>(_mm256_extract_epi64(sums, 2)) +
                                    static_cast<std::size_t>(_mm256_extract_epi64(sums, 3));
  done.bytes = off;
  done.chars = off - continuations;
  // A NUL shows as the first byte of a pair, so one right before the stop went unseen: the
  // walk ends there.
  if (p[off - 1] == 0) {
    --done.bytes;
    --done.chars;
    return done;
  }
  // A sequence begun before the stop and finished after it is left to the walk, whole: the
  // bytes after the stop were not checked.
  for (std::size_t back = 1; back <= 3; ++back) {
    const unsigned char lead = p[off - back];
    if (lead < 0x80) break;
    if (lead >= 0xC0) {
      const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
      if (length > back) {
        done.bytes = off - back;
        --done.chars;
      }
      break;
    }
  }
  return done;
}

bool HaveAvx2() {
  static const bool have = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
  return have;
}

}  // namespace quornls
