// QuorString searching: character positions of a single-byte character, a string or any
// character of a set, -1 for none. A match never starts inside a multi-byte character.
#include <cstring>

#include <quor/quorstring.h>

#include "char_run.h"
#include "char_walk.h"

namespace {

int BytesToChars(const char* text, std::size_t bytes) {
  return static_cast<int>(
      NlsBytesToChars(text, bytes, QuorNlsState::language, QuorNlsState::global));
}

int ToPosition(const char* text, const char* found) {
  return found ? static_cast<int>(found - text) : -1;
}

// Searches of a needle, first or last occurrence, from a text cursor that stands on a
// character. In a single-byte set every byte is a character and a plain byte search serves.
class NeedleSearch {
 public:
  NeedleSearch(const char* text, const char* needle) : text_(text), needle_(needle) {
    if (!singleByte_) {
      lxhnd* h = QuorNlsState::language;
      lxglo* g = QuorNlsState::global;
      NlsCursorOpen(text, kNlsNoLimit, &textCursor_, h, g, 1);
      NlsCursorOpen(needle, kNlsNoLimit, &needleCursor_, h, g, 1);
    }
  }

  // Byte offset of the next occurrence at or after the current place, which it becomes; -1
  // when there is none, the place unmoved.
  long Next() {
    if (singleByte_) {
      const char* found = std::strstr(text_ + place_, needle_);
      if (found == nullptr) return -1;
      place_ = static_cast<std::size_t>(found - text_);
      return static_cast<long>(place_);
    }
    return NlsCursorFind(&textCursor_, kNlsNoLimit, &needleCursor_, kNlsNoLimit,
                         QuorNlsState::global);
  }

  // The character position of a byte offset that Next gave.
  int Position(long offset) const {
    return singleByte_ ? static_cast<int>(offset)
                       : BytesToChars(text_, static_cast<std::size_t>(offset));
  }

  // Moves the place one character on (past the first byte of the occurrence found last).
  void StepOn() {
    if (singleByte_) {
      ++place_;
    } else {
      NlsCursorNext(&textCursor_, QuorNlsState::global);
    }
  }

 private:
  const bool singleByte_ = QuorNlsState::SingleByte();
  const char* text_;
  const char* needle_;
  std::size_t place_ = 0;
  NlsCursor textCursor_;
  NlsCursor needleCursor_;
};

// An empty needle is not looked for: it is found nowhere.
int FindFirst(const char* text, const char* needle) {
  if (*needle == '\0') return -1;
  NeedleSearch search(text, needle);
  const long found = search.Next();
  return found < 0 ? -1 : search.Position(found);
}

// Repeats the forward search from one character past each occurrence, so overlapping
// occurrences count and each one costs one search of the needle's length.
int FindLast(const char* text, const char* needle) {
  if (*needle == '\0') return -1;
  NeedleSearch search(text, needle);
  long last = -1;
  for (long found; (found = search.Next()) >= 0; search.StepOn()) last = found;
  return last < 0 ? -1 : search.Position(last);
}

}  // namespace

int QuorString::Find(char ch) const {
  if (IsEmpty()) return -1;
  QUORSTR_REQUIRE_NLS(-1);
  const char* text = m_text;
  if (ch == '\0') return -1;
  if (QuorNlsState::SingleByte()) return ToPosition(text, std::strchr(text, ch));
  int pos = 0;
  for (QuorCharWalk w(text); !w.AtEnd(); w.Next(), ++pos) {
    if (w.Is(ch)) return pos;
  }
  return -1;
}

int QuorString::ReverseFind(char ch) const {
  if (IsEmpty()) return -1;
  QUORSTR_REQUIRE_NLS(-1);
  const char* text = m_text;
  if (ch == '\0') return -1;
  if (QuorNlsState::SingleByte()) return ToPosition(text, std::strrchr(text, ch));
  int pos = 0, last = -1;
  for (QuorCharWalk w(text); !w.AtEnd(); w.Next(), ++pos) {
    if (w.Is(ch)) last = pos;
  }
  return last;
}

// A null needle finds nothing, like a null set in FindOneOf.
int QuorString::Find(const char* s) const {
  if (IsEmpty() || s == nullptr) return -1;
  QUORSTR_REQUIRE_NLS(-1);
  return FindFirst(m_text, s);
}

int QuorString::Find(const QuorString& s) const { return Find(s.GetString()); }

int QuorString::ReverseFind(const char* s) const {
  if (IsEmpty() || s == nullptr) return -1;
  QUORSTR_REQUIRE_NLS(-1);
  return FindLast(m_text, s);
}

int QuorString::ReverseFind(const QuorString& s) const { return ReverseFind(s.GetString()); }

int QuorString::FindOneOf(const char* set) const {
  if (IsEmpty() || set == nullptr) return -1;
  QUORSTR_REQUIRE_NLS(-1);
  const QuorCharRun before = QuorLeadingRun(m_text, set, false);
  return before.reachedEnd ? -1 : static_cast<int>(before.chars);
}
