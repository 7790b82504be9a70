// SPDX-License-Identifier: Apache-2.0
// Positional substrings over any text: the static members of QuorSplitString.
#include <cstring>
#include <memory>

#include <quor/drom/drom.h>
#include <quor/quorsplitstring.h>
#include <quor/text/nls_state.h>
#include "delimiters.h"
#include "splitter.h"

namespace {

// Negative positions stand for the end of the text; positions past the end and an end before
// the start are reported and then used as they are.
void CheckRange(int length, int& start, int& end) {
  if (start < 0) start = length;
  if (end < 0) end = length;
  QUORSPL_CHECK(start <= length);
  QUORSPL_CHECK(end <= length);
  QUORSPL_CHECK(start <= end);
}

// The delimiters of the last split on this thread, kept with their lookup for the next split
// with the same bytes.
const quorspl::DelimiterLookup& LookupOf(const QuorString& delim) {
  thread_local std::unique_ptr<quorspl::Delimiters> last;
  if (!last || std::strcmp(last->Text().GetString(), delim.GetString()) != 0) {
    last = quorspl::Delimiters::Make(delim.GetString());
  }
  return last->Lookup();
}

}  // namespace

int QuorSplitString::SplitString(const QuorString& text, const QuorString& delim, int* bounds,
                                 int capacity) {
  if (!QuorNlsState::Ready()) return quorspl::Split(text, nullptr, bounds, capacity);
  return quorspl::Split(text, &LookupOf(delim), bounds, capacity);
}

QuorString QuorSplitString::GetSubString(const QuorString& text, int start, int end) {
  CheckRange(text.GetLength(), start, end);
  return text.Mid(start, end - start);
}

void QuorSplitString::SetSubString(QuorString* text, int start, int end, const QuorString& s) {
  if (text == nullptr) {
    OraAssertFailedLine(quorspl::kSourceFile, __LINE__);
    return;
  }
  QUOR_REQUIRE_NLS(quorspl::kSourceFile);
  CheckRange(text->GetLength(), start, end);
  // Built apart and then assigned: the replacement may be the text itself, and a failure on
  // the way leaves the text as it was.
  QuorString result = text->Left(start);
  result += s;
  result += text->Mid(end);
  *text = result;
}

int QuorSplitString::RangeOverlapsRange(int a1, int b1, int a2, int b2) {
  QUORSPL_CHECK(a2 <= b2);
  QUORSPL_CHECK(a1 <= b1);
  if (a2 == b2) {
    if (a2 < a1) return -1;
    if (a2 > b1) return 1;
    return 0;
  }
  if (b2 <= a1) return -1;
  if (a2 >= b1) return 1;
  return 0;
}
