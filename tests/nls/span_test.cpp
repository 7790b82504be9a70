// SPDX-License-Identifier: Apache-2.0
// Measuring character prefixes of long texts and skipping over them: the byte offsets are
// those of stepping a cursor one character at a time, wherever a block-wise measure stops,
// on well-formed and malformed texts, at the NUL and at a cursor's limit.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nls_test_util.h"

namespace {

// Long well-formed stretches of a set (a UTF-8 sample converted) with faults of many sets
// spliced in every few hundred bytes, or none.
std::string LongText(lxhnd* h, bool withFaults) {
  std::string sample;
  NlsFromUtf8(h, "日本語のテキスト, naïve café ソ表\\~ 😀 Привет мир 한국어 abc xyz ", sample);
  const std::string fault = nlstest::Hex("81 e6 97 80 f0 9f 98 8f a1 8e 94 39 c0");
  std::string text;
  for (std::size_t k = 0; text.size() < 200000; ++k) {
    text += sample.substr(k % 5);
    if (withFaults && k % 3 == 0) text += fault.substr(k % fault.size());
  }
  return text;
}

// Arbitrary bytes from those that lead, trail or continue sequences in some set.
std::string ArbitraryText(std::uint32_t seed) {
  const unsigned char alphabet[] = {0x20, 0x40, 0x41, 0x5c, 0x7f, 0x80, 0x81, 0x8e, 0x8f,
                                    0x9f, 0xa0, 0xa1, 0xbf, 0xc0, 0xc3, 0xdf, 0xe0, 0xe6,
                                    0xed, 0xf0, 0xf4, 0xf5, 0xfc, 0xff, 0x97, 0x30, 0x39};
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  std::string text;
  while (text.size() < 5000) {
    text.append(1 + next() % 6, static_cast<char>(alphabet[next() % std::size(alphabet)]));
  }
  return text;
}

// The character counts a prefix is asked for: around block sizes, spread over the text, and
// past its end.
std::vector<std::size_t> CountsToTry(std::size_t chars) {
  std::vector<std::size_t> counts = {0, 1, 2, 31, 32, 33, 63, 64, 65, 127, 128, 129, 1000};
  for (std::size_t k = 1; k < 40; ++k) counts.push_back(chars * k / 40 + k % 3);
  for (std::size_t d : {0, 1, 2}) counts.push_back(chars - d);
  counts.push_back(chars + 1);
  counts.push_back(kNlsNoLimit);
  return counts;
}

void ExpectPrefixesAsStepped(const std::string& cs, const std::string& bytes) {
  lxhnd* h = nlstest::Lang(cs);
  lxglo* g = nlstest::Global(h);
  nlstest::TailText text(bytes, true);
  const std::vector<std::size_t> offsets =
      quortest::StepOffsets(h, nlstest::Global(h), text.data(), kNlsNoLimit);
  const std::size_t chars = offsets.size() - 1;
  for (std::size_t k : CountsToTry(chars)) {
    const std::size_t expected = k > chars ? offsets.back() : offsets[k];
    ASSERT_EQ(NlsCharsToBytes(text.c_str(), k, h, g), expected) << cs << " chars " << k;
  }
}

TEST(Span, LongTextsOfEverySetAgreeWithStepping) {
  for (const std::string& cs : nlstest::AllCharsets()) {
    lxhnd* h = nlstest::Lang(cs);
    ExpectPrefixesAsStepped(cs, LongText(h, false));
    ExpectPrefixesAsStepped(cs, LongText(h, true));
  }
}

TEST(Span, ArbitraryBytesAgreeWithStepping) {
  for (const std::string& cs : nlstest::AllCharsets()) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
      ExpectPrefixesAsStepped(cs, ArbitraryText(seed));
    }
  }
}

// A few characters, as a piece of a value asks for, are walked apart from the kernels: every
// count up to past the fewest worth a kernel, from every character boundary of well-formed
// and malformed stretches, up to and past the NUL.
TEST(Span, FewCharactersFromEveryBoundaryAgreeWithStepping) {
  for (const std::string& cs : nlstest::AllCharsets()) {
    lxhnd* h = nlstest::Lang(cs);
    lxglo* g = nlstest::Global(h);
    for (const std::string& bytes :
         {LongText(h, true).substr(0, 600), ArbitraryText(7).substr(0, 600)}) {
      nlstest::TailText text(bytes, true);
      const std::vector<std::size_t> offsets =
          quortest::StepOffsets(h, nlstest::Global(h), text.data(), kNlsNoLimit);
      for (std::size_t at = 0; at < offsets.size(); ++at) {
        const char* from = text.c_str() + offsets[at];
        for (std::size_t k = 0; k <= 20; ++k) {
          const std::size_t end = offsets[std::min(at + k, offsets.size() - 1)];
          ASSERT_EQ(NlsCharsToBytes(from, k, h, g), end - offsets[at])
              << cs << " at " << offsets[at] << " chars " << k;
        }
      }
    }
  }
}

// A text without a NUL is read no further than the characters asked for: the last ones of a
// text at the very end of its block measure as stepping does.
TEST(Span, ReadsNoFurtherThanTheCharactersAskedFor) {
  for (const std::string& cs : nlstest::AllCharsets()) {
    lxhnd* h = nlstest::Lang(cs);
    lxglo* g = nlstest::Global(h);
    const std::string bytes = LongText(h, false);
    nlstest::TailText text(bytes);
    const std::vector<std::size_t> offsets =
        quortest::StepOffsets(h, nlstest::Global(h), text.data(), bytes.size());
    const std::size_t chars = offsets.size() - 1;
    for (std::size_t k : {chars / 2, chars - 64, chars - 2, chars - 1}) {
      EXPECT_EQ(NlsCharsToBytes(text.c_str(), k, h, g), offsets[k]) << cs << " chars " << k;
    }
  }
}

// A NUL inside the text ends it: no prefix reaches past it, however many characters asked.
TEST(Span, StopsAtANulInALongText) {
  for (const std::string& cs : nlstest::AllCharsets()) {
    lxhnd* h = nlstest::Lang(cs);
    lxglo* g = nlstest::Global(h);
    std::string bytes = LongText(h, false);
    const std::size_t nul = bytes.size() / 2;
    bytes[nul] = '\0';
    nlstest::TailText text(bytes, true);
    const std::vector<std::size_t> offsets =
        quortest::StepOffsets(h, nlstest::Global(h), text.data(), kNlsNoLimit);
    EXPECT_LE(offsets.back(), nul) << cs;
    EXPECT_EQ(NlsCharsToBytes(text.c_str(), offsets.size() + 100, h, g), offsets.back()) << cs;
    EXPECT_EQ(NlsCharsToBytes(text.c_str(), kNlsNoLimit, h, g), offsets.back()) << cs;
  }
}

// A cursor with a limit inside a long text skips as far as stepping within that limit goes,
// and refuses (staying where it is) a skip that would pass it.
TEST(Span, SkipKeepsToTheCursorsLimit) {
  for (const std::string& cs : nlstest::AllCharsets()) {
    lxhnd* h = nlstest::Lang(cs);
    lxglo* g = nlstest::Global(h);
    const std::string bytes = LongText(h, true);
    nlstest::TailText text(bytes, true);
    for (std::size_t limit : {bytes.size() / 3, bytes.size() / 3 + 1, bytes.size() / 3 + 2}) {
      const std::vector<std::size_t> offsets =
          quortest::StepOffsets(h, nlstest::Global(h), text.data(), limit);
      const std::size_t chars = offsets.size() - 1;
      for (std::size_t n :
           {std::size_t{1}, std::size_t{100}, chars / 2, chars - 1, chars, chars + 1, 2 * chars}) {
        NlsCursor c;
        NlsCursorOpen(text.data(), limit, &c, h, g, 1);
        NlsErrorWord(g) = 0;
        NlsCursorSkip(&c, n, g);
        if (n <= chars) {
          EXPECT_EQ(c.pos, offsets[n]) << cs << " limit " << limit << " skip " << n;
          EXPECT_EQ(NlsErrorWord(g), 0) << cs << " limit " << limit << " skip " << n;
        } else {
          EXPECT_EQ(c.pos, 0u) << cs << " limit " << limit << " skip " << n;
          EXPECT_NE(NlsErrorWord(g), 0) << cs << " limit " << limit << " skip " << n;
        }
      }
    }
  }
}

}  // namespace
