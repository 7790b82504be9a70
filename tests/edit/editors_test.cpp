// SPDX-License-Identifier: Apache-2.0
// The character editors: StripCharacter/RemoveCharacter, InsertCharacter/AddCharacter and
// their line-end forms. Every case is run through the target form, the returning form and
// the in-place form, which must agree.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "test_support.h"

namespace {

using quortest::Encode;
using quortest::Recorder;
using quortest::Text;

// Result of the three forms of the remover.
struct Removed {
  std::string target, returned, inPlace;
};
Removed Remove(const std::string& text, unsigned char ch) {
  const QuorString s(text.c_str());
  QuorString target;
  s.StripCharacter(ch, target);
  QuorString inPlace(s);
  inPlace.RemoveCharacter(ch);
  return {Text(target), Text(s.StripCharacter(ch)), Text(inPlace)};
}

Removed Insert(const std::string& text, unsigned char ins, unsigned char before, int drop) {
  const QuorString s(text.c_str());
  QuorString target;
  s.InsertCharacter(ins, before, target, drop);
  QuorString inPlace(s);
  inPlace.AddCharacter(ins, before, drop);
  return {Text(target), Text(s.InsertCharacter(ins, before, drop)), Text(inPlace)};
}

void ExpectAll(const Removed& r, const std::string& expected, const std::string& what) {
  EXPECT_EQ(r.target, expected) << what << " (target form)";
  EXPECT_EQ(r.returned, expected) << what << " (returning form)";
  EXPECT_EQ(r.inPlace, expected) << what << " (in place)";
}

// A multi-byte character of the set and one byte of it that, standing alone, is a character
// of its own: preferably an ASCII trail byte, as Shift-JIS and GBK have them.
struct Straddler {
  std::string character;
  unsigned char inner;
};
std::optional<Straddler> FindStraddler() {
  if (quortest::IsSingleByte()) return std::nullopt;
  std::optional<Straddler> any;
  for (const char* candidate : {"ソ", "表", "十", "能", "予", "丂", "亐", "é"}) {
    const auto bytes = Encode(candidate);
    if (!bytes || bytes->size() < 2) continue;
    const unsigned char last = static_cast<unsigned char>(bytes->back());
    if (last >= 0x21 && last <= 0x7E) return Straddler{*bytes, last};
    if (!any) any = Straddler{*bytes, last};
  }
  return any;
}

TEST(Editors, RemovingACharacter) {
  struct Case {
    unsigned char ch;
    const char* text;
    const char* expected;
  } cases[] = {
      {',', "1,234,567", "1234567"}, {',', "abc", "abc"},     {',', ",,,", ""},   {',', ",a,", "a"},
      {'\0', "abc", "abc"},  // the text ends at its first NUL: a NUL matches nothing
      {13, "a\r\nb", "a\nb"},        {'x', "日x本x", "日本"}, {'e', "éeè", "éè"},
  };
  for (const Case& c : cases) {
    const auto text = Encode(c.text);
    if (!text) continue;
    ExpectAll(Remove(*text, c.ch), *Encode(c.expected), c.text);
  }
}

TEST(Editors, InsertingACharacter) {
  struct Case {
    unsigned char ins, before;
    int drop;
    const char* text;
    const char* expected;
  } cases[] = {
      {'\'', '\'', 0, "it's", "it''s"},
      {'\'', '\'', 0, "''", "''''"},
      {'\'', '\'', 0, "none", "none"},
      {'-', 'b', 0, "abab", "a-ba-b"},
      {'-', 'b', 1, "a-b-a--b", "a-ba-b"},
      {'-', 'b', 0, "a-b", "a--b"},
      {13, 10, 1, "a\nb", "a\r\nb"},
      {13, 10, 1, "a\r\nb", "a\r\nb"},
      {13, 10, 1, "a\rb", "ab"},
      {13, 10, 1, "a\n\n", "a\r\n\r\n"},
      {13, 10, 1, "\r\r\n\n\r", "\r\n\r\n"},
      {'*', '\0', 0, "abc", "abc"},
      {'*', 'x', 0, "日x本", "日*x本"},
      // The inserted and the marked character are the same and old ones are to go: the
      // insertion wins, so each is kept and doubled, as without the drop.
      {'\'', '\'', 1, "a'b''", "a''b''''"},
  };
  for (const Case& c : cases) {
    const auto text = Encode(c.text);
    if (!text) continue;
    ExpectAll(Insert(*text, c.ins, c.before, c.drop), *Encode(c.expected), c.text);
  }
}

TEST(Editors, LineEndForms) {
  struct Case {
    const char* text;
    const char* withoutCR;
    const char* withCRLF;
  } cases[] = {
      {"a\nb", "a\nb", "a\r\nb"},      {"a\r\nb", "a\nb", "a\r\nb"}, {"a\rb", "ab", "ab"},
      {"a\n\n", "a\n\n", "a\r\n\r\n"}, {"\r\n", "\n", "\r\n"},       {"plain", "plain", "plain"},
  };
  for (const Case& c : cases) {
    const QuorString s(c.text);
    QuorString stripped, inserted;
    s.StripCR(stripped);
    s.InsertCR(inserted);
    QuorString removed(s), added(s);
    removed.RemoveCR();
    added.AddCR();
    EXPECT_EQ(Text(stripped), c.withoutCR) << c.text;
    EXPECT_EQ(Text(s.StripCR()), c.withoutCR) << c.text;
    EXPECT_EQ(Text(removed), c.withoutCR) << c.text;
    EXPECT_EQ(Text(inserted), c.withCRLF) << c.text;
    EXPECT_EQ(Text(s.InsertCR()), c.withCRLF) << c.text;
    EXPECT_EQ(Text(added), c.withCRLF) << c.text;
  }
}

// In a single-byte set every byte is a character, the high ones too.
TEST(Editors, HighBytesAreCharactersOfASingleByteSet) {
  if (!quortest::IsSingleByte()) GTEST_SKIP() << "multi-byte set";
  ExpectAll(Remove(quortest::Bytes("61e962e9"), 0xE9), "ab", "remove 0xe9");
  ExpectAll(Insert(quortest::Bytes("61e9"), 0xFF, 0xE9, 0), quortest::Bytes("61ffe9"),
            "insert 0xff");
}

// A byte inside a multi-byte character is neither removed nor an insertion point; the
// character is copied whole.
TEST(Editors, BytesInsideMultiByteCharactersNeverMatch) {
  const auto straddler = FindStraddler();
  if (!straddler) GTEST_SKIP() << "single-byte set";
  const std::string mb = straddler->character;
  const unsigned char inner = straddler->inner;
  const std::string lone(1, static_cast<char>(inner));
  // The inner byte on its own is a character only where it is no lead or trail of its own.
  QuorString probe(lone.c_str());
  if (probe.GetLength() != 1) GTEST_SKIP() << "inner byte is not a character by itself";
  const std::string text = mb + "a" + mb + mb;
  ExpectAll(Remove(text, inner), text, "remove inner byte");
  ExpectAll(Insert(text, '#', inner, 0), text, "insert before inner byte");
  ExpectAll(Insert(text, inner, 'a', 1), mb + lone + "a" + mb + mb, "drop inner byte");
  if (inner < 0x80) {
    ExpectAll(Remove(lone + mb + lone, inner), mb, "remove standalone inner byte");
    ExpectAll(Insert(mb + lone, '#', inner, 0), mb + "#" + lone, "insert before standalone");
  }
}

TEST(Editors, EmptyTextLeavesTheTargetAndReportsNothing) {
  Recorder rec;
  const QuorString empty;
  QuorString target("keep");
  empty.StripCharacter(',', target);
  empty.InsertCharacter('\'', '\'', target, 0);
  empty.StripCR(target);
  empty.InsertCR(target);
  EXPECT_EQ(Text(target), "keep");
  EXPECT_EQ(empty.StripCharacter(',').IsEmpty(), 1);
  EXPECT_EQ(empty.InsertCharacter('\'', '\'', 0).IsEmpty(), 1);
  EXPECT_EQ(empty.StripCR().IsEmpty(), 1);
  EXPECT_EQ(empty.InsertCR().IsEmpty(), 1);
  QuorString edited;
  edited.RemoveCharacter(',');
  edited.AddCharacter('\'', '\'', 0);
  edited.RemoveCR();
  edited.AddCR();
  EXPECT_EQ(edited.IsEmpty(), 1);
  EXPECT_TRUE(rec.asserts().empty());
}

// The target may be the string itself: its text is read before the target is rebuilt.
TEST(Editors, TargetMayBeTheSourceItself) {
  QuorString s("a,b,c");
  s.StripCharacter(',', s);
  EXPECT_EQ(Text(s), "abc");
  QuorString t("a\nb\nc");
  t.InsertCR(t);
  EXPECT_EQ(Text(t), "a\r\nb\r\nc");
}

TEST(Editors, LongTextsPast64KiB) {
  std::string lf, crlf, plain;
  for (int i = 0; i < 50000; ++i) {
    lf += "ab\n";
    crlf += "ab\r\n";
    plain += "ab";
  }
  ExpectAll(Insert(lf, 13, 10, 1), crlf, "InsertCR");
  ExpectAll(Insert(crlf, 13, 10, 1), crlf, "InsertCR of CR LF");
  ExpectAll(Remove(crlf, 13), lf, "StripCR");
  ExpectAll(Remove(lf, 10), plain, "remove LF");
  const std::string quotes(100 * 1024, '\'');
  ExpectAll(Insert(quotes, '\'', '\'', 0), quotes + quotes, "doubled quotes");
}

}  // namespace
