// SPDX-License-Identifier: Apache-2.0
// Texts at the edges: 16 MiB long, with NUL bytes inside, ending inside a multi-byte
// character. Each gives the result a short, well-formed text would give.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "archive_round_trip.h"
#include "test_support.h"

namespace {

std::string Text(const QuorString& s) { return std::string(s.GetString()); }

TEST(Limits, SixteenMebibyteTexts) {
  QUOR_ENCODE_OR_SKIP(unit, "ab日, ");  // 5 characters
  std::string text;
  const std::size_t target = 16u << 20;
  while (text.size() + unit.size() <= target) text += unit;
  const int units = static_cast<int>(text.size() / unit.size());
  text += "END";
  QuorString s(text.c_str());
  const int length = 5 * units + 3;
  EXPECT_EQ(s.GetLength(), length);
  EXPECT_EQ(s.Find("END"), length - 3);
  EXPECT_EQ(s.ReverseFind('a'), length - 8);
  EXPECT_EQ(Text(s.Right(3)), "END");
  EXPECT_EQ(Text(s.Mid(length - 8, 5)), unit);
  EXPECT_EQ(Text(s.GetAt(length - 1)), "D");
  QuorSplitString words(s);
  EXPECT_EQ(words.NumWords(), units + 1);
  EXPECT_EQ(Text(words.GetWord(units)), "END");
  QuorString upper(s);
  upper.MakeUpper();
  EXPECT_EQ(upper.GetLength(), length);
  EXPECT_EQ(quortest::ArchiveRoundTrip(s).GetByteLength(), s.GetByteLength());
}

TEST(Limits, TheFirstNulEndsTheTextForEveryOperation) {
  const std::string bytes("ab,c\0xyz,q", 10);
  const QuorString s(bytes.data(), static_cast<int>(bytes.size()));
  EXPECT_EQ(s.IsEmpty(), 0);
  EXPECT_EQ(s.GetLength(), 4);
  EXPECT_EQ(s.Find('x'), -1);
  EXPECT_EQ(s.Find("xyz"), -1);
  EXPECT_EQ(s.ReverseFind(','), 2);
  EXPECT_EQ(s.FindOneOf("qz"), -1);
  EXPECT_EQ(Text(s.Right(2)), ",c");
  EXPECT_EQ(Text(s.Mid(1)), "b,c");
  EXPECT_EQ(QuorSplitString(s).NumWords(), 2);
  QuorString upper(s);
  upper.MakeUpper();
  EXPECT_EQ(Text(upper), "AB,C");
  EXPECT_EQ(Text(s.StripCharacter(',')), "abc");
}

TEST(Limits, ATextEndingInsideAMultiByteCharacterKeepsTheCutByte) {
  QUOR_ENCODE_OR_SKIP(wide, "日");
  if (wide.size() < 2) GTEST_SKIP() << "single-byte set";
  // "a", then the first byte of a two-or-more-byte character, then the end of the text.
  const std::string cut = "a" + wide.substr(0, 1);
  const QuorString s(cut.c_str());
  EXPECT_EQ(s.GetLength(), 2);  // the cut byte is one character of one byte
  EXPECT_EQ(Text(s.GetAt(1)), wide.substr(0, 1));
  EXPECT_EQ(Text(s.Right(1)), wide.substr(0, 1));
  EXPECT_EQ(s.Find('a'), 0);
  QuorString grown(s);
  grown += "b";  // appending does not glue the cut byte to what follows in the count
  EXPECT_EQ(grown.GetByteLength(), 3);
  QuorString upper(s);
  upper.MakeUpper();
  EXPECT_EQ(Text(upper), "A" + wide.substr(0, 1));
}

}  // namespace
