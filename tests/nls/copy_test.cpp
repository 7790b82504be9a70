// SPDX-License-Identifier: Apache-2.0
// Copying and appending, in place and to itself, and copies bounded in bytes.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "nls_test_util.h"

namespace {

using nlstest::Hex;

TEST(Copy, CopiesAndAppendsIncludingToItself) {
  lxhnd* h = nlstest::Lang();
  lxglo* g = nlstest::Global(h);
  char buf[16];
  EXPECT_EQ(NlsCopy(buf, "abc", h, g), buf);
  EXPECT_STREQ(buf, "abc");
  EXPECT_EQ(NlsConcat(buf, "de", h, g), buf);
  EXPECT_STREQ(buf, "abcde");
  // Source and destination are the same text, so the first appended byte lands on the NUL that
  // ends the source. The length has to be fixed before writing, or the copy would chase its own
  // output.
  NlsConcat(buf, buf, h, g);
  EXPECT_STREQ(buf, "abcdeabcde");
  // The ranges share one byte: the NUL written to buf[5] replaces the first source byte, which
  // must have been read by then.
  NlsCopy(buf, buf + 5, h, g);
  EXPECT_STREQ(buf, "abcde");
  NlsConcat(buf, buf + 3, h, g);
  EXPECT_STREQ(buf, "abcdede");
}

TEST(Copy, LongTextAppendedToItself) {
  lxhnd* h = nlstest::Lang();
  lxglo* g = nlstest::Global(h);
  std::string text(1u << 20, 'q');
  // One odd byte makes a shifted or misplaced block visible, which a run of equal letters would
  // hide.
  text[12345] = 'z';
  std::vector<char> buf(2 * text.size() + 1);
  NlsCopy(buf.data(), text.c_str(), h, g);
  NlsConcat(buf.data(), buf.data(), h, g);
  EXPECT_EQ(std::string(buf.data()), text + text);
}

// The smaller of cap and n limits both copies. With 41 83 5c 42 and a limit of 2, the bounded copy
// splits 83 5c and gives 2 bytes, while the prefix copy stops after 41.
struct BoundedCase {
  const char* charset;
  const char* src;  // hexadecimal
  std::size_t cap;
  std::size_t n;
  std::size_t bounded;  // bytes NlsCopyBounded copies
  std::size_t prefix;   // bytes NlsCopyPrefix copies (whole characters)
};

void PrintTo(const BoundedCase& c, std::ostream* os) {
  *os << c.charset << " [" << c.src << "] cap " << c.cap << " n " << c.n;
}

const BoundedCase kBoundedCases[] = {
    {"JA16SJIS", "41 83 5c 42", 100, 4, 4, 4},
    {"JA16SJIS", "41 83 5c 42", 100, 2, 2, 1},
    {"JA16SJIS", "41 83 5c 42", 2, 4, 2, 1},
    {"JA16SJIS", "41 00 42", 100, 3, 1, 1},  // both stop at the NUL
    {"AL32UTF8", "e6 97 a5 41", 100, 3, 3, 3},
    {"AL32UTF8", "e6 97 a5 41", 100, 2, 2, 0},
    {"AL32UTF8", "e6 97 41", 100, 3, 3, 3},  // malformed bytes are characters of one byte
    {"ZHS32GB18030", "81 30 81 30", 3, 4, 3, 0},
    {"WE8MSWIN1252", "41 e9 42", 100, 2, 2, 2},
    {"WE8MSWIN1252", "41 e9 42", 0, 3, 0, 0},
};

class BoundedTest : public testing::TestWithParam<BoundedCase> {};

TEST_P(BoundedTest, CopiesNoMoreThanAllowed) {
  const BoundedCase& c = GetParam();
  lxhnd* h = nlstest::Lang(c.charset);
  lxglo* g = nlstest::Global(h);
  const std::string src = Hex(c.src);
  nlstest::TailText text(src, true);
  // Some rows pass a cap of 100, beyond this buffer, so a row's expected result must stay below 16
  // bytes.
  char buf[16];
  std::memset(buf, '.', sizeof buf);
  EXPECT_EQ(NlsCopyBounded(buf, c.cap, text.c_str(), c.n, h, g), c.bounded);
  EXPECT_EQ(std::string(buf, c.bounded), src.substr(0, c.bounded));
  // The filler survives just past the copied bytes: no terminator is written, even where the
  // source ended at a NUL.
  EXPECT_EQ(buf[c.bounded], '.');
  // Refilled so that bytes left by the first copy cannot pass for the second one's.
  std::memset(buf, '.', sizeof buf);
  EXPECT_EQ(NlsCopyPrefix(buf, c.cap, text.c_str(), c.n, h, g), c.prefix);
  EXPECT_EQ(std::string(buf, c.prefix), src.substr(0, c.prefix));
  EXPECT_EQ(buf[c.prefix], '.');
}

INSTANTIATE_TEST_SUITE_P(Texts, BoundedTest, testing::ValuesIn(kBoundedCases));

}  // namespace
