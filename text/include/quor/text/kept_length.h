// SPDX-License-Identifier: Apache-2.0
// What a text's CString buffer keeps of its length (see CString::GetMemo): the character
// count, stored plus one in the low bits, as the buffer's 0 means none, and apart from it
// whether the text's first NUL is the one after its stored bytes. The character set is the
// process's, fixed once NLS is initialised.
#pragma once

#include <cstddef>
#include <cstdint>

#include <quor/mfc/afx.h>

inline constexpr std::uint64_t kKeptNulAtEnd = std::uint64_t{1} << 62;
inline constexpr std::uint64_t kKeptCount = kKeptNulAtEnd - 1;

inline void QuorKeepLength(const CString& text, std::size_t chars) { text.SetMemo(chars + 1); }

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
