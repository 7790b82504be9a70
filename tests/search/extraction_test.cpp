// SPDX-License-Identifier: Apache-2.0
// Pieces of a text: Mid, Left, Right, SpanIncluding, SpanExcluding, in every character set.
// A target that an operation must leave untouched starts as "keep".
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "chars_cases.h"

namespace {

using charstest::Encoded;
using charstest::kTrap;
using charstest::Text;

// Compared as a pointer, so it stays distinct from "", which means that the operation ran and
// wrote an empty piece.
constexpr const char* kUntouched = nullptr;

// Runs the target form and the returning form of one operation on one case.
void ExpectPiece(const std::string& text, const char* expectedUtf8,
                 const std::function<void(const QuorString&, QuorString&)>& into,
                 const std::function<QuorString(const QuorString&)>& returning) {
  // Stays "keep" for an untouched target; otherwise Encoded replaces it with the expected piece in
  // the set under test. If the set cannot hold that piece, the case is left out.
  std::string expected = "keep";
  if (expectedUtf8 != kUntouched && !Encoded({{expectedUtf8, &expected}})) return;
  const QuorString s(text.c_str());
  QuorString out("keep");
  into(s, out);
  EXPECT_EQ(Text(out), expected);
  // The returning form has no earlier text to keep, so where the target is untouched it gives the
  // empty text.
  EXPECT_EQ(Text(returning(s)), expectedUtf8 == kUntouched ? "" : expected);
}

// Positions and counts are in characters, not bytes. MidToTheEnd uses this type too and leaves
// count at 0, unread.
struct PieceCase {
  const char* text;
  int first;  // Mid: the first position; Left, Right: unused
  int count;
  const char* expected;  // kUntouched: the target keeps its text
};

TEST(Extraction, Mid) {
  // A negative first position is raised to 0 before the count applies, so -3 with count 2 gives
  // "ab" and not nothing. Count 0 empties the target, but a negative count, or a first position at
  // or past the end, leaves it alone. The INT_MAX rows would overflow if position and count were
  // simply added as ints.
  const PieceCase cases[] = {
      {"abcdef", 2, 3, "cde"},
      {"abcdef", 2, 100, "cdef"},
      {"abcdef", -3, 2, "ab"},
      {"abcdef", 2, 0, ""},
      {"abcdef", 5, 1, "f"},
      {"abcdef", 6, 1, kUntouched},
      {"abcdef", 2, -1, kUntouched},
      {"abcdef", 0, INT_MAX, "abcdef"},
      {"abcdef", INT_MAX, 1, kUntouched},
      {"", 0, 1, kUntouched},
      {"aéb", 1, 1, "é"},
      {kTrap, 2, 3, "藹|\\"},
      {kTrap, 0, 2, "觸榎"},
      {"日本語", 1, 5, "本語"},
      {"日本語", 3, 1, kUntouched},
      {"😀6😀", 1, 2, "6😀"},
  };
  for (const PieceCase& c : cases) {
    std::string text;
    if (!Encoded({{c.text, &text}})) continue;
    SCOPED_TRACE(std::string(c.text) + " Mid " + std::to_string(c.first) + ", " +
                 std::to_string(c.count));
    ExpectPiece(
        text, c.expected,
        [&](const QuorString& s, QuorString& out) { s.Mid(c.first, c.count, out); },
        [&](const QuorString& s) { return s.Mid(c.first, c.count); });
  }
}

TEST(Extraction, MidToTheEnd) {
  const PieceCase cases[] = {
      {"abcdef", 2, 0, "cdef"},   {"abcdef", 6, 0, kUntouched}, {"abcdef", -1, 0, "abcdef"},
      {kTrap, 1, 0, "榎藹|\\@x"}, {"日本語", 2, 0, "語"},       {"日本語", 3, 0, kUntouched},
  };
  for (const PieceCase& c : cases) {
    std::string text;
    if (!Encoded({{c.text, &text}})) continue;
    SCOPED_TRACE(std::string(c.text) + " Mid " + std::to_string(c.first));
    ExpectPiece(
        text, c.expected, [&](const QuorString& s, QuorString& out) { s.Mid(c.first, out); },
        [&](const QuorString& s) { return s.Mid(c.first); });
  }
}

TEST(Extraction, LeftAndRight) {
  // Count 0 leaves the target alone here, whereas Mid with count 0 at a valid position empties it.
  // A count past the end gives the whole text.
  struct Case {
    const char* text;
    int count;
    const char* left;
    const char* right;
  } cases[] = {
      {"abcdef", 3, "abc", "def"},
      {"abcdef", 2, "ab", "ef"},
      {"abcdef", 6, "abcdef", "abcdef"},
      {"abcdef", 100, "abcdef", "abcdef"},
      {"abcdef", 0, kUntouched, kUntouched},
      {"abcdef", -1, kUntouched, kUntouched},
      {"", 1, kUntouched, kUntouched},
      {"aéb", 2, "aé", "éb"},
      {kTrap, 4, "觸榎藹|", "|\\@x"},
      {kTrap, 2, "觸榎", "@x"},
      {"日本語", 1, "日", "語"},
      {"😀6", 1, "😀", "6"},
  };
  for (const Case& c : cases) {
    std::string text;
    if (!Encoded({{c.text, &text}})) continue;
    SCOPED_TRACE(std::string(c.text) + " count " + std::to_string(c.count));
    ExpectPiece(
        text, c.left, [&](const QuorString& s, QuorString& out) { s.Left(c.count, out); },
        [&](const QuorString& s) { return s.Left(c.count); });
    ExpectPiece(
        text, c.right, [&](const QuorString& s, QuorString& out) { s.Right(c.count, out); },
        [&](const QuorString& s) { return s.Right(c.count); });
  }
}

// Short values of characters of every width the set has, of ASCII only, of malformed bytes,
// and one cut by a NUL of its own.
std::vector<std::string> ShortValues() {
  // Characters the set cannot hold are left out of the unit.
  std::string unit;
  for (const char* c : {"a", "é", "日", "😀", " ", "ß", "本", "x"}) {
    if (auto encoded = quortest::Encode(c)) unit += *encoded;
  }
  // The loop ends only because unit is not empty, which the ASCII characters in the list ensure.
  std::string wide;
  while (wide.size() < 60) wide += unit;
  const unsigned char alphabet[] = {0x20, 0x30, 0x39, 0x41, 0x5c, 0x80, 0x81, 0x8e, 0x8f,
                                    0x9f, 0xa1, 0xbf, 0xc3, 0xe0, 0xe6, 0xf0, 0xfe};
  // The fixed seed gives the same bytes in every run, so a failure can be repeated. The
  // multiplication wraps in 32 bits, and the index is taken from the upper half because the low
  // bits of such a generator repeat after short periods.
  std::uint32_t seed = 5;
  std::string malformed;
  while (malformed.size() < 90) {
    seed = seed * 1103515245u + 12345u;
    malformed += static_cast<char>(alphabet[(seed >> 16) % std::size(alphabet)]);
  }
  // The first 20 bytes are taken without regard to character borders, so the last character before
  // the NUL may be incomplete. The NUL is appended as a char, since appending a string literal
  // would stop at it and add nothing.
  std::string cut = wide.substr(0, 20);
  cut += '\0';
  cut += wide;
  return {wide, "plain value, 42 characters of ASCII only", malformed, cut};
}

// Every piece of short values, from every first position and for every count up to past the
// few characters a span walks itself, agrees with stepping: from a fresh text, and from what
// the text keeps of the pieces asked before.
TEST(Extraction, PiecesOfShortValuesAgreeWithStepping) {
  for (const std::string& value : ShortValues()) {
    // Character i starts at offsets[i], and the last entry is the end of the text, so there is one
    // entry more than there are characters.
    const std::vector<std::size_t> offsets =
        quortest::StepOffsets(DromCoreUtility::GetOracleLanguageID(),
                              DromCoreUtility::GetGlobalContextPtr(), value.data(), value.size());
    const int n = static_cast<int>(offsets.size()) - 1;
    // Cuts the reference piece from the raw bytes. Both ends are clamped, so positions outside the
    // text are allowed: with count n + 1, bytes(n - count, n) starts from -1, is raised to 0 and
    // gives the whole text.
    const auto bytes = [&](int from, int to) {
      from = std::clamp(from, 0, n);
      to = std::clamp(to, from, n);
      return value.substr(offsets[from], offsets[to] - offsets[from]);
    };
    // Lives through all the calls for this value, while fresh is built anew each time. A wrong
    // answer from kept alone points to what it stored during earlier calls. The size is passed
    // because one value contains a NUL.
    const QuorString kept(value.data(), static_cast<int>(value.size()));
    for (int first = -1; first <= n + 1; ++first) {
      for (int count = 0; count <= 20; ++count) {
        SCOPED_TRACE(std::to_string(value.size()) + " bytes, Mid " + std::to_string(first) + ", " +
                     std::to_string(count));
        // The end is counted from the raised start: first -1 with count 2 gives characters 0 and
        // 1.
        const std::string expected = first < n ? bytes(first, std::max(first, 0) + count) : "";
        const QuorString fresh(value.data(), static_cast<int>(value.size()));
        ASSERT_EQ(Text(fresh.Mid(first, count)), expected);
        ASSERT_EQ(Text(kept.Mid(first, count)), expected);
        QuorString out("keep");
        kept.Mid(first, count, out);
        // The target form tells apart what the returning form cannot: at or past the end the
        // target keeps its text, while count 0 inside the text empties it.
        ASSERT_EQ(Text(out), first < n ? expected : "keep");
      }
    }
    // The counts run one past the length, where Left and Right both have to give the whole text.
    for (int count = 0; count <= n + 1; ++count) {
      SCOPED_TRACE(std::to_string(value.size()) + " bytes, count " + std::to_string(count));
      const QuorString fresh(value.data(), static_cast<int>(value.size()));
      ASSERT_EQ(Text(fresh.Left(count)), bytes(0, count));
      ASSERT_EQ(Text(kept.Left(count)), bytes(0, count));
      ASSERT_EQ(Text(fresh.Right(count)), bytes(n - count, n));
      ASSERT_EQ(Text(kept.Right(count)), bytes(n - count, n));
    }
  }
}

TEST(Extraction, LeftOfAMultiByteTextCountsBytesOfWholeCharacters) {
  QUOR_ENCODE_OR_SKIP(text, "aéb");
  QUOR_ENCODE_OR_SKIP(e, "é");
  // Two characters are asked for, but the byte length depends on the set. In UTF-8 "é" takes two
  // bytes, so the result is 3.
  EXPECT_EQ(QuorString(text.c_str()).Left(2).GetByteLength(), static_cast<int>(1 + e.size()));
}

// Source and target are the same object, so the piece must be secured before the target is
// overwritten. Each call works on what the one before left: "abcdef", "bcd", "bc", "c".
TEST(Extraction, APieceOfTheTargetItself) {
  QuorString s("abcdef");
  s.Mid(1, 3, s);
  EXPECT_EQ(Text(s), "bcd");
  s.Left(2, s);
  EXPECT_EQ(Text(s), "bc");
  s.Right(1, s);
  EXPECT_EQ(Text(s), "c");
  QuorString t("aab");
  t.SpanIncluding("a", t);
  EXPECT_EQ(Text(t), "aa");
}

// A span is the leading run only: with the set "abc", "abcxabc" gives "abc" and the part after the
// 'x' is ignored. An empty result here is written to the target, and an empty set gives "" for
// SpanIncluding and the whole text for SpanExcluding. In the kTrap rows the span has to run past
// trail bytes equal to a character of the set and stop at the real one.
TEST(Extraction, Spans) {
  struct Case {
    const char* text;
    const char* set;
    const char* including;
    const char* excluding;
  } cases[] = {
      {"abcxabc", "abc", "abc", ""},  {"abcxabc", "x", "", "abc"},
      {"abc", "xyz", "", "abc"},      {"abc", "a", "a", ""},
      {"abc", "", "", "abc"},         {"abcdef", "fedcba", "abcdef", ""},
      {kTrap, "榎觸", "觸榎", ""},    {kTrap, "\\", "", "觸榎藹|"},
      {kTrap, "@|", "", "觸榎藹"},    {kTrap, "|\\@", "", "觸榎藹"},
      {"日本語", "本日", "日本", ""}, {"日本語", "語", "", "日本"},
      {"😀6", "6", "", "😀"},
  };
  for (const Case& c : cases) {
    std::string text, set;
    if (!Encoded({{c.text, &text}, {c.set, &set}})) continue;
    SCOPED_TRACE(std::string(c.text) + " set " + c.set);
    ExpectPiece(
        text, c.including,
        [&](const QuorString& s, QuorString& out) { s.SpanIncluding(set.c_str(), out); },
        [&](const QuorString& s) { return s.SpanIncluding(set.c_str()); });
    ExpectPiece(
        text, c.excluding,
        [&](const QuorString& s, QuorString& out) { s.SpanExcluding(set.c_str(), out); },
        [&](const QuorString& s) { return s.SpanExcluding(set.c_str()); });
  }
}

TEST(Extraction, SpansWithANullSetOrAnEmptyTextLeaveTheTarget) {
  quortest::Recorder recorder;
  for (const char* text : {"abc", ""}) {
    for (const char* set : {static_cast<const char*>(nullptr), "a"}) {
      // Passes over the one ordinary pair, "abc" with "a". The remaining three have a null set, an
      // empty text or both.
      if (*text != '\0' && set != nullptr) continue;
      ExpectPiece(
          text, kUntouched,
          [&](const QuorString& s, QuorString& out) { s.SpanIncluding(set, out); },
          [&](const QuorString& s) { return s.SpanIncluding(set); });
      ExpectPiece(
          text, kUntouched,
          [&](const QuorString& s, QuorString& out) { s.SpanExcluding(set, out); },
          [&](const QuorString& s) { return s.SpanExcluding(set); });
    }
  }
  EXPECT_TRUE(recorder.asserts().empty());
}

// Sets whose single-byte characters are the trail bytes of the text's characters.
TEST(Extraction, SetBytesInsideMultiByteCharactersMatchNothing) {
  // Texts are given as bytes in hexadecimal. In the first row 955c is one character, so the set 5c
  // does not match its second byte: SpanIncluding gives nothing and SpanExcluding gives 955c. A
  // search byte by byte would stop after 95 and split the character.
  struct Case {
    const char* charset;
    const char* textHex;
    const char* setHex;
    const char* includingHex;
    const char* excludingHex;
  } cases[] = {
      {"JA16SJIS", "955c 5c 41", "5c", "", "955c"},
      {"JA16SJIS", "955c 955c 5c", "955c", "955c955c", ""},
      {"JA16SJIS", "837c 7c", "7c40", "", "837c"},
      {"ZHS16GBK", "817c 7c", "7c", "", "817c"},
      {"ZHS32GB18030", "81308130 30", "30", "", "81308130"},
      {"AL32UTF8", "c3a9 a9 78", "a9", "", "c3a9"},
  };
  for (const Case& c : cases) {
    // Rows for other sets are passed over, so under a set without a row the test passes without
    // checking anything.
    if (quortest::Charset() != c.charset) continue;
    SCOPED_TRACE(std::string(c.textHex) + " set " + c.setHex);
    const QuorString s(quortest::Bytes(c.textHex).c_str());
    const std::string set = quortest::Bytes(c.setHex);
    EXPECT_EQ(Text(s.SpanIncluding(set.c_str())), quortest::Bytes(c.includingHex));
    EXPECT_EQ(Text(s.SpanExcluding(set.c_str())), quortest::Bytes(c.excludingHex));
  }
}

}  // namespace
