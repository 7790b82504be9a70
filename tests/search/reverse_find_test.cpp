// SPDX-License-Identifier: Apache-2.0
// ReverseFind searches from the text's end backwards, and must give what a forward walk over
// the whole text gives: the last occurrence that starts and ends on a character boundary of
// the walk from the start, before the first NUL. Random texts in the set of the run, with
// malformed bytes among the characters, are searched fresh, measured, with a place kept in
// the middle, cut by a NUL and through a held buffer, against that rule written out here.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <quor/text/nls_state.h>

#include "test_support.h"

namespace {

// The forward rule: the character positions of the walk from the start, then the last
// occurrence of needle whose first byte and the byte after its last both stand on one.
int ForwardLast(const char* text, const std::string& needle) {
  if (needle.empty()) return -1;
  const QuorNls& nls = QuorNlsState::Get();
  const std::size_t end = std::strlen(text);
  std::vector<int> position(end + 1, -1);
  int chars = 0;
  for (std::size_t at = 0; at < end; ++chars) {
    position[at] = chars;
    at += NlsCharsToBytes(text + at, 1, nls.language, nls.global);
  }
  position[end] = chars;
  int last = -1;
  for (std::size_t q = 0; q + needle.size() <= end; ++q) {
    if (std::memcmp(text + q, needle.data(), needle.size()) == 0 && position[q] >= 0 &&
        position[q + needle.size()] >= 0) {
      last = position[q];
    }
  }
  return last;
}

// Characters of every width the set has, ASCII bytes that double as trail or digit bytes,
// and bytes of the upper half on their own: lone leads, lone trails, cut sequences.
class RandomTexts {
 public:
  RandomTexts() {
    for (const char* c : {"a", "é", "日", "😀", "ß", " ", "\\", "5", "表", "ソ", "@", "~"}) {
      if (auto encoded = quortest::Encode(c)) pieces_.push_back(*encoded);
    }
  }

  std::string Text(std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) {
      const unsigned r = Below(10);
      if (r < 7) {
        text += pieces_[Below(pieces_.size())];
      } else if (r < 9) {
        text += static_cast<char>(0x80 + Below(0x80));
      } else {
        text += static_cast<char>(0x30 + Below(0x4f));  // digits and trail-byte ASCII
      }
    }
    return text;
  }

  // Needles cut from the text at any byte (so they may start or end inside a character),
  // made of pieces, or longer than the text.
  std::vector<std::string> Needles(const std::string& text) {
    std::vector<std::string> needles = {"", text + "x", Text(1 + Below(4))};
    for (int i = 0; i < 6 && !text.empty(); ++i) {
      const std::size_t at = Below(text.size());
      needles.push_back(text.substr(at, 1 + Below(6)));
    }
    if (!text.empty()) needles.push_back(text.substr(text.size() - 1 - Below(text.size())));
    return needles;
  }

  std::size_t Below(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
  }

 private:
  std::mt19937 rng_{20261225};
  std::vector<std::string> pieces_;
};

// Each needle, and each of its bytes as a character, in s, whose text up to its first NUL is
// `reference`.
void ExpectBackwardMatchesForward(const QuorString& s, const std::string& reference,
                                  const std::vector<std::string>& needles) {
  for (const std::string& n : needles) {
    SCOPED_TRACE("needle \"" + n.substr(0, 16) + "\" of " + std::to_string(n.size()) + " bytes");
    const int expected = ForwardLast(reference.c_str(), n);
    ASSERT_EQ(s.ReverseFind(n.c_str()), expected);
    ASSERT_EQ(s.ReverseFind(QuorString(n.c_str())), expected);
    for (const char ch : {n.empty() ? 'a' : n.front(), n.empty() ? 'a' : n.back()}) {
      ASSERT_EQ(s.ReverseFind(ch), ch == '\0' ? -1 : ForwardLast(reference.c_str(), {ch}));
    }
  }
}

TEST(ReverseFind, GivesTheLastOccurrenceOfTheForwardWalk) {
  RandomTexts random;
  for (int round = 0; round < 160; ++round) {
    // Short texts, and texts long enough to be marked along their length.
    const std::size_t bytes = round % 4 == 3 ? 1100 + random.Below(3000) : random.Below(80);
    const std::string text = random.Text(bytes);
    const std::vector<std::string> needles = random.Needles(text);
    const std::string head = text.substr(0, text.size() / 2);
    SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(bytes) + " bytes");
    {
      SCOPED_TRACE("fresh");
      for (const std::string& n : needles) {
        ASSERT_EQ(QuorString(text.c_str()).ReverseFind(n.c_str()), ForwardLast(text.c_str(), n));
      }
    }
    {
      SCOPED_TRACE("measured");
      const QuorString s(text.c_str());
      if (const int length = s.GetLength(); length > 0) (void)s.GetAt(length - 1);
      ExpectBackwardMatchesForward(s, text, needles);
    }
    {
      SCOPED_TRACE("a place kept halfway");
      const QuorString s(text.c_str());
      (void)s.GetAt(static_cast<int>(random.Below(text.size() / 2 + 1)));
      ExpectBackwardMatchesForward(s, text, needles);
    }
    for (const bool measured : {false, true}) {
      SCOPED_TRACE(measured ? "cut by a NUL, measured" : "cut by a NUL");
      QuorString s(text.c_str());
      if (text.empty()) continue;
      static_cast<CString&>(s).SetAt(static_cast<int>(head.size()), '\0');
      if (measured && s.GetLength() > 0) (void)s.GetAt(s.GetLength() - 1);
      ExpectBackwardMatchesForward(s, head, needles);
    }
    if (!head.empty()) {  // an empty stored text is searched no further
      SCOPED_TRACE("held buffer, grown past the stored length");
      QuorString s(head.c_str());
      char* buffer = s.GetBuffer(static_cast<int>(text.size()));
      std::memcpy(buffer, text.c_str(), text.size() + 1);
      ExpectBackwardMatchesForward(s, text, needles);
      s.ReleaseBuffer();
      ExpectBackwardMatchesForward(s, text, needles);
    }
  }
}

// A text that repeats one character that may hide the needle's bytes: every candidate the
// byte search offers from the end is inside a character, and the search must go back
// through every stretch between marks to the one real occurrence near the start.
TEST(ReverseFind, GoesBackOverEveryOccurrenceInsideACharacter) {
  for (const char* c : {"表", "ソ", "日", "😀", "é"}) {
    const std::optional<std::string> wide = quortest::Encode(c);
    if (!wide || wide->size() < 2) continue;
    SCOPED_TRACE(c);
    std::string text = "x" + wide->substr(1) + "y";
    for (int i = 0; i < 20000; ++i) text += *wide;
    const std::string tail = wide->substr(1);
    for (const bool measured : {false, true}) {
      const QuorString s(text.c_str());
      if (measured) (void)s.GetAt(s.GetLength() - 1);
      EXPECT_EQ(s.ReverseFind(tail.c_str()), ForwardLast(text.c_str(), tail));
      EXPECT_EQ(s.ReverseFind(tail.back()), ForwardLast(text.c_str(), {tail.back()}));
    }
  }
}

}  // namespace
