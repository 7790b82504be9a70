// SPDX-License-Identifier: Apache-2.0
// Reading integers from a cursor and writing zero-padded numbers.
#include <climits>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "nls_test_util.h"

namespace {

// Checks reading a signed integer from a cursor and writing a number padded with zeros, including
// what happens to the cursor and the error word on failure. Rows of two tables drive the
// parameterized tests, and two single tests cover a multi-byte character and a cursor limit. The
// error word outlives a call, so it is cleared before the calls whose error is checked.
struct ReadCase {
  const char* text;
  // Bounds this one read, apart from the cursor's own limit: "12345" with 3 gives 123.
  std::size_t limit;
  long value;
  // A sign without a digit after it is not consumed, so "-" moves 0 bytes. On overflow the whole
  // run of digits is still passed, all 26 in the longest row, though the value is 0.
  std::size_t used;  // bytes the cursor moved
  bool error;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

const ReadCase kReadCases[] = {
    {"42", kNlsNoLimit, 42, 2, false},
    {"-17x", kNlsNoLimit, -17, 3, false},
    {"+5", kNlsNoLimit, 5, 2, false},
    {"007", kNlsNoLimit, 7, 3, false},
    {"-", kNlsNoLimit, 0, 0, false},
    {"+x", kNlsNoLimit, 0, 0, false},
    {"abc", kNlsNoLimit, 0, 0, false},
    {" 1", kNlsNoLimit, 0, 0, false},
    {"", kNlsNoLimit, 0, 0, false},
    {"12345", 3, 123, 3, false},
    {"9223372036854775807", kNlsNoLimit, LONG_MAX, 19, false},
    {"-9223372036854775808", kNlsNoLimit, LONG_MIN, 20, false},
    {"9223372036854775808", kNlsNoLimit, 0, 19, true},
    {"-9223372036854775809", kNlsNoLimit, 0, 20, true},
    {"99999999999999999999999999", kNlsNoLimit, 0, 26, true},
};

class ReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadTest, ReadsSignAndDigits) {
  const ReadCase& c = GetParam();
  lxhnd* h = nlstest::Lang();
  lxglo* g = nlstest::Global(h);
  // Has no NUL after it, so the read must stop at the cursor's limit.
  nlstest::TailText text(c.text);
  NlsCursor cur;
  NlsCursorOpen(text.data(), text.size(), &cur, h, g, 1);
  NlsErrorWord(g) = 0;
  EXPECT_EQ(NlsCursorToInteger(&cur, c.limit, 0, g), c.value);
  EXPECT_EQ(cur.pos, c.used);
  EXPECT_EQ(NlsErrorWord(g) != 0, c.error);
  NlsErrorWord(g) = 0;
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadTest, testing::ValuesIn(kReadCases));

TEST(ReadInteger, StopsAtAMultiByteCharacter) {
  lxhnd* h = nlstest::Lang("JA16SJIS");
  lxglo* g = nlstest::Global(h);
  const std::string text = "12" + nlstest::Hex("82 4f");  // fullwidth digit zero
  NlsCursor cur;
  NlsCursorOpen(text.c_str(), kNlsNoLimit, &cur, h, g, 1);
  EXPECT_EQ(NlsCursorToInteger(&cur, kNlsNoLimit, 0, g), 12);
  EXPECT_EQ(cur.pos, 2u);
}

struct FormatCase {
  unsigned long number;
  // A minimum, not a cut: 123456 at width 5 keeps six digits, and zero or negative widths add no
  // padding.
  int width;
  // Counts digits only, with no room for a NUL: "00042" fits 5 but not 4.
  std::size_t cap;
  const char* text;  // null: does not fit
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.number << " width " << c.width; }

const FormatCase kFormatCases[] = {
    {42, 5, 256, "00042"}, {0, 5, 256, "00000"}, {123456, 5, 256, "123456"},
    {7, 0, 256, "7"},      {7, -3, 256, "7"},    {ULONG_MAX, 1, 256, "18446744073709551615"},
    {42, 5, 5, "00042"},   {42, 5, 4, nullptr},  {42, 1000, 256, nullptr},
};

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, PadsWithZerosToTheWidth) {
  const FormatCase& c = GetParam();
  lxhnd* h = nlstest::Lang();
  lxglo* g = nlstest::Global(h);
  char buf[300];
  // Zeros let the failing rows show that nothing was written, and end the text for the string
  // comparison in the others.
  std::memset(buf, 0, sizeof buf);
  NlsCursor d;
  NlsCursorOpen(buf, sizeof buf, &d, h, g, 1);
  NlsErrorWord(g) = 0;
  const std::size_t n = NlsFormatNumber(&d, c.cap, c.number, c.width, 0, g);
  if (c.text == nullptr) {
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(NlsErrorWord(g), kNlsErrLimit);
    EXPECT_EQ(d.pos, 0u);
    EXPECT_EQ(buf[0], 0);
  } else {
    NlsCursorClose(&d, g);
    EXPECT_EQ(n, std::strlen(c.text));
    EXPECT_EQ(d.pos, n);
    EXPECT_STREQ(buf, c.text);
    EXPECT_EQ(NlsErrorWord(g), 0);
  }
  NlsErrorWord(g) = 0;
}

INSTANTIATE_TEST_SUITE_P(Numbers, FormatTest, testing::ValuesIn(kFormatCases));

TEST(FormatNumber, NeverPassesTheCursorLimit) {
  lxhnd* h = nlstest::Lang();
  lxglo* g = nlstest::Global(h);
  char buf[8] = "xxxxxxx";
  NlsCursor d;
  NlsCursorOpen(buf, 6, &d, h, g, 1);
  // Leaves 4 of the 6 bytes: width 5 is refused whole, with the buffer untouched, while width 4
  // fills positions 2 to 5 exactly.
  d.pos = 2;
  NlsErrorWord(g) = 0;
  EXPECT_EQ(NlsFormatNumber(&d, 256, 42, 5, 0, g), 0u);
  EXPECT_EQ(NlsErrorWord(g), kNlsErrLimit);
  EXPECT_STREQ(buf, "xxxxxxx");
  NlsErrorWord(g) = 0;
  EXPECT_EQ(NlsFormatNumber(&d, 256, 42, 4, 0, g), 4u);
  EXPECT_STREQ(buf, "xx0042x");
}

}  // namespace
