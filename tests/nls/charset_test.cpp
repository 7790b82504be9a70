// SPDX-License-Identifier: Apache-2.0
// Every character set: its structure as the class table shows it agrees with its ICU
// converter, and conversion to and from UTF-8 keeps ASCII as ASCII.
#include <string>

#include <gtest/gtest.h>

#include "nls_test_util.h"

namespace {

using nlstest::Hex;

class EveryCharset : public testing::TestWithParam<std::string> {};

// A byte leads a multi-byte character exactly when the converter reads it together with the
// bytes after it: for some follower t, b t t t decodes differently from b and t t t apart.
// (ICU's CESU-8 converter also reads four-byte UTF-8; Oracle's UTF8 has no such form, so
// F0-F4 stand alone there.)
TEST_P(EveryCharset, LeadBitsAgreeWithTheConverter) {
  lxhnd* h = nlstest::Lang(GetParam());
  const unsigned lastLead = GetParam() == "UTF8" ? 0xEF : 0xFF;
  const std::uint16_t* classes = NlsClassTable(nlstest::Global(h));
  const unsigned char followers[] = {0x31, 0x41, 0x61, 0x81, 0x91, 0xA1, 0xB1, 0xE1};
  for (unsigned b = 1; b <= lastLead; ++b) {
    bool joined = false;
    for (unsigned char t : followers) {
      const std::string tail(3, static_cast<char>(t));
      const std::string alone =
          NlsToUtf8(h, std::string(1, static_cast<char>(b))) + NlsToUtf8(h, tail);
      joined = joined || NlsToUtf8(h, static_cast<char>(b) + tail) != alone;
    }
    EXPECT_EQ((classes[b] & kNlsLeadMask) != 0, joined) << GetParam() << " byte " << std::hex << b;
  }
}

TEST_P(EveryCharset, AsciiIsAsciiBothWays) {
  lxhnd* h = nlstest::Lang(GetParam());
  std::string ascii;
  for (int b = 1; b < 0x80; ++b) ascii.push_back(static_cast<char>(b));
  EXPECT_EQ(NlsToUtf8(h, ascii), ascii);
  std::string back;
  EXPECT_TRUE(NlsFromUtf8(h, ascii, back));
  EXPECT_EQ(back, ascii);
}

TEST_P(EveryCharset, SingleByteClassesOfAscii) {
  const std::uint16_t* classes = NlsClassTable(nlstest::Global(nlstest::Lang(GetParam())));
  for (int b = 0; b < 0x80; ++b) {
    EXPECT_EQ((classes[b] & kNlsDigit) != 0, b >= '0' && b <= '9') << b;
    EXPECT_EQ((classes[b] & kNlsLetter) != 0, (b | 0x20) >= 'a' && (b | 0x20) <= 'z') << b;
    EXPECT_EQ((classes[b] & kNlsSpace) != 0, b == ' ' || (b >= 0x09 && b <= 0x0D)) << b;
    EXPECT_EQ(classes[b] & kNlsLeadMask, 0) << b;
  }
}

INSTANTIATE_TEST_SUITE_P(Charsets, EveryCharset, testing::ValuesIn(nlstest::AllCharsets()),
                         [](const auto& info) { return info.param; });

struct ConvertCase {
  const char* charset;
  const char* utf8;
  const char* bytes;  // hexadecimal
};

const ConvertCase kConvertCases[] = {
    // JA16SJIS's converter maps 5C and 7E to yen and overline; the set keeps them ASCII.
    {"JA16SJIS", "\\~", "5c 7e"},
    {"JA16SJIS", "ソ表", "83 5c 95 5c"},
    {"JA16SJISTILDE", "\\~ｱ", "5c 7e b1"},
    {"JA16EUC", "日ｱ", "c6 fc 8e b1"},
    {"ZHS16GBK", "中文", "d6 d0 ce c4"},
    {"ZHS32GB18030", "\xc2\x80😀", "81 30 81 30 94 39 fc 36"},
    {"ZHT16BIG5", "許", "b3 5c"},
    {"KO16KSC5601", "가", "b0 a1"},
    {"WE8MSWIN1252", "é€", "e9 80"},
    {"UTF8", "😀", "ed a0 bd ed b8 80"},
    {"AL32UTF8", "😀", "f0 9f 98 80"},
    // The sets named by their canonical converters: each one's own letters.
    {"WE8ISO8859P9", "ğİşı", "f0 dd fe fd"},
    {"EE8ISO8859P2", "łŕ", "b3 e0"},
    {"SE8ISO8859P3", "ĝħ", "f8 b1"},
    {"NEE8ISO8859P4", "ĸŗ", "a2 b3"},
    {"CL8ISO8859P5", "Жя", "b6 ef"},
    {"AR8ISO8859P6", "ب؟", "c8 bf"},
    {"EL8ISO8859P7", "Ωά", "d9 dc"},
    {"IW8ISO8859P8", "את", "e0 fa"},
    {"NE8ISO8859P10", "ŋĸ", "bf ff"},
    {"BLT8ISO8859P13", "ąž", "e0 fe"},
    {"CEL8ISO8859P14", "ḃŵ", "a2 f0"},
    {"CL8KOI8U", "єЇ", "a4 b7"},
    {"ZHT32EUC", "一𠂆", "c4 a1 8e a4 a1 a1"},
};

class ConvertTest : public testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertTest, RoundTrips) {
  const ConvertCase& c = GetParam();
  lxhnd* h = nlstest::Lang(c.charset);
  std::string out;
  ASSERT_TRUE(NlsFromUtf8(h, c.utf8, out));
  EXPECT_EQ(out, Hex(c.bytes));
  EXPECT_EQ(NlsToUtf8(h, Hex(c.bytes)), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(Texts, ConvertTest, testing::ValuesIn(kConvertCases));

TEST(Convert, UnrepresentableCharactersBecomeQuestionMarks) {
  std::string out;
  EXPECT_FALSE(NlsFromUtf8(nlstest::Lang("US7ASCII"), "a\xc3\xa9z", out));
  EXPECT_EQ(out, "a?z");
  // Yen is not 5C in JA16SJIS (5C is the backslash), whatever the converter's table says.
  lxhnd* sjis = nlstest::Lang("JA16SJIS");
  EXPECT_FALSE(NlsFromUtf8(sjis, "\xc2\xa5", out));
  EXPECT_EQ(out, "?");
  EXPECT_FALSE(NlsFromUtf8(nlstest::Lang("WE8MSWIN1252"), "日", out));
  EXPECT_EQ(out, "?");
  // Bytes that are not UTF-8 at all.
  EXPECT_FALSE(NlsFromUtf8(nlstest::Lang("AL32UTF8"), "a\xff", out));
  EXPECT_EQ(out, "a?");
  // Malformed bytes of the set come out as '?', the rest intact.
  EXPECT_EQ(NlsToUtf8(nlstest::Lang("JA16SJIS"), Hex("41 81 20 42")).back(), 'B');
  EXPECT_EQ(NlsToUtf8(nlstest::Lang("AL32UTF8"), Hex("41 80 42")), "A?B");
}

}  // namespace
