// SPDX-License-Identifier: Apache-2.0
// The UTF-8 count with AVX2: 32 bytes a vector, the nibble tables looked up by shuffles.
#include <array>
#include <cstdint>
#include <cstring>

#include "kernels/avx2/avx2.h"
#include "kernels/generic/continuation_bytes.h"
#include "kernels/generic/utf8_tables.h"

namespace quornls::avx2 {
namespace {

alignas(32) constexpr auto kFirstHighLanes = utf8::InEachLane<32>(utf8::kFirstHighTable);
alignas(32) constexpr auto kFirstLowLanes = utf8::InEachLane<32>(utf8::kFirstLowTable);
alignas(32) constexpr auto kSecondHighLanes = utf8::InEachLane<32>(utf8::kSecondHighTable);

alignas(32) constexpr auto kEndShift = utf8::EndLanes<32>(true);
alignas(32) constexpr auto kEndLimits = utf8::EndLanes<32>(false);

QUOR_TARGET __m256i LoadTable(const std::array<std::uint8_t, 32>& t) {
  return _mm256_load_si256(reinterpret_cast<const __m256i*>(t.data()));
}

// Blanks in a 16-byte lane, to put before a lane of text.
QUOR_TARGET __m256i Blanks() {
  return _mm256_castsi128_si256(_mm_broadcastd_epi32(_mm_cvtsi32_si128(0x20202020)));
}

QUOR_TARGET __m256i HighNibbles(__m256i v) {
  return _mm256_and_si256(_mm256_srli_epi16(v, 4), Splat(0x0F));
}

class Groups {
 public:
  QUOR_TARGET Groups()
      : firstHigh_(LoadTable(kFirstHighLanes)),
        firstLow_(LoadTable(kFirstLowLanes)),
        secondHigh_(LoadTable(kSecondHighLanes)) {}

  QUOR_TARGET bool TakeAll(std::size_t& chars, const unsigned char* p, std::size_t n) const {
    __m256i errors = _mm256_setzero_si256(), last;
    std::size_t continuations;
    if (n - 35 <= 64 - 35) {
      // The first 32 bytes and the last 32, of which only those past the first count.
      const unsigned char* q = p + n - 32;
      last = Load(q);
      continuations =
          Count(First(errors, Load(p))) +
          Count(Vector(errors, last, Load(q - 1), Load(q - 2), Load(q - 3)) >> (64 - n));
    } else if (n - 19 <= 32 - 19) {
      // The first 16 bytes and the last 16 in one vector, of whose second lane only the bytes
      // past the first count. Before the first lane stand blanks, before the second the three
      // bytes read before it, placed at the end of their lane.
      last = _mm256_inserti128_si256(_mm256_castsi128_si256(Load16(p)), Load16(p + n - 16), 1);
      const __m256i before =
          _mm256_bslli_epi128(_mm256_inserti128_si256(Blanks(), Load16(p + n - 19), 1), 13);
      const std::uint32_t mask =
          Vector(errors, last, _mm256_alignr_epi8(last, before, 15),
                 _mm256_alignr_epi8(last, before, 14), _mm256_alignr_epi8(last, before, 13));
      continuations = Count(mask & 0xFFFF) + Count(mask >> (48 - n));
    } else {
      return false;
    }
    // The text's last three bytes stand in the last lanes of `last`: nothing after them is
    // judged, so none may lead a sequence that needs more and the last may not be a NUL.
    errors = _mm256_or_si256(errors, _mm256_subs_epu8(_mm256_sub_epi8(last, LoadTable(kEndShift)),
                                                      LoadTable(kEndLimits)));
    if (!_mm256_testz_si256(errors, errors)) return false;
    chars = n - continuations;
    return true;
  }

  QUOR_TARGET bool Take(std::size_t& sum, const unsigned char* q, bool first) const {
    // Error bits are folded over the group and judged once, so the loop branches once a group.
    __m256i errors = _mm256_setzero_si256();
    std::size_t continuations = 0;
    std::size_t k = 0;
    if (first) {
      continuations += Count(First(errors, Load(q)));
      k = 32;
    }
    // Unrolled further, the vectors' work would outgrow the registers and spill to the stack.
#pragma GCC unroll 2
    for (; k < utf8::kGroup; k += 32) {
      continuations +=
          Count(Vector(errors, Load(q + k), Load(q + k - 1), Load(q + k - 2), Load(q + k - 3)));
    }
    if (!_mm256_testz_si256(errors, errors)) return false;
    sum += continuations;
    return true;
  }

  QUOR_TARGET bool TakeShort(std::size_t& sum, const unsigned char* p, std::size_t from,
                             std::size_t end) const {
    __m256i errors = _mm256_setzero_si256();
    std::size_t continuations = 0;
    std::size_t k = from;
    for (; end - k >= 32; k += 32) {
      continuations += Count(
          k == 0 ? First(errors, Load(p))
                 : Vector(errors, Load(p + k), Load(p + k - 1), Load(p + k - 2), Load(p + k - 3)));
    }
    if (k < end) {
      if (end >= 35) {
        // The last 32 bytes of the text, of which only the new ones count; those before were
        // judged already and judge the same again.
        const unsigned char* q = p + end - 32;
        const std::uint32_t last = Vector(errors, Load(q), Load(q - 1), Load(q - 2), Load(q - 3));
        continuations += Count(last >> (32 - (end - k)));
      } else {
        // Too few bytes before the end for a vector: a copy, after the three bytes before
        // them and before blanks, which show no error after a whole character.
        alignas(32) unsigned char copy[3 + 32];
        std::memset(copy, ' ', sizeof copy);
        for (std::size_t b = 1; b <= 3 && b <= k; ++b) copy[3 - b] = p[k - b];
        std::memcpy(copy + 3, p + k, end - k);
        continuations +=
            Count(Vector(errors, Load(copy + 3), Load(copy + 2), Load(copy + 1), Load(copy)));
      }
    }
    if (!_mm256_testz_si256(errors, errors)) return false;
    sum += continuations;
    return true;
  }

  QUOR_TARGET bool Plain(const unsigned char* q) const {
    __m256i low = Lowest(q);
    for (std::size_t k = 128; k < utf8::kGroup; k += 128) low = _mm256_min_epi8(low, Lowest(q + k));
    // Signed, the bytes 01-7F are those above 0.
    return _mm256_movemask_epi8(_mm256_cmpgt_epi8(low, _mm256_setzero_si256())) == -1;
  }

 private:
  QUOR_TARGET static __m128i Load16(const unsigned char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  }

  QUOR_TARGET static std::size_t Count(std::uint32_t mask) {
    return static_cast<std::size_t>(__builtin_popcount(mask));
  }

  // Per lane, the lowest signed byte of the 128 bytes at q.
  QUOR_TARGET static __m256i Lowest(const unsigned char* q) {
    return _mm256_min_epi8(_mm256_min_epi8(Load(q), Load(q + 32)),
                           _mm256_min_epi8(Load(q + 64), Load(q + 96)));
  }

  // The first 32 bytes of a text, the bytes before them counting as blanks: each lane of a
  // is shifted in after the lane before it, the first after blanks.
  QUOR_TARGET std::uint32_t First(__m256i& errors, __m256i a) const {
    const __m256i before = _mm256_inserti128_si256(Blanks(), _mm256_castsi256_si128(a), 1);
    return Vector(errors, a, _mm256_alignr_epi8(a, before, 15), _mm256_alignr_epi8(a, before, 14),
                  _mm256_alignr_epi8(a, before, 13));
  }

  // The 32 bytes v, given the bytes one, two and three before each of them: their errors are
  // folded into `errors`, and the mask of their continuation bytes returned.
  QUOR_TARGET std::uint32_t Vector(__m256i& errors, __m256i v, __m256i prev1, __m256i prev2,
                                   __m256i prev3) const {
    const __m256i fh = _mm256_shuffle_epi8(firstHigh_, HighNibbles(prev1));
    const __m256i fl = _mm256_shuffle_epi8(firstLow_, _mm256_and_si256(prev1, Splat(0x0F)));
    const __m256i sh = _mm256_shuffle_epi8(secondHigh_, HighNibbles(v));
    const __m256i pair = _mm256_and_si256(_mm256_and_si256(fh, fl), sh);
    // Where the byte two back leads three or four bytes, or three back leads four, this byte
    // must be a continuation: the due bit says it is one after a continuation.
    const __m256i third = _mm256_subs_epu8(prev2, Splat(0xE0 - 0x80));
    const __m256i fourth = _mm256_subs_epu8(prev3, Splat(0xF0 - 0x80));
    const __m256i due = _mm256_and_si256(_mm256_or_si256(third, fourth), Splat(utf8::kDueBit));
    errors = _mm256_or_si256(errors, _mm256_xor_si256(pair, due));
    // The second byte's table has the top bit of a continuation byte's entry set, and of no
    // other (see utf8_tables.h): the byte mask of a continuation is its lookup's sign.
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(sh));
  }

  __m256i firstHigh_, firstLow_, secondHigh_;
};

// Signed, the continuation bytes 80-BF are those below -64: a vector at a time, and the last
// few as part of the last 32 bytes, or eight at a time in a text shorter than a vector.
QUOR_TARGET std::size_t Continuations(const unsigned char* p, std::size_t n) {
  const __m256i limit = Splat(0xC0);
  const auto count = [&limit](const unsigned char* q) QUOR_TARGET {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpgt_epi8(limit, Load(q))));
  };
  std::size_t continuations = 0;
  std::size_t k = 0;
  for (; n - k >= 32; k += 32) continuations += __builtin_popcount(count(p + k));
  if (k == n) return continuations;
  if (n >= 32) return continuations + __builtin_popcount(count(p + n - 32) >> (32 - (n - k)));
  return ContinuationBytes(p, n);
}

#include "kernels/generic/utf8_count.h"
#include "kernels/generic/utf8_well_formed.h"

QUOR_TARGET Counted CountUtf8Blocks(const Charset&, const unsigned char* p, std::size_t n) {
  return CountUtf8(p, n);
}

}  // namespace

// The walk's kernel serves a whole text too: it leaves a sequence that the n bytes cut short
// to the walk, which in a whole text takes its bytes as malformed.
SetKernels Utf8Kernels(const Charset&) {
  return {CountUtf8Blocks, CountUtf8Blocks, CountWellFormed};
}

}  // namespace quornls::avx2
