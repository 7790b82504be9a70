// SPDX-License-Identifier: Apache-2.0
// IsDigit, IsAlpha, IsAlphaNumeric, IsWhiteSpace and IsSingleByteCharSet.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

using quortest::Encode;

// Classifies whole strings with the QuorString class tests and compares the four answers with a
// table of words in several scripts. A test answers 1 only if no character falls outside its
// class, so one stray character turns it to 0. Classify and the table rows both fill this struct
// by position, so the order of its fields must stay in step with them.
struct Classes {
  int digit, alpha, alnum, space;
};

Classes Classify(const std::string& text) {
  const QuorString s(text.c_str());
  return {s.IsDigit(), s.IsAlpha(), s.IsAlphaNumeric(), s.IsWhiteSpace()};
}

TEST(Classification, EveryCharacterMustBeInTheClass) {
  struct Case {
    const char* text;
    Classes expected;
  } cases[] = {
      {"", {1, 1, 1, 1}},  // no character is outside any class
      {"0123", {1, 0, 1, 0}},   {"12a", {0, 0, 1, 0}},    {"1 2", {0, 0, 0, 0}},
      {"abcXYZ", {0, 1, 1, 0}}, {"abc123", {0, 0, 1, 0}}, {"abc 1", {0, 0, 0, 0}},
      {"   ", {0, 0, 0, 1}},    {" \t\n", {0, 0, 0, 1}},  {"a_b", {0, 0, 0, 0}},
      {"-1", {0, 0, 0, 0}},     {"éèà", {0, 1, 1, 0}},    {"αβγΔ", {0, 1, 1, 0}},
      {"Москва", {0, 1, 1, 0}}, {"αβ7", {0, 0, 1, 0}},    {"日本", {0, 1, 1, 0}},
      {"日本 ", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const auto text = Encode(c.text);
    // Words that the current character set cannot hold are skipped, so the rows checked depend on
    // the set.
    if (!text) continue;
    const Classes got = Classify(*text);
    EXPECT_EQ(got.digit, c.expected.digit) << "IsDigit of " << c.text;
    EXPECT_EQ(got.alpha, c.expected.alpha) << "IsAlpha of " << c.text;
    EXPECT_EQ(got.alnum, c.expected.alnum) << "IsAlphaNumeric of " << c.text;
    EXPECT_EQ(got.space, c.expected.space) << "IsWhiteSpace of " << c.text;
  }
}

TEST(Classification, LongTextsAreWalkedToTheEnd) {
  std::string digits(200 * 1024, '7');
  EXPECT_EQ(QuorString(digits.c_str()).IsDigit(), 1);
  // Only the last of 204800 characters changes, so a walk that stopped early would still answer 1.
  digits.back() = 'x';
  EXPECT_EQ(QuorString(digits.c_str()).IsDigit(), 0);
}

TEST(Classification, SingleByteCharSetMatchesTheLanguage) {
  const int expected = quortest::IsSingleByte() ? 1 : 0;
  // The answer belongs to the language's set and not to the text, so an empty string gives the
  // same one.
  EXPECT_EQ(QuorString().IsSingleByteCharSet(), expected);
  EXPECT_EQ(QuorString("x").IsSingleByteCharSet(), expected);
}

}  // namespace
