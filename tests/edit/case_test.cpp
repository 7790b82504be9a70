// SPDX-License-Identifier: Apache-2.0
// MakeUpper and MakeLower: simple (character for character) case mapping in the language's
// character set, checked on words of several languages.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <quor/nls/nls.h>

#include "test_support.h"

namespace {

using quortest::Edited;
using quortest::Encode;
using quortest::Recorder;

std::string Upper(const std::string& text) { return Edited(text, &QuorString::MakeUpper); }
std::string Lower(const std::string& text) { return Edited(text, &QuorString::MakeLower); }

bool TurkishRules() {
  return std::string(NlsSortName(DromCoreUtility::GetOracleLanguageID())) == "XTURKISH";
}

struct CaseWords {
  const char* language;
  const char* text;
  const char* upper;
  const char* lower;
};

// Simple mapping: ß has no one-character upper case and stays; a capital sigma lowers to σ
// wherever it stands.
const CaseWords kWords[] = {
    {"ASCII", "abc1 XyZ_", "ABC1 XYZ_", "abc1 xyz_"},
    {"German", "Straße Größe", "STRAßE GRÖßE", "straße größe"},
    {"German", "ÄPFEL Über", "ÄPFEL ÜBER", "äpfel über"},
    {"Greek", "αβγ ΔΕΖ", "ΑΒΓ ΔΕΖ", "αβγ δεζ"},
    {"Greek", "Οδυσσεύς", "ΟΔΥΣΣΕΎΣ", "οδυσσεύς"},
    {"Greek", "ΟΔΟΣ", "ΟΔΟΣ", "οδοσ"},
    {"Russian", "Москва ЁЛКА", "МОСКВА ЁЛКА", "москва ёлка"},
    {"Japanese full-width", "ｆｕｌｌ Ｗｉｄｔｈ", "ＦＵＬＬ ＷＩＤＴＨ", "ｆｕｌｌ ｗｉｄｔｈ"},
    {"Japanese", "日本語のテキスト", "日本語のテキスト", "日本語のテキスト"},
};

TEST(CaseMapping, WordsOfSeveralLanguages) {
  for (const CaseWords& w : kWords) {
    const auto text = Encode(w.text);
    if (!text) continue;  // the set cannot hold the word
    EXPECT_EQ(Upper(*text), *Encode(w.upper)) << w.language << ": " << w.text;
    EXPECT_EQ(Lower(*text), *Encode(w.lower)) << w.language << ": " << w.text;
  }
}

TEST(CaseMapping, TurkishDottedAndDotlessIFollowTheSort) {
  const auto lowerPair = Encode("ıi");
  const auto upperPair = Encode("Iİ");
  if (!lowerPair || !upperPair) GTEST_SKIP() << "no Turkish i in " << quortest::Charset();
  if (TurkishRules()) {
    EXPECT_EQ(Upper(*lowerPair), *Encode("Iİ"));
    EXPECT_EQ(Lower(*upperPair), *Encode("ıi"));
  } else {
    EXPECT_EQ(Upper(*lowerPair), "II");
    EXPECT_EQ(Lower(*upperPair), "ii");
  }
}

// A character whose other case the set cannot hold stays as it is.
TEST(CaseMapping, OtherCaseOutsideTheSetLeavesTheCharacter) {
  struct Pair {
    const char* lower;
    const char* upper;
  } pairs[] = {{"ü", "Ü"}, {"ÿ", "Ÿ"}, {"ā", "Ā"}, {"ǎ", "Ǎ"}, {"ё", "Ё"}, {"ω", "Ω"}};
  for (const Pair& p : pairs) {
    const auto lower = Encode(p.lower);
    const auto upper = Encode(p.upper);
    if (lower) {
      EXPECT_EQ(Upper(*lower), upper ? *upper : *lower) << p.lower;
    }
    if (upper) {
      EXPECT_EQ(Lower(*upper), lower ? *lower : *upper) << p.upper;
    }
  }
}

TEST(CaseMapping, EmptyTextIsLeftWithoutAssertion) {
  Recorder rec;
  QuorString s;
  s.MakeUpper();
  s.MakeLower();
  EXPECT_EQ(s.IsEmpty(), 1);
  EXPECT_TRUE(rec.asserts().empty());
}

// Past the 64 KiB the original cursors could address, nothing is cut.
TEST(CaseMapping, LongTextsAreConvertedWhole) {
  const auto word = Encode("Größe Ωmega ");
  const std::string unit = word ? *word : std::string("Size Omega ");
  std::string text, upper;
  const std::string unitUpper = Upper(unit);
  while (text.size() < 200 * 1024) {
    text += unit;
    upper += unitUpper;
  }
  EXPECT_EQ(Upper(text), upper);
  EXPECT_EQ(Lower(upper), Lower(text));
}

TEST(CaseMapping, TextAfterAnEmbeddedNulIsDropped) {
  QuorString s("ab\0cd", 5);
  s.MakeUpper();
  EXPECT_EQ(std::string(s.GetString()), "AB");
  EXPECT_EQ(static_cast<CString&>(s).GetLength(), 2);
}

}  // namespace
