// SPDX-License-Identifier: Apache-2.0
#include <quor/text/whole_characters.h>

#include <quor/drom/drom.h>
#include <quor/nls/nls.h>

// Only the last few characters before the budget need a step of their own: no character is
// longer than kNlsMaxCharBytes, so the first one that does not start before budget -
// (kNlsMaxCharBytes - 1) starts at budget at the latest. The cursor moves there through the
// runtime's block walk and steps on from it.
std::size_t QuorWholeCharactersWithin(const char* text, std::size_t length, std::size_t budget) {
  if (length <= budget) return length;
  lxglo* g = DromCoreUtility::GetGlobalContextPtr();
  NlsCursor c;
  NlsCursorOpen(text, length, &c, DromCoreUtility::GetOracleLanguageID(), g, 1);
  if (budget >= kNlsMaxCharBytes - 1) NlsCursorAdvance(&c, budget - (kNlsMaxCharBytes - 1), g);
  for (;;) {
    const std::size_t n = NlsCursorCharLength(&c);
    if (n == 0 || c.pos + n > budget) return c.pos;
    NlsCursorNext(&c, g);
  }
}
