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

Counted Walk(const Charset& cs, const unsigned char* p, std::size_t stop, std::size_t avail) {
  return WalkInBlocks<Length>(cs, p, stop, avail, Kernels().doubleByte);
}

std::size_t Span(const Charset& cs, const unsigned char* p, std::size_t chars) {
  return SpanInBlocks<Length>(cs, p, chars, Kernels().doubleByte);
}

}  // namespace

const CharsetKind kDoubleByteKind = {Length, Walk, Span, LeadLength, 2};

}  // namespace quornls
