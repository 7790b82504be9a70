// SPDX-License-Identifier: Apache-2.0
// Character classes: the class table for characters of one byte, ICU's Unicode properties of
// the decoded character for the others.
#include "cursor_internal.h"
#include "unicode_internal.h"

namespace {

using namespace quornls;

// Two-byte characters are decoded by the converter once each and remembered in the set's
// table of pairs (a slot: 0 not yet known, else 0x80 | digit 1 | letter 2 | space 4).
std::uint16_t PairClasses(const Charset& cs, const unsigned char* p) {
  std::atomic<std::uint8_t>& slot = cs.pairClasses[p[0] << 8 | p[1]];
  std::uint8_t known = slot.load(std::memory_order_relaxed);
  if (known == 0) {
    const std::uint16_t flags = UnicodeClasses(DecodeChar(cs, p, 2));
    known =
        static_cast<std::uint8_t>(0x80 | ((flags & kNlsDigit) ? 1 : 0) |
                                  ((flags & kNlsLetter) ? 2 : 0) | ((flags & kNlsSpace) ? 4 : 0));
    slot.store(known, std::memory_order_relaxed);
  }
  return static_cast<std::uint16_t>(((known & 1) ? kNlsDigit : 0) | ((known & 2) ? kNlsLetter : 0) |
                                    ((known & 4) ? kNlsSpace : 0));
}

int HasClass(const NlsCursor* c, std::uint16_t mask) {
  const std::size_t len = CharLengthAt(c, c->pos);
  if (len == 0) return 0;
  const Charset& cs = CharsetOf(c);
  const unsigned char* p = c->base + c->pos;
  if (len == 1) return (cs.classes[*p] & mask) != 0;
  if (cs.kind->decode != nullptr) return (UnicodeClasses(cs.kind->decode(p, len)) & mask) != 0;
  if (len == 2 && cs.pairClasses) return (PairClasses(cs, p) & mask) != 0;
  return (UnicodeClasses(DecodeChar(cs, p, len)) & mask) != 0;
}

}  // namespace

const std::uint16_t* NlsClassTable(const lxglo* g) { return g->handle->charset->classes.data(); }

int NlsIsDigit(const NlsCursor* c, lxglo*) { return HasClass(c, kNlsDigit); }
int NlsIsAlpha(const NlsCursor* c, lxglo*) { return HasClass(c, kNlsLetter); }
int NlsIsAlnum(const NlsCursor* c, lxglo*) { return HasClass(c, kNlsLetter | kNlsDigit); }
int NlsIsSpace(const NlsCursor* c, lxglo*) { return HasClass(c, kNlsSpace); }
