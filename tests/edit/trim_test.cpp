// SPDX-License-Identifier: Apache-2.0
// TrimLeft and TrimRight: the leading or trailing run of the language's white space.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <quor/nls/nls.h>

#include "test_support.h"

namespace {

using quortest::Edited;
using quortest::Encode;
using quortest::Recorder;

std::string TrimmedLeft(const std::string& text) { return Edited(text, &QuorString::TrimLeft); }
std::string TrimmedRight(const std::string& text) { return Edited(text, &QuorString::TrimRight); }

TEST(Trim, RunsOfWhiteSpaceAtEitherEnd) {
  struct Case {
    const char* text;
    const char* left;
    const char* right;
  } cases[] = {
      {"  ab  ", "ab  ", "  ab"},
      {"   ", "", ""},
      {"a b", "a b", "a b"},
      {"ab", "ab", "ab"},
      {" \t\n\rab \t\n", "ab \t\n", " \t\n\rab"},
      {" a  b ", "a  b ", " a  b"},
      {" 日本 語 ", "日本 語 ", " 日本 語"},
      {"\u3000東京\u3000", "東京\u3000", "\u3000東京"},  // ideographic space
      {" é ", "é ", " é"},
  };
  for (const Case& c : cases) {
    const auto text = Encode(c.text);
    if (!text) continue;
    EXPECT_EQ(TrimmedLeft(*text), *Encode(c.left)) << c.text;
    EXPECT_EQ(TrimmedRight(*text), *Encode(c.right)) << c.text;
  }
}

TEST(Trim, EmptyTextIsLeftWithoutAssertion) {
  Recorder rec;
  QuorString s;
  s.TrimLeft();
  s.TrimRight();
  EXPECT_EQ(s.IsEmpty(), 1);
  EXPECT_TRUE(rec.asserts().empty());
}

// Long runs, and runs that start and stop many times, past 64 KiB.
TEST(Trim, LongTextsAndLongRuns) {
  const std::string blanks(100 * 1024, ' ');
  std::string body;
  while (body.size() < 100 * 1024) body += "ab  ";
  body += "z";
  EXPECT_EQ(TrimmedRight(blanks + body + blanks), blanks + body);
  EXPECT_EQ(TrimmedLeft(blanks + body + blanks), body + blanks);
  EXPECT_EQ(TrimmedRight(blanks), "");
  EXPECT_EQ(TrimmedLeft(blanks), "");
}

// Runs of every length around the point where the trailing run is no longer found from the
// last characters alone.
TEST(Trim, TrailingRunsOfAnyLength) {
  for (const char* spaceUtf8 : {" ", "\u3000"}) {
    const auto space = Encode(spaceUtf8);
    if (!space) continue;
    const std::string shortBody = *Encode("x") + (Encode("語") ? *Encode("語") : "y") + " z";
    std::string longBody;  // long enough for offsets to be marked along it
    while (longBody.size() < 3000) longBody += shortBody;
    for (const std::string& body : {shortBody, longBody}) {
      for (int n : {1, 2, 63, 64, 65, 66, 130, 1000}) {
        SCOPED_TRACE(std::to_string(n) + " of " + spaceUtf8 + " after " +
                     std::to_string(body.size()) + " bytes");
        std::string run;
        for (int i = 0; i < n; ++i) run += *space;
        EXPECT_EQ(TrimmedRight(body + run), body);
        EXPECT_EQ(TrimmedRight(run), "");
        EXPECT_EQ(TrimmedRight(run + body), run + body);
      }
    }
  }
}

TEST(Trim, MultiByteCharacterBeforeTheRunIsKeptWhole) {
  for (const char* word : {"語", "ソ", "表", "é"}) {
    const auto text = Encode(word);
    if (!text) continue;
    EXPECT_EQ(TrimmedRight(*text + "  "), *text) << word;
    EXPECT_EQ(TrimmedLeft("  " + *text), *text) << word;
  }
}

// TrimRight asks the characters from the end back; what it keeps must be what a walk from the
// start finds: a prefix ending at a character boundary, whose last character is no white
// space, followed only by white space (as TrimLeft, which walks forward, sees both).
TEST(Trim, RightAgreesWithAWalkFromTheStart) {
  lxhnd* h = DromCoreUtility::GetOracleLanguageID();
  lxglo* g = DromCoreUtility::GetGlobalContextPtr();
  std::vector<std::string> pieces;
  for (const char* p :
       {" ", "\t", "\u3000", "\u00a0", "x", "42", "日本", "語", "é", "한", "😀", "ａ"}) {
    if (std::optional<std::string> bytes = Encode(p)) pieces.push_back(*bytes);
  }
  // Bytes that are no character in some set: lone lead and continuation bytes, cut forms.
  for (const char* p : {"\x81", "\x80", "\xa1", "\xe3\x80", "\x81\x30", "\x81\x40", "\xa1\xa1"}) {
    pieces.emplace_back(p);
  }
  std::uint32_t seed = 1;
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const int count = round % 12;
    for (int k = 0; k < count; ++k) {
      seed = seed * 1103515245u + 12345u;
      text += pieces[(seed >> 16) % pieces.size()];
    }
    SCOPED_TRACE("text " + std::to_string(round));
    const std::string kept = TrimmedRight(text);
    ASSERT_EQ(text.compare(0, kept.size(), kept), 0);
    EXPECT_EQ(TrimmedLeft(text.substr(kept.size())), "");
    // The character that ends where the kept text does.
    std::size_t last = 0;
    std::size_t at = 0;
    while (at < kept.size()) {
      NlsCursor c;
      NlsCursorOpen(text.data() + at, text.size() - at, &c, h, g, 1);
      last = at;
      at += std::max<std::size_t>(NlsCursorCharLength(&c), 1);
    }
    ASSERT_EQ(at, kept.size());
    if (!kept.empty()) {
      const std::string lastChar = kept.substr(last);
      EXPECT_EQ(TrimmedLeft(lastChar), lastChar);
    }
  }
}

}  // namespace
