// SPDX-License-Identifier: Apache-2.0
// Character counts and positions of a text held in a CString, in the language's character
// set, found from what the text's buffer keeps of it (see CString::GetMemo and the next two):
// its count, the last position a reader reached with its byte offset, and for a long text in a
// multi-byte set the byte offset of every kMarkStride-th character. Each is derived once and
// shared by the copies of the text until it changes, so a loop over the positions of a text,
// forwards, backwards or at random, stays linear in its length. What is kept is written with
// atomic operations only: const readers on any thread may find and keep it at once.
//
// The NLS state must be initialised. Positions count the characters before the text's first
// NUL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include <quor/mfc/afx.h>

#include <quor/text/kept_length.h>
#include <quor/text/nls_state.h>

// Characters are marked every kMarkStride characters along texts of kMarkedBytes bytes or
// more: four bytes of marks for every kMarkStride characters of text (at most 1/64 of it), so
// that no position is more than kMarkStride characters' walk from a known offset.
inline constexpr std::size_t kMarkStride = 256;
inline constexpr std::size_t kMarkedBytes = 1024;

// Bytes of the first `chars` characters at text (a character boundary), up to its NUL. The
// set is not asked where its answer is known: a byte below 0x80 is a character of its own in
// every set, and every byte is one in a single-byte set.
inline std::size_t QuorCharsToBytes(const char* text, std::size_t chars) {
  if (chars == 0) return 0;
  if (chars == 1 && static_cast<unsigned char>(*text) - 1u < 0x7fu) return 1;
  const QuorNls& nls = QuorNlsState::Get();
  if (nls.SingleByte()) return strnlen(text, chars);
  return NlsCharsToBytes(text, chars, nls.language, nls.global);
}

// The same for the characters of `text` from byte offset `from` (a character boundary). Those
// of a text known to be well-formed (QuorWellFormed) are measured by their first bytes, as
// their other bytes were checked when the text was counted; one character, as a loop over
// positions asks for, costs as little either way.
inline std::size_t QuorCharsToBytes(const CString& text, std::size_t from, std::size_t chars) {
  const char* p = static_cast<const char*>(text) + from;
  if (chars <= 1 || !QuorWellFormed(text)) return QuorCharsToBytes(p, chars);
  // The fact says the NUL ends the stored bytes, and the walk reads none past them whatever
  // has become of the bytes behind the string's back.
  const QuorNls& nls = QuorNlsState::Get();
  const std::size_t avail = static_cast<std::size_t>(text.GetLength()) - from;
  return NlsWellFormedCharsToBytes(p, chars, avail, nls.language, nls.global);
}

// The offsets a long text keeps of its positions (see CString::GetMarks), read in place: the
// byte offset of every kMarkStride-th character and that of the text's first NUL, found by
// one walk. A block of 32-bit words: the number n of marks, the end, then the n offsets.
class QuorMarks {
 public:
  // The marks text keeps, if any; none are made here (a walk to a far position makes them).
  static QuorMarks Kept(const CString& text) {
    return QuorMarks(static_cast<const std::uint32_t*>(text.GetMarks()));
  }
  explicit QuorMarks(const std::uint32_t* block) : block_(block) {}

  explicit operator bool() const { return block_ != nullptr; }
  // The number of marks.
  std::size_t Count() const { return block_[0]; }
  // The byte offset of the text's first NUL.
  std::size_t End() const { return block_[1]; }
  // The byte offset of character j * kMarkStride, for 1 <= j <= Count().
  std::size_t Offset(std::size_t j) const { return block_[j + 1]; }
  // The number j of the last mark at or before byte offset q (0 when none is).
  std::size_t LastAtOrBefore(std::size_t q) const;

  // Words of a block for a text of `stored` bytes: n * kMarkStride characters come before the
  // NUL, so n <= stored / kMarkStride.
  static std::size_t BlockWords(std::size_t stored) { return stored / kMarkStride + 2; }

 private:
  const std::uint32_t* block_;
};

// The characters of the text (up to its first NUL), counted once and kept.
std::size_t QuorCharCount(const CString& text);

// A kept place packs the character position into the high half of the buffer's value and its
// byte offset into the low half (CString counts bytes in int, so both fit). Position 0 at
// offset 0 is never worth keeping, which leaves 0 to stand for none.
inline constexpr unsigned kPlaceShift = 32;
inline constexpr std::uint64_t kPlaceOffsetMask = 0xffffffffu;

// A character position and its byte offset.
struct QuorPlace {
  std::size_t chars;
  std::size_t bytes;
};

// The place the text keeps, {0, 0} when none.
inline QuorPlace QuorKeptPlace(const CString& text) {
  const std::uint64_t value = text.GetPlace();
  return {static_cast<std::size_t>(value >> kPlaceShift),
          static_cast<std::size_t>(value & kPlaceOffsetMask)};
}

// The byte offset of character position pos, or that of the text's first NUL when the text has
// no more than pos characters. The position found is kept, so that the next one after it
// costs a walk from there, and one a few characters before it a few steps back.
std::size_t QuorCharOffsetWalked(const CString& text, std::size_t pos);

// How many characters a position may lie before the kept place for its offset to be stepped
// back to from there, a character at a time, rather than walked to from the mark before it: a
// step back looks at a few bytes in most texts (see NlsCharStartBefore).
inline constexpr std::size_t kStepsBack = 16;

// The byte offset of character position pos, which lies before `from`, a place of the text,
// stepped back to from there and kept.
std::size_t QuorCharOffsetBack(const CString& text, QuorPlace from, std::size_t pos);

// QuorCharOffset, given the place the text keeps (its GetPlace()), read by the caller.
inline std::size_t QuorCharOffset(const CString& text, std::uint64_t place, std::size_t pos) {
  // A loop over the positions finds the one it asks for kept by the step before, or (going
  // backwards) a few steps back from it. A position nearer the start than the place, as in a
  // short value read again from its beginning, is walked to from the start.
  const std::size_t kept = static_cast<std::size_t>(place >> kPlaceShift);
  if (place != 0 && kept == pos) return place & kPlaceOffsetMask;
  if (kept > pos && kept - pos <= kStepsBack && kept - pos < pos) {
    return QuorCharOffsetBack(text, {kept, static_cast<std::size_t>(place & kPlaceOffsetMask)},
                              pos);
  }
  return QuorCharOffsetWalked(text, pos);
}
inline std::size_t QuorCharOffset(const CString& text, std::size_t pos) {
  return QuorCharOffset(text, text.GetPlace(), pos);
}

// Keeps `offset` as the byte offset of character position pos (a character boundary before
// the first NUL, or the NUL when pos is the count), found by the caller's own walk.
inline void QuorKeepCharOffset(const CString& text, std::size_t pos, std::size_t offset) {
  if (pos == 0 || pos > 0x7fffffffu || offset > 0x7fffffffu) return;
  text.SetPlace(static_cast<std::uint64_t>(pos) << kPlaceShift | offset);
}
