// SPDX-License-Identifier: Apache-2.0
// What a format renders, the same format reads back to the same date: random dates and
// random formats from every input element and modifier, in every language the library
// knows, in the set under test; and the same text in upper and in lower case.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "coredate_support.h"

namespace {

using coredatetest::Context;
using coredatetest::Parse;
using coredatetest::Record;
using coredatetest::Render;
using coredatetest::Show;

// Where each kind of element comes from, with the dates it can carry back.
enum class YearSource { kFull, kSigned, kComma, kRound4, kRound2, kTwo, kThree, kOne, kJulian };

struct Generated {
  std::string format;
  ldxg date;      // what was rendered
  ldxg expected;  // what the format can read back: fields it leaves out take the defaults
};

class FormatGenerator {
 public:
  FormatGenerator(std::mt19937& rng, int referenceYear)
      : rng_(rng), referenceYear_(referenceYear) {}

  Generated Next() {
    exact_ = Chance(4);
    std::vector<std::string> elements;
    const auto source = static_cast<YearSource>(Pick(9));
    int yearLow = 1, yearHigh = 9999;
    bool bcAllowed = false;
    switch (source) {
      case YearSource::kFull:
        elements.push_back(Spell("YYYY"));
        if ((bcAllowed = Chance(2))) elements.push_back(Spell(One({"AD", "BC", "A.D.", "B.C."})));
        break;
      case YearSource::kSigned:
        elements.push_back(Spell("SYYYY"));
        bcAllowed = true;
        break;
      case YearSource::kComma:
        elements.push_back("Y,YYY");
        if ((bcAllowed = Chance(2))) elements.push_back(Spell(One({"AD", "B.C."})));
        break;
      case YearSource::kRound4:
        // Fill mode would leave a two-digit year, which the RR rule reads in its window.
        elements.push_back(Spell("RRRR"));
        yearLow = 100;
        break;
      case YearSource::kRound2:
        elements.push_back(Spell("RR"));
        yearLow = RoundWindowStart();
        yearHigh = yearLow + 99;
        break;
      case YearSource::kTwo:
      case YearSource::kThree:
      case YearSource::kOne: {
        // The digits left out come from the reference year.
        const int span = source == YearSource::kTwo     ? 100
                         : source == YearSource::kThree ? 1000
                                                        : 10;
        elements.push_back(Spell(span == 100 ? "YY" : span == 1000 ? "YYY" : "Y"));
        yearLow = referenceYear_ / span * span;
        yearHigh = yearLow + span - 1;
        break;
      }
      case YearSource::kJulian:
        elements.push_back(Spell("J"));
        bcAllowed = true;
        break;
    }
    int year = yearLow + static_cast<int>(rng_() % (yearHigh - yearLow + 1));
    if (bcAllowed && Chance(3)) year = -(1 + static_cast<int>(rng_() % 4712));
    if (year == 1582) year = 1583;  // the missing days of October are tested on their own
    const int month = 1 + Pick(12);
    const int day = 1 + Pick(28);
    const ldxg date = Record(year, month, day, Pick(24), Pick(60), Pick(60));

    if (source != YearSource::kJulian) {
      if (Chance(6)) {
        elements.push_back(Spell("DDD"));
      } else {
        elements.push_back(Spell(One({"MM", "MON", "MONTH", "RM"})));
        elements.push_back(Spell("DD"));
      }
    }
    if (Chance(2)) elements.push_back(Spell(One({"D", "DY", "DAY"})));
    bool hour = false, minute = false, second = false;
    switch (Pick(4)) {
      case 0:
        break;
      case 1:
        elements.push_back(Spell("SSSSS"));
        hour = minute = second = true;
        break;
      case 2:
        elements.push_back(Spell("HH24"));
        hour = true;
        break;
      default:
        elements.push_back(Spell(One({"HH", "HH12"})));
        elements.push_back(Spell(One({"AM", "PM", "A.M.", "P.M."})));
        hour = true;
        break;
    }
    if (hour && !minute && Chance(2)) {
      elements.push_back(Spell("MI"));
      minute = true;
      if (Chance(2)) {
        elements.push_back(Spell("SS"));
        second = true;
      }
    }
    std::shuffle(elements.begin(), elements.end(), rng_);

    Generated g;
    g.date = date;
    g.expected = Record(year, month, day, hour ? date.hour : 0, minute ? date.minute : 0,
                        second ? date.second : 0);
    if (exact_) g.format = "FX";
    for (std::size_t i = 0; i < elements.size(); ++i) {
      if (i > 0) g.format += One({"-", "/", ",", ".", ";", ":", " ", "\" of \"", "\"|\"", "\" \""});
      if (Chance(4)) g.format += Spell("FM");
      g.format += elements[i];
    }
    if (Chance(5)) g.format += "\" at \"";
    return g;
  }

 private:
  int Pick(int n) { return static_cast<int>(rng_() % n); }
  bool Chance(int oneIn) { return Pick(oneIn) == 0; }
  const char* One(std::initializer_list<const char*> choices) {
    return choices.begin()[Pick(static_cast<int>(choices.size()))];
  }

  // The element in upper case, with its first letter capitalised, or in lower case.
  std::string Spell(const std::string& upper) {
    std::string s = upper;
    const int letterCase = Pick(3);
    for (std::size_t i = 0; i < s.size(); ++i) {
      const bool lower = letterCase == 2 || (letterCase == 1 && i > 0);
      if (lower && s[i] >= 'A' && s[i] <= 'Z') s[i] = static_cast<char>(s[i] - 'A' + 'a');
    }
    return s;
  }

  // The first year of the hundred that RR reads two digits into.
  int RoundWindowStart() const {
    const int century = referenceYear_ / 100 * 100;
    return referenceYear_ % 100 <= 49 ? century - 50 : century + 50;
  }

  std::mt19937& rng_;
  int referenceYear_;
  bool exact_ = false;
};

// The parse's reference date: the year that two-digit years are read into.
const ldxg kRef = Record(2026, 6, 15);

// The text with every letter in the other case, by the character set's own mapping.
std::string Cased(const std::string& text, bool upper) {
  lxhnd* h = NlsLoadLanguage(("AMERICAN_AMERICA." + quortest::Charset()).c_str());
  lxglo* g = NlsCreateGlobal(h);
  std::string out(text.size() * 4 + 4, '\0');
  const std::size_t n = upper ? NlsToUpper(out.data(), out.size(), text.data(), text.size(), h, g)
                              : NlsToLower(out.data(), out.size(), text.data(), text.size(), h, g);
  out.resize(n);
  return out;
}

TEST(CoreDateRoundTrip, EveryRenderingReadsBackInEveryLanguage) {
  std::mt19937 rng(20241224);
  for (std::size_t i = 0; const char* language = NlsKnownLanguage(i); ++i) {
    SCOPED_TRACE(language);
    ldxx* d = Context(language);
    FormatGenerator generator(rng, kRef.year);
    int failures = 0;
    for (int n = 0; n < 400 && failures < 5; ++n) {
      const Generated g = generator.Next();
      const std::string text = Render(d, g.format.c_str(), g.date);
      SCOPED_TRACE(g.format + " / " + Show(g.date) + " / [" + text + "]");
      for (const std::string& input : {text, Cased(text, true), Cased(text, false)}) {
        SCOPED_TRACE("read [" + input + "]");
        int code = 0;
        const ldxg back = Parse(d, g.format, input, kRef, &code);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(Show(back), Show(g.expected));
        if (code != 0 || Show(back) != Show(g.expected)) ++failures;
      }
    }
  }
}

// Formats of random pieces (elements, modifiers, quotes, punctuation, stray bytes) and texts
// of random bytes: a rendering fits its buffer or raises, a parse gives a valid date or raises
// and leaves the target alone. Under the sanitizers, nothing is read outside its buffer.
TEST(CoreDateRoundTrip, RandomFormatsAndTextsStayInsideTheirBuffers) {
  const char* const pieces[] = {"YYYY", "SYYYY", "Y,YYY", "RR", "MONTH", "Mon",  "DY",   "day",
                                "DD",   "DDD",   "J",     "HH", "HH24",  "AM",   "A.M.", "B.C.",
                                "FM",   "FX",    "\"",    " ",  "-",     ",",    "RM",   "SSSSS",
                                "YEAR", "IYYY",  "DDTH",  "SP", "x",     "\xe3", "\x81"};
  const char kAlphabet[] = "0123456789-/.,:; AMPJanmarDECpmIVX\x81\xa0\xe3\xff\"";
  std::mt19937 rng(1224);
  ldxx* d = Context("GERMAN_GERMANY");
  const ldxg sentinel = Record(1999, 9, 9);
  for (int i = 0; i < 3000; ++i) {
    std::string format;
    for (int n = 1 + static_cast<int>(rng() % 8); n > 0; --n)
      format += pieces[rng() % std::size(pieces)];
    std::string text(rng() % 20, '\0');
    for (char& c : text) c = kAlphabet[rng() % (sizeof kAlphabet - 1)];
    SCOPED_TRACE(format + " / " + text);
    const std::string rendered = Render(d, format.c_str(), Record(-44, 3, 15, 13, 5, 6));
    EXPECT_LT(rendered.size(), 128u);
    int code = 0;
    const ldxg got = Parse(d, format, text, kRef, &code, sentinel);
    if (code == 0) {
      EXPECT_EQ(CoreDateCheck(d, &got, 0), 0);
    } else {
      EXPECT_EQ(Show(got), Show(sentinel));
    }
  }
}

}  // namespace
