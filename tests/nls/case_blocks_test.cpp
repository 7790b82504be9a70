// SPDX-License-Identifier: Apache-2.0
// Whole texts change case as their characters do one by one: long texts go through the block
// loops, a character alone never does. Texts of every length up to 300 bytes, at every
// alignment of a block, mix ASCII runs, cased and caseless characters, partners of other
// lengths and malformed bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <quor/nls/nls.h>

#include "test_support.h"

namespace {

using Mapping = std::size_t (*)(char*, std::size_t, const char*, std::size_t, const lxhnd*, lxglo*);

std::string Convert(Mapping mapping, const std::string& text, int factor, const lxhnd* h,
                    lxglo* g) {
  std::string out(text.size() * static_cast<std::size_t>(factor) + 1, '\0');
  out.resize(mapping(out.data(), out.size(), text.data(), text.size(), h, g));
  return out;
}

// The conversions of the text's characters, each on its own.
std::string ByCharacter(Mapping mapping, const std::string& text, int factor, const lxhnd* h,
                        lxglo* g) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    NlsCursor c;
    NlsCursorOpen(text.data() + i, text.size() - i, &c, h, g, 1);
    const std::size_t len = std::max<std::size_t>(NlsCursorCharLength(&c), 1);
    out += Convert(mapping, text.substr(i, len), factor, h, g);
    i += len;
  }
  return out;
}

// The pieces a text is drawn from, those the set holds, plus bytes that are no character
// in some set: lone lead and trail bytes, cut sequences.
std::vector<std::string> Pieces() {
  const char* utf8[] = {
      "plain ascii words ", "MiXeD CaSe 42, ", "Grüße ",  "Привет мир ",   "Καλημέρα ",
      "日本語のテキスト ",  "中文文本 ",       "한국어 ", "ａｂｃＸＹＺ ", "😀𐐨 ",
      "ı ſ ȿ ɐ ä Ä ǅ µ ",   "ÿ Ÿ ß ẞ ",        "K Ω Å ",  "ǈǉǊ ΐ ΰ ӏ Ӏ ",
  };
  std::vector<std::string> pieces;
  for (const char* p : utf8) {
    if (std::optional<std::string> bytes = quortest::Encode(p)) pieces.push_back(*bytes);
  }
  for (const char* bytes : {"\x81", "\x80", "\xff", "\xe3\x81", "\xa4", "\x81\x30", "\xed\xa0\x80",
                            "\x81\x30\x81", "\xf0\x9f", "\xc0\xaf", "\xc1\x81", "\xd0"}) {
    pieces.emplace_back(bytes);
  }
  return pieces;
}

// A text of exactly `bytes` bytes drawn from the pieces in an order the seed gives.
std::string Text(const std::vector<std::string>& pieces, std::size_t bytes, std::uint32_t seed) {
  std::string text;
  while (text.size() < bytes) {
    seed = seed * 1103515245u + 12345u;
    text += pieces[(seed >> 16) % pieces.size()];
  }
  text.resize(bytes);
  return text;
}

TEST(CaseBlocksTest, WholeTextsChangeAsTheirCharactersDo) {
  lxhnd* h = DromCoreUtility::GetOracleLanguageID();
  lxglo* g = NlsCreateGlobal(h);
  const std::vector<std::string> pieces = Pieces();
  const struct {
    const char* name;
    Mapping mapping;
    int growth;
  } directions[] = {{"upper", NlsToUpper, NlsLangValue(h, kNlsUpperGrowth, g)},
                    {"lower", NlsToLower, NlsLangValue(h, kNlsLowerGrowth, g)}};
  for (const auto& d : directions) {
    for (std::size_t bytes = 0; bytes <= 300; ++bytes) {
      // The same text at every offset of a block: a prefix of 0 to 63 ASCII bytes moves it.
      const std::string body = Text(pieces, bytes, static_cast<std::uint32_t>(bytes));
      for (std::size_t shift = 0; shift < 64; ++shift) {
        const std::string text = std::string(shift, 'q') + body;
        SCOPED_TRACE(std::string(d.name) + ", " + std::to_string(bytes) + " bytes after " +
                     std::to_string(shift));
        ASSERT_EQ(Convert(d.mapping, text, d.growth, h, g),
                  ByCharacter(d.mapping, text, d.growth, h, g));
      }
    }
  }
}

}  // namespace
