// SPDX-License-Identifier: Apache-2.0
// Find, ReverseFind and FindOneOf in every character set: character positions, and never a
// match that starts inside a multi-byte character.
#include <gtest/gtest.h>

#include <string>

#include "chars_cases.h"

namespace {

using charstest::Encoded;
using charstest::kTrap;

// A row is skipped when the set of the run cannot encode its text, so one expected position serves
// every set that can. Positions count characters: x in "aéxé" is at 2, though é takes two bytes in
// UTF-8. Looking for NUL gives -1, because the terminator is not part of the text.
TEST(Search, FindAndReverseFindOfACharacter) {
  struct Case {
    const char* text;
    char ch;
    int first;
    int last;
  } cases[] = {
      {"abcabc", 'b', 1, 4},  {"abcabc", 'z', -1, -1}, {"abcabc", '\0', -1, -1},
      {"abcabc", 'a', 0, 3},  {"abcabc", 'c', 2, 5},   {kTrap, '|', 3, 3},
      {kTrap, '\\', 4, 4},    {kTrap, '@', 5, 5},      {kTrap, 'x', 6, 6},
      {"日本語x", 'x', 3, 3}, {"aéxé", 'x', 2, 2},     {"😀6", '6', 1, 1},
      {"😀6", '9', -1, -1},
  };
  for (const Case& c : cases) {
    std::string text;
    if (!Encoded({{c.text, &text}})) continue;
    SCOPED_TRACE(std::string(c.text) + " for " + std::string(1, c.ch));
    const QuorString s(text.c_str());
    EXPECT_EQ(s.Find(c.ch), c.first);
    EXPECT_EQ(s.ReverseFind(c.ch), c.last);
  }
}

// Occurrences may overlap: the last "日日" in "日日日" starts at 1, where a search stepping over whole
// matches would stop at 0. An empty needle gives -1, unlike strstr, which reports a match at the
// start.
TEST(Search, FindAndReverseFindOfAString) {
  struct Case {
    const char* text;
    const char* needle;
    int first;
    int last;
  } cases[] = {
      {"abcabc", "bc", 1, 4},       {"abcabc", "abcd", -1, -1}, {"abcabc", "abc", 0, 3},
      {"aaaa", "aa", 0, 2},         {"aab", "aa", 0, 0},        {"abc", "c", 2, 2},
      {"abc", "", -1, -1},          {kTrap, "\\", 4, 4},        {kTrap, "|\\", 3, 3},
      {kTrap, "|", 3, 3},           {kTrap, "藹|", 2, 2},       {kTrap, "@", 5, 5},
      {"日本語日本", "日本", 0, 3}, {"日日日", "日日", 0, 1},   {"aéaé", "é", 1, 3},
      {"😀6😀6", "6😀", 1, 1},
  };
  for (const Case& c : cases) {
    std::string text, needle;
    // Text and needle must both be encodable, or the row says nothing about this set.
    if (!Encoded({{c.text, &text}, {c.needle, &needle}})) continue;
    SCOPED_TRACE(std::string(c.text) + " for " + c.needle);
    const QuorString s(text.c_str());
    EXPECT_EQ(s.Find(needle.c_str()), c.first);
    EXPECT_EQ(s.Find(QuorString(needle.c_str())), c.first);
    EXPECT_EQ(s.ReverseFind(needle.c_str()), c.last);
    EXPECT_EQ(s.ReverseFind(QuorString(needle.c_str())), c.last);
  }
}

// The answer is the first place in the text that holds a character of the set, whatever the order
// inside the set: "cb" in "abcabc" gives 1, for the b. Members are compared as whole characters.
// In UTF-8, 日 and 本 share their lead byte, so a bytewise strpbrk would answer 0 for "語本" in "日本語"
// instead of 1.
TEST(Search, FindOneOf) {
  struct Case {
    const char* text;
    const char* set;
    int expected;
  } cases[] = {
      {"abcabc", "cb", 1}, {"abcabc", "xyz", -1}, {"abcabc", "", -1},    {kTrap, "\\@", 4},
      {kTrap, "x藹", 2},   {kTrap, "|", 3},       {"日本語", "語本", 1}, {"日本語", "語", 2},
      {"aéb", "bé", 1},    {"😀6", "6", 1},
  };
  for (const Case& c : cases) {
    std::string text, set;
    if (!Encoded({{c.text, &text}, {c.set, &set}})) continue;
    SCOPED_TRACE(std::string(c.text) + " in " + c.set);
    EXPECT_EQ(QuorString(text.c_str()).FindOneOf(set.c_str()), c.expected);
  }
}

TEST(Search, FindOneOfWithALongSet) {
  std::string set;
  // All printable ASCII from 0x21 to 0x7e except q, 93 characters, so a text of q alone has no
  // match and the "!" after four of them is found at 4.
  for (int b = 0x21; b < 0x7f; ++b) {
    if (b != 'q') set.push_back(static_cast<char>(b));
  }
  std::string kanji;
  // Where the set has them, wide characters go in front, so the ASCII matches must still work in a
  // mixed set.
  if (Encoded({{"日本語の", &kanji}})) set = kanji + set;
  EXPECT_EQ(QuorString("qqqq!").FindOneOf(set.c_str()), 4);
  EXPECT_EQ(QuorString("qqqq").FindOneOf(set.c_str()), -1);
  std::string text;
  if (Encoded({{"qq語", &text}})) {
    // 語 came into the set with the characters put in front; its position is 2 because each q
    // before it counts as one.
    EXPECT_EQ(QuorString(text.c_str()).FindOneOf(set.c_str()), 2);
  }
}

TEST(Search, EmptyTextsAndNullArgumentsFindNothingWithoutAnAssertion) {
  // The recorder must exist before the first call, since the last check reads the assertions it
  // has gathered.
  quortest::Recorder recorder;
  const QuorString empty, s("abc");
  EXPECT_EQ(empty.Find('a'), -1);
  EXPECT_EQ(empty.ReverseFind('a'), -1);
  EXPECT_EQ(empty.Find("a"), -1);
  EXPECT_EQ(empty.Find(QuorString("a")), -1);
  EXPECT_EQ(empty.ReverseFind("a"), -1);
  EXPECT_EQ(empty.ReverseFind(QuorString("a")), -1);
  EXPECT_EQ(empty.FindOneOf("a"), -1);
  EXPECT_EQ(s.FindOneOf(nullptr), -1);
  EXPECT_EQ(s.Find(static_cast<const char*>(nullptr)), -1);
  EXPECT_EQ(s.ReverseFind(static_cast<const char*>(nullptr)), -1);
  EXPECT_EQ(s.Find(QuorString()), -1);
  EXPECT_TRUE(recorder.asserts().empty());
}

// Bytes that occur only inside a multi-byte character, looked for in every way.
TEST(Search, BytesInsideMultiByteCharactersAreNeverFound) {
  // Rows are raw bytes, valid for the named set only. In "955c 41 5c" the first 5c is the trail
  // byte of character 0, so the real backslash is character 2. In "81308130 41 30" two bytes of
  // the four-byte character equal '0', and the match is again at 2. The bytes c3a9 are one
  // character in UTF-8, so a9 is not found, but two in WE8MSWIN1252, where it is at 1.
  struct Case {
    const char* charset;
    const char* textHex;
    char ch;
    int expected;  // the position of the real single-byte ch
  } cases[] = {
      {"JA16SJIS", "955c 41 5c", '\\', 2},          {"JA16SJIS", "837c 41 7c", '|', 2},
      {"JA16SJIS", "8440 41 40", '@', 2},           {"JA16SJIS", "815b 41 5b", '[', 2},
      {"JA16SJIS", "955c 955c", '\\', -1},          {"ZHS16GBK", "817c 41 7c", '|', 2},
      {"ZHS16GBK", "985c 955c", '\\', -1},          {"ZHS32GB18030", "81308130 41 30", '0', 2},
      {"ZHS32GB18030", "9439fc36", '6', -1},        {"AL32UTF8", "c3a9 41 78", '\xa9', -1},
      {"AL32UTF8", "e697a5 41 e697a5", '\x97', -1}, {"WE8MSWIN1252", "c3a9 41", '\xa9', 1},
  };
  for (const Case& c : cases) {
    if (quortest::Charset() != c.charset) continue;
    SCOPED_TRACE(c.textHex);
    const QuorString s(quortest::Bytes(c.textHex).c_str());
    // The same byte as a one-character string, so the string searches and FindOneOf are held to
    // the result of the character searches.
    const std::string needle(1, c.ch);
    EXPECT_EQ(s.Find(c.ch), c.expected);
    EXPECT_EQ(s.ReverseFind(c.ch), c.expected);
    EXPECT_EQ(s.Find(needle.c_str()), c.expected);
    EXPECT_EQ(s.ReverseFind(needle.c_str()), c.expected);
    EXPECT_EQ(s.FindOneOf(needle.c_str()), c.expected);
  }
}

}  // namespace
