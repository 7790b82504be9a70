// SPDX-License-Identifier: Apache-2.0
// The UTF-8 count with AVX2: 32 bytes a vector, the nibble tables looked up by shuffles.
#include <array>
#include <cstdint>
#include <cstring>

#include "kernels/avx2/avx2.h"
#include "kernels/generic/utf8_tables.h"

namespace quornls::avx2 {
namespace {

QUOR_TARGET __m256i Broadcast(const std::array<std::uint8_t, 16>& t) {
  return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t.data())));
}

QUOR_TARGET __m256i HighNibbles(__m256i v) {
  return _mm256_and_si256(_mm256_srli_epi16(v, 4), _mm256_set1_epi8(0x0F));
}

// The bytes before each byte of v by N, the 32 bytes before v being prev.
template <int N>
QUOR_TARGET __m256i Before(__m256i v, __m256i prev) {
  return _mm256_alignr_epi8(v, _mm256_permute2x128_si256(prev, v, 0x21), 16 - N);
}

class Groups {
 public:
  using Sum = __m256i;  // continuation bytes per 64-bit lane

  QUOR_TARGET Groups()
      : firstHigh_(Broadcast(utf8::kFirstHighTable)),
        firstLow_(Broadcast(utf8::kFirstLowTable)),
        secondHigh_(Broadcast(utf8::kSecondHighTable)) {}

  QUOR_TARGET bool Take(Sum& sum, const unsigned char* q, bool first) const {
    // Error bits and, per lane, continuation bytes are folded over the group and judged once,
    // so the loop keeps few registers live and branches once per group.
    __m256i errors = _mm256_setzero_si256(), continuations = _mm256_setzero_si256();
    std::size_t k = 0;
    if (first) {
      First(errors, continuations, Load(q));
      k = 32;
    }
    // Unrolled, the vectors' work would outgrow the registers and spill to the stack.
#pragma GCC unroll 1
    for (; k < utf8::kGroup; k += 32) {
      Vector(errors, continuations, Load(q + k), Load(q + k - 1), Load(q + k - 2), Load(q + k - 3));
    }
    if (!_mm256_testz_si256(errors, errors)) return false;
    sum = _mm256_add_epi64(sum, _mm256_sad_epu8(continuations, _mm256_setzero_si256()));
    return true;
  }

  QUOR_TARGET bool TakeShort(Sum& sum, const unsigned char* p, std::size_t from,
                             std::size_t end) const {
    __m256i errors = _mm256_setzero_si256(), continuations = _mm256_setzero_si256();
    std::size_t k = from;
    for (; end - k >= 32; k += 32) {
      if (k == 0) {
        First(errors, continuations, Load(p));
      } else {
        Vector(errors, continuations, Load(p + k), Load(p + k - 1), Load(p + k - 2),
               Load(p + k - 3));
      }
    }
    if (k < end) {
      if (end >= 35) {
        // The last 32 bytes of the text, of which only the new ones count; those before were
        // judged already and judge the same again.
        const unsigned char* q = p + end - 32;
        __m256i more = _mm256_setzero_si256();
        Vector(errors, more, Load(q), Load(q - 1), Load(q - 2), Load(q - 3));
        continuations =
            _mm256_add_epi8(continuations, _mm256_and_si256(more, Load(kNewBytes + (end - k))));
      } else {
        // Too few bytes before the end for a vector: a copy, after the three bytes before
        // them and before blanks, which show no error after a whole character.
        alignas(32) unsigned char copy[3 + 32];
        std::memset(copy, ' ', sizeof copy);
        for (std::size_t b = 1; b <= 3 && b <= k; ++b) copy[3 - b] = p[k - b];
        std::memcpy(copy + 3, p + k, end - k);
        Vector(errors, continuations, Load(copy + 3), Load(copy + 2), Load(copy + 1), Load(copy));
      }
    }
    if (!_mm256_testz_si256(errors, errors)) return false;
    sum = _mm256_add_epi64(sum, _mm256_sad_epu8(continuations, _mm256_setzero_si256()));
    return true;
  }

  QUOR_TARGET bool Plain(const unsigned char* q) const {
    __m256i low = Lowest(q);
    for (std::size_t k = 128; k < utf8::kGroup; k += 128) low = _mm256_min_epi8(low, Lowest(q + k));
    // Signed, the bytes 01-7F are those above 0.
    return _mm256_movemask_epi8(_mm256_cmpgt_epi8(low, _mm256_setzero_si256())) == -1;
  }

  QUOR_TARGET std::size_t Total(const Sum& sum) const {
    return static_cast<std::size_t>(_mm256_extract_epi64(sum, 0)) +
           static_cast<std::size_t>(_mm256_extract_epi64(sum, 1)) +
           static_cast<std::size_t>(_mm256_extract_epi64(sum, 2)) +
           static_cast<std::size_t>(_mm256_extract_epi64(sum, 3));
  }

 private:
  // Lanes 32 - k to 31 of the 32 bytes at kNewBytes + k are set: the last k bytes of a vector.
  static constexpr unsigned char kNewBytes[64] = {
      0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
      0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
      0,    0,    0,    0,    0,    0,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

  // Per lane, the lowest signed byte of the 128 bytes at q.
  QUOR_TARGET static __m256i Lowest(const unsigned char* q) {
    return _mm256_min_epi8(_mm256_min_epi8(Load(q), Load(q + 32)),
                           _mm256_min_epi8(Load(q + 64), Load(q + 96)));
  }

  // The first 32 bytes of a text, the bytes before them counting as blanks.
  QUOR_TARGET void First(__m256i& errors, __m256i& continuations, __m256i a) const {
    const __m256i blanks = _mm256_set1_epi8(' ');
    Vector(errors, continuations, a, Before<1>(a, blanks), Before<2>(a, blanks),
           Before<3>(a, blanks));
  }

  // The 32 bytes v, given the bytes one, two and three before each of them.
  QUOR_TARGET void Vector(__m256i& errors, __m256i& continuations, __m256i v, __m256i prev1,
                          __m256i prev2, __m256i prev3) const {
    const __m256i fh = _mm256_shuffle_epi8(firstHigh_, HighNibbles(prev1));
    const __m256i fl =
        _mm256_shuffle_epi8(firstLow_, _mm256_and_si256(prev1, _mm256_set1_epi8(0x0F)));
    const __m256i sh = _mm256_shuffle_epi8(secondHigh_, HighNibbles(v));
    const __m256i pair = _mm256_and_si256(_mm256_and_si256(fh, fl), sh);
    // Where the byte two back leads three or four bytes, or three back leads four, this byte
    // must be a continuation: the due bit says it is one after a continuation.
    const __m256i third = _mm256_subs_epu8(prev2, _mm256_set1_epi8(0xE0 - 0x80));
    const __m256i fourth = _mm256_subs_epu8(prev3, _mm256_set1_epi8(0xF0 - 0x80));
    const __m256i due = _mm256_and_si256(_mm256_or_si256(third, fourth),
                                         _mm256_set1_epi8(static_cast<char>(utf8::kDueBit)));
    errors = _mm256_or_si256(errors, _mm256_xor_si256(pair, due));
    // Continuation bytes 80-BF are the signed bytes below -64; a true compare is -1.
    continuations = _mm256_sub_epi8(continuations, _mm256_cmpgt_epi8(_mm256_set1_epi8(-64), v));
  }

  __m256i firstHigh_, firstLow_, secondHigh_;
};

#include "kernels/generic/utf8_count.h"

QUOR_TARGET Counted CountUtf8Blocks(const Charset&, const unsigned char* p, std::size_t n) {
  return CountUtf8(p, n);
}

}  // namespace

// The walk's kernel serves a whole text too: it leaves a sequence that the n bytes cut short
// to the walk, which in a whole text takes its bytes as malformed.
SetKernels Utf8Kernels(const CharsetDef&) { return {CountUtf8Blocks, CountUtf8Blocks}; }

}  // namespace quornls::avx2
