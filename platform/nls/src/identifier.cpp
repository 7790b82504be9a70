// SPDX-License-Identifier: Apache-2.0
// The form of an unquoted SQL name: a letter of the character set, then letters, digits and
// the three signs _ $ #.
#include <quor/nls/nls.h>

namespace {

bool IsNameSign(const NlsCursor& c) {
  if (!NlsCursorIsSingleByte(&c)) return false;
  const unsigned char b = c.base[c.pos];
  return b == '_' || b == '$' || b == '#';
}

}  // namespace

int NlsScanIdentifier(const char* text, const lxhnd* h, lxglo* g) {
  if (text == nullptr || *text == '\0') return 0;
  NlsCursor c;
  NlsCursorOpen(text, kNlsNoLimit, &c, h, g, 1);
  if (!NlsIsAlpha(&c, g)) return 0;
  for (NlsCursorNext(&c, g); NlsCursorCharLength(&c) != 0; NlsCursorNext(&c, g)) {
    if (!NlsIsAlpha(&c, g) && !NlsIsDigit(&c, g) && !IsNameSign(c)) return 0;
  }
  return 1;
}
