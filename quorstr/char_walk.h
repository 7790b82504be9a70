// A walk over the characters of a NUL-terminated text in the language's character set, one
// NLS cursor step at a time, for the operations that must never start a match inside a
// multi-byte character.
#pragma once

#include <cstddef>

#include "../module/nls_state.h"

class QuorCharWalk {
 public:
  explicit QuorCharWalk(const char* text) {
    NlsCursorOpen(text, kNlsNoLimit, &cursor_, QuorNlsState::language, QuorNlsState::global, 1);
    bytes_ = NlsCursorCharLength(&cursor_);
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

  void Next() {
    NlsCursorNext(&cursor_, QuorNlsState::global);
    bytes_ = NlsCursorCharLength(&cursor_);
    ++index_;
  }

  // Steps on to the first character that does not start before offset.
  void MoveTo(std::size_t offset) {
    while (cursor_.pos < offset && !AtEnd()) Next();
  }

 private:
  NlsCursor cursor_;
  std::size_t bytes_;
  std::size_t index_ = 0;
};
