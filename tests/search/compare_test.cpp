// SPDX-License-Identifier: Apache-2.0
// The 32 comparison operators and Compare/CompareNoCase: the fixed rules for empty and null
// operands, and the order of the language for the rest.
#include <gtest/gtest.h>

#include <string>

#include <quor/nls/nls.h>

#include "chars_cases.h"

namespace {

using charstest::Encoded;

bool BinarySort() {
  return std::string(NlsSortName(DromCoreUtility::GetOracleLanguageID())) == "BINARY";
}

// The six answers of ==, !=, <, >, <=, >= for one pair of operands.
struct Answers {
  int eq, ne, lt, gt, le, ge;
  bool operator==(const Answers&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Answers& a) {
  return os << "== " << a.eq << ", != " << a.ne << ", < " << a.lt << ", > " << a.gt
            << ", <= " << a.le << ", >= " << a.ge;
}

template <class A, class B>
Answers Ask(const A& a, const B& b) {
  return {a == b, a != b, a<b, a> b, a <= b, a >= b};
}

constexpr Answers kEqual{1, 0, 0, 0, 1, 1};
constexpr Answers kBefore{0, 1, 1, 0, 1, 0};
constexpr Answers kAfter{0, 1, 0, 1, 0, 1};
constexpr Answers kBothEmpty{1, 0, 0, 0, 0, 0};
constexpr Answers kOneEmpty{0, 1, 0, 0, 0, 0};

// Operands that are QuorStrings or CStrings on both sides, or a QuorString and a non-empty
// const char*: every form gives the same answers.
TEST(Compare, EveryOperandFormAgrees) {
  struct Case {
    const char* left;
    const char* right;
    Answers expected;
  } cases[] = {
      {"", "", kBothEmpty},   {"", "a", kOneEmpty},        {"a", "", kOneEmpty},
      {"a", "b", kBefore},    {"b", "a", kAfter},          {"abc", "abc", kEqual},
      {"ab", "abc", kBefore}, {"日本", "日本語", kBefore}, {"日本語", "日本語", kEqual},
      {"aé", "aé", kEqual},
  };
  for (const Case& c : cases) {
    std::string left, right;
    if (!Encoded({{c.left, &left}, {c.right, &right}})) continue;
    SCOPED_TRACE(std::string("'") + c.left + "' against '" + c.right + "'");
    const QuorString ql(left.c_str()), qr(right.c_str());
    const CString cl(left.c_str()), cr(right.c_str());
    EXPECT_EQ(Ask(ql, qr), c.expected);
    EXPECT_EQ(Ask(ql, cr), c.expected);
    EXPECT_EQ(Ask(cl, qr), c.expected);
    if (!right.empty()) {
      EXPECT_EQ(Ask(ql, right.c_str()), c.expected);
    }
    if (!left.empty()) {
      EXPECT_EQ(Ask(left.c_str(), qr), c.expected);
    }
  }
}

// A null const char* is empty for every rule; one that points to a NUL byte is empty only
// where both operands are tested together.
TEST(Compare, NullAndBlankPointers) {
  const char* const null = nullptr;
  const QuorString empty, a("a");
  struct Case {
    Answers answers;
    Answers expected;
  } cases[] = {
      {Ask(empty, null), kBothEmpty}, {Ask(null, empty), kBothEmpty}, {Ask(empty, ""), kBothEmpty},
      {Ask("", empty), kBothEmpty},   {Ask(a, null), kOneEmpty},      {Ask(null, a), kOneEmpty},
      {Ask(a, ""), kAfter},           {Ask("", a), kBefore},
  };
  for (const Case& c : cases) EXPECT_EQ(c.answers, c.expected);
}

TEST(Compare, EqualityWithAChar) {
  struct Case {
    const char* text;
    char ch;
    int equal;
  } cases[] = {{"x", 'x', 1}, {"xy", 'x', 0}, {"y", 'x', 0}, {"", 'x', 0}, {"", '\0', 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QuorString s(c.text);
    EXPECT_EQ(s == c.ch, c.equal);
    EXPECT_EQ(s != c.ch, 1 - c.equal);
  }
}

TEST(Compare, EmptinessRulesNeedNoAssertion) {
  quortest::Recorder recorder;
  const QuorString empty;
  EXPECT_EQ(Ask(empty, QuorString()), kBothEmpty);
  EXPECT_EQ(Ask(empty, QuorString("a")), kOneEmpty);
  EXPECT_EQ(empty == 'x', 0);
  EXPECT_EQ(empty.Compare(nullptr), 0);
  EXPECT_TRUE(recorder.asserts().empty());
}

// The signs of the case-sensitive column are those of BINARY.
TEST(Compare, CompareAndCompareNoCase) {
  if (!BinarySort()) GTEST_SKIP() << "a linguistic sort";
  struct Case {
    const char* text;
    const char* p;  // "(null)" stands for the null pointer
    int compare;    // a sign
    int noCase;     // a sign
  } cases[] = {
      {"", "(null)", 0, 0},       {"", "", 0, 0},
      {"", "a", -1, -1},          {"a", "(null)", 1, 1},
      {"a", "b", -1, -1},         {"b", "a", 1, 1},
      {"abc", "abc", 0, 0},       {"abc", "ABC", 1, 0},
      {"abc", "ABD", 1, -1},      {"a", "", 1, 1},
      {"日本語", "日本語", 0, 0}, {"日本", "日本語", -1, -1},
      {"é", "É", 1, 0},           {"é", "e", 1, 1},
  };
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const Case& c : cases) {
    std::string text, p;
    const bool null = std::string(c.p) == "(null)";
    if (!Encoded({{c.text, &text}, {null ? "" : c.p, &p}})) continue;
    SCOPED_TRACE(std::string(c.text) + " against " + c.p);
    const QuorString s(text.c_str());
    const char* arg = null ? nullptr : p.c_str();
    EXPECT_EQ(sign(s.Compare(arg)), c.compare);
    EXPECT_EQ(sign(s.CompareNoCase(arg)), c.noCase);
  }
}

// Under whatever sort the process runs (registered under several), CompareNoCase leaves out
// case and nothing else. İ lowers to i under every sort; I lowers to ı under XTURKISH only.
TEST(Compare, CompareNoCaseIgnoresCaseOnly) {
  const bool turkish =
      std::string(NlsSortName(DromCoreUtility::GetOracleLanguageID())) == "XTURKISH";
  struct Case {
    const char* text;
    const char* p;
    bool equal;
  } const cases[] = {
      {"Straße", "STRAßE", true},
      {"ＡＢＣ", "ａｂｃ", true},
      {"Ölçü", "ÖLÇÜ", true},
      {"ＡＢＣ", "ABC", false},
      {"ﬁle", "FILE", false},
      {"x²", "X2", false},
      {"co\u00ADop", "COOP", false},
      {"Straße", "STRASSE", false},
      {"résumé", "RESUME", false},
      {"ı", "I", turkish},
      {"i", "İ", true},
      {"i", "I", !turkish},
  };
  for (const Case& c : cases) {
    std::string text, p;
    if (!Encoded({{c.text, &text}, {c.p, &p}})) continue;
    SCOPED_TRACE(std::string(c.text) + " against " + c.p);
    EXPECT_EQ(QuorString(text.c_str()).CompareNoCase(p.c_str()) == 0, c.equal);
    EXPECT_EQ(QuorString(p.c_str()).CompareNoCase(text.c_str()) == 0, c.equal);
  }
}

// The emptiness rules give exactly -1, 0 and 1.
TEST(Compare, EmptinessRulesGiveUnitValues) {
  EXPECT_EQ(QuorString().Compare("a"), -1);
  EXPECT_EQ(QuorString().CompareNoCase("a"), -1);
  EXPECT_EQ(QuorString("a").Compare(nullptr), 1);
  EXPECT_EQ(QuorString("a").CompareNoCase(nullptr), 1);
}

// Under BINARY the order is the order of the bytes of the set: upper case before lower case.
TEST(Compare, BinarySortOrdersBytes) {
  if (!BinarySort()) GTEST_SKIP() << "a linguistic sort";
  EXPECT_EQ(QuorString("B") < "a", 1);
  EXPECT_LT(QuorString("B").Compare("a"), 0);
  EXPECT_EQ(QuorString("a") < QuorString("a\x7f"), 1);
}

}  // namespace
