// SPDX-License-Identifier: Apache-2.0
// Oracle's calendar through the date library: Julian days, leap years in both calendars,
// the days of October 1582 that do not exist, and the ends of the range.
#include <gtest/gtest.h>

#include "coredate_support.h"

namespace {

using coredatetest::American;
using coredatetest::Parse;
using coredatetest::Record;
using coredatetest::Render;
using coredatetest::Show;

// Sends dates through Parse, Render, CoreDateCheck and CoreDateCompare and expects all four to
// hold to one calendar. Texts become ldxg records, which are then rendered back, checked or
// compared, so a slip in one direction shows up in the other. Years are stored without a zero,
// from -4712 to 9999, with -1 for 1 BC. The reference date is there for fields a format leaves
// out; its seconds are 30, so they would show if they leaked into a parsed time.
const ldxg kRef = Record(2024, 3, 15, 10, 20, 30);

// The date is both the input and the expected rendering, so a positive year needs the blank that
// SYYYY writes in the sign place, and the Julian day needs its seven digits.
struct KnownDay {
  const char* date;  // SYYYY-MM-DD
  const char* julian;
};

// Neighbouring rows pin the joins: 1721423 and 1721424 are the last day BC and the first AD. Days
// 366 to 731 make 366 days, so 4712 BC is a leap year.
TEST(CoreDateCalendar, JulianDaysOfKnownDates) {
  const KnownDay cases[] = {
      // 31 December 1 BC is the day before 1 January 1 AD: no year between them.
      {"-4712-01-01", "0000366"}, {"-4712-12-31", "0000731"}, {"-4711-01-01", "0000732"},
      {"-0004-02-29", "1720022"}, {"-0001-12-31", "1721423"}, {" 0001-01-01", "1721424"},
      {" 1582-10-04", "2299160"}, {" 1582-10-15", "2299161"}, {" 1858-11-17", "2400001"},
      {" 1970-01-01", "2440588"}, {" 2000-01-01", "2451545"}, {" 2024-02-29", "2460370"},
      {" 9999-12-31", "5373484"},
  };
  ldxx* d = American();
  for (const KnownDay& c : cases) {
    int code = 0;
    const ldxg date = Parse(d, "SYYYY-MM-DD", c.date, kRef, &code);
    ASSERT_EQ(code, 0) << c.date;
    EXPECT_EQ(Render(d, "J", date), c.julian) << c.date;
    const ldxg back = Parse(d, "J", c.julian, kRef, &code);
    ASSERT_EQ(code, 0) << c.julian;
    EXPECT_EQ(Render(d, "SYYYY-MM-DD", back), c.date) << c.julian;
  }
}

// Every Julian day maps to a date and back, and the next day is always the next date.
TEST(CoreDateCalendar, JulianDaysRoundTripInOrder) {
  ldxx* d = American();
  std::vector<long> days;
  // The last step lands on 5370056 and the next would overshoot, so the end of the range needs its
  // own loop below.
  for (long j = 366; j <= 5373484; j += 4099) days.push_back(j);
  for (long j = 2299150; j <= 2299170; ++j) days.push_back(j);  // around October 1582
  for (long j = 1721415; j <= 1721430; ++j) days.push_back(j);  // from BC into AD
  for (long j = 5373470; j <= 5373484; ++j) days.push_back(j);
  for (long j : days) {
    int code = 0;
    const ldxg date = Parse(d, "J", std::to_string(j), kRef, &code);
    ASSERT_EQ(code, 0) << j;
    const std::string text = Render(d, "SYYYY-MM-DD", date);
    const ldxg back = Parse(d, "SYYYY-MM-DD", text, kRef, &code);
    ASSERT_EQ(code, 0) << text;
    EXPECT_EQ(Show(back), Show(date));
    // FM drops the leading zeros, which std::to_string does not write.
    EXPECT_EQ(Render(d, "FMJ", date), std::to_string(j));
    // The last day has no successor: 5373485 raises 1854.
    if (j < 5373484) {
      const ldxg next = Parse(d, "J", std::to_string(j + 1), kRef, &code);
      ASSERT_EQ(code, 0) << j + 1;
      EXPECT_LT(CoreDateCompare(&date, &next), 0) << j;
    }
  }
}

TEST(CoreDateCalendar, DaysBeyondTheRangeDoNotParse) {
  ldxx* d = American();
  const struct {
    const char* j;
    int code;
  } cases[] = {
      {"0", 1854}, {"5373485", 1854}, {"9999999", 1854},
      {"1", 1841}, {"365", 1841},  // Julian days of 4713 BC, a year before the calendar
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.j);
    int code = 0;
    Parse(d, "J", c.j, kRef, &code);
    EXPECT_EQ(code, c.code);
  }
}

// Years BC are leap when the stored number divides by 4, so -4 is and -1 is not. The rule of 100
// and 400 starts after 1582: 1500 is leap, 1700 is not. 1 March is day 31 + 28 + 1 = 60, or 61 in
// a leap year.
TEST(CoreDateCalendar, LeapYearsJulianBeforeGregorianAfter) {
  const struct {
    int year;
    bool leap;
  } cases[] = {{-4712, true}, {-4709, false}, {-4, true},    {-1, false},  {4, true},
               {1100, true},  {1500, true},   {1582, false}, {1600, true}, {1700, false},
               {1900, false}, {2000, true},   {2023, false}, {2024, true}, {9996, true}};
  for (const auto& c : cases) {
    const ldxg feb29 = Record(c.year, 2, 29);
    EXPECT_EQ(CoreDateCheck(American(), &feb29, 0) == 0, c.leap) << c.year;
    const ldxg mar1 = Record(c.year, 3, 1);
    EXPECT_EQ(Render(American(), "DDD", mar1), c.leap ? "061" : "060") << c.year;
  }
}

TEST(CoreDateCalendar, OctoberFifteenthFollowsOctoberFourth1582) {
  ldxx* d = American();
  EXPECT_EQ(Render(d, "DAY", Record(1582, 10, 4)), "THURSDAY ");
  // 4 October is day 273 + 4 = 277, so the 15th is 278 and the year ends on day 365 - 10 = 355.
  EXPECT_EQ(Render(d, "DAY DDD", Record(1582, 10, 15)), "FRIDAY    278");
  EXPECT_EQ(Render(d, "DDD", Record(1582, 12, 31)), "355");
  for (int day = 5; day <= 14; ++day) {
    const ldxg gap = Record(1582, 10, day);
    EXPECT_NE(CoreDateCheck(d, &gap, 0), 0) << day;
    EXPECT_EQ(Render(d, "DD", gap).rfind("<raised", 0), 0u) << day;
    // Parsing moves a missing day to the first Gregorian day, keeping the time.
    int code = 0;
    const ldxg parsed =
        Parse(d, "YYYY-MM-DD HH24:MI", "1582-10-" + std::to_string(day) + " 11:12", kRef, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Show(parsed), Show(Record(1582, 10, 15, 11, 12)));
  }
}

// The all-zero record also has a bad month and day, yet gives 1841: the year is judged first.
TEST(CoreDateCalendar, CheckNamesTheFirstFault) {
  const struct {
    ldxg date;
    int expected;
  } cases[] = {
      {Record(2024, 3, 15, 23, 59, 59), 0},
      {Record(-4712, 1, 1), 0},
      {Record(9999, 12, 31, 23, 59, 59), 0},
      {ldxg{}, 1841},
      {Record(0, 1, 1), 1841},
      {Record(-4713, 12, 31), 1841},
      {Record(10000, 1, 1), 1841},
      {Record(2024, 0, 1), 1843},
      {Record(2024, 13, 1), 1843},
      {Record(2024, 4, 31), 1847},
      {Record(2024, 1, 0), 1847},
      {Record(1582, 10, 10), 1847},
      {Record(2024, 1, 1, 24), 1850},
      {Record(2024, 1, 1, 0, 60), 1851},
      {Record(2024, 1, 1, 0, 0, 60), 1852},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CoreDateCheck(American(), &c.date, 0), c.expected) << Show(c.date);
  }
}

// Each later date has smaller values in some field after the one that decides, except the last: 1
// January 2025 beats 15 March 2024 on the year alone.
TEST(CoreDateCalendar, CompareOrdersByEveryField) {
  const ldxg base = Record(2024, 3, 15, 10, 20, 30);
  const ldxg later[] = {Record(2025, 1, 1),          Record(2024, 4, 1),
                        Record(2024, 3, 16),         Record(2024, 3, 15, 11),
                        Record(2024, 3, 15, 10, 21), Record(2024, 3, 15, 10, 20, 31)};
  for (const ldxg& l : later) {
    EXPECT_LT(CoreDateCompare(&base, &l), 0) << Show(l);
    EXPECT_GT(CoreDateCompare(&l, &base), 0) << Show(l);
  }
  const ldxg bc = Record(-1, 12, 31);
  const ldxg ad = Record(1, 1, 1);
  EXPECT_LT(CoreDateCompare(&bc, &ad), 0);
  EXPECT_EQ(CoreDateCompare(&base, &base), 0);
}

TEST(CoreDateCalendar, SysDateIsAValidLocalDate) {
  // Starts as the all-zero date, which the check refuses, so a call that wrote nothing would fail
  // below.
  ldxg now{};
  int flags = 0;
  EXPECT_EQ(coredatetest::Trapped([&] { CoreSysDate(American(), &now, &flags); }), 0);
  EXPECT_EQ(CoreDateCheck(American(), &now, 0), 0) << Show(now);
  EXPECT_GE(now.year, 2020);
}

}  // namespace
