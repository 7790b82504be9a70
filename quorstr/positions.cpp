// SPDX-License-Identifier: Apache-2.0
// QuorString character positions and extraction: the character at a position, replacing it,
// and the pieces Mid, Left and Right.
//
// Byte offsets come from the text's kept positions (see char_offsets.h), so that a loop over
// the positions of a long text stays linear, and a piece is copied with one memcpy of the byte
// range they bound, straight into the result's buffer.
#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

#include <quor/quorstring.h>

#include <quor/text/char_offsets.h>
#include <quor/text/kept_length.h>
#include <quor/text/nls_state.h>
#include <quor/text/piece.h>
#include <quor/text/work_buffer.h>

namespace {

// Bytes of the first `chars` characters at byte offset `from` of text (a character boundary),
// up to the NUL.
std::size_t Span(const CString& text, std::size_t from, std::size_t chars) {
  if (QuorOneByteEach(text)) {
    return std::min(chars, static_cast<std::size_t>(text.GetLength()) - from);
  }
  return QuorCharsToBytes(text, from, chars);
}

// The longest character of any set, in bytes.
constexpr std::size_t kMaxCharBytes = 4;

// Whether the characters before `start` (the character before it starting at `before`) still
// end there when the bytes at start become `next` (kMaxCharBytes of them: the new bytes, then
// the text's own). Only a byte within reach of start that starts a character could start one
// that now runs past start: a lone lead byte completed by the new bytes (EUC-TW's SS2 reaches
// even over a whole two-byte character). So each byte within reach, up to the character
// before start, is asked; a character of several bytes before start is whole already and
// stays so, and the bytes inside it start none.
bool EndsWhole(const char* text, std::size_t before, std::size_t start, const char* next) {
  const std::size_t from = start >= kMaxCharBytes - 1 ? start - (kMaxCharBytes - 1) : 0;
  const std::size_t to = start - before > 1 ? before : start;
  for (std::size_t q = from; q < to; ++q) {
    if (static_cast<unsigned char>(text[q]) < 0x80) continue;
    char run[2 * kMaxCharBytes] = {};
    std::memcpy(run, text + q, start - q);
    std::memcpy(run + (start - q), next, kMaxCharBytes);
    if (QuorCharsToBytes(run, 1) > start - q) return false;
  }
  return true;
}

// Replaces the character at pos with the n bytes at s; pos equal to the length appends them.
// The NLS state is known to be initialised and the text not empty. A replacement of as many
// bytes is written in place, where the offsets before it still hold.
void ReplaceCharacter(CString& text, int pos, const char* s, std::size_t n) {
  if (pos < 0 || n == 0) return;
  const char* old = text;
  const std::size_t before = pos > 0 ? QuorCharOffset(text, pos - 1) : 0;
  const std::size_t start = QuorCharOffset(text, pos);
  const bool atEnd = old[start] == '\0';
  if (atEnd && QuorCharCount(text) != static_cast<std::size_t>(pos)) return;
  const std::size_t replaced = atEnd ? 0 : Span(text, start, 1);
  if (replaced == n && n <= kMaxCharBytes) {
    // The bytes a rebuild would give, written in place. Walks go forwards, so the offsets up
    // to pos still hold, unless a lone byte before it that may lead a longer character (whose
    // bytes reach at most three further) is completed by the new bytes. When none can be,
    // and the new bytes are one whole character, the count holds too.
    // The new character as it will stand: its bytes, then the text's bytes after it (a
    // character reaches at most kMaxCharBytes), measured before anything is written. s may
    // lie in the text, which a copy of a shared buffer moves.
    char probe[2 * kMaxCharBytes] = {};
    std::memcpy(probe, s, n);
    for (std::size_t i = 0; i + 1 < kMaxCharBytes && old[start + n + i] != '\0'; ++i)
      probe[n + i] = old[start + n + i];
    const bool beforeIsWhole =
        pos == 0 || QuorNlsState::Get().SingleByte() || EndsWhole(old, before, start, probe);
    const int at = static_cast<int>(start);
    // When the new bytes are one whole character after a whole one, every boundary stands
    // where it stood: the count, the places and the marks kept still hold, so that a loop
    // that reads and replaces characters stays linear. Else what was kept is forgotten, as
    // it is when a text known to be well-formed takes a byte of 80-FF alone, which may be
    // none: it would read as the first byte of a longer character.
    const bool staysWellFormed =
        n > 1 || static_cast<unsigned char>(probe[0]) < 0x80 || !QuorWellFormed(text);
    if (beforeIsWhole && staysWellFormed && QuorCharsToBytes(probe, 1) == n) {
      text.OverwriteKeeping(at, probe, static_cast<int>(n));
    } else {
      for (std::size_t i = 0; i < n; ++i) text.SetAt(at + static_cast<int>(i), probe[i]);
    }
    if (beforeIsWhole) QuorKeepCharOffset(text, pos, start);
    return;
  }
  const std::size_t tail = std::strlen(old + start + replaced);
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
  if (m_text.IsEmpty()) return QuorString();
  QUORSTR_REQUIRE_NLS(*this);
  if (pos < 0) return QuorString();
  const char* text = m_text;
  const std::size_t at = static_cast<std::size_t>(pos);
  // A position of a text of one-byte characters is its offset.
  if (QuorOneByteEach(m_text)) {
    return at < static_cast<std::size_t>(m_text.GetLength()) ? QuorString(text + at, 1)
                                                             : QuorString();
  }
  // A loop over the positions asks for the next one next, unless it goes backwards: then the
  // place it finds is kept already, and the next one is a step back from there.
  const std::uint64_t place = m_text.GetPlace();
  const bool backwards = place >> kPlaceShift > at;
  const std::size_t start = QuorCharOffset(m_text, place, at);
  if (text[start] == '\0') return QuorString();  // pos is at or past the length
  if (QuorNlsState::Get().SingleByte()) return QuorString(text + start, 1);
  const std::size_t bytes = QuorCharsToBytes(m_text, start, 1);
  if (!backwards) QuorKeepCharOffset(m_text, at + 1, start + bytes);
  return QuorString(text + start, static_cast<int>(bytes));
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

namespace {

// The bytes of Mid(first, count) of a text that is not empty, or none (a null view) when
// first is at or past its length. Inlined into both forms of Mid, so that the view stays in
// registers: a Mid of each value fetched costs little more than its copy.
[[gnu::always_inline]] inline std::string_view MidPiece(const CString& text, int first, int count) {
  if (first < 0) first = 0;
  const char* p = text;
  const std::size_t start = QuorCharOffset(text, first);
  if (p[start] == '\0') return {};
  return std::string_view(p + start, Span(text, start, count));
}

// The bytes of Left(count) and Right(count) of a text that is not empty, for a count above 0.
std::string_view LeftPiece(const CString& text, int count) {
  return std::string_view(text, QuorCharOffset(text, count));
}

std::string_view RightPiece(const CString& text, int count) {
  const char* p = text;
  const std::size_t length = QuorCharCount(text);
  const std::size_t start =
      static_cast<std::size_t>(count) >= length ? 0 : QuorCharOffset(text, length - count);
  return std::string_view(p + start, std::strlen(p + start));
}

// A result made straight from its bytes, in a buffer of its own.
QuorString Made(std::string_view piece) {
  return QuorString(piece.data(), QuorBufferLength(piece.size()));
}

}  // namespace

void QuorString::Mid(int first, int count, QuorString& out) const {
  if (m_text.IsEmpty() || count < 0) return;
  QUORSTR_REQUIRE_NLS();
  if (const std::string_view piece = MidPiece(m_text, first, count); piece.data() != nullptr) {
    QuorAssignPiece(out, piece.data(), piece.size());
  }
}

QuorString QuorString::Mid(int first, int count) const {
  if (m_text.IsEmpty() || count < 0) return QuorString();
  QUORSTR_REQUIRE_NLS(QuorString());
  const std::string_view piece = MidPiece(m_text, first, count);
  return piece.data() != nullptr ? Made(piece) : QuorString();
}

// A count that no text reaches gives everything from first, without measuring the text.
void QuorString::Mid(int first, QuorString& out) const {
  Mid(first, std::numeric_limits<int>::max(), out);
}

QuorString QuorString::Mid(int first) const { return Mid(first, std::numeric_limits<int>::max()); }

void QuorString::Left(int count, QuorString& out) const {
  if (m_text.IsEmpty() || count <= 0) return;
  QUORSTR_REQUIRE_NLS();
  const std::string_view piece = LeftPiece(m_text, count);
  QuorAssignPiece(out, piece.data(), piece.size());
}

QuorString QuorString::Left(int count) const {
  if (m_text.IsEmpty() || count <= 0) return QuorString();
  QUORSTR_REQUIRE_NLS(QuorString());
  return Made(LeftPiece(m_text, count));
}

void QuorString::Right(int count, QuorString& out) const {
  if (m_text.IsEmpty() || count <= 0) return;
  QUORSTR_REQUIRE_NLS();
  const std::string_view piece = RightPiece(m_text, count);
  QuorAssignPiece(out, piece.data(), piece.size());
}

QuorString QuorString::Right(int count) const {
  if (m_text.IsEmpty() || count <= 0) return QuorString();
  QUORSTR_REQUIRE_NLS(QuorString());
  return Made(RightPiece(m_text, count));
}
