// SPDX-License-Identifier: Apache-2.0
// QuorString searching: character positions of a single-byte character, a string or any
// character of a set, -1 for none. A match never starts inside a multi-byte character.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <quor/quorstring.h>

#include <quor/text/char_offsets.h>
#include <quor/text/char_run.h>
#include <quor/text/char_walk.h>

namespace {

// The occurrences of a needle in a text, in order. memchr or memmem offers each byte-wise
// occurrence; in a multi-byte set a walk over the text's characters, which only ever moves
// forward, keeps those that start and end on character boundaries. After an occurrence the
// search goes on one character further, so overlapping occurrences count. The text is walked
// once, and each occurrence costs one comparison of the needle's length.
class Occurrences {
 public:
  // `marks`, when the text keeps them, give the text's end without a strlen and the byte
  // offsets of every kMarkStride-th character: the walk to an occurrence then starts from the
  // last one before it, so a measured text is searched at the speed of memmem.
  Occurrences(const char* text, std::string_view needle, QuorMarks marks)
      : text_(text),
        end_(text + (marks ? marks.End() : std::strlen(text))),
        needle_(needle),
        from_(text),
        walk_(text),
        marks_(marks) {}

  // Moves to the next occurrence; false when there is none left.
  bool Next() {
    const std::size_t m = needle_.size();
    while (static_cast<std::size_t>(end_ - from_) >= m) {
      // Each call is handed a window, not the rest of the text: the sanitizers check the
      // whole range a call is handed, which would make checked builds quadratic. The window
      // doubles while nothing is found, so its calls cost nothing beside the scan.
      const std::size_t window = std::min<std::size_t>(end_ - from_, std::max(window_, 2 * m));
      const char* hit = Search(window);
      if (hit == nullptr) {
        if (from_ + window == end_) break;
        from_ += window - m + 1;
        window_ = std::min(2 * window_, kMaxWindow);
        continue;
      }
      window_ = kWindow;
      const std::size_t q = hit - text_;
      if (singleByte_) {
        position_ = q;
        from_ = hit + 1;
        return true;
      }
      ResumeNear(q);
      walk_.MoveTo(q);
      if (walk_.Offset() > q) {  // q lies inside a character
        from_ = text_ + walk_.Offset();
        continue;
      }
      from_ = hit + walk_.Bytes();
      if (EndsOnBoundary(q + needle_.size())) {
        position_ = walk_.Index();
        return true;
      }
    }
    from_ = end_;
    return false;
  }

  // The character position of the current occurrence.
  int Position() const { return static_cast<int>(position_); }

 private:
  const char* Search(std::size_t window) const {
    if (needle_.size() == 1)
      return static_cast<const char*>(std::memchr(from_, needle_[0], window));
    return static_cast<const char*>(memmem(from_, window, needle_.data(), needle_.size()));
  }

  // Jumps the walk to the last mark at or before byte offset q, when that is ahead of it.
  void ResumeNear(std::size_t q) {
    if (!marks_) return;
    const std::size_t j = marks_.LastAtOrBefore(q);
    if (j * kMarkStride > walk_.Index()) walk_.Resume(j * kMarkStride, marks_.Offset(j));
  }

  bool EndsOnBoundary(std::size_t end) const {
    QuorCharWalk w = walk_;
    w.MoveTo(end);
    return w.Offset() == end;
  }

  static constexpr std::size_t kWindow = 4096;
  static constexpr std::size_t kMaxWindow = std::size_t{1} << 20;

  const bool singleByte_ = QuorNlsState::Get().SingleByte();
  const char* text_;
  const char* end_;
  std::string_view needle_;
  const char* from_;
  QuorCharWalk walk_;
  QuorMarks marks_;
  std::size_t window_ = kWindow;
  std::size_t position_ = 0;
};

// An empty needle is not looked for: it is found nowhere.
int FindFirst(const CString& text, std::string_view needle) {
  if (needle.empty()) return -1;
  Occurrences found(text, needle, QuorMarks::Kept(text));
  return found.Next() ? found.Position() : -1;
}

int FindLast(const CString& text, std::string_view needle) {
  if (needle.empty()) return -1;
  Occurrences found(text, needle, QuorMarks::Kept(text));
  int last = -1;
  while (found.Next()) last = found.Position();
  return last;
}

int ToPosition(const char* text, const char* found) {
  return found ? static_cast<int>(found - text) : -1;
}

}  // namespace

// The NUL ends the text, so it is never found. In a single-byte set every byte is a character.
int QuorString::Find(char ch) const {
  if (IsEmpty()) return -1;
  QUORSTR_REQUIRE_NLS(-1);
  if (ch == '\0') return -1;
  const char* text = m_text;
  if (QuorNlsState::Get().SingleByte()) return ToPosition(text, std::strchr(text, ch));
  return FindFirst(m_text, std::string_view(&ch, 1));
}

int QuorString::ReverseFind(char ch) const {
  if (IsEmpty()) return -1;
  QUORSTR_REQUIRE_NLS(-1);
  if (ch == '\0') return -1;
  const char* text = m_text;
  if (QuorNlsState::Get().SingleByte()) return ToPosition(text, std::strrchr(text, ch));
  return FindLast(m_text, std::string_view(&ch, 1));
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
