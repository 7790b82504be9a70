// SPDX-License-Identifier: Apache-2.0
// Double-byte sets in blocks. A byte pairs with the next when it is a lead byte, the next a
// trail byte, and it is itself where a character starts. Where a run of such pair-capable
// bytes begins, a character starts (the byte before it could not pair); within the run, starts
// alternate. So the bytes that continue a character are those at odd distance from the start
// of their run, up to one past its end; runs are told apart by the parity of their start with
// one addition, as carries run through a run and stop at its end.
#include <immintrin.h>

#include <cstdint>

#include "simd_count.h"

namespace quornls {
namespace {

constexpr std::uint64_t kEvenBits = 0x5555555555555555ull;
constexpr std::uint64_t kOddBits = ~kEvenBits;

#define QUOR_AVX2 __attribute__((target("avx2,popcnt")))

// A set's byte ranges as vectors, made once per count.
struct Ranges {
  __m256i first[kMaxByteRanges];
  __m256i span[kMaxByteRanges];
  std::size_t count;
};

QUOR_AVX2 Ranges MakeRanges(const ByteRange* r, std::size_t count) {
  Ranges out{};
  out.count = count;
  for (std::size_t i = 0; i < out.count; ++i) {
    out.first[i] = _mm256_set1_epi8(static_cast<char>(r[i].first));
    out.span[i] = _mm256_set1_epi8(static_cast<char>(r[i].last - r[i].first));
  }
  return out;
}

QUOR_AVX2 std::uint32_t InRanges32(__m256i v, const Ranges& r) {
  __m256i in = _mm256_setzero_si256();
  for (std::size_t i = 0; i < r.count; ++i) {
    const __m256i d = _mm256_sub_epi8(v, r.first[i]);
    in = _mm256_or_si256(in, _mm256_cmpeq_epi8(_mm256_min_epu8(d, r.span[i]), d));
  }
  return static_cast<std::uint32_t>(_mm256_movemask_epi8(in));
}

QUOR_AVX2 std::uint64_t InRanges64(const unsigned char* p, const Ranges& r) {
  const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
  return InRanges32(a, r) | static_cast<std::uint64_t>(InRanges32(b, r)) << 32;
}

QUOR_AVX2 bool HasNul64(const unsigned char* p) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
  const __m256i z = _mm256_or_si256(_mm256_cmpeq_epi8(a, zero), _mm256_cmpeq_epi8(b, zero));
  return !_mm256_testz_si256(z, z);
}

}  // namespace

QUOR_AVX2 Counted CountDoubleByteBlocks(const Charset& cs, const unsigned char* p, std::size_t n) {
  const Ranges leads = MakeRanges(cs.def->leads, cs.def->leadCount);
  const Ranges trails = MakeRanges(cs.def->trails, cs.def->trailCount);
  Counted done;
  bool startsHere = true;  // the block's first byte starts a character
  std::size_t off = 0;
  // Each block also looks at the byte after it (is it a trail byte?).
  for (; n - off >= 65; off += 64) {
    if (HasNul64(p + off)) break;
    std::uint64_t pairs = InRanges64(p + off, leads) & InRanges64(p + off + 1, trails);
    std::uint64_t continues = 0;
    if (!startsHere) {
      pairs &= ~1ull;
      continues = 1;
    }
    const std::uint64_t runStarts = pairs & ~(pairs << 1);
    const std::uint64_t oddRuns = (pairs + (runStarts & kEvenBits)) & pairs;
    const std::uint64_t evenRuns = pairs & ~oddRuns;
    continues |= ((evenRuns << 1) & kOddBits) | ((oddRuns << 1) & kEvenBits);
    done.chars += 64 - static_cast<std::size_t>(__builtin_popcountll(continues));
    startsHere = (oddRuns >> 63) == 0;
  }
  done.bytes = off + (startsHere ? 0 : 1);
  return done;
}

}  // namespace quornls
