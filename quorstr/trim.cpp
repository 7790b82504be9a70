// SPDX-License-Identifier: Apache-2.0
// QuorString trimming: the leading or trailing run of the language's white space.
//
// TrimLeft stops at the first character that is no white space; TrimRight asks the
// characters from the end back (see TrailingSpaceStart).
#include <cstring>

#include <quor/quorstring.h>

#include <quor/text/char_walk.h>
#include <quor/text/nls_state.h>
#include <quor/text/work_buffer.h>

namespace {

bool IsSpaceByte(unsigned char byte) {
  return (NlsClassTable(QuorNlsState::Get().global)[byte] & kNlsSpace) != 0;
}

// A character of one byte is looked up in the class table, as in a single-byte set; the NLS
// runtime is asked about the others.
bool IsSpaceChar(QuorCharWalk& w) {
  if (w.Bytes() == 1) return IsSpaceByte(w.FirstByte());
  return NlsIsSpace(w.Cursor(), QuorNlsState::Get().global) != 0;
}

// Byte offset of the first character that is no white space (the length when there is none).
std::size_t LeadingSpaceBytes(const char* text, std::size_t bytes) {
  if (QuorNlsState::Get().SingleByte()) {
    std::size_t i = 0;
    while (i < bytes && IsSpaceByte(static_cast<unsigned char>(text[i]))) ++i;
    return i;
  }
  QuorCharWalk w(text);
  while (!w.AtEnd() && IsSpaceChar(w)) w.Next();
  return w.Offset();
}

// Byte offset where the trailing run of white space begins (the length when there is none):
// characters are asked from the end back, each found from a few bytes before it (see
// NlsCharStartBefore), so the cost follows the run and not the text.
std::size_t TrailingSpaceStart(const char* text, std::size_t bytes) {
  if (QuorNlsState::Get().SingleByte()) {
    std::size_t i = bytes;
    while (i > 0 && IsSpaceByte(static_cast<unsigned char>(text[i - 1]))) --i;
    return i;
  }
  const QuorNls& nls = QuorNlsState::Get();
  std::size_t p = bytes;
  while (p > 0) {
    const std::size_t start = NlsCharStartBefore(text, 0, p, nls.language, nls.global);
    QuorCharWalk w(text + start);
    if (!IsSpaceChar(w)) break;
    p = start;
  }
  return p;
}

// Replaces text with its `count` bytes from `first`, built in a work buffer first so that an
// allocation failure leaves the text as it was.
void KeepBytes(CString& text, std::size_t first, std::size_t count) {
  const QuorCoreBlock work = QuorWorkBuffer(count + 1);
  std::memcpy(work.get(), static_cast<const char*>(text) + first, count);
  text.SetString(work.get(), QuorBufferLength(count));
}

}  // namespace

void QuorString::TrimRight() {
  if (IsEmpty()) return;
  QUORSTR_REQUIRE_NLS();
  const std::size_t bytes = std::strlen(m_text);
  const std::size_t keep = TrailingSpaceStart(m_text, bytes);
  if (keep < bytes) KeepBytes(m_text, 0, keep);
}

void QuorString::TrimLeft() {
  if (IsEmpty()) return;
  QUORSTR_REQUIRE_NLS();
  const char* text = m_text;
  const std::size_t bytes = std::strlen(text);
  const std::size_t cut = LeadingSpaceBytes(text, bytes);
  if (cut > 0) KeepBytes(m_text, cut, bytes - cut);
}
