// SPDX-License-Identifier: Apache-2.0
// Character cursors: stepping, skipping, copying and writing over a byte string. A cursor
// reads only the bytes of the characters it passes and the one under it, never a byte at or
// past its limit or after the text's NUL.
#include <algorithm>
#include <cstring>

#include "cursor_internal.h"

namespace quornls {

bool AdvanceChars(const NlsCursor* c, std::size_t pos, std::size_t n, std::size_t* to) {
  if (n == 0) {
    *to = pos;
    return true;
  }
  if (c->base == nullptr || pos > c->limit) return false;
  if (CharsetOf(c).SingleByte()) {
    // Every byte passed must be a character of the text: within the limit and not the NUL.
    if (n > c->limit - pos || std::memchr(c->base + pos, 0, n) != nullptr) return false;
    *to = pos + n;
    return true;
  }
  // Characters that cannot reach the limit are passed by the set's span, which counts long
  // stretches in blocks; the last one is measured here, which tells whether the span stopped
  // at the NUL.
  const Charset& cs = CharsetOf(c);
  if ((c->limit - pos) / cs.kind->maxLength >= n - 1) {
    pos += cs.kind->span(cs, c->base + pos, n - 1);
    n = 1;
  }
  for (; n > 0; --n) {
    const std::size_t len = CharLengthAt(c, pos);
    if (len == 0) return false;
    pos += len;
  }
  *to = pos;
  return true;
}

Counted WalkTo(const NlsCursor* c, std::size_t pos, std::size_t offset) {
  const std::size_t stop = std::min(offset, c->limit);
  if (c->base == nullptr || pos >= stop) return {};
  const Charset& cs = CharsetOf(c);
  return cs.kind->walk(cs, c->base + pos, stop - pos, c->limit - pos);
}

}  // namespace quornls

using namespace quornls;

void NlsCursorOpen(const void* text, std::size_t limit, NlsCursor* c, const lxhnd* h, lxglo*, int) {
  c->base = static_cast<unsigned char*>(const_cast<void*>(text));
  c->limit = limit;
  c->pos = 0;
  c->h = h;
}

std::size_t NlsCursorCharLength(const NlsCursor* c) { return CharLengthAt(c, c->pos); }

bool NlsCursorIsSingleByte(const NlsCursor* c) { return CharLengthAt(c, c->pos) == 1; }

// At the NUL or the limit the cursor stays: a move past either would leave it on bytes that
// are not the text's, which the next look would read.
void NlsCursorNext(NlsCursor* c, lxglo*) { c->pos += CharLengthAt(c, c->pos); }

void NlsCursorSkip(NlsCursor* c, std::size_t n, lxglo* g) {
  if (!AdvanceChars(c, c->pos, n, &c->pos)) SetLimitError(g);
}

void NlsCursorSeek(NlsCursor* c, std::size_t n, lxglo* g) {
  if (!AdvanceChars(c, 0, n, &c->pos)) SetLimitError(g);
}

std::size_t NlsCursorAdvance(NlsCursor* c, std::size_t offset, lxglo*) {
  const Counted walked = WalkTo(c, c->pos, offset);
  c->pos += walked.bytes;
  return walked.chars;
}

void NlsCursorCopyChar(NlsCursor* dst, NlsCursor* src, lxglo* g) {
  std::size_t len = CharLengthAt(src, src->pos);
  if (len == 0) {
    // At the NUL the NUL itself is copied, as a plain byte; at the limit nothing is there.
    if (src->base == nullptr || src->pos >= src->limit) return SetLimitError(g);
    len = 1;
  }
  if (dst->base == nullptr || dst->pos > dst->limit || len > dst->limit - dst->pos) {
    return SetLimitError(g);
  }
  std::memmove(dst->base + dst->pos, src->base + src->pos, len);
  dst->pos += len;
  src->pos += len;
}

void NlsCursorPutByte(NlsCursor* dst, unsigned char byte, lxglo* g) {
  if (dst->base == nullptr || dst->pos >= dst->limit) return SetLimitError(g);
  dst->base[dst->pos++] = byte;
}

void NlsCursorClose(NlsCursor* dst, lxglo* g) {
  if (dst->base == nullptr || dst->pos >= dst->limit) return SetLimitError(g);
  dst->base[dst->pos] = 0;
}
