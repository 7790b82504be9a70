// SPDX-License-Identifier: Apache-2.0
// What a text's CString buffer keeps of its length (see CString::GetMemo): the character
// count, stored plus one in the low bits, as the buffer's 0 means none, and apart from it
// whether the text's first NUL is the one after its stored bytes and whether the count found
// every character well-formed. The character set is the process's, fixed once NLS is
// initialised.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include <quor/mfc/afx.h>

#include <quor/text/nls_state.h>

inline constexpr std::uint64_t kKeptNulAtEnd = std::uint64_t{1} << 62;
inline constexpr std::uint64_t kKeptWellFormed = std::uint64_t{1} << 61;
inline constexpr std::uint64_t kKeptCount = kKeptWellFormed - 1;

// The memo bits that keep a count of `chars`.
inline std::uint64_t QuorCountMemo(std::size_t chars) { return chars + 1; }

// Keeps the count, and with `wellFormed` that every character counted is a well-formed one
// of the set, as NlsBytesToCharsWellFormed found them.
inline void QuorKeepLength(const CString& text, std::size_t chars, bool wellFormed = false) {
  text.SetMemo(QuorCountMemo(chars) | (wellFormed ? kKeptWellFormed : 0));
}

// Whether every character of the text is known to be well-formed (with its NUL after its
// stored bytes): they may then be measured by their first bytes alone.
inline bool QuorWellFormed(const CString& text) { return (text.GetMemo() & kKeptWellFormed) != 0; }

// The kept count, or -1 when the buffer keeps none.
inline long long QuorKeptLength(const CString& text) {
  return static_cast<long long>(text.GetMemo() & kKeptCount) - 1;
}

// Keeps that the text holds no NUL before the one after its stored bytes: for a text its
// reader has measured, or cut from one up to a character boundary.
inline void QuorKeepNulAtEnd(const CString& text) { text.SetMemo(kKeptNulAtEnd); }

// Whether every character before the text's first NUL is one byte and the NUL ends the stored
// bytes, as a kept count equal to the stored length says: character positions are then byte
// offsets.
inline bool QuorOneByteEach(const CString& text) {
  return QuorKeptLength(text) == text.GetLength();
}

// Whether the text's first NUL is known to be the one after its stored bytes, so that its
// byte length is the stored length.
inline bool QuorNulAtEnd(const CString& text) {
  return (text.GetMemo() & kKeptNulAtEnd) != 0 || QuorOneByteEach(text);
}

// The bytes before the text's first NUL, measured once: when they are all its stored bytes,
// that is kept.
inline std::size_t QuorByteLength(const CString& text) {
  if (QuorNulAtEnd(text)) return static_cast<std::size_t>(text.GetLength());
  const std::size_t bytes = std::strlen(text);
  if (bytes == static_cast<std::size_t>(text.GetLength())) QuorKeepNulAtEnd(text);
  return bytes;
}

// Keeps what a piece cut from a text up to a character boundary before its first NUL is known
// to be, in one write: it holds no NUL before its end, and in a single-byte set (the NLS state
// made) its count is its byte count.
inline void QuorKeepCut(const CString& piece) {
  const bool single = QuorNlsState::Get().SingleByte();
  const auto bytes = static_cast<std::size_t>(piece.GetLength());
  piece.SetMemo(kKeptNulAtEnd | (single ? QuorCountMemo(bytes) : 0));
}
