// SPDX-License-Identifier: Apache-2.0
// Double-byte sets (Shift-JIS, GBK, Big5 and its relatives, UHC, EUC-KR): a lead byte and a
// trail byte from the set's own ranges, every other byte alone.
#include "charset_internal.h"
#include "charset_walk.h"

namespace quornls {
namespace {

std::size_t Length(const Charset& cs, const unsigned char* p, std::size_t avail) {
  return cs.lead[p[0]] && avail >= 2 && cs.trail[p[1]] ? 2 : 1;
}

unsigned LeadLength(const Charset& cs, unsigned char b) { return cs.lead[b] ? 2 : 1; }

bool IsLead(const Charset& cs, unsigned char b) { return cs.lead[b]; }

// Only a lead byte begins a character of two bytes and only a trail byte ends one, so the byte
// before end is a character of its own after a byte that is no lead byte, or when it is no
// trail byte itself; and a lead byte that would take the byte at end as its trail begins no
// character there, so the one that ends there is the two bytes before end. Otherwise the
// lead bytes before end are counted back to a byte that ends a character: where each of them
// may trail too, they pair from the first on, so the character before end begins an even
// number of bytes after it; elsewhere (some Big5 lead bytes trail none) they are walked.
std::size_t Before(const Charset& cs, const unsigned char* p, std::size_t floor, std::size_t end) {
  if (end - 1 == floor || !cs.lead[p[end - 2]] || !cs.trail[p[end - 1]]) return end - 1;
  if (cs.lead[p[end - 1]] && cs.trail[p[end]]) return end - 2;
  std::size_t first = end - 1;
  bool pair = true;
  for (; first > floor && cs.lead[p[first - 1]]; --first) pair = pair && cs.trail[p[first - 1]];
  if (pair) return first + ((end - 1 - first) & ~std::size_t{1});
  return BeforeByWalk<Length, IsLead>(cs, p, floor, end);
}

}  // namespace

const CharsetKind kDoubleByteKind = {.length = Length,
                                     .walk = WalkInBlocks<Length>,
                                     .span = SpanInBlocks<Length>,
                                     .before = Before,
                                     .leadLength = LeadLength,
                                     .maxLength = 2,
                                     .blocks = BlockFamily::kDoubleByte};

}  // namespace quornls
