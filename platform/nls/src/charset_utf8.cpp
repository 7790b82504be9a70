// SPDX-License-Identifier: Apache-2.0
// UTF-8 (AL32UTF8, well-formed sequences of up to four bytes) and Oracle's UTF8, which is
// CESU-8: sequences of up to three bytes, a supplementary character being two surrogate
// halves of three bytes each, which count as two characters.
#include <algorithm>
#include <array>
#include <cstring>

#include "charset_internal.h"
#include "charset_walk.h"

namespace quornls {
namespace {

// What a lead byte needs: the length of its sequence and the range of its second byte (the
// later bytes are always 80-BF). Length 1: the byte stands alone.
struct Lead {
  unsigned char length;
  unsigned char low;
  unsigned char high;
};

constexpr std::array<Lead, 256> MakeLeads(bool cesu) {
  std::array<Lead, 256> t{};
  for (Lead& lead : t) lead = {1, 0x80, 0xBF};
  for (int b = 0xC2; b <= 0xDF; ++b) t[b].length = 2;
  for (int b = 0xE0; b <= 0xEF; ++b) t[b].length = 3;
  t[0xE0].low = 0xA0;
  if (!cesu) {
    t[0xED].high = 0x9F;
    for (int b = 0xF0; b <= 0xF4; ++b) t[b].length = 4;
    t[0xF0].low = 0x90;
    t[0xF4].high = 0x8F;
  }
  return t;
}

constexpr std::array<Lead, 256> kUtf8Leads = MakeLeads(false);
constexpr std::array<Lead, 256> kCesu8Leads = MakeLeads(true);

constexpr bool IsTrail(unsigned char b) { return (b & 0xC0) == 0x80; }

template <const std::array<Lead, 256>& Leads>
std::size_t Length(const Charset&, const unsigned char* p, std::size_t avail) {
  const Lead& lead = Leads[p[0]];
  if (lead.length == 1 || avail < lead.length) return 1;
  if (p[1] < lead.low || p[1] > lead.high) return 1;
  if (lead.length >= 3 && !IsTrail(p[2])) return 1;
  if (lead.length == 4 && !IsTrail(p[3])) return 1;
  return lead.length;
}

template <const std::array<Lead, 256>& Leads>
unsigned LeadLength(const Charset&, unsigned char b) {
  return Leads[b].length;
}

// Every byte but a continuation byte begins a character, and one does within the longest
// sequence before end, unless the byte before end is a stray continuation byte, a character
// of its own. The characters from that byte on are walked up to end: one well-formed
// sequence, or bytes of a malformed one, each alone.
template <const std::array<Lead, 256>& Leads>
std::size_t Before(const Charset& cs, const unsigned char* p, std::size_t floor, std::size_t end) {
  std::size_t at = end - 1;
  if (p[at] < 0x80) return at;
  while (at > floor && at + cs.kind->maxLength > end && IsTrail(p[at])) --at;
  if (IsTrail(p[at])) return end - 1;
  std::size_t start = at;
  while (at < end) {
    start = at;
    at += Length<Leads>(cs, p + at, end - at);
  }
  return start;
}

// Steps on from byte i of p over `chars` characters known to be well-formed, each one's
// length its lead byte's, up to avail, where the text's NUL stands. Where the bytes are not
// what the caller vouched for, the steps stay within avail all the same.
template <const std::array<Lead, 256>& Leads>
std::size_t StepByLeads(const unsigned char* p, std::size_t i, std::size_t chars,
                        std::size_t avail) {
  for (; chars > 0 && i < avail; --chars) i += Leads[p[i]].length;
  return std::min(i, avail);
}

// WellFormedSpan of many characters, through the kernel that counts lead bytes: the next
// `chars` bytes, bounded by the NUL, hold no more characters than are asked for, and their
// whole ones are taken at once, until few are left. It outpaces a step a character, which
// waits on the load before it.
template <const std::array<Lead, 256>& Leads>
[[gnu::noinline]] std::size_t WellFormedSpanMany(const Charset& cs, const unsigned char* p,
                                                 std::size_t chars, std::size_t avail) {
  std::size_t i = 0;
  while (chars >= kFewest) {
    const std::size_t window =
        strnlen(reinterpret_cast<const char*>(p + i), std::min(chars, avail - i));
    const Counted fast = cs.kernels.wellFormed(cs, p + i, window);
    if (fast.chars == 0) break;  // at the NUL, or before a character cut short
    i += fast.bytes;
    chars -= fast.chars;
  }
  return StepByLeads<Leads>(p, i, chars, avail);
}

// A span of characters known to be well-formed (CharsetKind::wellFormedSpan). A few are
// stepped over apart from the kernels' calls, with none of the registers those keep, and so
// no frame; many go through the kernel that counts lead bytes, or where the instruction set
// has none, through the walk's, as any span does.
template <const std::array<Lead, 256>& Leads>
std::size_t WellFormedSpan(const Charset& cs, const unsigned char* p, std::size_t chars,
                           std::size_t avail) {
  if (chars < kFewest) return StepByLeads<Leads>(p, 0, chars, avail);
  if (cs.kernels.wellFormed == nullptr) return SpanManyInBlocks<Length<Leads>>(cs, p, chars);
  return WellFormedSpanMany<Leads>(cs, p, chars, avail);
}

// The sequence is well-formed (its length came from Length), so only the payload bits count.
std::int32_t Decode(const unsigned char* p, std::size_t len) {
  static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  std::int32_t cp = p[0] & kLeadBits[len];
  for (std::size_t i = 1; i < len; ++i) cp = (cp << 6) | (p[i] & 0x3F);
  return cp;
}

}  // namespace

const CharsetKind kUtf8Kind = {.length = Length<kUtf8Leads>,
                               .walk = WalkInBlocks<Length<kUtf8Leads>>,
                               .span = SpanInBlocks<Length<kUtf8Leads>>,
                               .before = Before<kUtf8Leads>,
                               .leadLength = LeadLength<kUtf8Leads>,
                               .maxLength = 4,
                               .decode = Decode,
                               .blocks = BlockFamily::kUtf8,
                               .wellFormedSpan = WellFormedSpan<kUtf8Leads>};
const CharsetKind kCesu8Kind = {Length<kCesu8Leads>,
                                WalkWith<Length<kCesu8Leads>>,
                                SpanWith<Length<kCesu8Leads>>,
                                Before<kCesu8Leads>,
                                LeadLength<kCesu8Leads>,
                                3,
                                Decode};

}  // namespace quornls
