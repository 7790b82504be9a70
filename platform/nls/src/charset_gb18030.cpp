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
constexpr bool IsDigit(unsigned char b) { return b >= kFormDigits.first && b <= kFormDigits.last; }

std::size_t Length(const Charset&, const unsigned char* p, std::size_t avail) {
  if (!IsLead(p[0]) || avail < 2) return 1;
  const unsigned char t = p[1];
  if ((t >= 0x40 && t <= 0x7E) || IsLead(t) || t == 0x80) return 2;
  if (IsDigit(t) && avail >= 4 && IsLead(p[2]) && IsDigit(p[3])) return 4;
  return 1;
}

unsigned LeadLength(const Charset&, unsigned char b) { return IsLead(b) ? 4 : 1; }

Counted Walk(const Charset& cs, const unsigned char* p, std::size_t stop, std::size_t avail) {
  return WalkInBlocks<Length>(cs, p, stop, avail, Kernels().gb18030);
}

std::size_t Span(const Charset& cs, const unsigned char* p, std::size_t chars) {
  return SpanInBlocks<Length>(cs, p, chars, Kernels().gb18030);
}

}  // namespace

const CharsetKind kGb18030Kind = {Length, Walk, Span, LeadLength, 4, nullptr, kFormDigits};

}  // namespace quornls
