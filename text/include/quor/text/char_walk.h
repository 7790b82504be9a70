// SPDX-License-Identifier: Apache-2.0
// A walk over the characters of a NUL-terminated text in the language's character set, with
// NLS cursor steps, for the operations that must never start a match inside a multi-byte
// character.
#pragma once

#include <cstddef>

#include <quor/text/nls_state.h>

class QuorCharWalk {
 public:
  explicit QuorCharWalk(const char* text) {
    const QuorNls& nls = QuorNlsState::Get();
    global_ = nls.global;
    NlsCursorOpen(text, kNlsNoLimit, &cursor_, nls.language, nls.global, 1);
    Measure();
  }

  bool AtEnd() const { return bytes_ == 0; }
  std::size_t Offset() const { return cursor_.pos; }
  // Characters passed: the character position of the one under the walk.
  std::size_t Index() const { return index_; }
  // Bytes of the character under the walk.
  std::size_t Bytes() const { return bytes_; }
  unsigned char FirstByte() const { return cursor_.base[cursor_.pos]; }
  // Whether the character under the walk is the single-byte character ch.
  bool Is(char ch) const { return bytes_ == 1 && FirstByte() == static_cast<unsigned char>(ch); }
  NlsCursor* Cursor() { return &cursor_; }

  // Steps by the length already measured, as the cursor's own step does before the NUL.
  void Next() {
    cursor_.pos += bytes_ != 0 ? bytes_ : 1;
    Measure();
    ++index_;
  }

  // Jumps on to character position index at byte offset `offset`, a boundary known from
  // elsewhere (a mark kept with the text) that lies ahead of the walk.
  void Resume(std::size_t index, std::size_t offset) {
    cursor_.pos = offset;
    index_ = index;
    Measure();
  }

  // Steps on to the first character that does not start before offset (at most the text's
  // byte length), in one NLS call.
  void MoveTo(std::size_t offset) {
    index_ += NlsCursorAdvance(&cursor_, offset, global_);
    Measure();
  }

  // Jumps to character position index at byte offset `from`, a boundary known from elsewhere,
  // and steps on from there as MoveTo(offset) does.
  void MoveTo(std::size_t index, std::size_t from, std::size_t offset) {
    cursor_.pos = from;
    index_ = index;
    MoveTo(offset);
  }

 private:
  // A byte below 0x80 is a character of its own in every set (and the text has no limit
  // but its NUL), so only the other characters are measured by the NLS runtime.
  void Measure() {
    const unsigned char b = cursor_.base[cursor_.pos];
    bytes_ = b == 0 ? 0 : b < 0x80 ? 1 : NlsCursorCharLength(&cursor_);
  }

  NlsCursor cursor_;
  lxglo* global_;
  std::size_t bytes_;
  std::size_t index_ = 0;
};
