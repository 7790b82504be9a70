// SPDX-License-Identifier: Apache-2.0
// Resolving NLS_LANG and NLS_SORT to a language handle, and the language texts.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "nls_test_util.h"

namespace {

// Checks how an NLS_LANG string, together with NLS_SORT, resolves to a language handle, and which
// date and time texts the handle gives for a territory. Tables of cases feed parameterized tests:
// a row is loaded through NlsLoadLanguage and the handle's answers are compared with it. The tests
// share the process environment, so LanguageTest removes NLS_SORT before its load and SortTest
// right after. Texts and the error word also need a global, made from the handle first.
struct LangCase {
  const char* nlsLang;  // null: unset
  const char* language;
  // Left out, it follows from the language: "JAPANESE" gives JAPAN. The reverse does not hold:
  // "_JAPAN" keeps AMERICAN as the language.
  const char* territory;
  const char* charset;
  // Follows the language, not the territory: GERMAN_AMERICA still sorts as GERMAN.
  const char* sort;
  const char* messages;
  // Usually language and territory codes; SIMPLIFIED CHINESE in TAIWAN needs the script too
  // (zh_Hans_TW), since plain zh_TW means traditional characters.
  const char* icuLocale;
  // Spelled as the report shows it, upper-cased and with unprintable bytes as '?': "\x1b[31m" is
  // looked for as "?[31M".
  const char* reported;  // the bad part named on standard error, or null for silence
  int lines = 1;         // lines of the report: one per bad part
};

// Found by googletest through argument-dependent lookup, so it must stay in the namespace of
// LangCase. The null check matters because streaming a null char pointer is undefined.
void PrintTo(const LangCase& c, std::ostream* os) { *os << (c.nlsLang ? c.nlsLang : "(unset)"); }

// Case and blanks around a part do not matter, but blanks inside a name do: " French _ France .
// WE8MSWIN1252 " resolves, while "SIMPLIFIEDCHINESE" is unknown. The character set is all that
// follows the first dot, hence the bad part "AL32UTF8.X".
const LangCase kLangCases[] = {
    {nullptr, "AMERICAN", "AMERICA", "AL32UTF8", "BINARY", "us", "en_US", nullptr},
    {"", "AMERICAN", "AMERICA", "AL32UTF8", "BINARY", "us", "en_US", nullptr},
    {"AMERICAN_AMERICA.WE8MSWIN1252", "AMERICAN", "AMERICA", "WE8MSWIN1252", "BINARY", "us",
     "en_US", nullptr},
    {"SIMPLIFIED CHINESE_CHINA.ZHS16GBK", "SIMPLIFIED CHINESE", "CHINA", "ZHS16GBK", "BINARY",
     "zhs", "zh_CN", nullptr},
    {"ENGLISH_UNITED KINGDOM.WE8ISO8859P15", "ENGLISH", "UNITED KINGDOM", "WE8ISO8859P15", "BINARY",
     "gb", "en_GB", nullptr},
    {"TRADITIONAL CHINESE_TAIWAN.ZHT16MSWIN950", "TRADITIONAL CHINESE", "TAIWAN", "ZHT16MSWIN950",
     "BINARY", "zht", "zh_TW", nullptr},
    {"german_germany.we8iso8859p1", "GERMAN", "GERMANY", "WE8ISO8859P1", "GERMAN", "d", "de_DE",
     nullptr},
    {" French _ France . WE8MSWIN1252 ", "FRENCH", "FRANCE", "WE8MSWIN1252", "FRENCH", "f", "fr_FR",
     nullptr},
    {"JAPANESE", "JAPANESE", "JAPAN", "AL32UTF8", "BINARY", "ja", "ja_JP", nullptr},
    {"JAPANESE_.JA16SJIS", "JAPANESE", "JAPAN", "JA16SJIS", "BINARY", "ja", "ja_JP", nullptr},
    {"_JAPAN", "AMERICAN", "JAPAN", "AL32UTF8", "BINARY", "us", "en_JP", nullptr},
    {".ZHS32GB18030", "AMERICAN", "AMERICA", "ZHS32GB18030", "BINARY", "us", "en_US", nullptr},
    {"GERMAN_AMERICA", "GERMAN", "AMERICA", "AL32UTF8", "GERMAN", "d", "de_US", nullptr},
    {"SIMPLIFIED CHINESE_TAIWAN", "SIMPLIFIED CHINESE", "TAIWAN", "AL32UTF8", "BINARY", "zhs",
     "zh_Hans_TW", nullptr},
    {"TURKISH_TURKEY.TR8MSWIN1254", "TURKISH", "TURKEY", "TR8MSWIN1254", "TURKISH", "tr", "tr_TR",
     nullptr},
    {"BRAZILIAN PORTUGUESE_BRAZIL.WE8MSWIN1252", "BRAZILIAN PORTUGUESE", "BRAZIL", "WE8MSWIN1252",
     "WEST_EUROPEAN", "ptb", "pt_BR", nullptr},
    {"ITALIAN_ITALY", "ITALIAN", "ITALY", "AL32UTF8", "WEST_EUROPEAN", "i", "it_IT", nullptr},
    {"SPANISH_SPAIN", "SPANISH", "SPAIN", "AL32UTF8", "SPANISH", "e", "es_ES", nullptr},
    {"KOREAN_KOREA.KO16MSWIN949", "KOREAN", "KOREA", "KO16MSWIN949", "BINARY", "ko", "ko_KR",
     nullptr},
    {"RUSSIAN_RUSSIA.CL8MSWIN1251", "RUSSIAN", "RUSSIA", "CL8MSWIN1251", "RUSSIAN", "ru", "ru_RU",
     nullptr},
    // Unknown parts: reported, then the default of that part.
    {"KLINGON_AMERICA.AL32UTF8", "AMERICAN", "AMERICA", "AL32UTF8", "BINARY", "us", "en_US",
     "KLINGON"},
    {"GERMAN_ATLANTIS.WE8MSWIN1252", "GERMAN", "GERMANY", "WE8MSWIN1252", "GERMAN", "d", "de_DE",
     "ATLANTIS"},
    {"AMERICAN_AMERICA.WE8EBCDIC37", "AMERICAN", "AMERICA", "AL32UTF8", "BINARY", "us", "en_US",
     "WE8EBCDIC37"},
    {"AMERICAN_AMERICA.AL32UTF8.X", "AMERICAN", "AMERICA", "AL32UTF8", "BINARY", "us", "en_US",
     "AL32UTF8.X"},
    {"SIMPLIFIEDCHINESE_CHINA", "AMERICAN", "CHINA", "AL32UTF8", "BINARY", "us", "en_CN",
     "SIMPLIFIEDCHINESE"},
    {"\x1b[31m_\x01.\xff", "AMERICAN", "AMERICA", "AL32UTF8", "BINARY", "us", "en_US", "?[31M", 3},
};

class LanguageTest : public testing::TestWithParam<LangCase> {};

TEST_P(LanguageTest, ResolvesEveryPart) {
  const LangCase& c = GetParam();
  // A sort left in the environment would override the language's own, which the table expects.
  unsetenv("NLS_SORT");
  std::string err;
  testing::internal::CaptureStderr();
  lxhnd* h = NlsLoadLanguage(c.nlsLang, &err);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // the report is the caller's to show
  // Bad parts still give a handle, through their defaults; the checks below need one, so a null
  // ends the test here.
  ASSERT_NE(h, nullptr);
  EXPECT_STREQ(NlsLanguageName(h), c.language);
  EXPECT_STREQ(NlsTerritoryName(h), c.territory);
  EXPECT_STREQ(NlsCharsetName(h), c.charset);
  EXPECT_STREQ(NlsSortName(h), c.sort);
  EXPECT_STREQ(NlsMessageLanguage(h), c.messages);
  EXPECT_STREQ(NlsIcuLocale(h), c.icuLocale);
  if (c.reported == nullptr) {
    EXPECT_EQ(err, "");
  } else {
    // Each bad part gets one line naming it, the names that would have been accepted and
    // the default used instead, with nothing in it that could drive a terminal.
    EXPECT_NE(err.find(c.reported), std::string::npos) << err;
    EXPECT_NE(err.find("known: "), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), c.lines) << err;
    EXPECT_EQ(err.back(), '\n');
    // Taken as unsigned char so that bytes from 0x80 up compare as large values and fail, instead
    // of turning negative where char is signed.
    for (unsigned char ch : err) EXPECT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7F)) << err;
  }
}

INSTANTIATE_TEST_SUITE_P(NlsLang, LanguageTest, testing::ValuesIn(kLangCases));

struct SortCase {
  const char* nlsLang;
  const char* nlsSort;
  const char* sort;
  bool reported;
};

void PrintTo(const SortCase& c, std::ostream* os) { *os << c.nlsLang << " " << c.nlsSort; }

// A known NLS_SORT wins in any case of letters. An empty one counts as not given and is silent,
// while an unknown one is reported; both leave the language's sort, so NO_SUCH_SORT under
// GERMAN_GERMANY gives GERMAN. A bare "_CI" suffix has no sort before it and is reported too.
const SortCase kSortCases[] = {
    {"TURKISH_TURKEY", "XTURKISH", "XTURKISH", false},
    {"GERMAN_GERMANY", "binary", "BINARY", false},
    {"AMERICAN_AMERICA", "German", "GERMAN", false},
    {"AMERICAN_AMERICA", "GENERIC_M_CI", "GENERIC_M_CI", false},
    {"FRENCH_FRANCE", "FRENCH_AI", "FRENCH_AI", false},
    {"GERMAN_GERMANY", "", "GERMAN", false},
    {"GERMAN_GERMANY", "NO_SUCH_SORT", "GERMAN", true},
    {"AMERICAN_AMERICA", "_CI", "BINARY", true},
};

class SortTest : public testing::TestWithParam<SortCase> {};

TEST_P(SortTest, EnvironmentOverridesTheLanguage) {
  const SortCase& c = GetParam();
  setenv("NLS_SORT", c.nlsSort, 1);
  std::string err;
  lxhnd* h = NlsLoadLanguage(c.nlsLang, &err);
  // Removed before the checks, so the setting cannot leak into later tests of the same process.
  unsetenv("NLS_SORT");
  EXPECT_STREQ(NlsSortName(h), c.sort);
  EXPECT_EQ(!err.empty(), c.reported) << err;
}

INSTANTIATE_TEST_SUITE_P(NlsSort, SortTest, testing::ValuesIn(kSortCases));

TEST(LanguageHandle, SingleByteFlagFollowsTheCharacterSet) {
  for (const std::string& cs : nlstest::AllCharsets()) {
    // rfind with position 0 tests for a prefix; "ZH" covers both the ZHS and the ZHT sets.
    const bool multi = cs == "AL32UTF8" || cs == "UTF8" || cs.rfind("JA16", 0) == 0 ||
                       cs.rfind("ZH", 0) == 0 || cs.rfind("KO16", 0) == 0;
    lxhnd* h = nlstest::Lang(cs);
    EXPECT_STREQ(NlsCharsetName(h), cs.c_str());
    EXPECT_EQ((NlsHandleFlags(h) & kNlsSingleByteFlag) != 0, !multi) << cs;
  }
}

TEST(LanguageHandle, ErrorWordIsPerThread) {
  lxglo* g = nlstest::Global(nlstest::Lang());
  NlsErrorWord(g) = kNlsErrLimit;
  // Starts at a value the check cannot accept, so the 0 seen later must have been read by the new
  // thread. The join makes that read finish before seen is examined.
  int seen = -1;
  std::thread([&] { seen = NlsErrorWord(g); }).join();
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(NlsErrorWord(g), kNlsErrLimit);
  NlsErrorWord(g) = 0;
}

struct TextCase {
  const char* territory;
  const char* date;
  const char* time;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.territory; }

const TextCase kTextCases[] = {
    {"AMERICA", "DD-MON-RR", "HH.MI.SS AM"}, {"UNITED KINGDOM", "DD-MON-RR", "HH24:MI:SS"},
    {"GERMANY", "DD.MM.RR", "HH24:MI:SS"},   {"FRANCE", "DD/MM/RR", "HH24:MI:SS"},
    {"SPAIN", "DD/MM/RR", "HH24:MI:SS"},     {"ITALY", "DD-MON-RR", "HH24:MI:SS"},
    {"JAPAN", "RR-MM-DD", "HH24:MI:SS"},     {"CHINA", "DD-MON-RR", "HH.MI.SS AM"},
    {"TAIWAN", "DD-MON-RR", "HH.MI.SS AM"},  {"KOREA", "RR/MM/DD", "HH.MI.SS AM"},
    {"TURKEY", "DD/MM/RRRR", "HH24:MI:SS"},  {"RUSSIA", "DD.MM.RR", "HH24:MI:SS"},
    {"BRAZIL", "DD/MM/RR", "HH24:MI:SS"},
};

class LangTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(LangTextTest, DateAndTimeFormatsOfTheTerritory) {
  const TextCase& c = GetParam();
  // The language stays AMERICAN throughout, so differences in the formats come from the territory
  // alone.
  lxhnd* h = NlsLoadLanguage((std::string("AMERICAN_") + c.territory).c_str());
  lxglo* g = nlstest::Global(h);
  char buf[64];
  // The returned length leaves out the terminating NUL.
  EXPECT_EQ(NlsLangText(h, kNlsDateFormat, buf, sizeof buf, g), std::strlen(c.date));
  EXPECT_STREQ(buf, c.date);
  EXPECT_EQ(NlsLangText(h, kNlsTimeFormat, buf, sizeof buf, g), std::strlen(c.time));
  EXPECT_STREQ(buf, c.time);
}

INSTANTIATE_TEST_SUITE_P(Territories, LangTextTest, testing::ValuesIn(kTextCases));

TEST(LangText, CutToTheBufferAndNeverPastIt) {
  lxhnd* h = NlsLoadLanguage("AMERICAN_AMERICA");
  lxglo* g = nlstest::Global(h);
  char buf[8];
  // Filled with a marker so that a write beyond the size passed in shows up.
  std::memset(buf, 'x', sizeof buf);
  // The size counts the NUL: 6 bytes hold five characters of "HH.MI.SS AM" and the terminator, and
  // buf[6] must keep its marker.
  EXPECT_EQ(NlsLangText(h, kNlsTimeFormat, buf, 6, g), 5u);
  EXPECT_STREQ(buf, "HH.MI");
  EXPECT_EQ(buf[6], 'x');
  EXPECT_EQ(NlsLangText(h, kNlsDateFormat, buf, 1, g), 0u);
  EXPECT_STREQ(buf, "");
  buf[0] = 'x';
  // With size 0 there is no room even for the NUL, so nothing may be written; with size 1 above,
  // only the NUL is.
  EXPECT_EQ(NlsLangText(h, kNlsDateFormat, buf, 0, g), 0u);
  EXPECT_EQ(buf[0], 'x');
  // An unknown text number yields an empty string, not an untouched buffer.
  EXPECT_EQ(NlsLangText(h, 12345, buf, sizeof buf, g), 0u);
  EXPECT_STREQ(buf, "");
}

}  // namespace
