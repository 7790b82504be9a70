// SPDX-License-Identifier: Apache-2.0
// Helpers shared by the cursor operations.
#pragma once

#include <cstddef>

#include <quor/nls/nls.h>

#include "language_internal.h"

namespace quornls {

inline const Charset& CharsetOf(const NlsCursor* c) { return *c->h->charset; }

// Bytes of the character at byte offset pos of the cursor's text: 0 at the NUL or the limit.
inline std::size_t CharLengthAt(const NlsCursor* c, std::size_t pos) {
  if (c->base == nullptr || pos >= c->limit) return 0;
  const unsigned char* p = c->base + pos;
  if (*p == 0) return 0;
  if (*p < 0x80) return 1;
  return CharsetOf(c).Length(p, c->limit - pos);
}

// The offset n characters after pos, or false when that would pass the limit or the NUL.
bool AdvanceChars(const NlsCursor* c, std::size_t pos, std::size_t n, std::size_t* to);

// From the character boundary pos on to the first character that does not start before
// offset, stopping at the NUL or the limit: the bytes and characters passed. The bytes
// before offset are read.
Counted WalkTo(const NlsCursor* c, std::size_t pos, std::size_t offset);

inline void SetLimitError(lxglo* g) { NlsErrorWord(g) = kNlsErrLimit; }

}  // namespace quornls
