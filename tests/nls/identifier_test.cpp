// SPDX-License-Identifier: Apache-2.0
// The form of an unquoted name: a letter of the set first, then letters, digits, _ $ #.
#include <gtest/gtest.h>

#include <string>

#include <quor/nls/nls.h>

#include "test_support.h"

namespace {

struct NameCase {
  const char* text;
  int valid;
};

const NameCase kNames[] = {
    {"EMP", 1},    {"x", 1},     {"emp_1", 1},  {"a$b#c", 1},    {"A1_", 1},
    {"_emp", 0},   {"1abc", 0},  {"$a", 0},     {"#a", 0},       {"", 0},
    {"a b", 0},    {" a", 0},    {"a-b", 0},    {"a.b", 0},      {"a\"b", 0},
    {"Äpfel", 1},  {"größe", 1}, {"Ελλάδα", 1}, {"Москва_2", 1}, {"日本語", 1},
    {"ｅｍｐ", 1}, {"表1", 1},   {"€uro", 0},   {"a€", 0},       {"a　b", 0},
};

TEST(IdentifierTest, LetterThenLettersDigitsAndSigns) {
  lxhnd* h = DromCoreUtility::GetOracleLanguageID();
  lxglo* g = DromCoreUtility::GetGlobalContextPtr();
  for (const NameCase& c : kNames) {
    auto text = quortest::Encode(c.text);
    if (!text) continue;
    EXPECT_EQ(NlsScanIdentifier(text->c_str(), h, g) != 0, c.valid != 0) << c.text;
  }
  EXPECT_EQ(NlsScanIdentifier(nullptr, h, g), 0);
  // Any length: the form alone is tested here, the length limit is the caller's.
  std::string longName(100000, 'x');
  EXPECT_NE(NlsScanIdentifier(longName.c_str(), h, g), 0);
  longName.back() = '-';
  EXPECT_EQ(NlsScanIdentifier(longName.c_str(), h, g), 0);
}

struct BytesCase {
  const char* nlsLang;
  const char* hex;
  int valid;
};

// A byte that is a sign or a letter on its own counts only as a whole character.
const BytesCase kBytes[] = {
    {"AMERICAN_AMERICA.JA16SJIS", "61 81 5f", 0},  // ＼ ends in the byte of _
    {"AMERICAN_AMERICA.JA16SJIS", "61 83 5f", 1},  // ダ
    {"AMERICAN_AMERICA.AL32UTF8", "61 c3", 0},     // truncated
    {"AMERICAN_AMERICA.AL32UTF8", "61 ff", 0},
    {"AMERICAN_AMERICA.WE8MSWIN1252", "61 ff", 1},  // ÿ
};

TEST(IdentifierTest, MultiByteCharactersCountWhole) {
  for (const BytesCase& c : kBytes) {
    lxhnd* h = NlsLoadLanguage(c.nlsLang);
    const std::string text = quortest::Bytes(c.hex);
    EXPECT_EQ(NlsScanIdentifier(text.c_str(), h, NlsCreateGlobal(h)) != 0, c.valid != 0)
        << c.nlsLang << ": " << c.hex;
  }
}

}  // namespace
