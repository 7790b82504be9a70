// SPDX-License-Identifier: Apache-2.0
// Character classes: the class table of single-byte characters, Unicode properties of
// multi-byte ones.
#include <string>

#include <gtest/gtest.h>

#include "nls_test_util.h"

namespace {

using nlstest::Hex;

struct ClassCase {
  const char* charset;
  const char* bytes;  // one character
  bool digit, alpha, space;
};

void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.charset << " [" << c.bytes << "]"; }

const ClassCase kClassCases[] = {
    {"WE8MSWIN1252", "37", true, false, false},
    {"WE8MSWIN1252", "e9", false, true, false},   // é
    {"WE8MSWIN1252", "a0", false, false, true},   // no-break space
    {"WE8MSWIN1252", "b2", false, false, false},  // superscript two is no decimal digit
    {"WE8MSWIN1252", "80", false, false, false},  // euro sign
    {"WE8MSWIN1252", "5f", false, false, false},
    {"CL8MSWIN1251", "c6", false, true, false},  // Ж
    {"WE8ISO8859P1", "85", false, false, true},  // next line
    {"JA16SJIS", "b1", false, true, false},      // half-width katakana a
    {"JA16SJIS", "88 9f", false, true, false},   // 亜
    {"JA16SJIS", "82 4f", true, false, false},   // fullwidth digit zero
    {"JA16SJIS", "81 40", false, false, true},   // ideographic space
    {"JA16SJIS", "81 5c", false, false, false},  // a dash
    {"JA16SJIS", "81", false, false, false},     // a lone lead byte
    {"AL32UTF8", "e6 97 a5", false, true, false},
    {"AL32UTF8", "d9 a3", true, false, false},  // Arabic-Indic digit three
    {"AL32UTF8", "e3 80 80", false, false, true},
    {"AL32UTF8", "c3", false, false, false},
    {"ZHS32GB18030", "81 30 81 30", false, false, false},  // U+0080, a control
    {"ZHS16GBK", "d6 d0", false, true, false},
    {"KO16KSC5601", "b0 a1", false, true, false},
};

class ClassTest : public testing::TestWithParam<ClassCase> {};

TEST_P(ClassTest, ClassOfTheCharacterUnderTheCursor) {
  const ClassCase& c = GetParam();
  lxhnd* h = nlstest::Lang(c.charset);
  lxglo* g = nlstest::Global(h);
  nlstest::TailText text(Hex(c.bytes));
  NlsCursor cur;
  NlsCursorOpen(text.data(), text.size(), &cur, h, g, 1);
  EXPECT_EQ(NlsIsDigit(&cur, g) != 0, c.digit);
  EXPECT_EQ(NlsIsAlpha(&cur, g) != 0, c.alpha);
  EXPECT_EQ(NlsIsAlnum(&cur, g) != 0, c.digit || c.alpha);
  EXPECT_EQ(NlsIsSpace(&cur, g) != 0, c.space);
  if (text.size() == 1) {
    // A single byte's class is what the class table says.
    const std::uint16_t cls = NlsClassTable(g)[text.data()[0]];
    EXPECT_EQ((cls & kNlsDigit) != 0, c.digit);
    EXPECT_EQ((cls & kNlsLetter) != 0, c.alpha);
    EXPECT_EQ((cls & kNlsSpace) != 0, c.space);
  }
}

INSTANTIATE_TEST_SUITE_P(Characters, ClassTest, testing::ValuesIn(kClassCases));

TEST(Classes, NothingAtTheEnd) {
  lxhnd* h = nlstest::Lang();
  lxglo* g = nlstest::Global(h);
  NlsCursor cur;
  NlsCursorOpen("", kNlsNoLimit, &cur, h, g, 1);
  EXPECT_EQ(NlsIsSpace(&cur, g), 0);
  EXPECT_EQ(NlsIsAlnum(&cur, g), 0);
}

}  // namespace
