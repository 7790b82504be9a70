// SPDX-License-Identifier: Apache-2.0
// ConvertToInteger, HexToRaw, GetDouble and GetLong.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

using quortest::Encode;
using quortest::Recorder;

TEST(ConvertToInteger, TheWholeTextMustBeAnInteger) {
  struct Case {
    const char* text;
    int result;
    int value;
  } cases[] = {
      {"123", 1, 123},
      {"-42", 1, -42},
      {"0", 1, 0},
      {"12ab", 0, 12},  // value holds what was read
      {"2147483647", 1, INT_MAX},
      {"-2147483648", 1, INT_MIN},
      {"2147483648", 0, 0},  // past int: no integer
      {"99999999999999999999999", 0, 0},
      {"abc", 0, 0},
  };
  for (const Case& c : cases) {
    // Starts at -1, which no row expects, so a row that ends in 0 shows that the call wrote the
    // value itself, even where its result is 0.
    int value = -1;
    EXPECT_EQ(QuorString(c.text).ConvertToInteger(value), c.result) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(ConvertToInteger, EmptyTextGivesZeroWithoutAssertion) {
  Recorder rec;
  int value = -1;
  EXPECT_EQ(QuorString().ConvertToInteger(value), 0);
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(rec.asserts().empty());
}

// Digits followed by a multi-byte character: the character is not part of the number.
TEST(ConvertToInteger, TrailingMultiByteCharacterIsNotUsed) {
  for (const char* suffix : {"円", "é"}) {
    const auto text = Encode(std::string("12") + suffix);
    // A set for which Encode gives no bytes skips that suffix, so the cases that run depend on the
    // language in use.
    if (!text) continue;
    int value = 0;
    EXPECT_EQ(QuorString(text->c_str()).ConvertToInteger(value), 0) << suffix;
  }
}

// Copies the reported bytes and the four after them, so HexToRaw must hand back a block of at
// least *length + 4 bytes. The caller owns that block, and it is copied before it is released.
std::vector<unsigned char> Raw(const std::string& text, int* length) {
  QuorString s(text.c_str());
  unsigned char* raw = nullptr;
  s.HexToRaw(length, &raw);
  std::vector<unsigned char> bytes(raw, raw + *length + 4);
  ::operator delete(raw);
  return bytes;
}

// Two digits make one byte and the length is the digit count halved, rounding down: "ABC" reports
// 3 / 2 = 1 byte, 0xAB, and its last digit C becomes 0xC0 in the first of the four extra bytes. A
// character that is no hex digit counts as 0, so "x1" gives 0x01.
TEST(HexToRaw, DigitsPairIntoBytesWithFourZeroBytesAfter) {
  struct Case {
    const char* text;
    int length;
    std::vector<unsigned char> bytes;  // the reported bytes and the four after them
  } cases[] = {
      {"1aF0", 2, {0x1A, 0xF0, 0, 0, 0, 0}},
      {"ABC", 1, {0xAB, 0xC0, 0, 0, 0}},  // the odd digit's high half lands after the length
      {"", 0, {0, 0, 0, 0}},
      {"zz", 1, {0x00, 0, 0, 0, 0}},
      {"x1", 1, {0x01, 0, 0, 0, 0}},
      {"0123456789abcdefABCDEF",
       11,
       {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0xAB, 0xCD, 0xEF, 0, 0, 0, 0}},
      {"日1", 1, {0x01, 0, 0, 0, 0}},  // a multi-byte character counts as one digit 0
      {"é1f", 1, {0x01, 0xF0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const auto text = Encode(c.text);
    if (!text) continue;
    int length = -1;
    // Raw fills in length, so this check has to come before the one on length.
    EXPECT_EQ(Raw(*text, &length), c.bytes) << c.text;
    EXPECT_EQ(length, c.length) << c.text;
  }
}

TEST(HexToRaw, LongTexts) {
  std::string hex;
  while (hex.size() < 200 * 1024) hex += "0aFf";
  int length = 0;
  const std::vector<unsigned char> bytes = Raw(hex, &length);
  ASSERT_EQ(length, static_cast<int>(hex.size() / 2));
  // Each "0aFf" gives 0x0A and then 0xFF, hence the even and odd indexes. ASSERT stops at the
  // first wrong byte instead of reporting up to 102400 of them.
  for (int i = 0; i < length; ++i) ASSERT_EQ(bytes[i], i % 2 ? 0xFF : 0x0A) << i;
}

TEST(GetDoubleAndGetLong, ThousandsSeparatorsAreIgnored) {
  struct Case {
    const char* text;
    double asDouble;
    long asLong;
  } cases[] = {
      {"1,234.5", 1234.5, 1234}, {"12.5kg", 12.5, 12},
      {"abc", 0.0, 0},           {"", 0.0, 0},
      {"1,234", 1234.0, 1234},   {" 42 ", 42.0, 42},
      {"-7", -7.0, -7},          {"1,000,000", 1e6, 1000000},
  };
  // GetLong drops the fraction, so "1,234.5" gives 1234, and both stop at the first character that
  // cannot continue the number, as at the k of "12.5kg".
  for (const Case& c : cases) {
    const QuorString s(c.text);
    EXPECT_DOUBLE_EQ(s.GetDouble(), c.asDouble) << c.text;
    EXPECT_EQ(s.GetLong(), c.asLong) << c.text;
  }
}

// Numbers beyond long clamp to its ends rather than overflowing.
TEST(GetDoubleAndGetLong, LongOutsideItsRangeIsClamped) {
  EXPECT_EQ(QuorString("99,999,999,999,999,999,999,999").GetLong(), LONG_MAX);
  EXPECT_EQ(QuorString("-99999999999999999999999").GetLong(), LONG_MIN);
  // The largest 64-bit value: where long has 64 bits it is in range and must come back exact, and
  // where long is narrower it clamps to the same LONG_MAX.
  EXPECT_EQ(QuorString("9223372036854775807").GetLong(), LONG_MAX);
}

}  // namespace
