// SPDX-License-Identifier: Apache-2.0
// QuorString searching: character positions of a single-byte character, a string or any
// character of a set, -1 for none. A match never starts inside a multi-byte character.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include <quor/quorstring.h>

#include <quor/text/char_offsets.h>
#include <quor/text/char_run.h>
#include <quor/text/char_walk.h>
#include <quor/text/kept_length.h>

#include "last_bytes.h"

namespace {

// The nearest known character boundary at or before byte offset q: `from`, one the caller
// knows, the place the text keeps, or the last of its marks before q.
QuorPlace NearestKnown(QuorPlace from, QuorPlace place, const QuorMarks& marks, std::size_t q) {
  if (place.bytes <= q && place.chars > from.chars) from = place;
  // Only when the mark after `from` comes before q is there a nearer one to look for.
  if (const std::size_t next = from.chars / kMarkStride + 1;
      marks && next <= marks.Count() && marks.Offset(next) <= q) {
    const std::size_t j = marks.LastAtOrBefore(q);
    from = {j * kMarkStride, marks.Offset(j)};
  }
  return from;
}

// Whether an occurrence of needle that starts on the walk's boundary ends on one. A byte below
// 0x80 that starts a character is one in every set, so a needle of one such byte always does.
bool EndsOnBoundary(const QuorCharWalk& at, std::string_view needle) {
  if (needle.size() == 1 && static_cast<unsigned char>(needle[0]) < 0x80) return true;
  const std::size_t end = at.Offset() + needle.size();
  QuorCharWalk w = at;
  w.MoveTo(end);
  return w.Offset() == end;
}

// The occurrences of a needle in a text, in order. memchr or memmem offers each byte-wise
// occurrence; in a multi-byte set a walk over the text's characters, which only ever moves
// forward, keeps those that start and end on character boundaries. After an occurrence the
// search goes on one character further, so overlapping occurrences count. The text is walked
// once, and each occurrence costs one comparison of the needle's length.
class Occurrences {
 public:
  // The marks, when the text keeps them, give the text's end without a strlen and the byte
  // offsets of every kMarkStride-th character: the walk to an occurrence then starts from the
  // last one before it, or from the place the text keeps when that is nearer, so a measured
  // text is searched at the speed of memmem. Without them
  // the search runs to the stored length, and only the bytes up to an occurrence are looked
  // over for a NUL that ends the text before it.
  Occurrences(const CString& text, std::string_view needle)
      : text_(text),
        needle_(needle),
        from_(text_),
        marks_(QuorMarks::Kept(text)),
        place_(QuorKeptPlace(text)) {
    const std::size_t stored = static_cast<std::size_t>(text.GetLength());
    // Bytes written through GetBuffer may reach past the stored length, and then its NUL.
    end_ = text_ + (marks_ ? marks_.End() : text_[stored] == '\0' ? stored : std::strlen(text_));
    clean_ = marks_ ? end_ : text_;
  }

  // The occurrences that start at or after byte offset `first` and end at or before `end`,
  // which the text's first NUL does not come before; the walk to them starts at `start`, a
  // character boundary at or before first.
  Occurrences(const CString& text, std::string_view needle, QuorPlace start, std::size_t first,
              std::size_t end)
      : text_(text),
        needle_(needle),
        from_(text_ + first),
        marks_(QuorMarks::Kept(text)),
        place_(QuorKeptPlace(text)),
        start_(start),
        end_(text_ + end),
        clean_(end_) {}

  // Moves to the next occurrence; false when there is none left.
  bool Next() {
    const std::size_t m = needle_.size();
    // A walk past a character that reaches over a bounded end may leave from_ beyond it.
    while (from_ <= end_ && static_cast<std::size_t>(end_ - from_) >= m) {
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
      if (EndsBefore(hit + m)) break;
      const std::size_t q = hit - text_;
      if (singleByte_) {
        position_ = offset_ = q;
        from_ = hit + 1;
        return true;
      }
      if (!walk_) {  // only once there is an occurrence to place
        walk_.emplace(text_);
        if (start_.chars > 0) walk_->Resume(start_.chars, start_.bytes);
      }
      ResumeNear(q);
      walk_->MoveTo(q);
      if (walk_->Offset() > q) {  // q lies inside a character
        from_ = text_ + walk_->Offset();
        continue;
      }
      from_ = hit + walk_->Bytes();
      if (EndsOnBoundary(*walk_, needle_)) {
        position_ = walk_->Index();
        offset_ = q;
        return true;
      }
    }
    from_ = end_;
    return false;
  }

  // The character position of the current occurrence, and its byte offset.
  int Position() const { return static_cast<int>(position_); }
  std::size_t Offset() const { return offset_; }

 private:
  const char* Search(std::size_t window) const {
    if (needle_.size() == 1)
      return static_cast<const char*>(std::memchr(from_, needle_[0], window));
    return static_cast<const char*>(memmem(from_, window, needle_.data(), needle_.size()));
  }

  // Whether a NUL before `to` ends the text there; the bytes looked over are not again.
  bool EndsBefore(const char* to) {
    if (to <= clean_) return false;
    if (const void* nul = std::memchr(clean_, '\0', to - clean_)) {
      end_ = static_cast<const char*>(nul);
      return true;
    }
    clean_ = to;
    return false;
  }

  // Jumps the walk on to the nearest known place at or before byte offset q, when that is
  // ahead of it.
  void ResumeNear(std::size_t q) {
    const QuorPlace at{walk_->Index(), walk_->Offset()};
    const QuorPlace from = NearestKnown(at, place_, marks_, q);
    if (from.chars > at.chars) walk_->Resume(from.chars, from.bytes);
  }

  static constexpr std::size_t kWindow = 4096;
  static constexpr std::size_t kMaxWindow = std::size_t{1} << 20;

  const bool singleByte_ = QuorNlsState::Get().SingleByte();
  const char* text_;
  std::string_view needle_;
  const char* from_;
  std::optional<QuorCharWalk> walk_;
  QuorMarks marks_;
  const QuorPlace place_;
  const QuorPlace start_{0, 0};
  const char* end_;
  const char* clean_;  // no NUL before it
  std::size_t window_ = kWindow;
  std::size_t position_ = 0;
  std::size_t offset_ = 0;
};

// An empty needle is not looked for: it is found nowhere.
int FindFirst(const CString& text, std::string_view needle) {
  if (needle.empty()) return -1;
  Occurrences found(text, needle);
  if (!found.Next()) return -1;
  // The place found is kept, for a piece cut there or the next search.
  QuorKeepCharOffset(text, found.Position(), found.Offset());
  return found.Position();
}

int ToPosition(const char* text, const char* found) {
  return found ? static_cast<int>(found - text) : -1;
}

// The last of the occurrences found, kept as the text's place; -1 when there is none.
int KeepLast(const CString& text, Occurrences& found) {
  int last = -1;
  std::size_t offset = 0;
  while (found.Next()) {
    last = found.Position();
    offset = found.Offset();
  }
  if (last >= 0) QuorKeepCharOffset(text, last, offset);
  return last;
}

// The last occurrence, found from the text's end backwards at byte speed. A byte-wise
// occurrence counts only where the forward search would take it, so both agree on every text.
// Where every character is one byte, each one does. Otherwise the walk to it starts at the
// nearest known boundary before it (a mark, the kept place, the start); when it lies inside a
// character or ends inside one, the occurrences between that boundary and it are taken
// forwards, and when none of them counts either, the search goes on backwards from the
// boundary. So each stretch between boundaries is walked at most twice, and as a long text is
// marked along its length first, a walk never passes more than kMarkStride characters.
int FindLast(const CString& text, std::string_view needle) {
  if (needle.empty()) return -1;
  const char* p = text;
  const std::size_t m = needle.size();
  if (QuorNlsState::Get().SingleByte() || QuorOneByteEach(text)) {
    // Positions are offsets there, so no place is worth keeping.
    return ToPosition(p, QuorLastBytes(p, p + QuorCharCount(text), needle));
  }
  QuorMarks marks = QuorMarks::Kept(text);
  std::size_t limit = marks ? marks.End() : QuorCharOffset(text, kNlsNoLimit);
  if (!marks) marks = QuorMarks::Kept(text);  // the walk to the end marks a long text
  const QuorPlace place = QuorKeptPlace(text);
  while (const char* hit = QuorLastBytes(p, p + limit, needle)) {
    const std::size_t q = hit - p;
    const QuorPlace start = NearestKnown({0, 0}, place, marks, q);
    QuorCharWalk w(p);
    w.MoveTo(start.chars, start.bytes, q);
    if (w.Offset() == q && EndsOnBoundary(w, needle)) {
      QuorKeepCharOffset(text, w.Index(), q);
      return static_cast<int>(w.Index());
    }
    Occurrences before(text, needle, start, start.bytes, q + m - 1);
    if (const int found = KeepLast(text, before); found >= 0) return found;
    limit = start.bytes + m - 1;  // the occurrences that start before the boundary
  }
  return -1;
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
