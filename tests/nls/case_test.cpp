// SPDX-License-Identifier: Apache-2.0
// Upper and lower case through the NLS runtime: real words in each set that holds them, the
// Turkish rules, characters a set cannot give a partner, malformed bytes, the destination
// capacity, and a walk over every character of the set under test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <quor/nls/nls.h>

#include "test_support.h"

namespace {

enum class Dir { kUpper, kLower };

lxhnd* ProcessHandle() { return DromCoreUtility::GetOracleLanguageID(); }

// A handle for NLS_LANG lang, with NLS_SORT sort while it is loaded (null: the language's).
lxhnd* LoadWithSort(const std::string& lang, const char* sort) {
  if (sort != nullptr) setenv("NLS_SORT", sort, 1);
  lxhnd* h = NlsLoadLanguage(lang.c_str());
  if (sort != nullptr) unsetenv("NLS_SORT");
  return h;
}

std::string Convert(Dir d, const std::string& text, lxhnd* h) {
  lxglo* g = NlsCreateGlobal(h);
  const int factor = NlsLangValue(h, d == Dir::kUpper ? kNlsUpperGrowth : kNlsLowerGrowth, g);
  std::string out(text.size() * factor + 1, '\0');
  const std::size_t n = d == Dir::kUpper
                            ? NlsToUpper(out.data(), out.size(), text.data(), text.size(), h, g)
                            : NlsToLower(out.data(), out.size(), text.data(), text.size(), h, g);
  EXPECT_EQ(out[n], '\0');
  out.resize(n);
  return out;
}

std::optional<std::string> EncodeIn(lxhnd* h, const char* utf8) {
  std::string out;
  if (!NlsFromUtf8(h, utf8, out)) return std::nullopt;
  return out;
}

std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    if (!out.empty()) out += ' ';
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

struct WordCase {
  const char* what;
  const char* text;
  const char* upper;
  const char* lower;
};

// Simple case mapping, one character for one: ß keeps its form, final sigma stays a sigma.
const WordCase kWords[] = {
    {"ascii", "abc1 XyZ_$#", "ABC1 XYZ_$#", "abc1 xyz_$#"},
    {"german", "Straße größer Äpfel", "STRAßE GRÖßER ÄPFEL", "straße größer äpfel"},
    {"capital sharp s", "ẞ", "ẞ", "ß"},
    {"greek", "Ελληνικά γράμματα", "ΕΛΛΗΝΙΚΆ ΓΡΆΜΜΑΤΑ", "ελληνικά γράμματα"},
    {"greek sigma", "ΟΔΟΣ οδός", "ΟΔΟΣ ΟΔΌΣ", "οδοσ οδός"},
    {"russian", "Привет, Мир! Ёлка", "ПРИВЕТ, МИР! ЁЛКА", "привет, мир! ёлка"},
    {"turkish, binary sort", "istanbul IĞDIR ılık İzmir", "ISTANBUL IĞDIR ILIK İZMIR",
     "istanbul iğdir ılık izmir"},
    {"full-width latin", "ａｂｃ　ＸＹＺ", "ＡＢＣ　ＸＹＺ", "ａｂｃ　ｘｙｚ"},
    {"japanese around latin", "日本語のａｂｃとカナ", "日本語のＡＢＣとカナ",
     "日本語のａｂｃとカナ"},
    {"titlecase digraph", "ǅ", "Ǆ", "ǆ"},
    {"longer partner in utf-8", "ɐ Ⱥ", "Ɐ Ⱥ", "ɐ ⱥ"},
    {"shorter partner in utf-8", "ſ K", "S K", "ſ k"},
    {"micro sign", "µ", "Μ", "µ"},
    {"supplementary", "𐐨𐐀", "𐐀𐐀", "𐐨𐐨"},
};

TEST(CaseTest, WordsInEachSetThatHoldsThem) {
  lxhnd* h = ProcessHandle();
  ASSERT_STREQ(NlsSortName(h), "BINARY");
  for (const WordCase& w : kWords) {
    auto text = quortest::Encode(w.text);
    auto upper = quortest::Encode(w.upper);
    auto lower = quortest::Encode(w.lower);
    if (!text || !upper || !lower) continue;
    EXPECT_EQ(Hex(Convert(Dir::kUpper, *text, h)), Hex(*upper)) << w.what;
    EXPECT_EQ(Hex(Convert(Dir::kLower, *text, h)), Hex(*lower)) << w.what;
  }
}

TEST(CaseTest, TurkishRulesOnlyUnderXTurkish) {
  const std::string lang = "TURKISH_TURKEY." + quortest::Charset();
  QUOR_ENCODE_OR_SKIP(text, "istanbul IĞDIR ılık İzmir");
  struct {
    const char* sort;
    const char* upper;
    const char* lower;
  } const cases[] = {
      {nullptr, "ISTANBUL IĞDIR ILIK İZMIR", "istanbul iğdir ılık izmir"},
      {"XTURKISH", "İSTANBUL IĞDIR ILIK İZMİR", "istanbul ığdır ılık izmir"},
      {"XTURKISH_CI", "İSTANBUL IĞDIR ILIK İZMİR", "istanbul ığdır ılık izmir"},
  };
  for (const auto& c : cases) {
    lxhnd* h = LoadWithSort(lang, c.sort);
    EXPECT_EQ(Convert(Dir::kUpper, text, h), *quortest::Encode(c.upper)) << NlsSortName(h);
    EXPECT_EQ(Convert(Dir::kLower, text, h), *quortest::Encode(c.lower)) << NlsSortName(h);
  }
}

struct SetCase {
  const char* nlsLang;
  const char* sort;
  Dir dir;
  const char* text;
  const char* expected;  // the text itself where the set cannot hold the partner
};

const SetCase kSetCases[] = {
    {"AMERICAN_AMERICA.WE8MSWIN1252", nullptr, Dir::kUpper, "ÿ", "Ÿ"},
    {"AMERICAN_AMERICA.WE8MSWIN1252", nullptr, Dir::kLower, "Ÿ", "ÿ"},
    {"AMERICAN_AMERICA.WE8ISO8859P1", nullptr, Dir::kUpper, "ÿ", "ÿ"},
    {"AMERICAN_AMERICA.WE8MSWIN1252", nullptr, Dir::kUpper, "µ", "µ"},
    {"AMERICAN_AMERICA.ZHS16GBK", nullptr, Dir::kUpper, "ɑ", "ɑ"},
    {"AMERICAN_AMERICA.ZHS32GB18030", nullptr, Dir::kUpper, "ɑ", "Ɑ"},
    {"AMERICAN_AMERICA.ZHS32GB18030", nullptr, Dir::kLower, "Ⱥǅ", "ⱥǆ"},  // four-byte forms
    {"AMERICAN_AMERICA.JA16EUC", nullptr, Dir::kUpper, "áα", "ÁΑ"},       // JIS X 0212, X 0208
    {"AMERICAN_AMERICA.CL8KOI8R", nullptr, Dir::kUpper, "ёлка", "ЁЛКА"},
    {"AMERICAN_AMERICA.UTF8", nullptr, Dir::kUpper, "𐐨a", "𐐀A"},  // a CESU-8 pair
    {"AMERICAN_AMERICA.UTF8", nullptr, Dir::kLower, "𐐀ẞ", "𐐨ß"},
    {"TURKISH_TURKEY.TR8MSWIN1254", "XTURKISH", Dir::kUpper, "iı", "İI"},
    {"TURKISH_TURKEY.TR8MSWIN1254", "XTURKISH", Dir::kLower, "Iİ", "ıi"},
    {"TURKISH_TURKEY.WE8ISO8859P9", "XTURKISH", Dir::kUpper, "iı", "İI"},  // 69 FD: DD 49
    {"TURKISH_TURKEY.WE8ISO8859P9", "XTURKISH", Dir::kLower, "Iİ", "ıi"},  // 49 DD: FD 69
    {"TURKISH_TURKEY.WE8ISO8859P9", nullptr, Dir::kUpper, "iı", "II"},
    {"TURKISH_TURKEY.ZHS32GB18030", "XTURKISH", Dir::kUpper, "i", "İ"},
    {"TURKISH_TURKEY.WE8MSWIN1252", "XTURKISH", Dir::kUpper, "i", "i"},
    {"TURKISH_TURKEY.WE8MSWIN1252", "XTURKISH", Dir::kLower, "I", "I"},
};

TEST(CaseTest, PartnerOnlyWhereTheSetHoldsIt) {
  for (const SetCase& c : kSetCases) {
    lxhnd* h = LoadWithSort(c.nlsLang, c.sort);
    auto text = EncodeIn(h, c.text);
    auto expected = EncodeIn(h, c.expected);
    ASSERT_TRUE(text && expected) << c.nlsLang << ": " << c.text;
    EXPECT_EQ(Hex(Convert(c.dir, *text, h)), Hex(*expected)) << c.nlsLang << ": " << c.text;
  }
}

struct BytesCase {
  const char* nlsLang;
  const char* text;
  const char* upper;
};

// Malformed or truncated sequences are characters of one byte, copied as they are; the
// letters around them are still converted.
const BytesCase kMalformed[] = {
    {"AMERICAN_AMERICA.AL32UTF8", "61 c3", "41 c3"},
    {"AMERICAN_AMERICA.AL32UTF8", "e2 82 61", "e2 82 41"},
    {"AMERICAN_AMERICA.AL32UTF8", "c0 af 61", "c0 af 41"},
    {"AMERICAN_AMERICA.AL32UTF8", "ed a0 80 61", "ed a0 80 41"},
    {"AMERICAN_AMERICA.AL32UTF8", "f4 90 80 80 61", "f4 90 80 80 41"},
    {"AMERICAN_AMERICA.AL32UTF8", "ff c3 a4", "ff c3 84"},
    {"AMERICAN_AMERICA.UTF8", "ed a0 80 61 c3 a4", "ed a0 80 41 c3 84"},
    {"AMERICAN_AMERICA.JA16SJIS", "61 81", "41 81"},
    {"AMERICAN_AMERICA.JA16SJIS", "81 20 82 81", "81 20 82 60"},
    {"AMERICAN_AMERICA.ZHS16GBK", "81 30 61", "81 30 41"},
    {"AMERICAN_AMERICA.ZHS32GB18030", "81 30 81 20 61", "81 30 81 20 41"},
    {"AMERICAN_AMERICA.JA16EUC", "8f a1 61", "8f a1 41"},
};

TEST(CaseTest, MalformedBytesAreCopied) {
  for (const BytesCase& c : kMalformed) {
    lxhnd* h = NlsLoadLanguage(c.nlsLang);
    EXPECT_EQ(Hex(Convert(Dir::kUpper, quortest::Bytes(c.text), h)), c.upper)
        << c.nlsLang << ": " << c.text;
  }
}

TEST(CaseTest, StopsAtTheLimitOrTheNul) {
  lxhnd* h = ProcessHandle();
  lxglo* g = NlsCreateGlobal(h);
  char out[16];
  EXPECT_EQ(NlsToUpper(out, sizeof out, "abcdef", 3, h, g), 3u);
  EXPECT_STREQ(out, "ABC");
  EXPECT_EQ(NlsToUpper(out, sizeof out, "ab\0cd", 5, h, g), 2u);
  EXPECT_STREQ(out, "AB");
  EXPECT_EQ(NlsToLower(out, sizeof out, "XyZ", kNlsNoLimit, h, g), 3u);
  EXPECT_STREQ(out, "xyz");
  EXPECT_EQ(NlsToUpper(out, sizeof out, "", kNlsNoLimit, h, g), 0u);
  EXPECT_STREQ(out, "");
}

// Splits a text into its characters with a cursor.
std::vector<std::string> Characters(const std::string& text, lxhnd* h) {
  lxglo* g = NlsCreateGlobal(h);
  NlsCursor c;
  NlsCursorOpen(text.data(), text.size(), &c, h, g, 1);
  std::vector<std::string> chars;
  for (std::size_t len; (len = NlsCursorCharLength(&c)) != 0; NlsCursorNext(&c, g)) {
    chars.push_back(text.substr(c.pos, len));
  }
  return chars;
}

TEST(CaseTest, SmallDestinationGetsWholeCharactersAndNothingPast) {
  lxhnd* h = ProcessHandle();
  lxglo* g = NlsCreateGlobal(h);
  std::string text = "Hello, world";
  for (const char* utf8 : {"größe ΑΒΓ абв ａｂｃ ɐɐ", "größe ΑΒΓ абв", "größe"}) {
    if (auto t = quortest::Encode(utf8)) {
      text = *t;
      break;
    }
  }
  std::vector<std::string> pieces;
  for (const std::string& ch : Characters(text, h)) pieces.push_back(Convert(Dir::kUpper, ch, h));
  std::string full;
  for (const std::string& p : pieces) full += p;

  for (std::size_t cap = 0; cap <= full.size() + 2; ++cap) {
    std::string expected;
    for (const std::string& p : pieces) {
      if (expected.size() + p.size() > (cap == 0 ? 0 : cap - 1)) break;
      expected += p;
    }
    // Exactly cap bytes, so that the address sanitizer sees any write past them.
    auto exact = std::make_unique<char[]>(cap);
    const std::size_t n = NlsToUpper(exact.get(), cap, text.data(), text.size(), h, g);
    EXPECT_EQ(n, cap == 0 ? 0 : expected.size()) << "cap " << cap;
    if (cap > 0) {
      EXPECT_EQ(std::string(exact.get(), n), expected) << "cap " << cap;
      EXPECT_EQ(exact[n], '\0') << "cap " << cap;
    }
    // And a canary after them for builds without it.
    std::string guarded(cap + 8, '\x5a');
    NlsToUpper(guarded.data(), cap, text.data(), text.size(), h, g);
    EXPECT_EQ(guarded.substr(cap), std::string(8, '\x5a')) << "cap " << cap;
  }
}

// Every character of the set under test, each as its own text: all bytes, every two-byte
// sequence the cursor takes as one character, the BMP in UTF-8, and samples of the longer
// forms. Lone lead bytes are among them: malformed on their own.
std::vector<std::string> EveryCharacter(lxhnd* h) {
  lxglo* g = NlsCreateGlobal(h);
  auto isOneChar = [&](const std::string& s) {
    NlsCursor c;
    NlsCursorOpen(s.data(), s.size(), &c, h, g, 1);
    return NlsCursorCharLength(&c) == s.size();
  };
  std::vector<std::string> chars;
  for (int b = 1; b < 256; ++b) chars.emplace_back(1, static_cast<char>(b));
  if (quortest::IsSingleByte()) return chars;
  if (quortest::IsUtf8()) {
    for (char32_t cp = 0x80; cp < 0x10000; ++cp) {
      if (cp >= 0xD800 && cp <= 0xDFFF) continue;
      std::string s;
      if (cp < 0x800) {
        s = {static_cast<char>(0xC0 | cp >> 6), static_cast<char>(0x80 | (cp & 0x3F))};
      } else {
        s = {static_cast<char>(0xE0 | cp >> 12), static_cast<char>(0x80 | (cp >> 6 & 0x3F)),
             static_cast<char>(0x80 | (cp & 0x3F))};
      }
      chars.push_back(s);
    }
    for (char32_t cp = 0x10400; cp < 0x10450; ++cp) {  // Deseret: cased, four bytes
      chars.push_back({static_cast<char>(0xF0), static_cast<char>(0x90),
                       static_cast<char>(0x80 | (cp >> 6 & 0x3F)),
                       static_cast<char>(0x80 | (cp & 0x3F))});
    }
    return chars;
  }
  for (int lead = 0x80; lead < 0x100; ++lead) {
    for (int trail = 0x21; trail < 0x100; ++trail) {
      const std::string s = {static_cast<char>(lead), static_cast<char>(trail)};
      if (isOneChar(s)) chars.push_back(s);
      // The four-byte forms of GB18030 in the BMP, and the three-byte ones of EUC-JP.
      for (int third = 0x81; trail >= 0x30 && trail <= 0x39 && third < 0xFF; ++third) {
        for (int fourth = 0x30; fourth <= 0x39; ++fourth) {
          const std::string four = s + static_cast<char>(third) + static_cast<char>(fourth);
          if (lead <= 0x84 && isOneChar(four)) chars.push_back(four);
        }
      }
      if (lead == 0x8F && trail >= 0xA1) {
        for (int third = 0xA1; third < 0xFF; ++third) {
          const std::string three = s + static_cast<char>(third);
          if (isOneChar(three)) chars.push_back(three);
        }
      }
    }
  }
  return chars;
}

TEST(CaseTest, EveryCharacterKeepsToTheGrowthFactor) {
  lxhnd* h = ProcessHandle();
  lxglo* g = NlsCreateGlobal(h);
  const std::vector<std::string> chars = EveryCharacter(h);
  for (Dir d : {Dir::kUpper, Dir::kLower}) {
    const int factor = NlsLangValue(h, d == Dir::kUpper ? kNlsUpperGrowth : kNlsLowerGrowth, g);
    ASSERT_GE(factor, 1);
    std::vector<std::string> faults;
    std::string whole, wholeConverted;
    for (const std::string& ch : chars) {
      const std::string out = Convert(d, ch, h);
      std::string fault;
      if (out.size() > ch.size() * factor) {
        fault = "grows past the factor";
      } else if (out != ch) {
        // A new partner is one real character of the set, and converting it again keeps it.
        std::string back;
        if (Characters(out, h).size() != 1) {
          fault = "partner is not one character";
        } else if (!NlsFromUtf8(h, NlsToUtf8(h, out), back) || back != out) {
          fault = "partner not held";
        } else if (Convert(d, out, h) != out) {
          fault = "partner converts again";
        }
      }
      if (!fault.empty() && faults.size() < 10) faults.push_back(Hex(ch) + ": " + fault);
      if (Characters(ch, h).size() == 1 && ch.size() > 1) {
        whole += ch;
        wholeConverted += out;
      }
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
    // The same characters in one text give the same bytes, within the factor.
    const std::string converted = Convert(d, whole, h);
    EXPECT_TRUE(converted == wholeConverted);
    EXPECT_LE(converted.size(), whole.size() * factor);
  }
}

struct GrowthCase {
  const char* nlsLang;
  const char* sort;
  int upper;
  int lower;
};

// The factors of a few sets, from their widest case pairs: ɐ (2 bytes) → Ɐ (3) in UTF-8,
// ɑ (2) → Ɑ (4) in GB18030, i (1) → İ (4) and I (1) → ı (4) there under XTURKISH.
const GrowthCase kGrowth[] = {
    {"AMERICAN_AMERICA.US7ASCII", nullptr, 1, 1},
    {"AMERICAN_AMERICA.WE8MSWIN1252", nullptr, 1, 1},
    {"AMERICAN_AMERICA.AL32UTF8", nullptr, 2, 2},
    {"TURKISH_TURKEY.AL32UTF8", "XTURKISH", 2, 2},
    {"AMERICAN_AMERICA.ZHS32GB18030", nullptr, 2, 2},
    {"TURKISH_TURKEY.ZHS32GB18030", "XTURKISH", 4, 4},
    {"AMERICAN_AMERICA.JA16SJIS", nullptr, 1, 1},
};

TEST(CaseTest, GrowthFactorsOfTheLanguageValues) {
  for (const GrowthCase& c : kGrowth) {
    lxhnd* h = LoadWithSort(c.nlsLang, c.sort);
    lxglo* g = NlsCreateGlobal(h);
    EXPECT_EQ(NlsLangValue(h, kNlsUpperGrowth, g), c.upper) << c.nlsLang;
    EXPECT_EQ(NlsLangValue(h, kNlsLowerGrowth, g), c.lower) << c.nlsLang;
    EXPECT_EQ(NlsLangValue(h, 0, g), 0);
    EXPECT_EQ(NlsLangValue(h, kNlsDateFormat, g), 0);
  }
}

TEST(CaseTest, ThreadsBuildAndShareTheTables) {
  // A set no other test here converts in, so that the threads race to build its tables.
  lxhnd* h = NlsLoadLanguage("KOREAN_KOREA.KO16MSWIN949");
  const std::string text = *EncodeIn(h, "abc ΑΒΓ 한국어 ａｂｃ");
  const std::string expected = *EncodeIn(h, "ABC ΑΒΓ 한국어 ＡＢＣ");
  std::vector<std::string> results(8);
  std::vector<std::thread> threads;
  for (std::string& r : results) {
    threads.emplace_back([&] {
      for (int i = 0; i < 200; ++i) r = Convert(Dir::kUpper, text, h);
    });
  }
  for (std::thread& t : threads) t.join();
  for (const std::string& r : results) EXPECT_EQ(Hex(r), Hex(expected));
}

}  // namespace
