// SPDX-License-Identifier: Apache-2.0
// EUC-JP: two bytes A1-FE A1-FE, half-width kana as SS2 (8E) + A1-DF, JIS X 0212 as SS3 (8F)
// + two bytes A1-FE.
#include "charset_internal.h"
#include "charset_walk.h"

namespace quornls {
namespace {

constexpr bool InA1Fe(unsigned char b) { return b >= 0xA1 && b != 0xFF; }

std::size_t Length(const Charset&, const unsigned char* p, std::size_t avail) {
  const unsigned char b = p[0];
  if (b == 0x8E) return avail >= 2 && p[1] >= 0xA1 && p[1] <= 0xDF ? 2 : 1;
  if (b == 0x8F) return avail >= 3 && InA1Fe(p[1]) && InA1Fe(p[2]) ? 3 : 1;
  return InA1Fe(b) && avail >= 2 && InA1Fe(p[1]) ? 2 : 1;
}

unsigned LeadLength(const Charset&, unsigned char b) {
  return b == 0x8F ? 3 : (b == 0x8E || InA1Fe(b)) ? 2 : 1;
}

// Every byte inside a character but its last may lead one.
constexpr auto Before = BeforeByWalk<Length, LeadsLonger<LeadLength>>;

}  // namespace

const CharsetKind kEucJpKind = {Length, WalkWith<Length>, SpanWith<Length>, Before, LeadLength, 3};

}  // namespace quornls
