// SPDX-License-Identifier: Apache-2.0
// Searching: matches start and end on character boundaries of the text, the cursor is left
// on the match or not moved, and long texts give the same answers.
#include <string>

#include <gtest/gtest.h>

#include "nls_test_util.h"

namespace {

using nlstest::Hex;

struct FindCase {
  const char* charset;
  const char* text;    // hexadecimal
  const char* needle;  // hexadecimal
  std::size_t from;    // byte offset the text cursor starts at
  long found;
};

void PrintTo(const FindCase& c, std::ostream* os) {
  *os << c.charset << " [" << c.text << "] find [" << c.needle << "]";
}

const FindCase kFindCases[] = {
    // Shift-JIS trail bytes equal to '\', '|', '@', '[' are never a match.
    {"JA16SJIS", "83 5c 5c", "5c", 0, 2},
    {"JA16SJIS", "95 7c 41 7c", "7c", 0, 3},
    {"JA16SJIS", "81 40 40", "40", 0, 2},
    {"JA16SJIS", "83 5b", "5b", 0, -1},
    {"JA16SJIS", "83 5c 83 5c", "5c 83", 0, -1},
    {"JA16SJIS", "83 5c 83 5c", "83 5c", 1, 2},
    // A match must also end on a boundary: a lone lead byte does not match a character's
    // first byte.
    {"JA16SJIS", "41 82 a0 82", "82", 0, 3},
    {"JA16SJIS", "41 82 a0", "41 82", 0, -1},
    // UTF-8: a continuation byte or a lead byte alone never matches inside a character.
    {"AL32UTF8", "c3 a9 a9", "a9", 0, 2},
    {"AL32UTF8", "e6 97 a5 41", "97 a5", 0, -1},
    {"AL32UTF8", "e6 97 a5 e6 97 a5", "e6 97 a5", 1, 3},
    // GB18030: the ASCII digits inside a four-byte character are not digits of the text.
    {"ZHS32GB18030", "81 30 81 30 30", "30", 0, 4},
    {"ZHS32GB18030", "81 30 81 30", "81 30", 0, -1},
    // EUC-JP: an SS3 character's bytes are not two-byte characters.
    {"JA16EUC", "8f a1 a1 a1 a1", "a1 a1", 0, 3},
    {"ZHT16BIG5", "b3 5c 5c", "5c", 0, 2},
    {"ZHS16GBK", "d6 40 40", "40", 0, 2},
    // Single-byte sets: plain bytes.
    {"WE8MSWIN1252", "41 e9 5c", "e9 5c", 0, 1},
    {"WE8MSWIN1252", "61 62 61 62", "61 62", 1, 2},
    {"US7ASCII", "61 62", "63", 0, -1},
    // The search stops at the text's NUL.
    {"AL32UTF8", "61 00 62", "62", 0, -1},
    {"JA16SJIS", "61 00 62", "62", 0, -1},
};

class FindTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindTest, FindsOnlyWholeCharacters) {
  const FindCase& c = GetParam();
  lxhnd* h = nlstest::Lang(c.charset);
  lxglo* g = nlstest::Global(h);
  const std::string bytes = Hex(c.text);
  nlstest::TailText text(bytes);
  nlstest::TailText needle(Hex(c.needle));
  for (std::size_t textLimit : {text.size(), kNlsNoLimit}) {
    NlsCursor t, n;
    NlsCursorOpen(text.data(), text.size(), &t, h, g, 1);
    NlsCursorOpen(needle.data(), needle.size(), &n, h, g, 1);
    t.pos = c.from;
    EXPECT_EQ(NlsCursorFind(&t, textLimit, &n, kNlsNoLimit, g), c.found);
    EXPECT_EQ(t.pos, c.found >= 0 ? static_cast<std::size_t>(c.found) : c.from);
    EXPECT_EQ(n.pos, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, FindTest, testing::ValuesIn(kFindCases));

TEST(Find, EmptyNeedleIsFoundWhereTheCursorStands) {
  lxhnd* h = nlstest::Lang("AL32UTF8");
  lxglo* g = nlstest::Global(h);
  NlsCursor t, n;
  NlsCursorOpen("abc", kNlsNoLimit, &t, h, g, 1);
  NlsCursorOpen("", kNlsNoLimit, &n, h, g, 1);
  t.pos = 1;
  EXPECT_EQ(NlsCursorFind(&t, kNlsNoLimit, &n, kNlsNoLimit, g), 1);
}

TEST(Find, NeedleLimitCutsTheNeedle) {
  lxhnd* h = nlstest::Lang("WE8MSWIN1252");
  lxglo* g = nlstest::Global(h);
  NlsCursor t, n;
  NlsCursorOpen("xxabz", kNlsNoLimit, &t, h, g, 1);
  NlsCursorOpen("abc", kNlsNoLimit, &n, h, g, 1);
  EXPECT_EQ(NlsCursorFind(&t, kNlsNoLimit, &n, 2, g), 2);
}

// One MiB of characters whose trail bytes equal the needle: every candidate memmem offers is
// inside a character, and only the real match at the end counts.
TEST(Find, LongTextsWithFalseCandidatesEverywhere) {
  struct Long {
    const char* charset;
    const char* unit;
    const char* needle;
    const char* tail;
  };
  const Long cases[] = {
      {"JA16SJIS", "83 5c", "5c 83 5c", "5c 83 5c"},
      {"JA16SJIS", "83 5c", "5c", "41 5c"},
      {"AL32UTF8", "e6 97 a5", "97 a5 e6", "41 97"},
      {"ZHS32GB18030", "81 30 81 30", "30 81 30", "30 81 30"},
  };
  for (const Long& c : cases) {
    lxhnd* h = nlstest::Lang(c.charset);
    lxglo* g = nlstest::Global(h);
    std::string text;
    while (text.size() < (1u << 20)) text += Hex(c.unit);
    const std::size_t prefix = text.size();
    text += Hex(c.tail);
    nlstest::TailText t(text);
    nlstest::TailText nd(Hex(c.needle));
    NlsCursor tc, nc;
    NlsCursorOpen(t.data(), t.size(), &tc, h, g, 1);
    NlsCursorOpen(nd.data(), nd.size(), &nc, h, g, 1);
    const std::string tail = Hex(c.tail), needle = Hex(c.needle);
    const long expected = tail.size() >= needle.size() && tail.compare(tail.size() - needle.size(),
                                                                       needle.size(), needle) == 0
                              ? static_cast<long>(text.size() - needle.size())
                              : -1;
    EXPECT_EQ(NlsCursorFind(&tc, kNlsNoLimit, &nc, kNlsNoLimit, g), expected) << c.charset;
    (void)prefix;
  }
}

// Searching on from one match to the next, as a last-occurrence search does, finds each
// occurrence once, and none of the bytes inside characters.
TEST(Find, SuccessiveSearchesFindEveryOccurrence) {
  lxhnd* h = nlstest::Lang("JA16SJIS");
  lxglo* g = nlstest::Global(h);
  std::string text;
  for (int i = 0; i < 100000; ++i) text += Hex("41 83 5c");
  nlstest::TailText t(text, true);
  for (const auto& [needle, expected] :
       {std::pair{"41", 100000}, {"5c", 0}, {"5c 41", 0}, {"41 83 5c 41", 99999}}) {
    nlstest::TailText nd(Hex(needle));
    NlsCursor tc, nc;
    NlsCursorOpen(t.data(), kNlsNoLimit, &tc, h, g, 1);
    NlsCursorOpen(nd.data(), nd.size(), &nc, h, g, 1);
    int found = 0;
    long last = -1;
    for (long at; (at = NlsCursorFind(&tc, kNlsNoLimit, &nc, kNlsNoLimit, g)) >= 0; ++found) {
      EXPECT_EQ(at % 3, 0);
      EXPECT_GT(at, last);
      last = at;
      NlsCursorNext(&tc, g);
    }
    EXPECT_EQ(found, expected) << needle;
  }
}

struct AnyOfCase {
  const char* charset;
  const char* set;
  const char* text;  // the character under the cursor is at byte 0
  int found;         // -1 or the byte offset in the set
};

void PrintTo(const AnyOfCase& c, std::ostream* os) {
  *os << c.charset << " [" << c.text << "] in [" << c.set << "]";
}

const AnyOfCase kAnyOfCases[] = {
    {"WE8MSWIN1252", "61 62 63", "62", 1},
    {"WE8MSWIN1252", "61 62 63", "64", -1},
    {"JA16SJIS", "41 83 5c", "83 5c", 1},
    {"JA16SJIS", "41 83 5c", "5c", -1},  // 5C in the set is a trail byte
    {"JA16SJIS", "41 83 5c 5c", "5c", 3},
    {"JA16SJIS", "83 41", "83 5c", -1},  // same lead byte, other character
    {"AL32UTF8", "c3 a9 c3 a8", "c3 a8", 2},
    {"AL32UTF8", "c3 a9", "c3", -1},
    {"ZHS32GB18030", "81 30 81 30 30", "30", 4},
    {"AL32UTF8", "", "41", -1},
};

class AnyOfTest : public testing::TestWithParam<AnyOfCase> {};

TEST_P(AnyOfTest, ComparesWholeCharacters) {
  const AnyOfCase& c = GetParam();
  lxhnd* h = nlstest::Lang(c.charset);
  lxglo* g = nlstest::Global(h);
  nlstest::TailText set(Hex(c.set));
  nlstest::TailText text(Hex(c.text));
  NlsCursor s, t;
  NlsCursorOpen(set.data(), set.size(), &s, h, g, 1);
  NlsCursorOpen(text.data(), text.size(), &t, h, g, 1);
  EXPECT_EQ(NlsCursorFindAnyOf(&s, set.size(), &t, g), c.found);
  EXPECT_EQ(t.pos, 0u);
}

INSTANTIATE_TEST_SUITE_P(Sets, AnyOfTest, testing::ValuesIn(kAnyOfCases));

TEST(AnyOf, OnlyTheFirstSetBytesCount) {
  lxhnd* h = nlstest::Lang("JA16SJIS");
  lxglo* g = nlstest::Global(h);
  const std::string set = Hex("41 83 5c 42");
  NlsCursor s, t;
  NlsCursorOpen(set.data(), kNlsNoLimit, &s, h, g, 1);
  NlsCursorOpen("B", kNlsNoLimit, &t, h, g, 1);
  EXPECT_EQ(NlsCursorFindAnyOf(&s, 3, &t, g), -1);
  EXPECT_EQ(NlsCursorFindAnyOf(&s, 4, &t, g), 3);
  // Cut after its lead byte, the set's character is no longer the text's character.
  const std::string sjis = Hex("83 5c");
  NlsCursorOpen(sjis.data(), kNlsNoLimit, &t, h, g, 1);
  EXPECT_EQ(NlsCursorFindAnyOf(&s, 2, &t, g), -1);
}

}  // namespace
