// SPDX-License-Identifier: Apache-2.0
// Texts far past 64 KiB: every operation gives the result it gives on short texts. A
// quadratic implementation would not finish these in any reasonable time.
#include <gtest/gtest.h>

#include <string>

#include "chars_cases.h"

namespace {

using charstest::Encoded;
using charstest::Text;

constexpr int kUnitChars = 10;

// A unit of ten characters, with multi-byte ones where the set has them.
std::string Unit() {
  std::string unit;
  for (const char* utf8 : {"日本語のabc/表x", "déjà-vu/çx", "abcdefgh/x"}) {
    if (Encoded({{utf8, &unit}})) return unit;
  }
  return unit;
}

std::string Repeat(const std::string& unit, int times) {
  std::string text;
  text.reserve(unit.size() * times);
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

class LongText : public testing::Test {
 protected:
  const std::string unit = Unit();
  const int copies = static_cast<int>((1 << 20) / unit.size());  // about 1 MiB
  const int length = copies * kUnitChars;
  const std::string body = Repeat(unit, copies);
  const QuorString text{(body + "END!").c_str()};
};

TEST_F(LongText, PositionsAndPieces) {
  ASSERT_EQ(text.GetLength(), length + 4);
  EXPECT_EQ(Text(text.Mid(100000, kUnitChars)), unit);
  EXPECT_EQ(Text(text.Mid(100000 + kUnitChars - 1, 2)),
            Text(QuorString(unit.c_str()).Right(1)) + Text(QuorString(unit.c_str()).Left(1)));
  EXPECT_EQ(Text(text.GetAt(100000 + 8)), Text(QuorString(unit.c_str()).GetAt(8)));
  EXPECT_EQ(Text(text.GetAt(length + 3)), "!");
  EXPECT_EQ(Text(text.GetAt(length + 4)), "");
  EXPECT_EQ(Text(text.Left(100000)), Repeat(unit, 100000 / kUnitChars));
  EXPECT_EQ(Text(text.Right(4 + kUnitChars)), unit + "END!");
  EXPECT_EQ(Text(text.Mid(length)), "END!");
  EXPECT_EQ(text.Mid(70000).GetLength(), length + 4 - 70000);
}

TEST_F(LongText, Searches) {
  const QuorString u(unit.c_str());
  const int slash = u.Find('/');
  EXPECT_EQ(text.Find("END!"), length);
  EXPECT_EQ(text.Find('!'), length + 3);
  EXPECT_EQ(text.ReverseFind('/'), length - kUnitChars + slash);
  EXPECT_EQ(text.ReverseFind(unit.c_str()), length - kUnitChars);
  EXPECT_EQ(text.ReverseFind(u.Mid(slash)), length - kUnitChars + slash);
  EXPECT_EQ(text.FindOneOf("!?"), length + 3);
  EXPECT_EQ(Text(text.SpanExcluding("!")), body + "END");
  EXPECT_EQ(Text(text.SpanIncluding(unit.c_str())), body);
}

TEST_F(LongText, SetAtAndCompare) {
  QuorString edited(text);
  edited.SetAt(100000, "Z");
  EXPECT_EQ(edited.GetLength(), length + 4);
  EXPECT_EQ(Text(edited.GetAt(100000)), "Z");
  EXPECT_EQ(Text(edited.Mid(100001, kUnitChars - 1)), Text(QuorString(unit.c_str()).Mid(1)));
  EXPECT_EQ(text == QuorString(text), 1);
  EXPECT_EQ(text != edited, 1);
  EXPECT_EQ(text.Compare(body.c_str()) > 0, true);
  EXPECT_EQ(text.CompareNoCase((body + "end!").c_str()), 0);
}

// A text of one-byte characters in any set: once its length is known, the loop applications
// write around GetLength and GetAt reads each character without measuring the text again, and
// every piece is the bytes'.
TEST(LongTexts, EveryPositionOfAPlainTextInALoop) {
  std::string body;
  for (int i = 0; body.size() < (1u << 18); ++i) body += static_cast<char>('a' + i % 26);
  const QuorString text(body.c_str());
  std::string seen;
  for (int i = 0; i < text.GetLength(); ++i) seen += Text(text.GetAt(i));
  EXPECT_EQ(seen, body);
  const int n = static_cast<int>(body.size());
  EXPECT_EQ(Text(text.Mid(1000, 5)), body.substr(1000, 5));
  EXPECT_EQ(Text(text.Mid(n - 2, 5)), body.substr(n - 2));
  EXPECT_EQ(Text(text.Mid(n)), "");
  EXPECT_EQ(Text(text.Left(7)), body.substr(0, 7));
  EXPECT_EQ(Text(text.Left(n + 7)), body);
  EXPECT_EQ(Text(text.Right(3)), body.substr(n - 3));
  EXPECT_EQ(Text(text.GetAt(n)), "");
}

// A multi-byte character across the byte offsets 65,535 and 65,536, where a 16-bit limit or
// count would cut it.
TEST(LongTexts, ACharacterAcrossSixtyFourKibibytes) {
  std::string wide;
  if (!Encoded({{"日", &wide}}) && !Encoded({{"é", &wide}})) wide = "w";
  for (int pad : {65533, 65534, 65535}) {
    SCOPED_TRACE(pad);
    const std::string text = std::string(pad, 'a') + wide + "x";
    QuorString s(text.c_str());
    EXPECT_EQ(s.GetLength(), pad + 2);
    EXPECT_EQ(Text(s.GetAt(pad)), wide);
    EXPECT_EQ(Text(s.Mid(pad, 2)), wide + "x");
    EXPECT_EQ(Text(s.Right(2)), wide + "x");
    EXPECT_EQ(Text(s.Left(pad + 1)).size(), text.size() - 1);
    EXPECT_EQ(s.Find('x'), pad + 1);
    EXPECT_EQ(s.ReverseFind(wide.c_str()), pad);
    EXPECT_EQ(s.FindOneOf("x"), pad + 1);
    EXPECT_EQ(Text(s.SpanIncluding("a")).size(), static_cast<std::size_t>(pad));
    s.SetAt(pad + 1, "yz");
    EXPECT_EQ(Text(s.Right(3)), wide + "yz");
  }
}

TEST(LongTexts, OverlappingOccurrencesEverywhere) {
  const std::string as(1 << 20, 'a');
  const QuorString s(as.c_str());
  EXPECT_EQ(s.ReverseFind("aa"), (1 << 20) - 2);
  EXPECT_EQ(s.Find(std::string(64, 'a').c_str()), 0);
  EXPECT_EQ(s.ReverseFind(std::string(64, 'a').c_str()), (1 << 20) - 64);
  EXPECT_EQ(s.ReverseFind('a'), (1 << 20) - 1);
  EXPECT_EQ(s.Find("ab"), -1);
}

// A megabyte of 表, whose second byte is '\' in Shift-JIS, with one real '\' at its end.
TEST(LongTexts, ShiftJisTrailBytesAcrossAMegabyte) {
  if (quortest::Charset() != "JA16SJIS") GTEST_SKIP() << "Shift-JIS only";
  const int chars = 1 << 19;
  std::string bytes = Repeat(quortest::Bytes("955c"), chars) + "\\";
  const QuorString s(bytes.c_str());
  EXPECT_EQ(s.Find('\\'), chars);
  EXPECT_EQ(s.ReverseFind('\\'), chars);
  EXPECT_EQ(s.Find("\\"), chars);
  EXPECT_EQ(s.ReverseFind("\\"), chars);
  EXPECT_EQ(s.FindOneOf("\\"), chars);
  EXPECT_EQ(Text(s.SpanExcluding("\\")).size(), bytes.size() - 1);
  EXPECT_EQ(Text(s.GetAt(chars)), "\\");
  EXPECT_EQ(Text(s.Mid(chars - 1)), quortest::Bytes("955c 5c"));
}

}  // namespace
