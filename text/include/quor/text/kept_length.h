// SPDX-License-Identifier: Apache-2.0
// The character count a text's CString buffer keeps for it (see CString::GetMemo), stored
// plus one, as the buffer's 0 means none. The character set is the process's, fixed once NLS
// is initialised.
#pragma once

#include <cstddef>

#include <quor/mfc/afx.h>

inline void QuorKeepLength(const CString& text, std::size_t chars) { text.SetMemo(chars + 1); }

// The kept count, or -1 when the buffer keeps none.
inline long long QuorKeptLength(const CString& text) {
  return static_cast<long long>(text.GetMemo()) - 1;
}

// Whether every character before the text's first NUL is one byte and the NUL ends the stored
// bytes, as a kept count equal to the stored length says: character positions are then byte
// offsets.
inline bool QuorOneByteEach(const CString& text) {
  return QuorKeptLength(text) == text.GetLength();
}
