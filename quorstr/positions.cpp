// SPDX-License-Identifier: Apache-2.0
// QuorString character positions and extraction: the character at a position, replacing it,
// and the pieces Mid, Left and Right.
//
// Byte offsets come from one NlsCharsToBytes each and a piece is copied with one memcpy of the
// byte range they bound, so that a cut near the end of a long text costs one pass over it. A
// text whose kept length says it is one byte a character needs no measuring at all, so that
// a loop over the positions of a long text stays linear once its length was asked for.
#include <algorithm>
#include <cstring>
#include <limits>

#include <quor/quorstring.h>

#include <quor/text/kept_length.h>
#include <quor/text/nls_state.h>
#include <quor/text/piece.h>
#include <quor/text/work_buffer.h>

namespace {

// Byte offsets within one text, from a character boundary.
class Offsets {
 public:
  explicit Offsets(const CString& text)
      : text_(text), oneByteEach_(QuorOneByteEach(text)), stored_(text.GetLength()) {}

  // Bytes of the first `chars` characters at byte offset `from`, up to the NUL.
  std::size_t Span(std::size_t from, std::size_t chars) const {
    if (oneByteEach_) return std::min(chars, stored_ - from);
    const QuorNls& nls = QuorNlsState::Get();
    return NlsCharsToBytes(text_ + from, chars, nls.language, nls.global);
  }

 private:
  const char* text_;
  bool oneByteEach_;
  std::size_t stored_;
};

std::size_t BytesToChars(const char* text, std::size_t bytes) {
  const QuorNls& nls = QuorNlsState::Get();
  return NlsBytesToChars(text, bytes, nls.language, nls.global);
}

// Whether a text in a single-byte character set has a character at pos: no NUL up to it. The
// kept length, when there is one, answers without a look at the bytes.
bool HasSingleByteCharAt(const CString& text, int pos) {
  if (pos >= text.GetLength()) return false;
  return QuorOneByteEach(text) || std::memchr(static_cast<const char*>(text), '\0',
                                              static_cast<std::size_t>(pos) + 1) == nullptr;
}

// Replaces the character at pos with the n bytes at s; pos equal to the length appends them.
// The NLS state is known to be initialised and the text not empty.
void ReplaceCharacter(CString& text, int pos, const char* s, std::size_t n) {
  if (pos < 0) return;
  const bool singleByte = QuorNlsState::Get().SingleByte();
  if (singleByte && n == 1 && HasSingleByteCharAt(text, pos)) {
    const char ch = *s;
    text.SetAt(pos, ch);
    return;
  }
  const char* old = text;
  const std::size_t bytes = std::strlen(old);
  const std::size_t length = singleByte ? bytes : BytesToChars(old, bytes);
  if (static_cast<std::size_t>(pos) > length || n == 0) return;
  const Offsets offsets(text);
  const std::size_t start = singleByte ? pos : offsets.Span(0, pos);
  const std::size_t replaced = offsets.Span(start, 1);  // 0 at the terminator
  const std::size_t tail = bytes - start - replaced;
  const QuorCoreBlock work = QuorWorkBuffer(start + n + tail + 1);
  std::memcpy(work.get(), old, start);
  std::memcpy(work.get() + start, s, n);
  std::memcpy(work.get() + start + n, old + start + replaced, tail);
  work[start + n + tail] = '\0';
  text = work.get();
}

}  // namespace

// ---- The character at a position ------------------------------------------------------------

QuorString QuorString::GetAt(int pos) const {
  if (IsEmpty()) return QuorString();
  QUORSTR_REQUIRE_NLS(*this);
  if (pos < 0) return QuorString();
  const char* text = m_text;
  if (QuorNlsState::Get().SingleByte()) {
    return HasSingleByteCharAt(m_text, pos) ? QuorString(text + pos, 1) : QuorString();
  }
  const Offsets offsets(m_text);
  const std::size_t start = offsets.Span(0, pos);
  if (text[start] == '\0') return QuorString();  // pos is at or past the length
  return QuorString(text + start, static_cast<int>(offsets.Span(start, 1)));
}

QuorString QuorString::operator[](int pos) const { return GetAt(pos); }

void QuorString::SetAt(int pos, const char* s) {
  if (IsEmpty()) return;
  QUORSTR_REQUIRE_NLS();
  // A null replacement is taken as the empty one: it changes nothing.
  ReplaceCharacter(m_text, pos, s, s ? std::strlen(s) : 0);
}

void QuorString::SetAt(int pos, const QuorString& s) { SetAt(pos, s.GetString()); }

void QuorString::SetAt(int pos, char ch) {
  if (IsEmpty()) return;
  QUORSTR_REQUIRE_NLS();
  ReplaceCharacter(m_text, pos, &ch, 1);
}

// ---- Pieces ---------------------------------------------------------------------------------

void QuorString::Mid(int first, int count, QuorString& out) const {
  if (IsEmpty() || count < 0) return;
  if (first < 0) first = 0;
  QUORSTR_REQUIRE_NLS();
  const char* text = m_text;
  const Offsets offsets(m_text);
  const std::size_t start = offsets.Span(0, first);
  if (text[start] == '\0') return;  // first is at or past the length
  QuorAssignPiece(out, text + start, offsets.Span(start, count));
}

QuorString QuorString::Mid(int first, int count) const {
  QuorString out;
  Mid(first, count, out);
  return out;
}

// A count that no text reaches gives everything from first, without measuring the text.
void QuorString::Mid(int first, QuorString& out) const {
  Mid(first, std::numeric_limits<int>::max(), out);
}

QuorString QuorString::Mid(int first) const {
  QuorString out;
  Mid(first, out);
  return out;
}

void QuorString::Left(int count, QuorString& out) const {
  if (IsEmpty() || count <= 0) return;
  QUORSTR_REQUIRE_NLS();
  QuorAssignPiece(out, m_text, Offsets(m_text).Span(0, count));
}

QuorString QuorString::Left(int count) const {
  QuorString out;
  Left(count, out);
  return out;
}

void QuorString::Right(int count, QuorString& out) const {
  if (IsEmpty() || count <= 0) return;
  QUORSTR_REQUIRE_NLS();
  const char* text = m_text;
  const std::size_t bytes = std::strlen(text);
  const std::size_t length = static_cast<std::size_t>(GetLength());
  const std::size_t start =
      static_cast<std::size_t>(count) >= length ? 0 : Offsets(m_text).Span(0, length - count);
  QuorAssignPiece(out, text + start, bytes - start);
}

QuorString QuorString::Right(int count) const {
  QuorString out;
  Right(count, out);
  return out;
}
