// SPDX-License-Identifier: Apache-2.0
// The character at a position (GetAt, operator[], SetAt) in every character set.
#include <gtest/gtest.h>

#include <string>

#include "chars_cases.h"

namespace {

using charstest::Encoded;
using charstest::kTrap;
using charstest::Text;

// Positions count characters, not bytes: in "aéb" position 2 is "b" however many bytes "é" takes.
// The length itself, anything past it and -1 give an empty text.
TEST(Positions, GetAtGivesTheWholeCharacter) {
  struct Case {
    const char* text;
    int pos;
    const char* expected;
  } cases[] = {
      {"abcdef", 0, "a"},  {"abcdef", 5, "f"}, {"abcdef", 6, ""}, {"abcdef", 7, ""},
      {"abcdef", -1, ""},  {"aéb", 1, "é"},    {"aéb", 2, "b"},   {kTrap, 0, "觸"},
      {kTrap, 1, "榎"},    {kTrap, 3, "|"},    {kTrap, 6, "x"},   {kTrap, 7, ""},
      {"日本語", 2, "語"}, {"😀6", 0, "😀"},     {"😀6", 1, "6"},
  };
  for (const Case& c : cases) {
    std::string text, expected;
    // A row with characters the set of the run lacks is skipped, so the plain ASCII rows are the
    // ones that run in every set.
    if (!Encoded({{c.text, &text}, {c.expected, &expected}})) continue;
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.pos));
    const QuorString s(text.c_str());
    EXPECT_EQ(Text(s.GetAt(c.pos)), expected);
    EXPECT_EQ(Text(s[c.pos]), expected);
  }
}

TEST(Positions, GetAtOfAnEmptyTextIsEmptyWithoutAnAssertion) {
  // Made before the call, so that an assertion raised by GetAt would be on record when the list is
  // checked.
  quortest::Recorder recorder;
  EXPECT_EQ(Text(QuorString().GetAt(0)), "");
  EXPECT_TRUE(recorder.asserts().empty());
}

TEST(Positions, GetAtStopsAtAnEmbeddedNul) {
  // The explicit length puts all five bytes in the CString. The text still ends at the NUL, so
  // position 3 is empty although a 'c' is stored there.
  const QuorString s(CString("ab\0cd", 5));
  EXPECT_EQ(Text(s.GetAt(1)), "b");
  EXPECT_EQ(Text(s.GetAt(2)), "");
  EXPECT_EQ(Text(s.GetAt(3)), "");
}

// A position equal to the length appends the replacement; past it nothing changes.
TEST(Positions, SetAtReplacesOneCharacterWithAString) {
  // An empty replacement deletes nothing: "abcdef" at 1 with "" stays as it was. Rows with
  // characters of different widths make the bytes after the position move.
  struct Case {
    const char* text;
    int pos;
    const char* with;
    const char* expected;
  } cases[] = {
      {"abcdef", 1, "XY", "aXYcdef"},   {"abcdef", 1, "", "abcdef"},
      {"abcdef", -1, "Z", "abcdef"},    {"abcdef", 7, "Z", "abcdef"},
      {"abcdef", 0, "z", "zbcdef"},     {"abcdef", 5, "z", "abcdez"},
      {"abcdef", 6, "gh", "abcdefgh"},  {"abcdef", 6, "g", "abcdefg"},
      {"aéb", 1, "x", "axb"},           {"aéb", 0, "é", "ééb"},
      {kTrap, 1, "x", "觸x藹|\\@x"},    {kTrap, 1, "日本", "觸日本藹|\\@x"},
      {kTrap, 3, "榎", "觸榎藹榎\\@x"}, {"日本語", 3, "!", "日本語!"},
      {"日本語", 4, "!", "日本語"},     {"😀6", 0, "語", "語6"},
  };
  for (const Case& c : cases) {
    std::string text, with, expected;
    if (!Encoded({{c.text, &text}, {c.with, &with}, {c.expected, &expected}})) continue;
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.pos) + " with " + c.with);
    QuorString s(text.c_str());
    s.SetAt(c.pos, with.c_str());
    EXPECT_EQ(Text(s), expected);
    // A new text, since the first was already changed; this one takes the replacement as a
    // QuorString instead of a pointer.
    QuorString t(text.c_str());
    t.SetAt(c.pos, QuorString(with.c_str()));
    EXPECT_EQ(Text(t), expected);
  }
}

TEST(Positions, SetAtReplacesOneCharacterWithAByte) {
  struct Case {
    const char* text;
    int pos;
    char ch;
    const char* expected;
  } cases[] = {
      {"abcdef", 0, 'z', "zbcdef"},    {"abc", 3, 'd', "abcd"},       {"abc", 4, 'd', "abc"},
      {"abc", -1, 'd', "abc"},         {"aéb", 1, 'x', "axb"},        {"aéb", 2, 'x', "aéx"},
      {kTrap, 2, '\\', "觸榎\\|\\@x"}, {kTrap, 0, '@', "@榎藹|\\@x"}, {"日本語", 3, '!', "日本語!"},
  };
  for (const Case& c : cases) {
    std::string text, expected;
    if (!Encoded({{c.text, &text}, {c.expected, &expected}})) continue;
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.pos));
    QuorString s(text.c_str());
    s.SetAt(c.pos, c.ch);
    EXPECT_EQ(Text(s), expected);
  }
}

TEST(Positions, SetAtLeavesOtherTextsAlone) {
  QuorString empty;
  // Position 0 equals the length here, yet nothing is appended: an empty text stays empty, unlike
  // "abc", which grows when written at 3.
  empty.SetAt(0, "x");
  empty.SetAt(0, 'x');
  EXPECT_EQ(Text(empty), "");

  QuorString s("abc");
  // A null replacement leaves the text unchanged, as an empty one does.
  s.SetAt(1, static_cast<const char*>(nullptr));
  EXPECT_EQ(Text(s), "abc");

  // A text that shares its buffer with a CString: the CString keeps its text.
  CString shared("abc");
  QuorString q(shared);
  q.SetAt(0, 'z');
  // Works on "zbc", left by the write before it: the "b" gives way to two characters, making
  // "zYYc".
  q.SetAt(1, "YY");
  EXPECT_EQ(Text(q), "zYYc");
  EXPECT_EQ(std::string(static_cast<const char*>(shared)), "abc");
}

TEST(Positions, SetAtWithItsOwnTextAsTheReplacement) {
  QuorString s("abc");
  // The replacement is the text being changed, so its old content must be used throughout: "a" +
  // "abc" + "c" gives "aabcc".
  s.SetAt(1, s);
  EXPECT_EQ(Text(s), "aabcc");
  QuorString one("a");
  one.SetAt(0, one);
  EXPECT_EQ(Text(one), "a");
}

TEST(Positions, SetAtLeavesTheTextWhenItsWorkBufferCannotBeHad) {
  std::string text;
  if (!Encoded({{kTrap, &text}})) text = "abcdef";
  QuorString s(text.c_str());
  // Longer than any character, so the text is rebuilt rather than written in place.
  EXPECT_TRUE(quortest::RaisesWhenAllocationFails([&] { s.SetAt(1, "VWXYZ"); }));
  // The failed call must leave the old text whole, with no part of the replacement in it.
  EXPECT_EQ(Text(s), text);
}

}  // namespace
