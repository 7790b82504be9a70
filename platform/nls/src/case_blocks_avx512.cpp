// SPDX-License-Identifier: Apache-2.0
// The case blocks with AVX-512: a block is one vector, each byte test one compare into a mask,
// and the ASCII letters flipped by a masked blend. Single-byte sets look their 256-byte table
// up 64 bytes at a time with two-table permutes (VBMI).
#include "case_blocks.h"

#if QUOR_HAVE_X86_KERNELS

#include <immintrin.h>

#include <cstring>

#define QUOR_CASE_AVX512 __attribute__((target("avx512f,avx512bw,avx512vbmi,popcnt,bmi,bmi2")))
#define QUOR_CASE_BODY QUOR_CASE_AVX512 inline __attribute__((always_inline))
#define QUOR_CASE_SPACE vec64
#include "case_block_body.h"

namespace nlscase::avx512 {
namespace {

using Byte = unsigned char;

// A byte set of ByteRanges or PairRows, its lanes all alike, as a vector.
QUOR_CASE_BODY __m512i Bound(const std::uint8_t (&lanes)[ByteRanges::kLanes]) {
  return _mm512_set1_epi8(static_cast<char>(lanes[0]));
}

// The 64 bytes of a block in one vector, as case_block_body.h asks of a block.
struct Block {
  __m512i v;

  QUOR_CASE_BODY explicit Block(const Byte* s) : v(_mm512_loadu_si512(s)) {}

  QUOR_CASE_BODY std::uint64_t In(const ByteRanges& r) const {
    __mmask64 in = 0;
    for (std::size_t i = 0; i < r.count; ++i) {
      in |= _mm512_cmpgt_epi8_mask(Bound(r.above[i]), _mm512_add_epi8(v, Bound(r.shift[i])));
    }
    return in;
  }

  QUOR_CASE_BODY std::uint64_t In(const PairRows& rows, const Block& next) const {
    __mmask64 in = 0;
    for (std::size_t i = 0; i < rows.count; ++i) {
      const __mmask64 lead = _mm512_cmpeq_epi8_mask(v, Bound(rows.lead[i]));
      in |= _mm512_mask_cmpgt_epi8_mask(lead, Bound(rows.above[i]),
                                        _mm512_add_epi8(next.v, Bound(rows.shift[i])));
    }
    return in;
  }

  QUOR_CASE_BODY std::uint64_t Letters(Direction d) const {
    const __m512i first = _mm512_set1_epi8(d == Direction::kUpper ? 'a' : 'A');
    return _mm512_cmple_epu8_mask(_mm512_sub_epi8(v, first), _mm512_set1_epi8('z' - 'a'));
  }

  QUOR_CASE_BODY std::uint64_t High() const { return _mm512_movepi8_mask(v); }

  QUOR_CASE_BODY std::uint64_t Leading(Byte mask, Byte lead) const {
    return _mm512_cmpeq_epi8_mask(_mm512_and_si512(v, _mm512_set1_epi8(static_cast<char>(mask))),
                                  _mm512_set1_epi8(static_cast<char>(lead)));
  }

  QUOR_CASE_BODY void StoreFlipping(Byte* out, std::uint64_t flips) const {
    _mm512_storeu_si512(
        out, _mm512_mask_blend_epi8(flips, v, _mm512_xor_si512(v, _mm512_set1_epi8(0x20))));
  }
};

}  // namespace

QUOR_CASE_AVX512 BlockResult DoubleByteBlocks(const CaseMap& map, const Byte* s, std::size_t n,
                                              Byte* out, const lxhnd* h, FormCache& forms) {
  return vec64::Blocks<Block, vec64::DoubleByteBlock<Block>>(map, s, n, out, h, forms);
}

QUOR_CASE_AVX512 BlockResult Utf8Blocks(const CaseMap& map, const Byte* s, std::size_t n, Byte* out,
                                        const lxhnd* h, FormCache& forms) {
  return vec64::Blocks<Block, vec64::Utf8Block<Block>>(map, s, n, out, h, forms);
}

QUOR_CASE_AVX512 std::size_t SingleBytes(const std::uint8_t* table, const Byte* s, std::size_t n,
                                         Byte* out) {
  // Each permute looks a byte's low seven bits up in 128 entries; the top bit picks the half.
  const __m512i low0 = _mm512_loadu_si512(table);
  const __m512i low1 = _mm512_loadu_si512(table + 64);
  const __m512i high0 = _mm512_loadu_si512(table + 128);
  const __m512i high1 = _mm512_loadu_si512(table + 192);
  std::size_t i = 0;
  for (; n - i >= 64; i += 64) {
    const __m512i v = _mm512_loadu_si512(s + i);
    const __m512i low = _mm512_permutex2var_epi8(low0, v, low1);
    const __m512i high = _mm512_permutex2var_epi8(high0, v, high1);
    _mm512_storeu_si512(out + i, _mm512_mask_blend_epi8(_mm512_movepi8_mask(v), low, high));
  }
  return i;
}

}  // namespace nlscase::avx512

#endif
