// SPDX-License-Identifier: Apache-2.0
// Before InitializeCoreAndNls: case, trimming, editing, classification, numbers and SQL
// identifiers report one assertion from "quorstr" and give their neutral results; on an empty
// text the editors return before the check, without an assertion.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

using quortest::Recorder;
using quortest::Text;

// Runs an in-place operation on a copy and gives the text it leaves.
template <class Op>
std::string After(const char* text, Op op) {
  // The copy is not const, so where a method has both an in-place and a returning form, as
  // EscapeQuote does, op gets the one that edits in place.
  QuorString s(text);
  op(s);
  return Text(s);
}

// Runs a target form on a target holding "target" and gives what it leaves there.
template <class Op>
std::string Into(const char* text, Op op) {
  // The source is const, so op can only write to the target.
  const QuorString s(text);
  // A non-empty start separates "not touched" from "set to the empty text"; the returning forms
  // below give "" in the same situation.
  QuorString target("target");
  op(s, target);
  return Text(target);
}

std::string Int(int v) { return std::to_string(v); }

// One row of the table. run is a plain function pointer, so its lambda cannot capture anything and
// each row builds its own texts.
struct Case {
  const char* name;
  std::string (*run)();
  std::string expected;
};

TEST(BeforeInit, EditingAndIdentifierOperationsAssertOnceAndGiveNeutralResults) {
  // Methods come in up to three forms: one writes to a target, one returns a text and one edits in
  // place. Before initialisation they leave the target, return "" and leave the text, in that
  // order. GetOracleId differs: both of its forms give the source text with its blanks, " emp ".
  // The classification rows expect 0 even where the text would qualify, and IsDigit asserts for
  // the empty text too, unlike the editors. GetLong reads "1,234" with the comma still in it,
  // stops there and gives 1, while "12.5" has no comma to lose.
  const Case cases[] = {
      {"MakeUpper", [] { return After("abc", [](QuorString& s) { s.MakeUpper(); }); }, "abc"},
      {"MakeLower", [] { return After("ABC", [](QuorString& s) { s.MakeLower(); }); }, "ABC"},
      {"TrimRight", [] { return After(" a ", [](QuorString& s) { s.TrimRight(); }); }, " a "},
      {"TrimLeft", [] { return After(" a ", [](QuorString& s) { s.TrimLeft(); }); }, " a "},
      {"StripCharacter",
       [] {
         return Into("a,b", [](const QuorString& s, QuorString& t) { s.StripCharacter(',', t); });
       },
       "target"},
      {"StripCharacter returning", [] { return Text(QuorString("a,b").StripCharacter(',')); }, ""},
      {"RemoveCharacter",
       [] { return After("a,b", [](QuorString& s) { s.RemoveCharacter(','); }); }, "a,b"},
      {"InsertCharacter",
       [] {
         return Into("a'b", [](const QuorString& s, QuorString& t) {
           s.InsertCharacter('\'', '\'', t, 0);
         });
       },
       "target"},
      {"InsertCharacter returning",
       [] { return Text(QuorString("a'b").InsertCharacter('\'', '\'', 0)); }, ""},
      {"AddCharacter",
       [] { return After("a'b", [](QuorString& s) { s.AddCharacter('\'', '\'', 0); }); }, "a'b"},
      {"StripCR",
       [] { return Into("a\r\n", [](const QuorString& s, QuorString& t) { s.StripCR(t); }); },
       "target"},
      {"StripCR returning", [] { return Text(QuorString("a\r\n").StripCR()); }, ""},
      {"RemoveCR", [] { return After("a\r\n", [](QuorString& s) { s.RemoveCR(); }); }, "a\r\n"},
      {"InsertCR",
       [] { return Into("a\n", [](const QuorString& s, QuorString& t) { s.InsertCR(t); }); },
       "target"},
      {"InsertCR returning", [] { return Text(QuorString("a\n").InsertCR()); }, ""},
      {"AddCR", [] { return After("a\n", [](QuorString& s) { s.AddCR(); }); }, "a\n"},
      {"IsDigit", [] { return Int(QuorString("1").IsDigit()); }, "0"},
      {"IsDigit of the empty text", [] { return Int(QuorString().IsDigit()); }, "0"},
      {"IsAlpha", [] { return Int(QuorString("a").IsAlpha()); }, "0"},
      {"IsAlphaNumeric", [] { return Int(QuorString("a1").IsAlphaNumeric()); }, "0"},
      {"IsWhiteSpace", [] { return Int(QuorString(" ").IsWhiteSpace()); }, "0"},
      {"ConvertToInteger",
       [] {
         // Starting at -1 shows that the refused conversion still writes its output: the row
         // expects "0 0", the result followed by a value set to 0.
         int value = -1;
         const int result = QuorString("12").ConvertToInteger(value);
         return Int(result) + " " + Int(value);
       },
       "0 0"},
      {"HexToRaw",
       [] {
         // HexToRaw, unlike ConvertToInteger, leaves its outputs alone. The length starts at -1
         // and the pointer at the address of marker, so a write to either one changes the answer
         // from "-1 untouched".
         QuorString s("1a");
         int length = -1;
         unsigned char marker = 0;
         unsigned char* raw = &marker;
         s.HexToRaw(&length, &raw);
         return Int(length) + (raw == &marker ? " untouched" : " written");
       },
       "-1 untouched"},
      // The ',' removal asserts and leaves the copy as it was, which is then read.
      {"GetDouble", [] { return std::to_string(QuorString("12.5").GetDouble()); }, "12.500000"},
      {"GetLong", [] { return std::to_string(QuorString("1,234").GetLong()); }, "1"},
      {"IsOracleKeyword", [] { return Int(QuorString("select").IsOracleKeyword()); }, "0"},
      {"IsValidOracleID", [] { return Int(QuorString("emp").IsValidOracleID()); }, "0"},
      {"IsQuoted", [] { return Int(QuorString("\"x\"").IsQuoted()); }, "0"},
      {"GetOracleId",
       [] { return Into(" emp ", [](const QuorString& s, QuorString& t) { s.GetOracleId(t); }); },
       " emp "},
      {"GetOracleId returning", [] { return Text(QuorString(" emp ").GetOracleId()); }, " emp "},
      {"EscapeQuote",
       [] { return Into("it's", [](const QuorString& s, QuorString& t) { s.EscapeQuote(t); }); },
       "target"},
      {"EscapeQuote returning",
       [] {
         // The const object selects the overload that returns a text. On a non-const object the
         // same call edits in place, which is what the last row runs.
         const QuorString s("it's");
         return Text(s.EscapeQuote());
       },
       ""},
      {"EscapeQuote in place", [] { return After("it's", [](QuorString& s) { s.EscapeQuote(); }); },
       "it's"},
  };
  for (const Case& c : cases) {
    // The recorder lives for one row, so the count of one below belongs to this operation alone.
    Recorder rec;
    EXPECT_EQ(c.run(), c.expected) << c.name;
    // Element 0 is read next, so a wrong count has to end the test here.
    ASSERT_EQ(rec.asserts().size(), 1u) << c.name;
    EXPECT_EQ(rec.asserts()[0].first, "quorstr") << c.name;
    EXPECT_GT(rec.asserts()[0].second, 0) << c.name;
  }
}

// One recorder covers every call, so a single assertion from any of them fails the last check. An
// empty text thus has to be recognised before the NLS state is looked at.
TEST(BeforeInit, EditorsOnAnEmptyTextReportNothing) {
  Recorder rec;
  QuorString empty;
  // The same target passes through five target forms and is read once at the end. It must still
  // hold "target", so an empty source does not empty the target.
  QuorString target("target");
  empty.MakeUpper();
  empty.MakeLower();
  empty.TrimLeft();
  empty.TrimRight();
  empty.RemoveCharacter(',');
  empty.AddCharacter('\'', '\'', 0);
  empty.RemoveCR();
  empty.AddCR();
  empty.EscapeQuote();
  empty.StripCharacter(',', target);
  empty.InsertCharacter('\'', '\'', target, 0);
  empty.StripCR(target);
  empty.InsertCR(target);
  empty.EscapeQuote(target);
  // The -1 would survive if the call returned without writing; the empty text has to give a result
  // of 0 and a value of 0.
  int value = -1;
  EXPECT_EQ(empty.ConvertToInteger(value), 0);
  EXPECT_EQ(value, 0);
  // On a non-empty text GetLong and GetDouble report an assertion before initialisation; for the
  // empty one both give 0 and report nothing.
  EXPECT_EQ(empty.GetLong(), 0);
  EXPECT_EQ(empty.GetDouble(), 0.0);
  EXPECT_EQ(empty.IsEmpty(), 1);
  EXPECT_EQ(Text(target), "target");
  EXPECT_TRUE(rec.asserts().empty());
}

// The 0 says nothing about the text, since "x" is a single byte in any client set. Unlike the
// classification methods above, this query reports no assertion.
TEST(BeforeInit, SingleByteQueryHasNoLanguageToAskAndSaysNo) {
  Recorder rec;
  EXPECT_EQ(QuorString("x").IsSingleByteCharSet(), 0);
  EXPECT_TRUE(rec.asserts().empty());
}

}  // namespace
