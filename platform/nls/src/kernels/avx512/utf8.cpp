// SPDX-License-Identifier: Apache-2.0
// The UTF-8 count with AVX-512: 64 bytes a vector, the nibble tables looked up by shuffles,
// the continuation bytes counted from a compare's mask, and the short end of a text read
// with masked loads, which touch no byte past it.
#include <algorithm>
#include <array>
#include <cstdint>

#include "kernels/avx512/avx512.h"
#include "kernels/generic/utf8_tables.h"

namespace quornls::avx512 {
namespace {

// Loaded whole rather than broadcast: GCC 12 warns that its own broadcast reads an undefined
// register.
alignas(64) constexpr auto kFirstHighLanes = utf8::InEachLane<64>(utf8::kFirstHighTable);
alignas(64) constexpr auto kFirstLowLanes = utf8::InEachLane<64>(utf8::kFirstLowTable);
alignas(64) constexpr auto kSecondHighLanes = utf8::InEachLane<64>(utf8::kSecondHighTable);

alignas(64) constexpr auto kEndShift = utf8::EndLanes<64>(true);
alignas(64) constexpr auto kEndLimits = utf8::EndLanes<64>(false);

QUOR_TARGET __m512i HighNibbles(__m512i v) {
  return _mm512_and_si512(_mm512_srli_epi16(v, 4), _mm512_set1_epi8(0x0F));
}

// The bytes before each byte of v by N, the 64 bytes before v being prev: the 16-byte lanes
// of v, each after the last lane before it.
template <int N>
QUOR_TARGET __m512i Before(__m512i v, __m512i prev) {
  return _mm512_alignr_epi8(v, _mm512_maskz_alignr_epi64(0xFF, v, prev, 6), 16 - N);
}

class Groups {
 public:
  QUOR_TARGET Groups()
      : firstHigh_(_mm512_load_si512(kFirstHighLanes.data())),
        firstLow_(_mm512_load_si512(kFirstLowLanes.data())),
        secondHigh_(_mm512_load_si512(kSecondHighLanes.data())) {}

  QUOR_TARGET bool Take(std::size_t& sum, const unsigned char* q, bool first) const {
    // Errors are folded over the group and judged once, so the loop branches once a group.
    __m512i errors = _mm512_setzero_si512();
    std::size_t continuations = 0;
    std::size_t k = 0;
    if (first) {
      First(errors, continuations, Load(q));
      k = 64;
    }
    for (; k < utf8::kGroup; k += 64) {
      Vector(errors, continuations, Load(q + k), Load(q + k - 1), Load(q + k - 2), Load(q + k - 3));
    }
    if (_mm512_test_epi8_mask(errors, errors) != 0) return false;
    sum += continuations;
    return true;
  }

  QUOR_TARGET bool TakeShort(std::size_t& sum, const unsigned char* p, std::size_t from,
                             std::size_t end) const {
    // Bytes past the end read as blanks, which show no error after a whole character.
    __m512i errors = _mm512_setzero_si512();
    std::size_t continuations = 0;
    for (std::size_t k = from; k < end; k += 64) {
      const std::size_t bytes = std::min<std::size_t>(64, end - k);
      const __m512i v = LoadFirst(p + k, bytes);
      if (k == 0) {
        First(errors, continuations, v);
      } else {
        Vector(errors, continuations, v, LoadFirst(p + k - 1, bytes), LoadFirst(p + k - 2, bytes),
               LoadFirst(p + k - 3, bytes));
      }
    }
    if (_mm512_test_epi8_mask(errors, errors) != 0) return false;
    sum += continuations;
    return true;
  }

  QUOR_TARGET bool TakeAll(std::size_t& chars, const unsigned char* p, std::size_t n) const {
    if (n > 64) return false;
    // One vector, blanks after the text. The blank after a shorter text shows a sequence that
    // its end cuts, or a NUL last; after 64 bytes stands none, and their last lanes are held
    // to the end's limits instead (which, in a shorter text, a byte passes over only where the
    // blank after it shows a fault as well).
    const __m512i v = LoadFirst(p, n);
    __m512i errors = _mm512_setzero_si512();
    std::size_t continuations = 0;
    First(errors, continuations, v);
    if (_mm512_test_epi8_mask(errors, errors) != 0 ||
        _mm512_cmpgt_epu8_mask(_mm512_sub_epi8(v, _mm512_load_si512(kEndShift.data())),
                               _mm512_load_si512(kEndLimits.data())) != 0) {
      return false;
    }
    chars = n - continuations;
    return true;
  }

  QUOR_TARGET bool Plain(const unsigned char* q) const {
    // Signed, the bytes 01-7F are those above 0.
    __m512i low = _mm512_min_epi8(Load(q), Load(q + 64));
    for (std::size_t k = 128; k < utf8::kGroup; k += 128) {
      low = _mm512_min_epi8(low, _mm512_min_epi8(Load(q + k), Load(q + k + 64)));
    }
    return _mm512_cmpgt_epi8_mask(low, _mm512_setzero_si512()) == ~0ull;
  }

 private:
  // The first 64 bytes of a text, the bytes before them counting as blanks.
  QUOR_TARGET void First(__m512i& errors, std::size_t& continuations, __m512i a) const {
    const __m512i blanks = _mm512_set1_epi8(' ');
    Vector(errors, continuations, a, Before<1>(a, blanks), Before<2>(a, blanks),
           Before<3>(a, blanks));
  }

  // The 64 bytes v, given the bytes one, two and three before each of them.
  QUOR_TARGET void Vector(__m512i& errors, std::size_t& continuations, __m512i v, __m512i prev1,
                          __m512i prev2, __m512i prev3) const {
    const __m512i fh = _mm512_shuffle_epi8(firstHigh_, HighNibbles(prev1));
    const __m512i fl =
        _mm512_shuffle_epi8(firstLow_, _mm512_and_si512(prev1, _mm512_set1_epi8(0x0F)));
    const __m512i sh = _mm512_shuffle_epi8(secondHigh_, HighNibbles(v));
    constexpr int kAllThree = 0x80;   // a & b & c
    constexpr int kEitherAnd = 0xA8;  // (a | b) & c
    constexpr int kOrDiffers = 0xF6;  // a | (b ^ c)
    const __m512i pair = _mm512_ternarylogic_epi64(fh, fl, sh, kAllThree);
    // Where the byte two back leads three or four bytes, or three back leads four, this byte
    // must be a continuation: the due bit says it is one after a continuation.
    const __m512i third = _mm512_subs_epu8(prev2, _mm512_set1_epi8(0xE0 - 0x80));
    const __m512i fourth = _mm512_subs_epu8(prev3, _mm512_set1_epi8(0xF0 - 0x80));
    const __m512i due = _mm512_ternarylogic_epi64(
        third, fourth, _mm512_set1_epi8(static_cast<char>(utf8::kDueBit)), kEitherAnd);
    errors = _mm512_ternarylogic_epi64(errors, pair, due, kOrDiffers);
    // Continuation bytes 80-BF are the signed bytes below -64.
    continuations += static_cast<std::size_t>(
        __builtin_popcountll(_mm512_cmplt_epi8_mask(v, _mm512_set1_epi8(-64))));
  }

  __m512i firstHigh_, firstLow_, secondHigh_;
};

#include "kernels/generic/utf8_count.h"

QUOR_TARGET Counted CountUtf8Blocks(const Charset&, const unsigned char* p, std::size_t n) {
  return CountUtf8(p, n);
}

}  // namespace

// The walk's kernel serves a whole text too: it leaves a sequence that the n bytes cut short
// to the walk, which in a whole text takes its bytes as malformed.
SetKernels Utf8Kernels(const Charset&) { return {CountUtf8Blocks, CountUtf8Blocks}; }

}  // namespace quornls::avx512
