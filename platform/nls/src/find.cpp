// SPDX-License-Identifier: Apache-2.0
// Searching a text for a string or for one character of a set. A match must start and end on
// character boundaries of the text: in Shift-JIS the trail byte 5C of a character is never a
// backslash that was searched for.
//
// Candidates come from memmem; a walk over the text's characters, which only ever moves
// forward, tells whether a candidate starts and ends on boundaries. Should memmem keep landing
// inside characters, the rest of the text is searched with a prefix table instead, so that the
// search stays linear in the text whatever the needle.
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "cursor_internal.h"

namespace {

using namespace quornls;

// The search over one text: its characters up to `limit` (or the NUL).
class Search {
 public:
  Search(const NlsCursor* text, std::size_t limit, const unsigned char* needle, std::size_t m)
      : chars_{text->base, limit, 0, text->h},
        single_(CharsetOf(text).SingleByte()),
        needle_(needle),
        m_(m),
        walk_(text->pos) {
    // Needle characters starting three or more bytes before its end are read entirely from
    // the needle, so the text's characters under a match are the same up to `tail_`.
    const Charset& cs = CharsetOf(text);
    while (!single_ && tail_ + 3 < m_) {
      tail_ += needle_[tail_] < 0x80 ? 1 : cs.Length(needle_ + tail_, m_ - tail_);
    }
  }

  // Whether an occurrence of the needle's bytes at q is an occurrence of its characters.
  // Candidates must come in increasing order.
  bool Accept(std::size_t q) {
    if (single_) return true;
    walk_ += WalkTo(&chars_, walk_, q).bytes;
    if (walk_ != q) return false;
    std::size_t e = q + tail_;
    while (e < q + m_) e += CharLengthAt(&chars_, e);
    return e == q + m_;
  }

  // Where the next candidate may start after a rejected one at q.
  std::size_t After(std::size_t q) const {
    return walk_ > q ? walk_ : q + CharLengthAt(&chars_, q);
  }

 private:
  NlsCursor chars_;
  bool single_;
  const unsigned char* needle_;
  std::size_t m_;
  std::size_t walk_;
  std::size_t tail_ = 0;
};

// The rest of a search, with a prefix table: each byte of the text is looked at once.
long KmpFind(const unsigned char* t, std::size_t from, std::size_t limit, const unsigned char* nd,
             std::size_t m, Search& search) {
  std::vector<std::size_t> border(m + 1, 0);
  for (std::size_t i = 1, k = 0; i < m; ++i) {
    while (k > 0 && nd[i] != nd[k]) k = border[k];
    if (nd[i] == nd[k]) ++k;
    border[i + 1] = k;
  }
  for (std::size_t i = from, k = 0; i < limit && t[i] != 0; ++i) {
    while (k > 0 && t[i] != nd[k]) k = border[k];
    if (t[i] == nd[k]) ++k;
    if (k == m) {
      const std::size_t q = i + 1 - m;
      if (search.Accept(q)) return static_cast<long>(q);
      k = border[k];
    }
  }
  return -1;
}

// memmem is given growing windows, not the rest of the text: a search that ends early, as
// the searches from one match to the next do, then costs what it covered, and the NUL is
// found on the way rather than by measuring the whole text first.
long FindFrom(const NlsCursor* text, std::size_t limit, const unsigned char* nd, std::size_t m) {
  const unsigned char* t = text->base;
  Search search(text, limit, nd, m);
  const std::size_t start = text->pos;
  const std::size_t smallest = std::max<std::size_t>(64, 2 * m);
  std::size_t from = start;
  std::size_t window = smallest;
  // Bytes looked at so far; past a few times the bytes passed, candidates keep falling
  // inside characters, and the prefix table takes over.
  std::size_t spent = 0;
  while (from <= limit && limit - from >= m) {
    if (spent > 8 * (from - start) + 8 * m + (1 << 16))
      return KmpFind(t, from, limit, nd, m, search);
    const std::size_t span = std::min(window, limit - from);
    const std::size_t avail = strnlen(reinterpret_cast<const char*>(t + from), span);
    const bool last = avail < span || from + span == limit;
    const void* hit = avail >= m ? memmem(t + from, avail, nd, m) : nullptr;
    spent += avail + m;
    if (hit == nullptr) {
      if (last) return -1;
      from += avail - m + 1;
      window = std::min<std::size_t>(2 * window, 1 << 16);
      continue;
    }
    const std::size_t q = static_cast<const unsigned char*>(hit) - t;
    if (search.Accept(q)) return static_cast<long>(q);
    from = search.After(q);
    window = smallest;
  }
  return -1;
}

}  // namespace

long NlsCursorFind(NlsCursor* text, std::size_t textLimit, NlsCursor* needle,
                   std::size_t needleLimit, lxglo*) {
  if (text->base == nullptr || needle->base == nullptr) return -1;
  const std::size_t limit = std::min(text->limit, textLimit);
  const std::size_t needleEnd = std::min(needle->limit, needleLimit);
  const unsigned char* nd = needle->base + needle->pos;
  const std::size_t m = needle->pos >= needleEnd
                            ? 0
                            : strnlen(reinterpret_cast<const char*>(nd), needleEnd - needle->pos);
  if (m == 0) return text->pos <= limit ? static_cast<long>(text->pos) : -1;
  const long found = FindFrom(text, limit, nd, m);
  if (found >= 0) text->pos = static_cast<std::size_t>(found);
  return found;
}

int NlsCursorFindAnyOf(NlsCursor* set, std::size_t setBytes, NlsCursor* text, lxglo*) {
  const std::size_t len = CharLengthAt(text, text->pos);
  if (len == 0 || set->base == nullptr || set->pos > set->limit) return -1;
  const unsigned char* ch = text->base + text->pos;
  const NlsCursor members{set->base, set->pos + std::min(setBytes, set->limit - set->pos), 0,
                          set->h};
  for (std::size_t s = set->pos, l; (l = CharLengthAt(&members, s)) != 0; s += l) {
    if (l == len && std::memcmp(set->base + s, ch, len) == 0) {
      return static_cast<int>(std::min<std::size_t>(s - set->pos, INT_MAX));
    }
  }
  return -1;
}
