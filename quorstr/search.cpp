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

namespace {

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
      if (EndsBefore(hit + m)) break;
      const std::size_t q = hit - text_;
      if (singleByte_) {
        position_ = offset_ = q;
        from_ = hit + 1;
        return true;
      }
      if (!walk_) walk_.emplace(text_);  // only once there is an occurrence to place
      ResumeNear(q);
      walk_->MoveTo(q);
      if (walk_->Offset() > q) {  // q lies inside a character
        from_ = text_ + walk_->Offset();
        continue;
      }
      from_ = hit + walk_->Bytes();
      if (EndsOnBoundary(q + needle_.size())) {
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

  // Jumps the walk to the nearest known place at or before byte offset q, when that is ahead
  // of it: the last mark before q or the place the text keeps.
  void ResumeNear(std::size_t q) {
    QuorPlace from = place_.bytes <= q ? place_ : QuorPlace{0, 0};
    if (marks_) {
      const std::size_t j = marks_.LastAtOrBefore(q);
      if (j * kMarkStride > from.chars) from = {j * kMarkStride, marks_.Offset(j)};
    }
    if (from.chars > walk_->Index()) walk_->Resume(from.chars, from.bytes);
  }

  // Whether an occurrence that starts on a boundary ends on one. A byte below 0x80 that starts
  // a character is one in every set, so a needle of one such byte always does.
  bool EndsOnBoundary(std::size_t end) const {
    if (needle_.size() == 1 && static_cast<unsigned char>(needle_[0]) < 0x80) return true;
    QuorCharWalk w = *walk_;
    w.MoveTo(end);
    return w.Offset() == end;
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

int FindLast(const CString& text, std::string_view needle) {
  if (needle.empty()) return -1;
  Occurrences found(text, needle);
  int last = -1;
  std::size_t offset = 0;
  while (found.Next()) {
    last = found.Position();
    offset = found.Offset();
  }
  if (last >= 0) QuorKeepCharOffset(text, last, offset);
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
