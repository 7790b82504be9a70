// Character classes: the class table for characters of one byte, ICU's Unicode properties of
// the decoded character for the others.
#include "cursor_internal.h"
#include "unicode_internal.h"

namespace {

using namespace quornls;

template <bool (*Property)(std::int32_t)>
int HasClass(const NlsCursor* c, std::uint16_t mask) {
  const std::size_t len = CharLengthAt(c, c->pos);
  if (len == 0) return 0;
  const Charset& cs = CharsetOf(c);
  const unsigned char* p = c->base + c->pos;
  if (len == 1) return (cs.classes[*p] & mask) != 0;
  return Property(DecodeChar(cs, p, len));
}

bool IsUnicodeAlnum(std::int32_t cp) { return IsUnicodeLetter(cp) || IsUnicodeDigit(cp); }

}  // namespace

const std::uint16_t* NlsClassTable(const lxglo* g) { return g->handle->charset->classes.data(); }

int NlsIsDigit(const NlsCursor* c, lxglo*) { return HasClass<IsUnicodeDigit>(c, kNlsDigit); }
int NlsIsAlpha(const NlsCursor* c, lxglo*) { return HasClass<IsUnicodeLetter>(c, kNlsLetter); }
int NlsIsAlnum(const NlsCursor* c, lxglo*) {
  return HasClass<IsUnicodeAlnum>(c, kNlsLetter | kNlsDigit);
}
int NlsIsSpace(const NlsCursor* c, lxglo*) { return HasClass<IsUnicodeSpace>(c, kNlsSpace); }
