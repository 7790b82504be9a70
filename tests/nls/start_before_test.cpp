// SPDX-License-Identifier: Apache-2.0
// A step back over one character finds the boundary a walk from the start finds, in every
// set, over well-formed and arbitrary bytes alike, whatever known boundary it may go back to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "nls_test_util.h"

namespace {

// The character boundaries of text, from its start to its NUL, by stepping a cursor.
std::vector<std::size_t> Boundaries(lxhnd* h, const char* text) {
  lxglo* g = nlstest::Global(h);
  NlsCursor c;
  NlsCursorOpen(text, kNlsNoLimit, &c, h, g, 1);
  std::vector<std::size_t> at = {0};
  while (NlsCursorCharLength(&c) != 0) {
    NlsCursorNext(&c, g);
    at.push_back(c.pos);
  }
  return at;
}

// Texts of bytes that lead, trail, continue or end sequences in some set (digits for
// GB18030's four-byte forms, SS2 and SS3 for EUC), in runs of one byte and in mixed stretches,
// and well-formed UTF-8 with faults, which the other sets read their own way.
std::vector<std::string> Texts() {
  const unsigned char alphabet[] = {0x20, 0x30, 0x35, 0x39, 0x40, 0x41, 0x5c, 0x7e, 0x7f,
                                    0x80, 0x81, 0x82, 0x8e, 0x8f, 0x9f, 0xa0, 0xa1, 0xb0,
                                    0xbf, 0xc0, 0xc2, 0xdf, 0xe0, 0xe6, 0xed, 0xef, 0xf0,
                                    0xf4, 0xf5, 0xfc, 0xfd, 0xfe, 0xff, 0x97};
  std::uint32_t seed = 2024;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  std::vector<std::string> texts;
  for (int round = 0; round < 12; ++round) {
    std::string text;
    while (text.size() < 400) {
      const unsigned char b = alphabet[next() % std::size(alphabet)];
      text.append(round % 3 == 0 ? 1 + next() % 7 : 1, static_cast<char>(b));
    }
    texts.push_back(text);
  }
  const char* good[] = {"a", "\xc3\xa9", "\xe6\x97\xa5", "\xf0\x9f\x98\x80", " ", "7"};
  const char* bad[] = {"\x80", "\xc3", "\xe6\x97", "\xf0\x9f", "\xed\xa0\x80", "\xff"};
  for (int round = 1; round <= 4; ++round) {
    std::string text;
    while (text.size() < 400) {
      text +=
          next() % (8 * round) == 0 ? bad[next() % std::size(bad)] : good[next() % std::size(good)];
    }
    texts.push_back(text);
  }
  return texts;
}

TEST(StartBefore, FindsTheBoundaryOfAWalkFromTheStart) {
  const std::vector<std::string> texts = Texts();
  for (const std::string& cs : nlstest::AllCharsets()) {
    lxhnd* h = nlstest::Lang(cs);
    lxglo* g = nlstest::Global(h);
    for (std::size_t t = 0; t < texts.size(); ++t) {
      // At the end of its block, so that a read past the NUL is caught.
      nlstest::TailText text(texts[t], true);
      const std::vector<std::size_t> at = Boundaries(h, text.c_str());
      for (std::size_t k = 1; k < at.size(); ++k) {
        // From the start, from the boundary just before, and from one a few characters back.
        for (const std::size_t back : {k, std::size_t{1}, std::size_t{1} + k % 5}) {
          const std::size_t floor = at[k - std::min(back, k)];
          ASSERT_EQ(NlsCharStartBefore(text.c_str(), floor, at[k], h, g), at[k - 1])
              << cs << " text " << t << " boundary " << at[k] << " floor " << floor;
        }
      }
      EXPECT_EQ(NlsCharStartBefore(text.c_str(), 5, 5, h, g), 5u);
    }
  }
}

}  // namespace
