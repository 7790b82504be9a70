// SPDX-License-Identifier: Apache-2.0
// The static positional operations: the boundary array, substrings and range overlap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

using quortest::Recorder;

// Runs the static split on a fresh text and returns what it stored, ending with the second -1. The
// returned count takes in the switches and the first -1 only, so "ab, cd" gives 4 while five
// entries are kept.
std::vector<int> Split(const std::string& text, const char* delim) {
  QuorString t(text.c_str());
  // A text of n characters switches between word and delimiters at most n times, so n + 2 entries
  // hold the worst case with both -1. The 99 makes an entry that was never stored show up in a
  // comparison.
  std::vector<int> bounds(static_cast<std::size_t>(t.GetLength()) + 2, 99);
  const int count = QuorSplitString::SplitString(t, QuorString(delim), bounds.data(),
                                                 static_cast<int>(bounds.size()));
  bounds.resize(static_cast<std::size_t>(count) + 1);  // up to the second -1
  return bounds;
}

TEST(SplitString, BoundaryArrays) {
  // Entries alternate between a word's start and the position just past it. In "ab, cd" the first
  // word is 0..2 and the second starts at 4; it reaches the end of the text, so the first -1
  // stands in the place of its end.
  struct Case {
    const char* text;
    std::vector<int> entries;  // including both -1
  } cases[] = {
      {"", {-1, -1}},
      {" ,, ", {-1, -1}},
      {"abc", {0, -1, -1}},
      {"ab, cd", {0, 2, 4, -1, -1}},
      {"  ab ", {2, 4, -1, -1}},
      {"a b c", {0, 1, 2, 3, 4, -1, -1}},
  };
  for (const Case& c : cases) EXPECT_EQ(Split(c.text, " ,"), c.entries) << "[" << c.text << "]";
}

TEST(SplitString, AlternatingTextNeedsEveryEntry) {
  const std::string text = "a,b,c,";  // 6 characters: entries 0..5 and -1 -1
  QuorString t(text.c_str());
  std::vector<int> bounds(8, 99);
  EXPECT_EQ(QuorSplitString::SplitString(t, QuorString(","), bounds.data(), 8), 7);
  EXPECT_EQ(bounds, (std::vector<int>{0, 1, 2, 3, 4, 5, -1, -1}));
}

// The seven characters would need nine entries, but only four are offered. The vector is two
// entries longer than the stated capacity, and those two must still hold 99 afterwards.
TEST(SplitString, TooSmallACapacityIsReportedAndNeverOverrun) {
  Recorder rec;
  QuorString t("a b c d");
  std::vector<int> bounds(6, 99);
  const int count = QuorSplitString::SplitString(t, QuorString(" "), bounds.data(), 4);
  EXPECT_EQ(rec.asserts().size(), 1u);
  EXPECT_EQ(rec.asserts()[0].first, "quorspl");
  EXPECT_LE(count, 4);
  EXPECT_EQ(bounds[4], 99);
  EXPECT_EQ(bounds[5], 99);
}

TEST(SplitString, MultiByteTrailBytesNeverSplit) {
  if (quortest::Charset() != "JA16SJIS") GTEST_SKIP() << "Shift-JIS only";
  // 0x95 0x5C and 0x81 0x5C: two characters whose trail bytes equal the delimiter backslash.
  const std::string text = quortest::Bytes("955c 815c 20 41");
  // Positions count characters, not bytes: the blank is character 2 although it is byte 4, and the
  // last word starts at 3.
  EXPECT_EQ(Split(text, " ,-/:\\"), (std::vector<int>{0, 2, 3, -1, -1}));
}

TEST(SplitString, MultiByteDelimitersAreWholeCharacters) {
  QUOR_ENCODE_OR_SKIP(text, "東京、大阪");
  QUOR_ENCODE_OR_SKIP(comma, "、");
  QuorString t(text.c_str());
  int bounds[8];
  // Three switches and the first -1 make 4. The delimiter takes up one position, 2..3, whatever
  // its length in bytes.
  EXPECT_EQ(QuorSplitString::SplitString(t, QuorString(comma.c_str()), bounds, 8), 4);
  EXPECT_EQ(bounds[0], 0);
  EXPECT_EQ(bounds[1], 2);
  EXPECT_EQ(bounds[2], 3);
  EXPECT_EQ(bounds[3], -1);
}

TEST(SubStrings, GetAndSetByPositions) {
  const QuorString text("abcdef");
  // The pair -1, -1 is what the split stores for a text without words, and it yields the empty
  // text.
  EXPECT_STREQ(QuorSplitString::GetSubString(text, -1, -1).GetString(), "");
  // An end of -1 means up to the end of the text, so entries of the boundary array can be passed
  // on as they are.
  EXPECT_STREQ(QuorSplitString::GetSubString(text, 0, -1).GetString(), "abcdef");
  EXPECT_STREQ(QuorSplitString::GetSubString(text, 1, 3).GetString(), "bc");

  QuorString t("abcdef");
  // An empty range replaces nothing, which makes the call an insertion before position 2.
  QuorSplitString::SetSubString(&t, 2, 2, QuorString("x"));
  EXPECT_STREQ(t.GetString(), "abxcdef");
  QuorSplitString::SetSubString(&t, 0, -1, QuorString());
  EXPECT_STREQ(t.GetString(), "");
}

TEST(SubStrings, BadPositionsAreReported) {
  Recorder rec;
  const QuorString text("abc");
  QuorSplitString::GetSubString(text, 5, 1);  // start past the end, end before start
  EXPECT_EQ(rec.asserts().size(), 2u);
  // The asserts recorded so far are dropped, so that the one for the null target is counted alone.
  rec.clear();
  QuorSplitString::SetSubString(nullptr, 0, 1, QuorString("x"));
  EXPECT_EQ(rec.asserts().size(), 1u);
}

// The result is 0 for an overlap, 1 when the second range lies after 2..5 and -1 when it lies
// before. Ranges that only touch do not overlap (5..7 gives 1), but an empty range on a boundary
// does (5..5 and 2..2 give 0).
TEST(RangeOverlapsRange, Table) {
  struct Case {
    int a2, b2, expected;
  } cases[] = {{5, 5, 0}, {5, 7, 1}, {0, 2, -1}, {1, 1, -1}, {6, 6, 1}, {4, 9, 0}, {2, 2, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(QuorSplitString::RangeOverlapsRange(2, 5, c.a2, c.b2), c.expected)
        << c.a2 << ".." << c.b2;
  Recorder rec;
  // Both ranges end before they start, and each is reported by an assert of its own.
  QuorSplitString::RangeOverlapsRange(5, 2, 3, 1);
  EXPECT_EQ(rec.asserts().size(), 2u);
}

}  // namespace
