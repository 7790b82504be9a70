// SPDX-License-Identifier: Apache-2.0
// Rendering dates with output formats: case of names, fill mode, suffixes, quoted text,
// weeks, quarters and centuries.
#include <gtest/gtest.h>

#include "coredate_support.h"

namespace {

using coredatetest::American;
using coredatetest::Record;
using coredatetest::Render;
using coredatetest::Show;

// Compares the texts that output formats give for fixed dates, in an American context. Each check
// passes through Render, which compiles the format, calls CoreDateToText inside the armed trap and
// returns either the text or "<raised N>", so a failure inside the core library appears as a plain
// string mismatch. A table holds the exact expectations; separate tests cover the ISO week range,
// the null format and records that must raise. The named dates are shared constants, and the tests
// can run in any order.
const ldxg kTuesday = Record(2024, 3, 5, 7, 8, 9);
// Day 366 of a leap year, so WW gives 53, while IW gives 01: this Tuesday's week has its Thursday
// on 2 January 2025. Hour 19 exercises the twelve-hour clock, as 07 pm.
const ldxg kYearEnd = Record(2024, 12, 31, 19, 0, 0);
// A Sunday that is day 1 of its American week yet the last day of ISO week 53 of 2020.
const ldxg kSunday = Record(2021, 1, 3);
const ldxg kIdes = Record(-44, 3, 15);

struct RenderCase {
  const char* format;
  ldxg date;
  // Compared by content, padding included, which is why some formats end in a quoted bar. Render's
  // buffer holds 128 bytes, so a row's text may have at most 127 besides the NUL.
  const char* expected;
};

TEST(CoreDateRender, FormatsGiveTheirTexts) {
  // FM is a switch, not a prefix: in FMDD-FMMM the first FM drops the zero of the day and the
  // second restores padding for the month, giving 5-03. SSSSS counts seconds since midnight:
  // 7*3600 + 8*60 + 9 = 25689.
  const RenderCase cases[] = {
      // Names take the case of the element; MONTH and DAY pad to the widest name.
      {"DD-MON-RR", kTuesday, "05-MAR-24"},
      {"DD-Mon-YYYY", kTuesday, "05-Mar-2024"},
      {"dd-mon-yyyy", kTuesday, "05-mar-2024"},
      {"MONTH\"|\"", kTuesday, "MARCH    |"},
      {"Month\"|\"", kTuesday, "March    |"},
      {"MONTH\"|\"", Record(2024, 9, 1), "SEPTEMBER|"},
      {"MON", Record(2024, 9, 1), "SEP"},
      {"FMMonth\"|\"", kTuesday, "March|"},
      {"DAY\"|\"", kTuesday, "TUESDAY  |"},
      {"FMDay\"|\"", kTuesday, "Tuesday|"},
      {"Dy dy DY", kTuesday, "Tue tue TUE"},
      {"FMMONTH, FMDD", kTuesday, "MARCH, 05"},
      {"FMDD-FMMM", kTuesday, "5-03"},
      // Suffixes: case from the element, English whatever the language.
      {"DDTH", kTuesday, "05TH"},
      {"DdTH", kTuesday, "05th"},
      {"ddth", kTuesday, "05th"},
      {"FMDDTH", kTuesday, "5TH"},
      {"FMDDTH", Record(2024, 3, 1), "1ST"},
      {"FMDDTH", Record(2024, 3, 2), "2ND"},
      {"FMDDTH", Record(2024, 3, 3), "3RD"},
      {"FMDDTH", Record(2024, 3, 11), "11TH"},
      {"FMDDTH", Record(2024, 3, 22), "22ND"},
      {"DDSP", kTuesday, "FIVE"},
      {"DdSP", kTuesday, "Five"},
      {"ddsp", kTuesday, "five"},
      {"DDSPTH", kTuesday, "FIFTH"},
      {"DDTHSP", Record(2024, 3, 12), "TWELFTH"},
      {"DDSPTH", Record(2024, 3, 20), "TWENTIETH"},
      {"DDSPTH", Record(2024, 3, 23), "TWENTY-THIRD"},
      {"YYYYSP", kTuesday, "TWO THOUSAND TWENTY-FOUR"},
      {"Yyyysp", kTuesday, "Two Thousand Twenty-Four"},
      {"YYYYSP", Record(1900, 1, 1), "ONE THOUSAND NINE HUNDRED"},
      {"HH24SP MISPTH", Record(2024, 1, 1), "ZERO ZEROTH"},
      {"JSP", Record(9999, 12, 31),
       "FIVE MILLION THREE HUNDRED SEVENTY-THREE THOUSAND FOUR HUNDRED EIGHTY-FOUR"},
      // Hours and meridians.
      {"HH:MI:SS AM", kTuesday, "07:08:09 AM"},
      {"HH12:MI P.M.", kTuesday, "07:08 A.M."},
      {"hh24:mi:ss pm", kTuesday, "07:08:09 am"},
      {"HH24 HH am", kYearEnd, "19 07 pm"},
      {"HH", Record(2024, 1, 1, 0), "12"},
      {"HH", Record(2024, 1, 1, 12), "12"},
      {"SSSSS", Record(2024, 1, 1), "00000"},
      {"DDD J SSSSS", kTuesday, "065 2460375 25689"},
      // Years, eras and centuries.
      {"YYYY YYY YY Y", kTuesday, "2024 024 24 4"},
      {"RRRR RR", kTuesday, "2024 24"},
      {"Y,YYY", kTuesday, "2,024"},
      {"FMY,YYY", kTuesday, "2,024"},  // fill mode drops leading zeros only
      {"FMY,YYY", Record(44, 1, 1), "0,044"},
      {"Y,YYYTH Y,YYYSP", kTuesday, "2,024TH TWO THOUSAND TWENTY-FOUR"},
      {"YEAR", kTuesday, "TWENTY TWENTY-FOUR"},
      {"Year", Record(1900, 1, 1), "Nineteen Hundred"},
      {"year", Record(2000, 1, 1), "two thousand"},
      {"YEAR", Record(2005, 1, 1), "TWO THOUSAND FIVE"},
      {"YEAR", Record(1066, 1, 1), "TEN SIXTY-SIX"},
      {"SYEAR", kIdes, "-FORTY-FOUR"},
      {"SYEAR\"|\"FMSYEAR", Record(9999, 1, 1), " NINETY-NINE NINETY-NINE|NINETY-NINE NINETY-NINE"},
      // ISO years: the year of the week's Thursday.
      {"IYYY-IW", Record(2025, 12, 29), "2026-01"},
      {"IYYY IYY IY I", Record(2025, 12, 29), "2026 026 26 6"},
      {"IYYY-IW", Record(2021, 1, 3), "2020-53"},
      {"FMIYYY-IW", Record(1, 1, 1), "1-52"},  // a Saturday, in the last week of 1 BC
      {"IYYY-IW", Record(-1, 12, 31), "0001-52"},
      {"iyyy", kTuesday, "2024"},
      {"SYYYY", kTuesday, " 2024"},
      {"YYYY BC", kIdes, "0044 BC"},
      {"SYYYY", kIdes, "-0044"},
      {"FMSYYYY", kIdes, "-44"},
      {"B.C. b.c. ad", kIdes, "B.C. b.c. bc"},
      {"A.D. Ad", kTuesday, "A.D. Ad"},
      {"CC SCC", kTuesday, "21  21"},
      {"CC", Record(2000, 1, 1), "20"},
      {"CC", Record(2001, 1, 1), "21"},
      {"SCC CC", kIdes, "-01 01"},
      {"J", Record(-4712, 1, 1), "0000366"},
      // Weeks, quarters, days of the week (Sunday first in AMERICA).
      {"Q WW IW W D", kTuesday, "1 10 10 1 3"},
      {"Q WW IW W D DDD", kYearEnd, "4 53 01 5 3 366"},
      {"IW D", kSunday, "53 1"},
      {"IW", Record(2026, 1, 1), "01"},
      {"RM\"|\"", kTuesday, "III |"},
      {"RM\"|\"", kYearEnd, "XII |"},
      {"FMrm\"|\"", kTuesday, "iii|"},
      // Quoted text and punctuation.
      {"YYYY-MM-DD\"T\"HH24:MI:SS", kTuesday, "2024-03-05T07:08:09"},
      {"\"Quarter\" Q", kTuesday, "Quarter 1"},
      {"\"\"DD\"\"", kTuesday, "05"},
      {"\"DD MON\" DD", kTuesday, "DD MON 05"},
      {"DD/MM/YYYY;HH24:MI", kTuesday, "05/03/2024;07:08"},
      {"DD.MM,YY", kTuesday, "05.03,24"},
  };
  // One context serves all the rows, since each call of American() builds a new one.
  ldxx* d = American();
  for (const RenderCase& c : cases) {
    EXPECT_EQ(Render(d, c.format, c.date), c.expected) << c.format << " / " << Show(c.date);
  }
}

// An ISO week belongs to the year of its Thursday, which may not be the date's own. Year 1
// directly follows year -1, so 1 January of year 1, a Saturday, counts back to a Thursday in year
// -1.
TEST(CoreDateRender, IsoWeeksStayInRangeAtTheEndsOfTheCalendar) {
  for (const ldxg& date : {Record(-4712, 1, 1), Record(-4712, 1, 3), Record(-1, 12, 31),
                           Record(1, 1, 1), Record(1, 1, 2), Record(9999, 12, 31)}) {
    // A raised rendering is not a number, so stoi throws and the test fails there instead of going
    // on to the next date.
    const int week = std::stoi(Render(American(), "IW", date));
    EXPECT_GE(week, 1) << Show(date);
    EXPECT_LE(week, 53) << Show(date);
  }
}

// With a null format Render skips compilation and hands CoreDateToText a null form, which selects
// the default one.
TEST(CoreDateRender, NullFormatRendersTheDefaultForm) {
  EXPECT_EQ(Render(American(), nullptr, kTuesday), "05-MAR-24");
  EXPECT_EQ(Render(American(), nullptr, Record(1999, 12, 31, 23, 59, 59)), "31-DEC-99");
}

TEST(CoreDateRender, InvalidRecordsRaise) {
  // Besides the empty record, each breaks one limit: 30 February even in a leap year, month 13, a
  // day dropped in the change to the Gregorian calendar, hour 24, and a year past 9999.
  for (const ldxg& bad : {ldxg{}, Record(2024, 2, 30), Record(2024, 13, 1), Record(1582, 10, 5),
                          Record(2024, 1, 1, 24), Record(10000, 1, 1)}) {
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and accepts any raised code.
    EXPECT_EQ(Render(American(), "DD-MON-YYYY", bad).rfind("<raised", 0), 0u) << Show(bad);
    // Nothing is compiled here, so the raise has to come from CoreDateToText itself.
    EXPECT_EQ(Render(American(), nullptr, bad).rfind("<raised", 0), 0u) << Show(bad);
  }
}

}  // namespace
