// SPDX-License-Identifier: Apache-2.0
// IsValidOracleID, IsQuoted, GetOracleId and EscapeQuote.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

using quortest::Encode;
using quortest::Recorder;

// Runs tables of texts through the identifier and quoting methods of QuorString and compares each
// result with the value in the same row. Repeat and Quoted build names that sit exactly at or one
// past the length limit. Texts with non-ASCII characters go through Encode first, and a row is
// skipped when Encode yields nothing for the run's character set. Where a method has several
// forms, such as filling a target or returning the result, the forms are held to the same expected
// text.
std::string Repeat(const std::string& unit, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += unit;
  return out;
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

TEST(IsValidOracleID, PlainAndQuotedNames) {
  struct Case {
    std::string text;
    int valid;
  } cases[] = {
      {"", 0},
      {"   ", 0},
      {"emp", 1},
      {"  emp_no$#  ", 1},
      {"EMP2", 1},
      {"2emp", 0},
      {"_emp", 0},
      {"emp no", 0},
      {"emp-no", 0},
      {Repeat("a", 30), 1},
      {Repeat("a", 31), 0},
      {"table", 0},  // reserved word
      {"Table", 0},
      {Quoted("table"), 1},
      {Quoted("Mixed Case"), 1},
      {"  " + Quoted("x") + "  ", 1},
      {"\"\"", 0},
      {"\"", 0},
      {"\"abc", 0},
      {"abc\"", 0},
      {Quoted(Repeat("q", 30)), 1},
      {Quoted(Repeat("q", 31)), 0},
      {"\"a\"b\"", 1},  // nothing between the quotes is examined
  };
  // The limit of 30 leaves the quotes out: thirty q's in quotes make 32 characters and still pass,
  // while thirty-one fail.
  for (const Case& c : cases) {
    EXPECT_EQ(QuorString(c.text.c_str()).IsValidOracleID(), c.valid) << '[' << c.text << ']';
  }
}

// The limit counts characters, not bytes.
TEST(IsValidOracleID, LimitCountsCharacters) {
  for (const char* unit : {"é", "日", "Ж"}) {
    const auto one = Encode(unit);
    // A character of one byte would make both counts equal and prove nothing. From two bytes up,
    // 30 characters take at least 60 bytes, so a byte count would refuse the first name.
    if (!one || one->size() < 2) continue;
    EXPECT_EQ(QuorString(Quoted(Repeat(*one, 30)).c_str()).IsValidOracleID(), 1) << unit;
    EXPECT_EQ(QuorString(Quoted(Repeat(*one, 31)).c_str()).IsValidOracleID(), 0) << unit;
  }
}

TEST(IsQuoted, FirstAndLastCharacterAreQuotes) {
  struct Case {
    const char* text;
    int quoted;
  } cases[] = {
      {"\"x\"", 1}, {"  \"x\"  ", 1}, {"\"\"", 1}, {"\"", 1},       {"x\"", 0},
      {"\"x", 0},   {"", 0},          {"x", 0},    {"\"日本\"", 1}, {"\"日本", 0},
  };
  // A lone quote counts as quoted because it is the first and the last character at once.
  for (const Case& c : cases) {
    const auto text = Encode(c.text);
    if (!text) continue;
    EXPECT_EQ(QuorString(text->c_str()).IsQuoted(), c.quoted) << '[' << c.text << ']';
  }
}

TEST(GetOracleId, TheNameAsTheDatabaseStoresIt) {
  struct Case {
    const char* text;
    const char* id;
  } cases[] = {
      {"  emp  ", "EMP"},    {" \"Emp\" ", "Emp"},   {"\"\"", ""},         {"\"", ""}, {"", ""},
      {"\"a b\"", "a b"},    {"table", "TABLE"},  // no validity check
      {"  größe ", "GRÖßE"}, {"\"größe\"", "größe"}, {"\"日本\"", "日本"},
  };
  for (const Case& c : cases) {
    const auto text = Encode(c.text);
    if (!text) continue;
    const QuorString s(text->c_str());
    // Starts with a text so that the rows expecting an empty name show that the target is
    // overwritten, not left alone.
    QuorString id("previous");
    s.GetOracleId(id);
    EXPECT_EQ(std::string(id.GetString()), *Encode(c.id)) << '[' << c.text << ']';
    EXPECT_EQ(std::string(s.GetOracleId().GetString()), *Encode(c.id)) << '[' << c.text << ']';
  }
}

TEST(EscapeQuote, SingleQuotesAreDoubled) {
  struct Case {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"it's", "it''s"},
      {"''", "''''"},
      {"none", "none"},
      {"'", "''"},
      {"O'Brien's \"x\"", "O''Brien''s \"x\""},
      {"日本's", "日本''s"},
  };
  for (const Case& c : cases) {
    const auto text = Encode(c.text);
    if (!text) continue;
    const QuorString s(text->c_str());
    QuorString out;
    s.EscapeQuote(out);
    // s is const, so its call without arguments picks the form that returns the result; the
    // non-const copy picks the one that changes the object itself.
    QuorString inPlace(s);
    inPlace.EscapeQuote();
    const std::string expected = *Encode(c.escaped);
    EXPECT_EQ(std::string(out.GetString()), expected) << c.text;
    EXPECT_EQ(std::string(s.EscapeQuote().GetString()), expected) << c.text;
    EXPECT_EQ(std::string(inPlace.GetString()), expected) << c.text;
  }
}

TEST(EscapeQuote, EmptyTextLeavesTheTarget) {
  Recorder rec;
  const QuorString empty;
  QuorString out("keep");
  // An empty source returns without clearing the target, so a caller that reuses one target finds
  // the earlier text still there.
  empty.EscapeQuote(out);
  EXPECT_EQ(std::string(out.GetString()), "keep");
  EXPECT_EQ(empty.EscapeQuote().IsEmpty(), 1);
  EXPECT_TRUE(rec.asserts().empty());
}

}  // namespace
