// SPDX-License-Identifier: Apache-2.0
// QuorString character editing: removing every occurrence of a single-byte character, or
// inserting one before every occurrence of another, and the line-end forms built on them.
//
// Each editor is a rule that says, for a single-byte character of the text, whether it is
// kept, dropped, or kept with the inserted character written before it. The rule is applied
// twice: once to count, so the result is allocated once with its exact size, and once to
// build it. Multi-byte characters are always kept whole; a byte inside one never reaches the
// rule. Unchanged stretches between two edits are copied with one memcpy each.
#include <cstring>

#include <quor/quorstring.h>

#include <quor/text/char_walk.h>
#include <quor/text/nls_state.h>
#include <quor/text/work_buffer.h>

namespace {

enum class Edit { kKeep, kDrop, kInsertBefore };

constexpr unsigned char kCR = 13;
constexpr unsigned char kLF = 10;

// Calls visit(offset, byte) for every single-byte character of text[0, bytes): each byte in
// a single-byte set; otherwise the characters of one byte, found by a cursor walk.
template <class Visit>
void ForEachSingleByteChar(const char* text, std::size_t bytes, Visit visit) {
  if (QuorNlsState::Get().SingleByte()) {
    for (std::size_t i = 0; i < bytes; ++i) visit(i, static_cast<unsigned char>(text[i]));
    return;
  }
  for (QuorCharWalk w(text); !w.AtEnd(); w.Next()) {
    if (w.Bytes() == 1) visit(w.Offset(), w.FirstByte());
  }
}

// Drops every ch. The text ends at its first NUL, so a NUL argument matches nothing.
struct StripRule {
  unsigned char ch;
  Edit operator()(unsigned char byte) const { return byte == ch ? Edit::kDrop : Edit::kKeep; }
};

// Inserts insChar before every beforeChar and, with dropOld, drops the insChar already there.
// When the two are the same character the insertion wins: the character is kept and
// preceded by insChar, so the text comes out as it would with dropOld 0.
struct InsertRule {
  unsigned char insChar;
  unsigned char beforeChar;
  bool dropOld;
  Edit operator()(unsigned char byte) const {
    if (byte == beforeChar) return Edit::kInsertBefore;
    if (dropOld && byte == insChar) return Edit::kDrop;
    return Edit::kKeep;
  }
};

// Bytes of the edited text, without its terminator.
template <class Rule>
std::size_t EditedBytes(const char* text, std::size_t bytes, const Rule& rule) {
  std::size_t inserted = 0;
  std::size_t dropped = 0;
  ForEachSingleByteChar(text, bytes, [&](std::size_t, unsigned char byte) {
    switch (rule(byte)) {
      case Edit::kKeep:
        break;
      case Edit::kDrop:
        ++dropped;
        break;
      case Edit::kInsertBefore:
        ++inserted;
        break;
    }
  });
  return bytes + inserted - dropped;
}

// Writes the edited text and its terminator to out, which has room for exactly that.
template <class Rule>
void WriteEdited(const char* text, std::size_t bytes, const Rule& rule, unsigned char insChar,
                 char* out) {
  std::size_t copied = 0;  // bytes of text consumed so far
  ForEachSingleByteChar(text, bytes, [&](std::size_t offset, unsigned char byte) {
    const Edit edit = rule(byte);
    if (edit == Edit::kKeep) return;
    std::memcpy(out, text + copied, offset - copied);
    out += offset - copied;
    if (edit == Edit::kInsertBefore) {
      *out++ = static_cast<char>(insChar);
      copied = offset;  // the character itself goes out with the next stretch
    } else {
      copied = offset + 1;
    }
  });
  std::memcpy(out, text + copied, bytes - copied);
  out[bytes - copied] = '\0';
}

// The edited text of source into target through its buffer. source is a counted reference to
// the text, so it stays intact when target is the string being read.
template <class Rule>
void EditInto(const CString& source, const Rule& rule, unsigned char insChar, QuorString& target) {
  const char* text = source;
  const std::size_t bytes = std::strlen(text);
  const std::size_t size = EditedBytes(text, bytes, rule);
  char* buf = target.GetBuffer(QuorBufferLength(size));
  WriteEdited(text, bytes, rule, insChar, buf);
  target.ReleaseBuffer(-1);
}

// The edited text replaces text; it is built in a work buffer first, so that an exception
// leaves the text as it was.
template <class Rule>
void EditInPlace(CString& text, const Rule& rule, unsigned char insChar) {
  const char* src = text;
  const std::size_t bytes = std::strlen(src);
  const QuorCoreBlock work = QuorWorkBuffer(EditedBytes(src, bytes, rule) + 1);
  WriteEdited(src, bytes, rule, insChar, work.get());
  text = work.get();
}

}  // namespace

void QuorString::StripCharacter(unsigned char ch, QuorString& out) const {
  if (IsEmpty()) return;
  QUORSTR_REQUIRE_NLS();
  const CString source = m_text;
  EditInto(source, StripRule{ch}, 0, out);
}

QuorString QuorString::StripCharacter(unsigned char ch) const {
  QuorString out;
  StripCharacter(ch, out);
  return out;
}

void QuorString::RemoveCharacter(unsigned char ch) {
  if (IsEmpty()) return;
  QUORSTR_REQUIRE_NLS();
  EditInPlace(m_text, StripRule{ch}, 0);
}

void QuorString::InsertCharacter(unsigned char insChar, unsigned char beforeChar, QuorString& out,
                                 int dropOld) const {
  if (IsEmpty()) return;
  QUORSTR_REQUIRE_NLS();
  const CString source = m_text;
  EditInto(source, InsertRule{insChar, beforeChar, dropOld != 0}, insChar, out);
}

QuorString QuorString::InsertCharacter(unsigned char insChar, unsigned char beforeChar,
                                       int dropOld) const {
  QuorString out;
  InsertCharacter(insChar, beforeChar, out, dropOld);
  return out;
}

void QuorString::AddCharacter(unsigned char insChar, unsigned char beforeChar, int dropOld) {
  if (IsEmpty()) return;
  QUORSTR_REQUIRE_NLS();
  EditInPlace(m_text, InsertRule{insChar, beforeChar, dropOld != 0}, insChar);
}

void QuorString::StripCR(QuorString& out) const { StripCharacter(kCR, out); }
QuorString QuorString::StripCR() const { return StripCharacter(kCR); }
void QuorString::RemoveCR() { RemoveCharacter(kCR); }
void QuorString::InsertCR(QuorString& out) const { InsertCharacter(kCR, kLF, out, 1); }
QuorString QuorString::InsertCR() const { return InsertCharacter(kCR, kLF, 1); }
void QuorString::AddCR() { AddCharacter(kCR, kLF, 1); }
