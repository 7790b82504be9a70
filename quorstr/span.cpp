// SPDX-License-Identifier: Apache-2.0
// QuorString leading runs of characters that do or do not occur in a set.
#include <quor/quorstring.h>

#include <quor/text/char_run.h>
#include <quor/text/piece.h>

// An empty text or a null set returns before out is touched, so out keeps its previous text
// instead of becoming empty. The overload of SpanExcluding that takes a target does the same.
void QuorString::SpanIncluding(const char* set, QuorString& out) const {
  if (IsEmpty() || set == nullptr) return;
  QUORSTR_REQUIRE_NLS((void)(out = *this));
  const char* text = m_text;
  QuorAssignPiece(out, text, QuorLeadingRun(text, set, true).bytes);
}

// The local starts empty, so an empty text or a null set gives an empty string here.
QuorString QuorString::SpanIncluding(const char* set) const {
  QuorString out;
  SpanIncluding(set, out);
  return out;
}

void QuorString::SpanExcluding(const char* set, QuorString& out) const {
  if (IsEmpty() || set == nullptr) return;
  QUORSTR_REQUIRE_NLS();
  const char* text = m_text;
  QuorAssignPiece(out, text, QuorLeadingRun(text, set, false).bytes);
}

QuorString QuorString::SpanExcluding(const char* set) const {
  QuorString out;
  SpanExcluding(set, out);
  return out;
}
