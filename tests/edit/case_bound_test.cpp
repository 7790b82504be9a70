// SPDX-License-Identifier: Apache-2.0
// The growth factors the case conversions size their buffers by are bounds: no character of
// the set converts to more than factor times its own bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <quor/nls/nls.h>

#include "test_support.h"

namespace {

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) out += {digits[b >> 4], digits[b & 15]};
  return out;
}

// Every character of the set under test: each byte of a single-byte set, and every Unicode
// scalar value the set can hold otherwise.
std::vector<std::string> AllCharacters() {
  std::vector<std::string> chars;
  if (quortest::IsSingleByte()) {
    for (int b = 1; b < 256; ++b) chars.emplace_back(1, static_cast<char>(b));
    return chars;
  }
  lxhnd* h = DromCoreUtility::GetOracleLanguageID();
  for (char32_t cp = 1; cp <= 0x10FFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    std::string utf8;
    if (cp < 0x80) {
      utf8 = {static_cast<char>(cp)};
    } else if (cp < 0x800) {
      utf8 = {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
    } else if (cp < 0x10000) {
      utf8 = {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
              static_cast<char>(0x80 | (cp & 0x3F))};
    } else {
      utf8 = {static_cast<char>(0xF0 | (cp >> 18)), static_cast<char>(0x80 | ((cp >> 12) & 0x3F)),
              static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), static_cast<char>(0x80 | (cp & 0x3F))};
    }
    std::string local;
    if (NlsFromUtf8(h, utf8, local)) chars.push_back(local);
  }
  return chars;
}

TEST(CaseGrowth, NoCharacterOutgrowsTheFactor) {
  lxhnd* h = DromCoreUtility::GetOracleLanguageID();
  lxglo* g = DromCoreUtility::GetGlobalContextPtr();
  struct Direction {
    const char* name;
    int item;
    std::size_t (*convert)(char*, std::size_t, const char*, std::size_t, const lxhnd*, lxglo*);
  } directions[] = {{"upper", kNlsUpperGrowth, NlsToUpper}, {"lower", kNlsLowerGrowth, NlsToLower}};
  const std::vector<std::string> chars = AllCharacters();
  for (const Direction& d : directions) {
    const int factor = NlsLangValue(h, d.item, g);
    ASSERT_GE(factor, 1) << d.name;
    for (const std::string& c : chars) {
      char out[64];
      const std::size_t written = d.convert(out, sizeof out, c.data(), c.size(), h, g);
      ASSERT_LE(written, static_cast<std::size_t>(factor) * c.size()) << d.name << " of " << Hex(c);
    }
  }
}

}  // namespace
