// SPDX-License-Identifier: Apache-2.0
// GB18030: a lead byte 81-FE with a trail byte 40-7E or 80-FE, or the four-byte form
// [81-FE][30-39][81-FE][30-39]. The block kernels read the two-byte form from the set's lead
// and trail ranges, those of GBK.
#include "charset_internal.h"
#include "charset_walk.h"
#include "kernels/generic/four_byte_forms.h"

namespace quornls {
namespace {

constexpr bool IsLead(unsigned char b) { return b >= 0x81 && b != 0xFF; }
constexpr bool IsDigit(unsigned char b) { return kFormDigits.Holds(b); }
// The second byte of the two-byte form.
constexpr bool IsTrail(unsigned char b) {
  return (b >= 0x40 && b <= 0x7E) || IsLead(b) || b == 0x80;
}

std::size_t Length(const Charset&, const unsigned char* p, std::size_t avail) {
  if (!IsLead(p[0]) || avail < 2) return 1;
  const unsigned char t = p[1];
  if (IsTrail(t)) return 2;
  if (IsDigit(t) && avail >= 4 && IsLead(p[2]) && IsDigit(p[3])) return 4;
  return 1;
}

unsigned LeadLength(const Charset&, unsigned char b) { return IsLead(b) ? 4 : 1; }

bool IsInner(const Charset&, unsigned char b) { return IsLead(b) || IsDigit(b); }

// A byte that is neither a lead byte nor a digit ends the character it belongs to, and a lead
// byte that would begin a longer character lies inside one, which is of two bytes (the only
// form that ends in a lead byte). Otherwise the byte before end is a character of its own
// unless a lead byte before it makes a two-byte form of it (a trail byte), or the three bytes
// before it a four-byte one (a digit); only then are the bytes that may be inside characters
// walked.
std::size_t Before(const Charset& cs, const unsigned char* p, std::size_t floor, std::size_t end) {
  if (end - 1 == floor) return floor;
  const unsigned char last = p[end - 1];
  const unsigned char prior = p[end - 2];
  if (!IsInner(cs, prior)) return end - 1;
  if (IsLead(last) && Length(cs, p + end - 1, static_cast<std::size_t>(-1)) > 1) return end - 2;
  if (!IsLead(prior) || (!IsTrail(last) && !IsDigit(last))) return end - 1;
  if (IsDigit(last) && (end - floor < 4 || !IsDigit(p[end - 3]) || !IsLead(p[end - 4]))) {
    return end - 1;
  }
  return BeforeByWalk<Length, IsInner>(cs, p, floor, end);
}

}  // namespace

const CharsetKind kGb18030Kind = {.length = Length,
                                  .walk = WalkInBlocks<Length>,
                                  .span = SpanInBlocks<Length>,
                                  .before = Before,
                                  .leadLength = LeadLength,
                                  .maxLength = 4,
                                  .asciiAfterFirst = kFormDigits,
                                  .blocks = BlockFamily::kGb18030};

}  // namespace quornls
