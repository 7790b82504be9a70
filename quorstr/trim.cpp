// QuorString trimming: the leading or trailing run of the language's white space.
//
// Both trims find their cut in one pass: TrimLeft stops at the first character that is no
// white space, TrimRight keeps the byte offset where the current run of white space began
// (in a single-byte set it simply scans back from the end).
#include <cstring>

#include <quor/quorstring.h>

#include "../module/nls_state.h"
#include "char_walk.h"
#include "work_buffer.h"

namespace {

bool IsSpaceByte(unsigned char byte) {
  return (NlsClassTable(QuorNlsState::global)[byte] & kNlsSpace) != 0;
}

bool IsSpaceChar(QuorCharWalk& w) { return NlsIsSpace(w.Cursor(), QuorNlsState::global) != 0; }

// Byte offset of the first character that is no white space (the length when there is none).
std::size_t LeadingSpaceBytes(const char* text, std::size_t bytes) {
  if (QuorNlsState::SingleByte()) {
    std::size_t i = 0;
    while (i < bytes && IsSpaceByte(static_cast<unsigned char>(text[i]))) ++i;
    return i;
  }
  QuorCharWalk w(text);
  while (!w.AtEnd() && IsSpaceChar(w)) w.Next();
  return w.Offset();
}

// Byte offset where the trailing run of white space begins (the length when there is none).
std::size_t TrailingSpaceStart(const char* text, std::size_t bytes) {
  if (QuorNlsState::SingleByte()) {
    std::size_t i = bytes;
    while (i > 0 && IsSpaceByte(static_cast<unsigned char>(text[i - 1]))) --i;
    return i;
  }
  std::size_t runStart = 0;
  bool inRun = false;
  QuorCharWalk w(text);
  for (; !w.AtEnd(); w.Next()) {
    if (!IsSpaceChar(w)) {
      inRun = false;
    } else if (!inRun) {
      inRun = true;
      runStart = w.Offset();
    }
  }
  return inRun ? runStart : w.Offset();
}

// Replaces text with its `count` bytes from `first`, built in a work buffer first so that an
// allocation failure leaves the text as it was.
void KeepBytes(CString& text, std::size_t first, std::size_t count) {
  QuorWorkBuffer work(count + 1);
  std::memcpy(work.data(), static_cast<const char*>(text) + first, count);
  work.data()[count] = '\0';
  text = work.data();
}

}  // namespace

void QuorString::TrimRight() {
  if (IsEmpty()) return;
  QUORSTR_REQUIRE_NLS();
  const char* text = m_text;
  const std::size_t bytes = std::strlen(text);
  const std::size_t keep = TrailingSpaceStart(text, bytes);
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
