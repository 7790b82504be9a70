// SPDX-License-Identifier: Apache-2.0
// QuorString SQL identifier helpers: reserved words, valid names, quoted names, the name as
// the database stores it, and single quotes doubled for string literals.
//
// A quote counts only as a single-byte character of the language's set, never as a byte
// inside a multi-byte character, and the identifier limit counts characters.
#include <cstring>

#include <quor/quorstring.h>

#include <quor/text/char_walk.h>
#include <quor/text/nls_state.h>
#include "keywords.h"

namespace {

constexpr unsigned char kIdentifierQuote = '"';
constexpr unsigned char kLiteralQuote = '\'';
constexpr std::size_t kIdentifierMaxChars = 30;

QuorString Trimmed(const QuorString& s) {
  QuorString t(s);
  t.TrimRight();
  t.TrimLeft();
  return t;
}

// The characters of a text and whether its first and its last character is the identifier
// quote (for a one-character text both are the same character).
struct QuoteShape {
  std::size_t chars = 0;
  bool opens = false;
  bool closes = false;
};

QuoteShape ShapeOf(const char* text) {
  QuoteShape shape;
  if (QuorNlsState::Get().SingleByte()) {
    shape.chars = std::strlen(text);
    if (shape.chars > 0) {
      shape.opens = static_cast<unsigned char>(text[0]) == kIdentifierQuote;
      shape.closes = static_cast<unsigned char>(text[shape.chars - 1]) == kIdentifierQuote;
    }
    return shape;
  }
  for (QuorCharWalk w(text); !w.AtEnd(); w.Next()) {
    const bool quote = w.Is(static_cast<char>(kIdentifierQuote));
    if (shape.chars++ == 0) shape.opens = quote;
    shape.closes = quote;
  }
  return shape;
}

}  // namespace

int QuorString::IsOracleKeyword() const {
  QUORSTR_REQUIRE_NLS(0);
  const char* text = m_text;
  // Reserved words are ASCII and the database recognises them in either ASCII case, whatever
  // the language: a Turkish caseless comparison, where i and I are different letters, would
  // make "distinct" no keyword.
  return QuorFindKeyword(text, std::strlen(text)) != nullptr ? 1 : 0;
}

// A quoted name is valid with 1 to 30 characters of any kind between its quotes; a plain
// name must have the identifier form, at most 30 characters, and be no reserved word.
int QuorString::IsValidOracleID() const {
  QUORSTR_REQUIRE_NLS(0);
  const QuorString name = Trimmed(*this);
  const QuoteShape shape = ShapeOf(name);
  if (shape.chars == 0) return 0;
  if (shape.opens) {
    return shape.closes && shape.chars >= 3 && shape.chars - 2 <= kIdentifierMaxChars ? 1 : 0;
  }
  const QuorNls& nls = QuorNlsState::Get();
  return shape.chars <= kIdentifierMaxChars &&
                 NlsScanIdentifier(name, nls.language, nls.global) != 0 &&
                 name.IsOracleKeyword() == 0
             ? 1
             : 0;
}

int QuorString::IsQuoted() const {
  QUORSTR_REQUIRE_NLS(0);
  const QuoteShape shape = ShapeOf(Trimmed(*this));
  return shape.opens && shape.closes ? 1 : 0;
}

void QuorString::GetOracleId(QuorString& id) const {
  QUORSTR_REQUIRE_NLS((void)(id = *this));
  QuorString name = Trimmed(*this);
  const QuoteShape shape = ShapeOf(name);
  if (shape.opens && shape.closes) {
    // A lone quote, or two with nothing between them, names nothing.
    if (shape.chars <= 2) {
      id.Empty();
    } else {
      id = name.Mid(1, static_cast<int>(shape.chars - 2));
    }
    return;
  }
  name.MakeUpper();
  id = name;
}

QuorString QuorString::GetOracleId() const {
  QuorString id;
  GetOracleId(id);
  return id;
}

void QuorString::EscapeQuote(QuorString& out) const {
  InsertCharacter(kLiteralQuote, kLiteralQuote, out, 0);
}

QuorString QuorString::EscapeQuote() const {
  QuorString out;
  EscapeQuote(out);
  return out;
}

void QuorString::EscapeQuote() { AddCharacter(kLiteralQuote, kLiteralQuote, 0); }
