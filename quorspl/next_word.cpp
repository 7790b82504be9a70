// SPDX-License-Identifier: Apache-2.0
// GetNextWord: the word at, after or before a range of character positions.
#include <quor/drom/drom.h>
#include <quor/quorsplitstring.h>
#include "splitter.h"

int QuorSplitString::GetNextWord(int* start, int* end, int direction) const {
  const int* entry = Positions();
  QUORSPL_CHECK(start != nullptr);
  QUORSPL_CHECK(end != nullptr);
  QUORSPL_CHECK(direction >= -1 && direction <= 1);
  // Without both positions there is no query to answer and nowhere to store the word.
  if (start == nullptr || end == nullptr) return -1;

  const int length = GetLength();
  int b;
  if (*start == 0 && *end == length) {
    b = direction == -1 ? (m_count / 2) * 2 - 2 : 0;
  } else {
    int k = 2 * (m_count / 2);  // past the last word when the query lies after every word
    for (int w = 0; 2 * w < m_count && entry[2 * w] != -1; ++w) {
      const int wordEnd = entry[2 * w + 1] == -1 ? length : entry[2 * w + 1];
      const int where = RangeOverlapsRange(entry[2 * w], wordEnd, *start, *end);
      if (where == 1) continue;
      k = where == 0 ? 2 * w : 2 * w - 1;
      break;
    }
    b = (k % 2 != 0) ? k + direction : k + 2 * direction;
    if (b % 2 != 0) b += 1;
  }
  if (b < 0 || b >= m_count || entry[b] == -1) return -1;
  *start = entry[b];
  *end = entry[b + 1];
  return b / 2;
}
