// Searching a text for a string or for one character of a set. A match must start and end on
// character boundaries of the text: in Shift-JIS the trail byte 5C of a character is never a
// backslash that was searched for.
//
// Candidates come from memmem; a walk over the text's characters, which only ever moves
// forward, tells whether a candidate starts on a boundary. Should memmem keep landing inside
// characters, the rest of the text is searched with a prefix table instead, so that the search
// stays linear in the text whatever the needle.
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "cursor_internal.h"

namespace {

using namespace quornls;

// The search over one text: its characters up to `end` (the limit or the NUL).
class Search {
 public:
  Search(const NlsCursor* text, std::size_t end, const unsigned char* needle, std::size_t m)
      : chars_{text->base, end, 0, text->h}, needle_(needle), m_(m), walk_(text->pos) {
    // Needle characters starting three or more bytes before its end are read entirely from
    // the needle, so the text's characters under a match are the same up to `tail_`.
    const Charset& cs = CharsetOf(text);
    while (tail_ + 3 < m_) tail_ += needle_[tail_] < 0x80 ? 1 : cs.Length(needle_ + tail_, m_ - tail_);
  }

  // Whether an occurrence of the needle's bytes at q is an occurrence of its characters.
  // Candidates must come in increasing order.
  bool Accept(std::size_t q) {
    while (walk_ < q) walk_ += CharLengthAt(&chars_, walk_);
    if (walk_ != q) return false;
    std::size_t e = q + tail_;
    while (e < q + m_) e += CharLengthAt(&chars_, e);
    return e == q + m_;
  }

  // The first boundary after q (q being one).
  std::size_t NextBoundary(std::size_t q) const { return q + CharLengthAt(&chars_, q); }
  std::size_t walk() const { return walk_; }

 private:
  NlsCursor chars_;
  const unsigned char* needle_;
  std::size_t m_;
  std::size_t walk_;
  std::size_t tail_ = 0;
};

long KmpFind(const unsigned char* t, std::size_t from, std::size_t end, const unsigned char* nd,
             std::size_t m, Search& search) {
  std::vector<std::size_t> border(m + 1, 0);
  for (std::size_t i = 1, k = 0; i < m; ++i) {
    while (k > 0 && nd[i] != nd[k]) k = border[k];
    if (nd[i] == nd[k]) ++k;
    border[i + 1] = k;
  }
  for (std::size_t i = from, k = 0; i < end; ++i) {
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

long FindMultiByte(const NlsCursor* text, std::size_t end, const unsigned char* nd,
                   std::size_t m) {
  const unsigned char* t = text->base;
  Search search(text, end, nd, m);
  std::size_t from = text->pos;
  // Bytes memmem may be made to rescan for candidates it found inside characters.
  std::size_t budget = 4 * (end - from) + 64;
  while (end - from >= m) {
    const void* hit = memmem(t + from, end - from, nd, m);
    if (hit == nullptr) return -1;
    const std::size_t q = static_cast<const unsigned char*>(hit) - t;
    if (search.Accept(q)) return static_cast<long>(q);
    from = search.walk() > q ? search.walk() : search.NextBoundary(q);
    const std::size_t cost = m + (from - q);
    if (cost > budget) return KmpFind(t, from, end, nd, m, search);
    budget -= cost;
  }
  return -1;
}

}  // namespace

long NlsCursorFind(NlsCursor* text, std::size_t textLimit, NlsCursor* needle,
                   std::size_t needleLimit, lxglo*) {
  if (text->base == nullptr || needle->base == nullptr) return -1;
  const std::size_t limit = std::min(text->limit, textLimit);
  if (text->pos > limit) return -1;
  const std::size_t end = text->pos + strnlen(reinterpret_cast<const char*>(text->base + text->pos),
                                              limit - text->pos);
  const std::size_t needleEnd = std::min(needle->limit, needleLimit);
  const unsigned char* nd = needle->base + needle->pos;
  const std::size_t m =
      needle->pos >= needleEnd ? 0 : strnlen(reinterpret_cast<const char*>(nd), needleEnd - needle->pos);
  if (m == 0) return static_cast<long>(text->pos);

  long found;
  if (CharsetOf(text).SingleByte()) {
    const void* hit = memmem(text->base + text->pos, end - text->pos, nd, m);
    found = hit ? static_cast<const unsigned char*>(hit) - text->base : -1;
  } else {
    found = FindMultiByte(text, end, nd, m);
  }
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
