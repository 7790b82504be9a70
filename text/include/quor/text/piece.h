// SPDX-License-Identifier: Apache-2.0
// Assigning a piece of a text, given as a byte range, to a QuorString result.
#pragma once

#include <cstddef>

#include <quor/quorstring.h>

#include "work_buffer.h"

// Makes out the `bytes` bytes at begin (a range that holds no NUL), written straight into
// out's buffer when it has one of its own that is large enough. A piece of out's own text is
// moved within it, and an exception leaves out as it was (see CString::SetString).
inline void QuorAssignPiece(QuorString& out, const char* begin, std::size_t bytes) {
  static_cast<CString&>(out).SetString(begin, QuorBufferLength(bytes));
}
