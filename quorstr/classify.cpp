// SPDX-License-Identifier: Apache-2.0
// QuorString classification: whether every character of the text is in one of the
// language's character classes, and whether the character set is single-byte.
#include <cstdint>

#include <quor/quorstring.h>

#include <quor/text/char_walk.h>
#include <quor/text/nls_state.h>

namespace {

using ClassTest = int (*)(const NlsCursor* c, lxglo* g);

// Every character is in the class: looked up in the class table in a single-byte set, asked
// of the NLS runtime's class test otherwise. The empty text passes.
bool AllInClass(const char* text, std::uint16_t mask, ClassTest test) {
  const QuorNls& nls = QuorNlsState::Get();
  lxglo* g = nls.global;
  const std::uint16_t* classes = NlsClassTable(g);
  if (nls.SingleByte()) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
      if ((classes[*p] & mask) == 0) return false;
    }
    return true;
  }
  // A character of one byte has its class in the table there too; only the others are asked.
  // At a character boundary a byte below 0x80 is a character of its own in every set, so
  // those are taken a byte at a time, without the walk.
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  QuorCharWalk w(text);
  for (std::size_t i = 0; bytes[i] != 0;) {
    if (bytes[i] < 0x80) {
      if ((classes[bytes[i]] & mask) == 0) return false;
      ++i;
      continue;
    }
    w.Resume(0, i);
    const bool in =
        w.Bytes() == 1 ? (classes[w.FirstByte()] & mask) != 0 : test(w.Cursor(), g) != 0;
    if (!in) return false;
    i += w.Bytes();
  }
  return true;
}

}  // namespace

int QuorString::IsDigit() const {
  QUORSTR_REQUIRE_NLS(0);
  return AllInClass(m_text, kNlsDigit, NlsIsDigit) ? 1 : 0;
}

int QuorString::IsAlpha() const {
  QUORSTR_REQUIRE_NLS(0);
  return AllInClass(m_text, kNlsLetter, NlsIsAlpha) ? 1 : 0;
}

int QuorString::IsAlphaNumeric() const {
  QUORSTR_REQUIRE_NLS(0);
  return AllInClass(m_text, kNlsLetter | kNlsDigit, NlsIsAlnum) ? 1 : 0;
}

int QuorString::IsWhiteSpace() const {
  QUORSTR_REQUIRE_NLS(0);
  return AllInClass(m_text, kNlsSpace, NlsIsSpace) ? 1 : 0;
}

// Before initialisation there is no language to ask; the answer is then 0, without an
// assertion, as the operation makes no check of its own.
int QuorString::IsSingleByteCharSet() const {
  const QuorNls& nls = QuorNlsState::Get();
  if (nls.language == nullptr) return 0;
  return nls.SingleByte() ? 1 : 0;
}
