// SPDX-License-Identifier: Apache-2.0
#include "delimiter_bytes.h"

#include <cstring>

#if QUOR_SIMD && defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorspl {
namespace {

// A byte at a time through the table, for any number of bytes.
BlockMasks TableMasks(const std::array<bool, 256>& table, const unsigned char*,
                      const unsigned char* p) {
  BlockMasks masks{0, 0};
  for (int i = 0; i < 64; ++i) {
    masks.members |= static_cast<std::uint64_t>(table[p[i]]) << i;
    masks.high |= static_cast<std::uint64_t>(p[i] >> 7) << i;
  }
  return masks;
}

#if QUOR_SIMD && defined(__SSE2__)
// Sixteen bytes at a time, one compare for each of the N bytes.
template <int N>
BlockMasks VectorMasks(const std::array<bool, 256>&, const unsigned char* bytes,
                       const unsigned char* p) {
  __m128i wanted[N];
  for (int i = 0; i < N; ++i) wanted[i] = _mm_set1_epi8(static_cast<char>(bytes[i]));
  BlockMasks masks{0, 0};
  for (int part = 0; part < 4; ++part) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
    __m128i hits = _mm_cmpeq_epi8(block, wanted[0]);
    for (int i = 1; i < N; ++i) hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, wanted[i]));
    const int shift = 16 * part;
    masks.members |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(hits))} << shift;
    masks.high |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(block))} << shift;
  }
  return masks;
}

constexpr DelimiterBytes::MaskFunction kVectorMasks[] = {
    VectorMasks<1>, VectorMasks<2>, VectorMasks<3>, VectorMasks<4>,
    VectorMasks<5>, VectorMasks<6>, VectorMasks<7>, VectorMasks<8>,
};
#endif

}  // namespace

DelimiterBytes::DelimiterBytes(const std::array<bool, 256>& table) : table_(table) {
  int count = 0;
  for (int b = 1; b < 256; ++b) {
    if (!table_[b]) continue;
    if (count < kVectorBytes) bytes_[count] = static_cast<unsigned char>(b);
    ++count;
  }
  masks_ = TableMasks;
#if QUOR_SIMD && defined(__SSE2__)
  if (count >= 1 && count <= kVectorBytes) masks_ = kVectorMasks[count - 1];
#endif
}

// The last block of a text is copied behind NULs, none of which is a delimiter byte.
BlockMasks DelimiterBytes::MasksUpTo(const unsigned char* p, const unsigned char* end) const {
  const auto available = static_cast<std::size_t>(end - p);
  if (available >= 64) return Masks(p);
  unsigned char last[64] = {};
  std::memcpy(last, p, available);
  return Masks(last);
}

}  // namespace quorspl
