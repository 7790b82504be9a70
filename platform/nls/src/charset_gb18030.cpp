// SPDX-License-Identifier: Apache-2.0
// GB18030: a lead byte 81-FE with a trail byte 40-7E or 80-FE, or the four-byte form
// [81-FE][30-39][81-FE][30-39]. The block kernels read the two-byte form from the set's lead
// and trail ranges, those of GBK.
#include "charset_internal.h"
#include "charset_walk.h"

namespace quornls {
namespace {

constexpr bool IsLead(unsigned char b) { return b >= 0x81 && b != 0xFF; }
constexpr bool IsDigit(unsigned char b) { return b >= 0x30 && b <= 0x39; }

std::size_t Length(const Charset&, const unsigned char* p, std::size_t avail) {
  if (!IsLead(p[0]) || avail < 2) return 1;
  const unsigned char t = p[1];
  if ((t >= 0x40 && t <= 0x7E) || IsLead(t) || t == 0x80) return 2;
  if (IsDigit(t) && avail >= 4 && IsLead(p[2]) && IsDigit(p[3])) return 4;
  return 1;
}

unsigned LeadLength(const Charset&, unsigned char b) { return IsLead(b) ? 4 : 1; }

bool IsInner(const Charset&, unsigned char b) { return IsLead(b) || IsDigit(b); }

// A byte that is neither a lead byte nor a digit ends the character it belongs to. A lead byte
// that would begin a longer character lies inside one, and only the two-byte form ends in a
// lead byte. A digit begins no two-byte form, and a byte after it that is not a digit ends
// no four-byte form, so it is a character of its own. Elsewhere (a digit last, or a trail
// byte after a lead byte) the bytes that may be inside characters are walked.
std::size_t Before(const Charset& cs, const unsigned char* p, std::size_t floor, std::size_t end) {
  if (end - 1 == floor) return floor;
  const unsigned char last = p[end - 1];
  const unsigned char prior = p[end - 2];
  if (!IsInner(cs, prior)) return end - 1;
  if (IsLead(last)) {
    if (Length(cs, p + end - 1, static_cast<std::size_t>(-1)) > 1) return end - 2;
  } else if (IsDigit(prior) && !IsDigit(last)) {
    return end - 1;
  }
  return BeforeByWalk<Length, IsInner>(cs, p, floor, end);
}

Counted Walk(const Charset& cs, const unsigned char* p, std::size_t stop, std::size_t avail) {
  return WalkInBlocks<Length>(cs, p, stop, avail, Kernels().gb18030);
}

std::size_t Span(const Charset& cs, const unsigned char* p, std::size_t chars) {
  return SpanInBlocks<Length>(cs, p, chars, Kernels().gb18030);
}

}  // namespace

const CharsetKind kGb18030Kind = {Length, Walk, Span, Before, LeadLength, 4};

}  // namespace quornls
