// SPDX-License-Identifier: Apache-2.0
// Order of texts under BINARY and linguistic sorts, bounded and caseless comparison, and the
// case- and accent-blind forms of the sorts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <quor/nls/nls.h>

#include "test_support.h"

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

// A handle for the language in the set under test, with NLS_SORT sort (null: the language's).
lxhnd* Handle(const char* languageTerritory, const char* sort = nullptr) {
  if (sort != nullptr) setenv("NLS_SORT", sort, 1);
  lxhnd* h = NlsLoadLanguage((std::string(languageTerritory) + "." + quortest::Charset()).c_str());
  if (sort != nullptr) unsetenv("NLS_SORT");
  return h;
}

struct OrderCase {
  const char* a;
  const char* b;
  int sign;
};

// Checks every case both ways round: the order is antisymmetric.
void ExpectOrder(lxhnd* h, const std::vector<OrderCase>& cases) {
  lxglo* g = NlsCreateGlobal(h);
  for (const OrderCase& c : cases) {
    auto a = quortest::Encode(c.a);
    auto b = quortest::Encode(c.b);
    if (!a || !b) continue;
    EXPECT_EQ(Sign(NlsCompare(a->c_str(), b->c_str(), h, g)), c.sign)
        << NlsSortName(h) << ": " << c.a << " vs " << c.b;
    EXPECT_EQ(Sign(NlsCompare(b->c_str(), a->c_str(), h, g)), -c.sign)
        << NlsSortName(h) << ": " << c.b << " vs " << c.a;
  }
}

TEST(CollationTest, BinaryComparesUnsignedBytes) {
  lxhnd* h = Handle("AMERICAN_AMERICA");
  ASSERT_STREQ(NlsSortName(h), "BINARY");
  ExpectOrder(h, {
                     {"a", "b", -1},
                     {"abc", "abc", 0},
                     {"ab", "abc", -1},
                     {"", "a", -1},
                     {"", "", 0},
                     {"Z", "a", -1},
                     {"ä", "b", 1},
                     {"Apfel", "ähnlich", -1},
                 });
}

TEST(CollationTest, LinguisticSortsFollowTheLanguage) {
  ExpectOrder(Handle("GERMAN_GERMANY"), {
                                            {"ä", "b", -1},
                                            {"a", "ä", -1},
                                            {"Apfel", "Äpfel", -1},
                                            {"ähnlich", "Apfel", -1},
                                            {"Äpfel", "Bär", -1},
                                            {"Zebra", "ähnlich", 1},
                                            {"a", "A", -1},
                                            {"abc", "abc", 0},
                                        });
  // ñ is a letter after n in Spanish, an accented n in the West European order.
  ExpectOrder(Handle("SPANISH_SPAIN"), {{"nz", "ña", -1}});
  ExpectOrder(Handle("ITALIAN_ITALY"), {{"ña", "nz", -1}});
  // ç is a letter after c in Turkish.
  ExpectOrder(Handle("TURKISH_TURKEY"), {{"cz", "ça", -1}});
  ExpectOrder(Handle("AMERICAN_AMERICA", "GENERIC_M"), {{"ça", "cz", -1}, {"Ä", "b", -1}});
}

TEST(CollationTest, TextsTheCollatorCannotTellApartStayDifferent) {
  lxhnd* h = Handle("GERMAN_GERMANY");
  lxglo* g = NlsCreateGlobal(h);
  // U+0001 is ignorable to the collator; precomposed and combining accents are canonically
  // equivalent. Equality means equal texts.
  EXPECT_NE(NlsCompare("a\x01"
                       "b",
                       "ab", h, g),
            0);
  EXPECT_NE(NlsCompareNoCase("a\x01"
                             "b",
                             3, "AB", 2, h, g),
            0);
  if (auto pre = quortest::Encode("é"), comb = quortest::Encode("e\xcc\x81"); pre && comb) {
    EXPECT_NE(NlsCompare(pre->c_str(), comb->c_str(), h, g), 0);
    EXPECT_NE(NlsCompareNoCase(pre->data(), pre->size(), comb->data(), comb->size(), h, g), 0);
  }
}

struct BoundedCase {
  const char* a;
  std::size_t na;
  const char* b;
  std::size_t nb;
  int sign;
};

TEST(CollationTest, BoundedComparesTheCountedBytes) {
  const BoundedCase cases[] = {
      {"abc", 2, "abd", 2, 0},           {"abc", 3, "abd", 3, -1},
      {"ab", 2, "abc", 3, -1},           {"abc", 3, "ab", 2, 1},
      {"ab\0zz", 5, "ab", 2, 0},  // the text ends at its NUL
      {"abc", kNlsNoLimit, "abc", 3, 0}, {"abc", 0, "xyz", 0, 0},
      {"x", 1, "xy", kNlsNoLimit, -1},
  };
  for (lxhnd* h : {Handle("AMERICAN_AMERICA"), Handle("GERMAN_GERMANY")}) {
    lxglo* g = NlsCreateGlobal(h);
    for (const BoundedCase& c : cases) {
      EXPECT_EQ(Sign(NlsCompareBounded(c.a, c.na, c.b, c.nb, h, g)), c.sign)
          << NlsSortName(h) << ": " << c.a << "/" << c.na << " vs " << c.b << "/" << c.nb;
    }
  }
}

TEST(CollationTest, LongTextsCompareToTheirLastByte) {
  // Past the 64 KiB of the old cursors: the difference is in the last character.
  std::string a(100000, 'a');
  std::string b = a;
  b.back() = 'b';
  std::string upper = a;
  upper.back() = 'A';
  for (lxhnd* h : {Handle("AMERICAN_AMERICA"), Handle("GERMAN_GERMANY")}) {
    lxglo* g = NlsCreateGlobal(h);
    EXPECT_LT(NlsCompare(a.c_str(), b.c_str(), h, g), 0) << NlsSortName(h);
    EXPECT_EQ(NlsCompareBounded(a.data(), a.size() - 1, b.data(), b.size() - 1, h, g), 0);
    EXPECT_EQ(NlsCompareNoCase(a.data(), a.size(), upper.data(), upper.size(), h, g), 0);
    EXPECT_NE(NlsCompareNoCase(a.data(), a.size(), b.data(), b.size(), h, g), 0);
  }
}

TEST(CollationTest, CaselessIgnoresCaseOnly) {
  const OrderCase cases[] = {
      {"abc", "ABC", 0},       {"größe", "GRÖßE", 0},  // simple case: ß is its own capital
      {"Äpfel", "äPFEL", 0},   {"ΑΒΓ", "αβγ", 0},        {"Ёлка", "ёЛКА", 0},
      {"ＡＢＣ", "ａｂｃ", 0}, {"resume", "résumé", -1},  // accents still count
      {"abc", "ABD", -1},      {"ab", "ABC", -1},
  };
  for (lxhnd* h :
       {Handle("AMERICAN_AMERICA"), Handle("GERMAN_GERMANY"), Handle("RUSSIAN_RUSSIA")}) {
    lxglo* g = NlsCreateGlobal(h);
    for (const OrderCase& c : cases) {
      auto a = quortest::Encode(c.a);
      auto b = quortest::Encode(c.b);
      if (!a || !b) continue;
      EXPECT_EQ(Sign(NlsCompareNoCase(a->data(), a->size(), b->data(), b->size(), h, g)), c.sign)
          << NlsSortName(h) << ": " << c.a << " vs " << c.b;
      EXPECT_EQ(Sign(NlsCompareNoCase(b->data(), b->size(), a->data(), a->size(), h, g)), -c.sign)
          << NlsSortName(h) << ": " << c.b << " vs " << c.a;
    }
  }
  // Under BINARY only the simple partner counts: ß is no "SS".
  lxhnd* binary = Handle("AMERICAN_AMERICA");
  EXPECT_EQ(NlsCompareNoCase("strasse", 7, "STRASSE", 7, binary, NlsCreateGlobal(binary)), 0);
  if (auto sz = quortest::Encode("straße")) {
    EXPECT_NE(
        NlsCompareNoCase(sz->data(), sz->size(), "STRASSE", 7, binary, NlsCreateGlobal(binary)), 0);
  }
}

// Whatever the sort leaves out, the caseless comparison leaves out case and nothing else:
// texts are equal exactly when their lower-case forms are the same bytes. ß has no other
// case of its own in a simple mapping (ẞ lowers to it), so Straße and STRASSE differ.
TEST(CollationTest, CaselessIgnoresCaseOnlyUnderEverySort) {
  const OrderCase cases[] = {
      {"abc", "ABC", 0},         {"Äpfel", "äPFEL", 0},
      {"ΑΒΓ", "αβγ", 0},         {"ＡＢＣ", "ａｂｃ", 0},
      {"STRAẞE", "straße", 0},   {"ＡＢＣ", "abc", 1},     // full-width and ordinary letters
      {"ﬁx", "FIX", 1},                                    // a ligature and its letters
      {"x²", "X2", 1},                                     // a superscript digit and the digit
      {"co\u00ADop", "COOP", 1},                           // a soft hyphen
      {"a\u200Db", "AB", 1},                               // a zero-width joiner
      {"Straße", "STRASSE", 1},  {"résumé", "RESUME", 1},  // accents
      {"é", "E\u0301", 1},                                 // precomposed and combining accents
  };
  const char* sorts[] = {"BINARY",    "BINARY_CI", "BINARY_AI",     "GERMAN",    "GERMAN_CI",
                         "XGERMAN",   "FRENCH",    "FRENCH_M_AI",   "GENERIC_M", "GENERIC_M_CI",
                         "SPANISH_M", "XTURKISH",  "WEST_EUROPEAN", "JAPANESE"};
  for (const char* sort : sorts) {
    lxhnd* h = Handle("AMERICAN_AMERICA", sort);
    lxglo* g = NlsCreateGlobal(h);
    for (const OrderCase& c : cases) {
      auto a = quortest::Encode(c.a);
      auto b = quortest::Encode(c.b);
      if (!a || !b) continue;
      SCOPED_TRACE(std::string(sort) + ": " + c.a + " vs " + c.b);
      const int ab = Sign(NlsCompareNoCase(a->data(), a->size(), b->data(), b->size(), h, g));
      const int ba = Sign(NlsCompareNoCase(b->data(), b->size(), a->data(), a->size(), h, g));
      EXPECT_EQ(ab != 0, c.sign != 0);
      EXPECT_EQ(ba, -ab);
    }
  }
}

// The Turkish dotted and dotless i are case partners only under XTURKISH.
TEST(CollationTest, CaselessTurkishIOnlyUnderXTurkish) {
  struct {
    const char* sort;
    const char* a;
    const char* b;
    bool equal;
  } const cases[] = {
      {"XTURKISH", "ıi", "Iİ", true},  {"XTURKISH", "i", "I", false},
      {"XTURKISH_CI", "ı", "I", true}, {"TURKISH", "i", "I", true},
      {"TURKISH", "ı", "I", false},    {"BINARY", "ı", "I", false},
  };
  for (const auto& c : cases) {
    lxhnd* h = Handle("TURKISH_TURKEY", c.sort);
    auto a = quortest::Encode(c.a);
    auto b = quortest::Encode(c.b);
    if (!a || !b) continue;
    SCOPED_TRACE(std::string(c.sort) + ": " + c.a + " vs " + c.b);
    EXPECT_EQ(
        NlsCompareNoCase(a->data(), a->size(), b->data(), b->size(), h, NlsCreateGlobal(h)) == 0,
        c.equal);
  }
}

TEST(CollationTest, BlindSortsIgnoreCaseOrAccentsEverywhere) {
  ExpectOrder(Handle("AMERICAN_AMERICA", "BINARY_CI"), {{"abc", "ABC", 0}, {"a", "B", -1}});
  ExpectOrder(Handle("AMERICAN_AMERICA", "BINARY"), {{"a", "B", 1}});
  ExpectOrder(Handle("GERMAN_GERMANY", "GERMAN_CI"),
              {{"Äpfel", "äPFEL", 0}, {"resume", "résumé", -1}});
  ExpectOrder(Handle("GERMAN_GERMANY", "GERMAN_AI"), {{"resume", "RÉSUMÉ", 0}, {"a", "B", -1}});
  ExpectOrder(Handle("AMERICAN_AMERICA", "BINARY_AI"), {{"resume", "RÉSUMÉ", 0}});
}

TEST(CollationTest, ThreadsShareTheCollators) {
  lxhnd* h = Handle("FRENCH_FRANCE");
  lxglo* g = NlsCreateGlobal(h);
  QUOR_ENCODE_OR_SKIP(a, "côte");
  QUOR_ENCODE_OR_SKIP(b, "coter");
  std::vector<int> wrong(8);
  std::vector<std::thread> threads;
  for (int& w : wrong) {
    threads.emplace_back([&] {
      for (int i = 0; i < 500; ++i) {
        w += NlsCompare(a.c_str(), b.c_str(), h, g) >= 0;
        w += NlsCompareNoCase(b.data(), b.size(), "COTER", 5, h, g) != 0;
      }
    });
  }
  for (std::thread& t : threads) t.join();
  for (int w : wrong) EXPECT_EQ(w, 0);
}

}  // namespace
