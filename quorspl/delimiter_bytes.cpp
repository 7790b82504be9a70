// SPDX-License-Identifier: Apache-2.0
#include "delimiter_bytes.h"

#include <cstring>

#if QUOR_SIMD && defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorspl {

// A byte at a time through the flags, for any number of bytes.
BlockMasks TableMasks(const DelimiterBytes& bytes, const unsigned char* p) {
  BlockMasks masks{0, 0};
  for (int i = 0; i < 64; ++i) {
    const std::uint8_t flags = bytes.flags_[p[i]];
    masks.members |= static_cast<std::uint64_t>(flags & DelimiterBytes::kMember) << i;
    masks.unsure |= static_cast<std::uint64_t>(flags >> 1) << i;
  }
  return masks;
}

#if QUOR_SIMD && defined(__SSE2__)
// Sixteen bytes at a time, one compare for each of the N bytes; with Unsure, the first of them
// is the one that may stand inside a character.
template <int N, bool Unsure>
BlockMasks VectorMasks(const DelimiterBytes& bytes, const unsigned char* p) {
  __m128i wanted[N];
  for (int i = 0; i < N; ++i) wanted[i] = _mm_set1_epi8(static_cast<char>(bytes.bytes_[i]));
  BlockMasks masks{0, 0};
  for (int part = 0; part < 4; ++part) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
    const int shift = 16 * part;
    __m128i hits = _mm_cmpeq_epi8(block, wanted[0]);
    if (Unsure) {
      masks.unsure |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(hits))} << shift;
    }
    for (int i = 1; i < N; ++i) hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, wanted[i]));
    masks.members |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(hits))} << shift;
  }
  return masks;
}

template <bool Unsure>
constexpr BlockMasks (*kVectorMasks[])(const DelimiterBytes&, const unsigned char*) = {
    VectorMasks<1, Unsure>, VectorMasks<2, Unsure>, VectorMasks<3, Unsure>, VectorMasks<4, Unsure>,
    VectorMasks<5, Unsure>, VectorMasks<6, Unsure>, VectorMasks<7, Unsure>, VectorMasks<8, Unsure>,
};
#endif

DelimiterBytes::DelimiterBytes(const std::array<bool, 256>& members,
                               const std::array<bool, 256>& unsure) {
  int count = 0;
  for (int b = 1; b < 256; ++b) {
    if (!members[b]) continue;
    flags_[b] = unsure[b] ? kMember | kUnsure : kMember;
    count += 1;
    unsureCount_ += unsure[b] ? 1 : 0;
  }
  // The unsure bytes first, then the others, for the vector compares.
  int next = 0;
  for (bool wantUnsure : {true, false}) {
    for (int b = 1; b < 256 && next < kVectorBytes; ++b) {
      if (members[b] && unsure[b] == wantUnsure) bytes_[next++] = static_cast<unsigned char>(b);
    }
  }
  masks_ = TableMasks;
#if QUOR_SIMD && defined(__SSE2__)
  if (count >= 1 && count <= kVectorBytes && unsureCount_ <= 1) {
    masks_ = unsureCount_ == 1 ? kVectorMasks<true>[count - 1] : kVectorMasks<false>[count - 1];
  }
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
