// SPDX-License-Identifier: Apache-2.0
// EUC-TW (CNS 11643): two bytes A1-FE A1-FE for plane 1, and SS2 (8E) + a plane byte A1-B0
// (planes 1 to 16) + two bytes A1-FE for every plane, four bytes in all.
#include "charset_internal.h"
#include "charset_walk.h"

namespace quornls {
namespace {

constexpr unsigned char kSs2 = 0x8E;

constexpr bool InA1Fe(unsigned char b) { return b >= 0xA1 && b != 0xFF; }
constexpr bool IsPlane(unsigned char b) { return b >= 0xA1 && b <= 0xB0; }

std::size_t Length(const Charset&, const unsigned char* p, std::size_t avail) {
  const unsigned char b = p[0];
  if (b == kSs2) {
    return avail >= 4 && IsPlane(p[1]) && InA1Fe(p[2]) && InA1Fe(p[3]) ? 4 : 1;
  }
  return InA1Fe(b) && avail >= 2 && InA1Fe(p[1]) ? 2 : 1;
}

unsigned LeadLength(const Charset&, unsigned char b) { return b == kSs2 ? 4 : InA1Fe(b) ? 2 : 1; }

// Every byte inside a character but its last may lead one.
constexpr auto Before = BeforeByWalk<Length, LeadsLonger<LeadLength>>;

}  // namespace

const CharsetKind kEucTwKind = {Length, WalkWith<Length>, SpanWith<Length>, Before, LeadLength, 4};

}  // namespace quornls
