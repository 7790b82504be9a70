// SPDX-License-Identifier: Apache-2.0
// Counting characters and measuring character prefixes: the counts are those of stepping a
// cursor, on exactly the bytes where a byte-wise count goes wrong, malformed ones included.
#include <string>

#include <gtest/gtest.h>

#include "nls_test_util.h"

namespace {

using nlstest::Hex;

struct CountCase {
  const char* charset;
  const char* bytes;  // hexadecimal
  std::size_t chars;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.charset << " [" << c.bytes << "]"; }

const CountCase kCountCases[] = {
    // Shift-JIS: trail bytes 5C '\', 7C '|', 40 '@', 5B '[' belong to their character.
    {"JA16SJIS", "83 5c 95 7c 81 40 83 5b", 4},
    {"JA16SJIS", "41 b1 df 42", 4},     // half-width kana are single bytes
    {"JA16SJIS", "81", 1},              // lone lead byte at the end
    {"JA16SJIS", "81 20 41", 3},        // lead byte with a bad trail byte
    {"JA16SJIS", "81 7f 81 fd", 4},     // 7F and FD are no trail bytes
    {"JA16SJIS", "a0 fd fe ff 80", 5},  // no lead bytes
    {"JA16SJISTILDE", "82 a0 5c", 2},
    // UTF-8
    {"AL32UTF8", "e6 97 a5 e6 9c ac", 2},
    {"AL32UTF8", "c3 a9 41", 2},
    {"AL32UTF8", "f0 9f 98 80 21", 2},
    {"AL32UTF8", "e6 97", 2},        // truncated
    {"AL32UTF8", "80 bf", 2},        // lone continuation bytes
    {"AL32UTF8", "c0 80 c1 bf", 4},  // overlong two-byte forms
    {"AL32UTF8", "e0 80 80", 3},     // overlong three-byte form
    {"AL32UTF8", "ed a0 80", 3},     // surrogate
    {"AL32UTF8", "f4 90 80 80", 4},  // beyond U+10FFFF
    {"AL32UTF8", "f5 80 80 80 ff", 5},
    {"AL32UTF8", "e2 82 41", 3},  // bad third byte
    {"AL32UTF8", "f0 9f 98", 3},
    // CESU-8: supplementary characters are two surrogate halves of three bytes.
    {"UTF8", "ed a0 bd ed b8 80", 2},
    {"UTF8", "f0 9f 98 80", 4},
    {"UTF8", "e6 97 a5", 1},
    // GB18030: two- and four-byte forms.
    {"ZHS32GB18030", "81 30 81 30", 1},
    {"ZHS32GB18030", "94 39 fc 36 41", 2},
    {"ZHS32GB18030", "d6 d0 81 40", 2},
    {"ZHS32GB18030", "81 30 81", 3},  // four-byte form cut short
    {"ZHS32GB18030", "81 30 41 30", 4},
    {"ZHS32GB18030", "80 ff", 2},
    {"ZHS16GBK", "d6 d0 80 81 40", 3},
    {"ZHS16GBK", "81 30", 2},  // GBK has no four-byte form
    // EUC-JP: SS2 and SS3.
    {"JA16EUC", "8f a1 a1 8e b1 c6 fc", 3},
    {"JA16EUC", "8f a1 41", 3},
    {"JA16EUC", "8e e0", 2},  // SS2 takes only A1-DF
    {"JA16EUCTILDE", "a1 c1 41", 2},
    // EUC-TW: SS2 + a plane byte A1-B0 + two bytes, four in all.
    {"ZHT32EUC", "8e a2 a1 a1 c4 a1 41", 3},
    {"ZHT32EUC", "8e b1 a1 a1", 3},  // B1 is no plane: SS2 alone, then a pair
    {"ZHT32EUC", "8e a2 a1", 2},     // cut short: SS2 alone, then a pair
    {"ZHT32EUC", "8e a2 41 a1 a1", 4},
    {"ZHT32EUC", "c4 41 8f a1 a1", 4},  // 41 is no trail byte; 8F is no SS3 here
    // Big5 family, UHC, EUC-KR.
    {"ZHT16BIG5", "b3 5c a4 40", 2},
    {"ZHT16BIG5", "a4 80", 2},  // 80 is no Big5 trail byte
    {"ZHT16MSWIN950", "a4 a4", 1},
    {"ZHT16HKSCS", "88 40 a4 a4", 2},
    {"KO16MSWIN949", "81 41 81 5b b0 a1", 4},
    {"KO16KSC5601", "b0 a1 b0 41", 3},
    // Single-byte sets.
    {"WE8MSWIN1252", "e9 80 ff", 3},
    {"US7ASCII", "41 80 ff", 3},
};

class CountTest : public testing::TestWithParam<CountCase> {};

TEST_P(CountTest, CountsWhatTheCursorSteps) {
  const CountCase& c = GetParam();
  lxhnd* h = nlstest::Lang(c.charset);
  lxglo* g = nlstest::Global(h);
  const std::string bytes = Hex(c.bytes);
  nlstest::TailText text(bytes, true);
  EXPECT_EQ(NlsBytesToChars(text.c_str(), bytes.size(), h, g), c.chars);
  EXPECT_EQ(NlsBytesToChars(text.c_str(), kNlsNoLimit, h, g), c.chars);
  EXPECT_EQ(nlstest::StepCount(h, text.data(), bytes.size()), c.chars);
  // Every prefix: a sequence cut by the count is characters of one byte each.
  for (std::size_t n = 0; n <= bytes.size(); ++n) {
    nlstest::TailText prefix(bytes.substr(0, n));
    EXPECT_EQ(NlsBytesToChars(prefix.c_str(), n, h, g), nlstest::StepCount(h, prefix.data(), n))
        << n;
  }
  // Prefixes in characters end where the cursor stands after that many steps.
  NlsCursor cur;
  NlsCursorOpen(text.data(), kNlsNoLimit, &cur, h, g, 1);
  for (std::size_t k = 0; k <= c.chars + 1; ++k) {
    EXPECT_EQ(NlsCharsToBytes(text.c_str(), k, h, g), cur.pos) << k;
    if (NlsCursorCharLength(&cur) != 0) NlsCursorNext(&cur, g);
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, CountTest, testing::ValuesIn(kCountCases));

TEST(Count, StopsAtTheNul) {
  lxhnd* h = nlstest::Lang("JA16SJIS");
  lxglo* g = nlstest::Global(h);
  const std::string bytes = Hex("41 81 00 40 42");
  EXPECT_EQ(NlsBytesToChars(bytes.data(), bytes.size(), h, g), 2u);
  EXPECT_EQ(NlsCharsToBytes(bytes.data(), 10, h, g), 2u);
  lxhnd* single = nlstest::Lang("WE8MSWIN1252");
  EXPECT_EQ(NlsBytesToChars(bytes.data(), bytes.size(), single, g), 2u);
  EXPECT_EQ(NlsCharsToBytes(bytes.data(), 10, single, g), 2u);
}

// Long texts of every set, built from a sample with lead and trail bytes in every position
// of a machine word, count the same as stepping: no fast path loses its way.
TEST(Count, LongTextsOfEverySetAgreeWithStepping) {
  const char* samples[] = {
      "日本語のテキスト, naïve café ソ表\\~ 😀 x",
      "Grüße, Привет мир, Καλημέρα; 中文文本 한국어 텍스트 ",
      "abcdefghijklmnopqrstuvwxyz0123456789 ",
  };
  for (const std::string& cs : nlstest::AllCharsets()) {
    lxhnd* h = nlstest::Lang(cs);
    lxglo* g = nlstest::Global(h);
    std::string sample;
    for (const char* s : samples) {
      std::string enc;
      NlsFromUtf8(h, s, enc);
      sample += enc;
    }
    sample += Hex("81 e6 97 80 f0 9f 98 8f a1 8e 94 39");  // malformed in most sets
    std::string text;
    for (std::size_t shift = 0; text.size() < (1u << 20); ++shift) {
      text += sample.substr(shift % 7);
    }
    nlstest::TailText t(text);
    EXPECT_EQ(NlsBytesToChars(t.c_str(), t.size(), h, g), nlstest::StepCount(h, t.data(), t.size()))
        << cs;
  }
}

// One fault of each kind, or a NUL, put at every offset across several blocks of well-formed
// UTF-8: wherever a block boundary falls against it, the count is that of stepping, and it
// never says that the text is well-formed. Of the text without a fault it does, and the
// characters it vouches for measure as the checked ones do.
TEST(Count, AFaultAtEveryOffsetOfALongUtf8Text) {
  lxhnd* h = nlstest::Lang("AL32UTF8");
  lxglo* g = nlstest::Global(h);
  std::string good;
  while (good.size() < 700) good += "a\xc3\xa9\xe6\x97\xa5 \xf0\x9f\x98\x80\xed\x95\x9c";
  const NlsCharCount count = NlsBytesToCharsWellFormed(good.c_str(), good.size(), h, g);
  ASSERT_TRUE(count.wellFormed);
  // From several character boundaries, so that the vectors fall differently against the
  // text, which ends its block.
  nlstest::TailText whole(good, true);
  for (const std::size_t from : {0, 1, 3, 6, 7, 11}) {
    const char* start = whole.c_str() + from;
    for (std::size_t k = 0; k <= count.chars + 1; ++k) {
      ASSERT_EQ(NlsWellFormedCharsToBytes(start, k, good.size() - from, h, g),
                NlsCharsToBytes(start, k, h, g))
          << k << " characters from byte " << from;
    }
  }
  const std::string faults[] = {"\x80",     "\xe6\x97", "\xf0\x9f\x98",       "\xed\xa0\x80",
                                "\xc1\xbf", "\xff",     std::string(1, '\0'), "\x01"};
  for (const std::string& fault : faults) {
    for (std::size_t at = 0; at < 520; ++at) {
      std::string text = good;
      text.insert(at, fault);
      nlstest::TailText t(text);
      const std::string where = "fault starting " +
                                std::to_string(static_cast<unsigned char>(fault[0])) + " at " +
                                std::to_string(at);
      const NlsCharCount faulty = NlsBytesToCharsWellFormed(t.c_str(), t.size(), h, g);
      ASSERT_EQ(faulty.chars, nlstest::StepCount(h, t.data(), t.size())) << where;
      // 01 is a character of its own, which the count may leave to the walk unvouched.
      if (fault != "\x01") {
        ASSERT_FALSE(faulty.wellFormed) << where;
      }
    }
  }
}

// Arbitrary bytes, drawn from those that lead, trail, continue or end sequences in some set,
// in runs long enough for any block-wise count: the count is still that of stepping, for
// every prefix length a block boundary can fall on.
TEST(Count, ArbitraryBytesAgreeWithStepping) {
  const unsigned char alphabet[] = {0x20, 0x30, 0x39, 0x40, 0x41, 0x5c, 0x7e, 0x7f, 0x80, 0x81,
                                    0x8e, 0x8f, 0x9f, 0xa0, 0xa1, 0xbf, 0xc0, 0xc2, 0xdf, 0xe0,
                                    0xe6, 0xed, 0xef, 0xf0, 0xf4, 0xf5, 0xfc, 0xfe, 0xff, 0x97};
  std::uint32_t seed = 12345;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (const std::string& cs : nlstest::AllCharsets()) {
    lxhnd* h = nlstest::Lang(cs);
    lxglo* g = nlstest::Global(h);
    for (int round = 0; round < 20; ++round) {
      std::string text;
      if (round % 2 == 0) {
        // Stretches of one kind of byte.
        while (text.size() < 3000) {
          const unsigned char b = alphabet[next() % std::size(alphabet)];
          text.append(1 + next() % (round % 4 == 0 ? 1 : 9), static_cast<char>(b));
        }
      } else {
        // Long well-formed stretches (in UTF-8; other sets read them their own way) with a
        // rare fault, so that faults fall anywhere in and between blocks.
        const char* good[] = {"a", "\xc3\xa9", "\xe6\x97\xa5", "\xf0\x9f\x98\x80", "\xed\x95\x9c",
                              " "};
        const char* bad[] = {"\x80",         "\xc3",     "\xe6\x97", "\xf0\x9f",
                             "\xed\xa0\x80", "\xc0\x80", "\xf5",     "\xff"};
        while (text.size() < 6000) {
          text += next() % (100 * round) == 0 ? bad[next() % std::size(bad)]
                                              : good[next() % std::size(good)];
        }
      }
      for (std::size_t n : {text.size(), text.size() - 1, std::size_t{64}, std::size_t{65},
                            std::size_t{127}, std::size_t{129}}) {
        nlstest::TailText t(text.substr(0, n));
        ASSERT_EQ(NlsBytesToChars(t.c_str(), n, h, g), nlstest::StepCount(h, t.data(), n))
            << cs << " round " << round << " n " << n;
      }
    }
  }
}

}  // namespace
