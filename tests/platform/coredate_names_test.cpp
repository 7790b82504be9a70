// SPDX-License-Identifier: Apache-2.0
// The language's names: Oracle's English names for AMERICAN, the locale's names for GERMAN
// and JAPANESE where the set under test can hold them, English where it cannot.
#include <gtest/gtest.h>

#include <optional>

#include "coredate_support.h"

namespace {

using coredatetest::Context;
using coredatetest::Parse;
using coredatetest::Record;
using coredatetest::Render;
using coredatetest::Show;

// Renders and parses month, day and era names under several languages, with the expectation
// depending on what the character set under test can hold. EncodeAll converts the expected UTF-8
// texts into that set; when one does not fit, the German and Japanese tests expect English names
// instead, while the tests of reading in any case are skipped. Where the names do fit, rendered
// texts are compared byte for byte and parsed ones through the resulting date.
const ldxg kTuesday = Record(2024, 3, 5, 7, 8, 9);
// Supplies the month when a text gives none: "44 v. Chr." becomes 1 March 44 BC, since a missing
// day is 1 and not the 15th.
const ldxg kRef = Record(2024, 3, 15);

// All of the UTF-8 texts in the set under test, or nullopt when one does not fit.
std::optional<std::vector<std::string>> EncodeAll(std::initializer_list<const char*> texts) {
  // One text that does not fit discards the whole list, so callers choose between two complete
  // sets of expectations and never mix them.
  std::vector<std::string> out;
  for (const char* t : texts) {
    auto e = quortest::Encode(t);
    if (!e) return std::nullopt;
    out.push_back(*e);
  }
  return out;
}

TEST(CoreDateNames, AmericanUsesOraclesEnglishNames) {
  ldxx* d = Context("AMERICAN_AMERICA");
  const struct {
    int month;
    const char* expected;
  } months[] = {{1, "JAN JANUARY"}, {5, "MAY MAY"}, {6, "JUN JUNE"}, {9, "SEP SEPTEMBER"}};
  for (const auto& m : months) {
    // FM stops the blank padding from that point on; without it JUNE would be filled up to the
    // width of SEPTEMBER.
    EXPECT_EQ(Render(d, "MON FMMONTH", Record(2024, m.month, 4)), m.expected);
  }
  EXPECT_EQ(Render(d, "DY FMDAY", Record(2024, 9, 4)), "WED WEDNESDAY");
  EXPECT_EQ(Render(d, "DY FMDAY", Record(2024, 9, 5)), "THU THURSDAY");
}

TEST(CoreDateNames, GermanNamesWhereTheSetHoldsThem) {
  ldxx* d = Context("GERMAN_GERMANY");
  // Tuesday is the second day of a German week, whatever the names.
  EXPECT_EQ(Render(d, "D", kTuesday), "2");
  const auto german = EncodeAll({"MÄR MÄRZ", "Mär März", "mär märz", "05-mär-2024"});
  if (!german) {
    // Dienstag would fit in plain ASCII, yet Tuesday is expected: the language falls back to
    // English as a whole, not name by name.
    EXPECT_EQ(Render(d, "MON FMMONTH Day", kTuesday), "MAR MARCH Tuesday");
    return;
  }
  EXPECT_EQ(Render(d, "MON FMMONTH", kTuesday), (*german)[0]);
  EXPECT_EQ(Render(d, "Mon FMMonth", kTuesday), (*german)[1]);
  EXPECT_EQ(Render(d, "mon FMmonth", kTuesday), (*german)[2]);
  EXPECT_EQ(Render(d, "FMDay, DD. Month YYYY", Record(2024, 1, 7)), "Sonntag, 7. Januar 2024");
  EXPECT_EQ(Render(d, "DY Dy", kTuesday), "DI Di");
  EXPECT_EQ(Render(d, "DAY\"|\"", kTuesday), "DIENSTAG  |");  // Donnerstag is the widest name
  // The date's own era decides what is written, so B.C. and AD give the same text for a year AD.
  EXPECT_EQ(Render(d, "B.C. AD", kTuesday), "N. CHR. N. CHR.");
  int code = 0;
  EXPECT_EQ(Show(Parse(d, "DD-MON-YYYY", (*german)[3], kRef, &code)), Show(Record(2024, 3, 5)));
  EXPECT_EQ(code, 0);
}

TEST(CoreDateNames, GermanNamesParseInAnyCase) {
  // The texts below are plain ASCII and need no encoding, but they match only when the German
  // names are in use, which depends on the set holding the umlaut.
  if (!EncodeAll({"MÄRZ", "märz", "Mär"}))
    GTEST_SKIP() << "no German names in " << quortest::Charset();
  ldxx* d = Context("GERMAN_GERMANY");
  const struct {
    const char* format;
    const char* text;
    ldxg expected;
  } cases[] = {
      {"DD MONTH YYYY", "07 oktober 2024", Record(2024, 10, 7)},
      {"DD MON YYYY", "07 OKT 2024", Record(2024, 10, 7)},
      {"DY DD.MM.YYYY", "mo 07.10.2024", Record(2024, 10, 7)},
      {"DAY DD.MM.YYYY", "MONTAG 07.10.2024", Record(2024, 10, 7)},
      {"YYYY B.C.", "44 v. Chr.", Record(-44, 3, 1)},
  };
  for (const auto& c : cases) {
    int code = 0;
    EXPECT_EQ(Show(Parse(d, c.format, c.text, kRef, &code)), Show(c.expected)) << c.text;
    EXPECT_EQ(code, 0) << c.text;
  }
}

// Names whose i is the language's own (dotless ı, dotted İ) read back in any case, with
// either capital I.
TEST(CoreDateNames, TurkishNamesParseInAnyCase) {
  // The two samples carry the dotless small i and the dotted capital I, the letters that decide
  // whether the set can hold these names.
  if (!EncodeAll({"Mayıs", "NİSAN"})) GTEST_SKIP() << "no Turkish names in " << quortest::Charset();
  ldxx* d = Context("TURKISH_TURKEY");
  const struct {
    const char* format;
    const char* text;
    ldxg expected;
  } cases[] = {
      {"DD MONTH YYYY", "07 Mayıs 2024", Record(2024, 5, 7)},
      {"DD MONTH YYYY", "07 MAYIS 2024", Record(2024, 5, 7)},
      {"DD MONTH YYYY", "07 mayıs 2024", Record(2024, 5, 7)},
      {"DD MONTH YYYY", "07 NİSAN 2024", Record(2024, 4, 7)},
      {"DD MONTH YYYY", "07 NISAN 2024", Record(2024, 4, 7)},
      {"DD MONTH YYYY", "07 nisan 2024", Record(2024, 4, 7)},
      {"DD MON YYYY", "07 KAS 2024", Record(2024, 11, 7)},
      {"DD MONTH YYYY", "07 KASIM 2024", Record(2024, 11, 7)},
      {"DD MONTH YYYY", "31 ARALIK 2024", Record(2024, 12, 31)},
      {"DD MONTH YYYY", "31 aralık 2024", Record(2024, 12, 31)},
      {"DAY DD.MM.YYYY", "SALI 07.05.2024", Record(2024, 5, 7)},
      {"DAY DD.MM.YYYY", "salı 07.05.2024", Record(2024, 5, 7)},
      {"DAY DD.MM.YYYY", "Salı 07.05.2024", Record(2024, 5, 7)},
      {"DAY DD.MM.YYYY", "PAZARTESİ 06.05.2024", Record(2024, 5, 6)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Parse takes bytes of the set under test, so the UTF-8 literal must be converted first.
    const auto text = quortest::Encode(c.text);
    ASSERT_TRUE(text);
    int code = 0;
    EXPECT_EQ(Show(Parse(d, c.format, *text, kRef, &code)), Show(c.expected));
    EXPECT_EQ(code, 0);
  }
  // What the upper-case elements render reads back.
  for (int month = 1; month <= 12; ++month) {
    // The 7th of each month in 2024 covers all twelve month names and, between them, all seven
    // weekdays.
    const ldxg date = Record(2024, month, 7);
    for (const char* format : {"DD MONTH YYYY DAY", "DD MON YYYY DY", "FMDD Month YYYY Day"}) {
      SCOPED_TRACE(format);
      int code = 0;
      EXPECT_EQ(Show(Parse(d, format, Render(d, format, date), kRef, &code)), Show(date));
    }
  }
}

TEST(CoreDateNames, JapaneseNamesWhereTheSetHoldsThem) {
  ldxx* d = Context("JAPANESE_JAPAN");
  const auto japanese =
      EncodeAll({"3月 3月 火 火曜日", "午前 午後", "西暦 紀元前", "2024-3月-05", "12月"});
  if (!japanese) {
    EXPECT_EQ(Render(d, "MON FMMONTH DY DAY", kTuesday), "MAR MARCH TUE TUESDAY");
    EXPECT_EQ(Render(d, "AM", kTuesday), "AM");
    return;
  }
  EXPECT_EQ(Render(d, "MON FMMONTH DY DAY", kTuesday), (*japanese)[0]);
  EXPECT_EQ(Render(d, "AM", kTuesday) + " " + Render(d, "PM", Record(2024, 3, 5, 19)),
            (*japanese)[1]);
  // The same AD element is used twice; the stored year -44 alone turns the second result into the
  // BC name.
  EXPECT_EQ(Render(d, "AD", kTuesday) + " " + Render(d, "AD", Record(-44, 3, 15)), (*japanese)[2]);
  // December is among the widest month names here, so no blank may stand before the bar.
  EXPECT_EQ(Render(d, "MONTH\"|\"", Record(2024, 12, 1)), (*japanese)[4] + "|");
  int code = 0;
  EXPECT_EQ(Show(Parse(d, "YYYY-MON-DD", (*japanese)[3], kRef, &code)), Show(Record(2024, 3, 5)));
  EXPECT_EQ(code, 0);
}

}  // namespace
