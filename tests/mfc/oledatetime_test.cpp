// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mfc_test_util.h"

namespace {

// Checks COleDateTime against the DATE encoding, which counts whole days from 30 December 1899 and
// keeps the time of day in the fraction. PartsOf gathers the six getters into a Parts that is
// compared as a whole, and kError is what it gives when each getter fails. The tests convert in
// both directions, then cover rounding, the ends of the range, rejected parts and what the setters
// do to value and status.
struct Parts {
  int year, month, day, hour, minute, second;
};

Parts PartsOf(const COleDateTime& t) {
  return {t.GetYear(), t.GetMonth(), t.GetDay(), t.GetHour(), t.GetMinute(), t.GetSecond()};
}

bool operator==(const Parts& a, const Parts& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute && a.second == b.second;
}

std::ostream& operator<<(std::ostream& os, const Parts& p) {
  return os << p.year << '-' << p.month << '-' << p.day << ' ' << p.hour << ':' << p.minute << ':'
            << p.second;
}

const Parts kError = {-1, -1, -1, -1, -1, -1};

TEST(COleDateTime, DateValuesAndTheirParts) {
  // Days of the week run from 1 for Sunday to 7 for Saturday. Below zero the fraction still moves
  // time forward: -1.25 is one day back, 29 December, plus a quarter of a day, 06:00.
  const struct {
    DATE date;
    Parts parts;
    int dayOfWeek;
    int dayOfYear;
  } cases[] = {
      {-1.0, {1899, 12, 29, 0, 0, 0}, 6, 363},
      {-1.25, {1899, 12, 29, 6, 0, 0}, 6, 363},
      {0.0, {1899, 12, 30, 0, 0, 0}, 7, 364},
      {1.0, {1899, 12, 31, 0, 0, 0}, 1, 365},
      {2.25, {1900, 1, 1, 6, 0, 0}, 2, 1},
      {61.0, {1900, 3, 1, 0, 0, 0}, 5, 60},
      {36526.5, {2000, 1, 1, 12, 0, 0}, 7, 1},
      {36891.75, {2000, 12, 31, 18, 0, 0}, 1, 366},
      {-657434.0, {100, 1, 1, 0, 0, 0}, 6, 1},
      {2958465.0 + 86399.0 / 86400.0, {9999, 12, 31, 23, 59, 59}, 6, 365},
  };
  for (const auto& c : cases) {
    const COleDateTime fromDate(c.date);
    EXPECT_EQ(fromDate.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(PartsOf(fromDate), c.parts) << c.date;
    EXPECT_EQ(fromDate.GetDayOfWeek(), c.dayOfWeek) << c.date;
    EXPECT_EQ(fromDate.GetDayOfYear(), c.dayOfYear) << c.date;

    const Parts& p = c.parts;
    const COleDateTime fromParts(p.year, p.month, p.day, p.hour, p.minute, p.second);
    EXPECT_EQ(fromParts.GetStatus(), COleDateTime::valid) << p;
    // One second is about 1.2e-5 of a day, so this tolerance allows floating-point error but not a
    // wrong second.
    EXPECT_NEAR(fromParts.m_dt, c.date, 1e-9) << p;
  }
}

TEST(COleDateTime, TimeIsTheAbsoluteFractionRoundedToTheSecond) {
  // Rounding can reach 86400 seconds, which carries into the next day: 0.999999999 is 86399.9999
  // seconds, so it reads as midnight on 31 December.
  const struct {
    DATE date;
    Parts parts;
  } cases[] = {
      {-0.5, {1899, 12, 30, 12, 0, 0}},
      {-2.75, {1899, 12, 28, 18, 0, 0}},
      {0.999999999, {1899, 12, 31, 0, 0, 0}},
      {-1.999999999, {1899, 12, 30, 0, 0, 0}},  // 29 December, 23:59:59.9999: the next midnight
      {1.0 + 1.4 / 86400.0, {1899, 12, 31, 0, 0, 1}},
      {1.0 + 1.6 / 86400.0, {1899, 12, 31, 0, 0, 2}},
  };
  for (const auto& c : cases) EXPECT_EQ(PartsOf(COleDateTime(c.date)), c.parts) << c.date;
}

TEST(COleDateTime, ValuesOutsideTheRangeHaveNoParts) {
  // The last valid day is 2958465. Its fraction .9999999 rounds up to midnight of year 10000, so
  // that value has no parts either. NaN compares false with both bounds, so a check for "too low
  // or too high" alone would miss it.
  const DATE dates[] = {-657435.0,
                        -1e300,
                        2958466.0,
                        2958465.9999999,
                        std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity()};
  for (const DATE d : dates) {
    const COleDateTime t(d);
    EXPECT_EQ(PartsOf(t), kError) << d;
    EXPECT_EQ(t.GetDayOfWeek(), COleDateTime::error) << d;
    EXPECT_EQ(t.GetDayOfYear(), COleDateTime::error) << d;
  }
}

TEST(COleDateTime, PartsOutOfBoundsAreInvalid) {
  // Nothing is carried over: hour 24 is refused, not turned into the next day. 1900 has no 29
  // February, being divisible by 100 but not by 400.
  const Parts cases[] = {
      {1925, 2, 30, 0, 0, 0}, {1925, 4, 35, 0, 0, 0}, {1900, 2, 29, 0, 0, 0},
      {2001, 1, 0, 0, 0, 0},  {2001, 0, 1, 0, 0, 0},  {2001, 13, 1, 0, 0, 0},
      {2001, 1, 1, 24, 0, 0}, {2001, 1, 1, 25, 0, 0}, {2001, 1, 1, 0, 60, 0},
      {2001, 1, 1, 0, 0, 60}, {2001, 1, 1, -1, 0, 0}, {10000, 1, 1, 0, 0, 0},
      {99, 12, 31, 0, 0, 0},  {-5, 1, 1, 0, 0, 0},
  };
  for (const Parts& p : cases) {
    const COleDateTime t(p.year, p.month, p.day, p.hour, p.minute, p.second);
    EXPECT_EQ(t.GetStatus(), COleDateTime::invalid) << p;
    EXPECT_EQ(PartsOf(t), kError) << p;
  }
  EXPECT_EQ(COleDateTime(2000, 2, 29, 0, 0, 0).GetStatus(), COleDateTime::valid);
}

TEST(COleDateTime, SetDateTimeLeavesTheValueOnFailure) {
  COleDateTime t(2.25);
  // Failure returns 1 and marks the status invalid, but m_dt keeps its old 2.25.
  EXPECT_EQ(t.SetDateTime(2001, 2, 29, 0, 0, 0), 1);
  EXPECT_EQ(t.GetStatus(), COleDateTime::invalid);
  EXPECT_EQ(t.m_dt, 2.25);
  EXPECT_EQ(t.SetDateTime(1899, 12, 29, 6, 0, 0), 0);
  EXPECT_EQ(t.GetStatus(), COleDateTime::valid);
  EXPECT_EQ(t.m_dt, -1.25);
  // SetDate drops the time and SetTime drops the date, so the two calls do not combine: 2.0
  // becomes 0.25, not 2.25.
  EXPECT_EQ(t.SetDate(1900, 1, 1), 0);
  EXPECT_EQ(t.m_dt, 2.0);
  EXPECT_EQ(t.SetTime(6, 0, 0), 0);
  EXPECT_EQ(t.m_dt, 0.25);
  // The status alone blocks the getters here, as m_dt still holds a valid 0.25.
  t.SetStatus(COleDateTime::null);
  EXPECT_EQ(t.GetYear(), COleDateTime::error);
}

TEST(COleDateTime, DefaultAndCurrent) {
  const COleDateTime zero;
  EXPECT_EQ(zero.m_dt, 0.0);
  EXPECT_EQ(zero.GetStatus(), COleDateTime::valid);
  const COleDateTime now = COleDateTime::GetCurrentTime();
  EXPECT_EQ(now.GetStatus(), COleDateTime::valid);
  // Needs a system clock set to 2024 or later.
  EXPECT_GE(now.GetYear(), 2024);
}

}  // namespace
