// SPDX-License-Identifier: Apache-2.0
// Pieces of a text: Mid, Left, Right, SpanIncluding, SpanExcluding, in every character set.
// A target that an operation must leave untouched starts as "keep".
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "chars_cases.h"

namespace {

using charstest::Encoded;
using charstest::kTrap;
using charstest::Text;

constexpr const char* kUntouched = nullptr;

// Runs the target form and the returning form of one operation on one case.
void ExpectPiece(const std::string& text, const char* expectedUtf8,
                 const std::function<void(const QuorString&, QuorString&)>& into,
                 const std::function<QuorString(const QuorString&)>& returning) {
  std::string expected = "keep";
  if (expectedUtf8 != kUntouched && !Encoded({{expectedUtf8, &expected}})) return;
  const QuorString s(text.c_str());
  QuorString out("keep");
  into(s, out);
  EXPECT_EQ(Text(out), expected);
  EXPECT_EQ(Text(returning(s)), expectedUtf8 == kUntouched ? "" : expected);
}

struct PieceCase {
  const char* text;
  int first;  // Mid: the first position; Left, Right: unused
  int count;
  const char* expected;  // kUntouched: the target keeps its text
};

TEST(Extraction, Mid) {
  const PieceCase cases[] = {
      {"abcdef", 2, 3, "cde"},
      {"abcdef", 2, 100, "cdef"},
      {"abcdef", -3, 2, "ab"},
      {"abcdef", 2, 0, ""},
      {"abcdef", 5, 1, "f"},
      {"abcdef", 6, 1, kUntouched},
      {"abcdef", 2, -1, kUntouched},
      {"abcdef", 0, INT_MAX, "abcdef"},
      {"abcdef", INT_MAX, 1, kUntouched},
      {"", 0, 1, kUntouched},
      {"aéb", 1, 1, "é"},
      {kTrap, 2, 3, "藹|\\"},
      {kTrap, 0, 2, "觸榎"},
      {"日本語", 1, 5, "本語"},
      {"日本語", 3, 1, kUntouched},
      {"😀6😀", 1, 2, "6😀"},
  };
  for (const PieceCase& c : cases) {
    std::string text;
    if (!Encoded({{c.text, &text}})) continue;
    SCOPED_TRACE(std::string(c.text) + " Mid " + std::to_string(c.first) + ", " +
                 std::to_string(c.count));
    ExpectPiece(
        text, c.expected,
        [&](const QuorString& s, QuorString& out) { s.Mid(c.first, c.count, out); },
        [&](const QuorString& s) { return s.Mid(c.first, c.count); });
  }
}

TEST(Extraction, MidToTheEnd) {
  const PieceCase cases[] = {
      {"abcdef", 2, 0, "cdef"},   {"abcdef", 6, 0, kUntouched}, {"abcdef", -1, 0, "abcdef"},
      {kTrap, 1, 0, "榎藹|\\@x"}, {"日本語", 2, 0, "語"},       {"日本語", 3, 0, kUntouched},
  };
  for (const PieceCase& c : cases) {
    std::string text;
    if (!Encoded({{c.text, &text}})) continue;
    SCOPED_TRACE(std::string(c.text) + " Mid " + std::to_string(c.first));
    ExpectPiece(
        text, c.expected, [&](const QuorString& s, QuorString& out) { s.Mid(c.first, out); },
        [&](const QuorString& s) { return s.Mid(c.first); });
  }
}

TEST(Extraction, LeftAndRight) {
  struct Case {
    const char* text;
    int count;
    const char* left;
    const char* right;
  } cases[] = {
      {"abcdef", 3, "abc", "def"},
      {"abcdef", 2, "ab", "ef"},
      {"abcdef", 6, "abcdef", "abcdef"},
      {"abcdef", 100, "abcdef", "abcdef"},
      {"abcdef", 0, kUntouched, kUntouched},
      {"abcdef", -1, kUntouched, kUntouched},
      {"", 1, kUntouched, kUntouched},
      {"aéb", 2, "aé", "éb"},
      {kTrap, 4, "觸榎藹|", "|\\@x"},
      {kTrap, 2, "觸榎", "@x"},
      {"日本語", 1, "日", "語"},
      {"😀6", 1, "😀", "6"},
  };
  for (const Case& c : cases) {
    std::string text;
    if (!Encoded({{c.text, &text}})) continue;
    SCOPED_TRACE(std::string(c.text) + " count " + std::to_string(c.count));
    ExpectPiece(
        text, c.left, [&](const QuorString& s, QuorString& out) { s.Left(c.count, out); },
        [&](const QuorString& s) { return s.Left(c.count); });
    ExpectPiece(
        text, c.right, [&](const QuorString& s, QuorString& out) { s.Right(c.count, out); },
        [&](const QuorString& s) { return s.Right(c.count); });
  }
}

TEST(Extraction, LeftOfAMultiByteTextCountsBytesOfWholeCharacters) {
  QUOR_ENCODE_OR_SKIP(text, "aéb");
  QUOR_ENCODE_OR_SKIP(e, "é");
  EXPECT_EQ(QuorString(text.c_str()).Left(2).GetByteLength(), static_cast<int>(1 + e.size()));
}

TEST(Extraction, APieceOfTheTargetItself) {
  QuorString s("abcdef");
  s.Mid(1, 3, s);
  EXPECT_EQ(Text(s), "bcd");
  s.Left(2, s);
  EXPECT_EQ(Text(s), "bc");
  s.Right(1, s);
  EXPECT_EQ(Text(s), "c");
  QuorString t("aab");
  t.SpanIncluding("a", t);
  EXPECT_EQ(Text(t), "aa");
}

TEST(Extraction, Spans) {
  struct Case {
    const char* text;
    const char* set;
    const char* including;
    const char* excluding;
  } cases[] = {
      {"abcxabc", "abc", "abc", ""},  {"abcxabc", "x", "", "abc"},
      {"abc", "xyz", "", "abc"},      {"abc", "a", "a", ""},
      {"abc", "", "", "abc"},         {"abcdef", "fedcba", "abcdef", ""},
      {kTrap, "榎觸", "觸榎", ""},    {kTrap, "\\", "", "觸榎藹|"},
      {kTrap, "@|", "", "觸榎藹"},    {kTrap, "|\\@", "", "觸榎藹"},
      {"日本語", "本日", "日本", ""}, {"日本語", "語", "", "日本"},
      {"😀6", "6", "", "😀"},
  };
  for (const Case& c : cases) {
    std::string text, set;
    if (!Encoded({{c.text, &text}, {c.set, &set}})) continue;
    SCOPED_TRACE(std::string(c.text) + " set " + c.set);
    ExpectPiece(
        text, c.including,
        [&](const QuorString& s, QuorString& out) { s.SpanIncluding(set.c_str(), out); },
        [&](const QuorString& s) { return s.SpanIncluding(set.c_str()); });
    ExpectPiece(
        text, c.excluding,
        [&](const QuorString& s, QuorString& out) { s.SpanExcluding(set.c_str(), out); },
        [&](const QuorString& s) { return s.SpanExcluding(set.c_str()); });
  }
}

TEST(Extraction, SpansWithANullSetOrAnEmptyTextLeaveTheTarget) {
  quortest::Recorder recorder;
  for (const char* text : {"abc", ""}) {
    for (const char* set : {static_cast<const char*>(nullptr), "a"}) {
      if (*text != '\0' && set != nullptr) continue;
      ExpectPiece(
          text, kUntouched,
          [&](const QuorString& s, QuorString& out) { s.SpanIncluding(set, out); },
          [&](const QuorString& s) { return s.SpanIncluding(set); });
      ExpectPiece(
          text, kUntouched,
          [&](const QuorString& s, QuorString& out) { s.SpanExcluding(set, out); },
          [&](const QuorString& s) { return s.SpanExcluding(set); });
    }
  }
  EXPECT_TRUE(recorder.asserts().empty());
}

// Sets whose single-byte characters are the trail bytes of the text's characters.
TEST(Extraction, SetBytesInsideMultiByteCharactersMatchNothing) {
  struct Case {
    const char* charset;
    const char* textHex;
    const char* setHex;
    const char* includingHex;
    const char* excludingHex;
  } cases[] = {
      {"JA16SJIS", "955c 5c 41", "5c", "", "955c"},
      {"JA16SJIS", "955c 955c 5c", "955c", "955c955c", ""},
      {"JA16SJIS", "837c 7c", "7c40", "", "837c"},
      {"ZHS16GBK", "817c 7c", "7c", "", "817c"},
      {"ZHS32GB18030", "81308130 30", "30", "", "81308130"},
      {"AL32UTF8", "c3a9 a9 78", "a9", "", "c3a9"},
  };
  for (const Case& c : cases) {
    if (quortest::Charset() != c.charset) continue;
    SCOPED_TRACE(std::string(c.textHex) + " set " + c.setHex);
    const QuorString s(quortest::Bytes(c.textHex).c_str());
    const std::string set = quortest::Bytes(c.setHex);
    EXPECT_EQ(Text(s.SpanIncluding(set.c_str())), quortest::Bytes(c.includingHex));
    EXPECT_EQ(Text(s.SpanExcluding(set.c_str())), quortest::Bytes(c.excludingHex));
  }
}

}  // namespace
