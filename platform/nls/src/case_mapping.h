// SPDX-License-Identifier: Apache-2.0
// Case conversion of a text by a case map, shared by NlsToUpper/NlsToLower and the caseless
// binary comparison.
#pragma once

#include <cstddef>

#include "case_tables.h"

namespace nlscase {

// Converts src (srcLen bytes, or up to its NUL) into dst, whole characters only, writing at
// most dstCap bytes including the NUL (nothing when dstCap is 0). Returns the bytes written
// before the NUL. Malformed bytes are copied unchanged. When taken is not null, *taken is set
// to the source bytes whose characters were written.
std::size_t Convert(const CaseMap& map, char* dst, std::size_t dstCap, const char* src,
                    std::size_t srcLen, const lxhnd* h, lxglo* g, std::size_t* taken = nullptr);

// What the character of len bytes (2 to 4) at s becomes when the tables do not hold it,
// through the set's converter, remembered per thread for the characters met last: its own
// bytes when it keeps them.
Entry LongEntry(const CaseMap& map, const unsigned char* s, std::size_t len, const lxhnd* h);

// UTF-8 forms as the conversion decodes them itself.
inline bool IsTrail(unsigned char b) { return (b & 0xC0) == 0x80; }

// The second byte of a three-byte form of a BMP character other than a surrogate (CESU-8's
// surrogate halves go the long way).
inline bool IsSecondOfThree(unsigned char lead, unsigned char b) {
  if (lead == 0xE0) return b >= 0xA0 && b <= 0xBF;
  if (lead == 0xED) return b >= 0x80 && b <= 0x9F;
  return IsTrail(b);
}

inline bool IsSecondOfFour(unsigned char lead, unsigned char b) {
  if (lead == 0xF0) return b >= 0x90 && b <= 0xBF;
  if (lead == 0xF4) return b >= 0x80 && b <= 0x8F;
  return lead < 0xF4 && IsTrail(b);
}

}  // namespace nlscase
