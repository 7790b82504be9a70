// SPDX-License-Identifier: Apache-2.0
// QuorString trimming: the leading or trailing run of the language's white space.
//
// TrimLeft stops at the first character that is no white space; TrimRight asks the
// characters from the end back (see TrailingSpaceStart).
#include <cstdint>
#include <cstring>
#include <string_view>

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

// UTF-8 and CESU-8, whose continuation bytes are told by their value.
bool IsUtf8Family() {
  const std::string_view name = NlsCharsetName(QuorNlsState::Get().language);
  return name == "AL32UTF8" || name == "UTF8";
}

// Where the character that ends at p (a character boundary after the text's start) begins,
// found from a byte near p where a character is known to begin, without a walk from the
// start of the text.
//
// In UTF-8 a byte that is no continuation byte begins a character, and the nearest one is
// at most four bytes back (further back, p - 1 is a stray continuation byte, a character of
// its own). In the other multi-byte sets a byte that is neither a lead byte nor a digit ends
// a character: it cannot begin a character of several bytes, nor be inside one, whose inner
// bytes are lead bytes (or digits, in GB18030's four-byte forms). The characters from just
// after the nearest such byte are then walked up to p.
std::size_t StartBefore(const char* text, std::size_t p, bool utf8) {
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  std::size_t from = 0;
  if (utf8) {
    if (s[p - 1] < 0x80) return p - 1;
    from = p - 1;
    while (from > 0 && from + 4 > p && (s[from] & 0xC0) == 0x80) --from;
    if ((s[from] & 0xC0) == 0x80) return p - 1;
  } else {
    const std::uint16_t* classes = NlsClassTable(QuorNlsState::Get().global);
    for (std::size_t k = p - 1; k > 0; --k) {
      const unsigned char b = s[k - 1];
      if ((classes[b] & kNlsLeadMask) == 0 && (b < '0' || b > '9')) {
        from = k;
        break;
      }
    }
  }
  std::size_t start = from;
  for (QuorCharWalk w(text + from); !w.AtEnd() && from + w.Offset() < p; w.Next()) {
    start = from + w.Offset();
  }
  return start;
}

// Byte offset where the trailing run of white space begins (the length when there is none):
// characters are asked from the end back, each found from a few bytes before it (see
// StartBefore), so the cost follows the run and not the text.
std::size_t TrailingSpaceStart(const char* text, std::size_t bytes) {
  if (QuorNlsState::Get().SingleByte()) {
    std::size_t i = bytes;
    while (i > 0 && IsSpaceByte(static_cast<unsigned char>(text[i - 1]))) --i;
    return i;
  }
  const bool utf8 = IsUtf8Family();
  std::size_t p = bytes;
  while (p > 0) {
    const std::size_t start = StartBefore(text, p, utf8);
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
