// SPDX-License-Identifier: Apache-2.0
// Assigning a piece of a text, given as a byte range, to a QuorString result.
#pragma once

#include <cstddef>

#include <quor/quorstring.h>

#include "work_buffer.h"

// Makes out the `bytes` bytes at begin (a range that holds no NUL). The piece is built apart
// and then assigned, so a piece of out's own text is read before out changes, and an
// exception leaves out as it was.
inline void QuorAssignPiece(QuorString& out, const char* begin, std::size_t bytes) {
  CString piece;
  if (bytes > 0) piece = CString(begin, QuorBufferLength(bytes));
  static_cast<CString&>(out) = piece;
}
