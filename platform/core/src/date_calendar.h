// SPDX-License-Identifier: Apache-2.0
// Oracle's calendar: Julian before 15 October 1582, Gregorian from then on, years -4712 to
// 9999 without a year 0. Day numbers are Julian days, one more for each day, with no break
// between 1 BC and 1 AD.
#pragma once

#include <cstdint>

namespace coredate {

inline constexpr long kFirstJulian = 1;    // the lowest Julian day J accepts
inline constexpr long kFirstDay = 366;     // 1 January 4712 BC
inline constexpr long kLastDay = 5373484;  // 31 December 9999
inline constexpr int kFirstYear = -4712;
inline constexpr int kLastYear = 9999;

struct CivilDate {
  int year = 0;  // negative: BC
  int month = 0;
  int day = 0;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// True for 5..14 October 1582, the days the switch to the Gregorian calendar left out.
bool InCalendarGap(int year, int month, int day);
// True when year, month and day name a day of the calendar.
bool IsValidCivil(int year, int month, int day);

// The day number of a valid date.
long DayNumber(int year, int month, int day);
// The date of a day number; false outside kFirstDay..kLastDay.
bool CivilFromDayNumber(long j, CivilDate* out);

// 0 = Sunday .. 6 = Saturday.
int Weekday(long j);
// 1-based day of the year.
int DayOfYear(int year, int month, int day);
// The ISO-8601 week of a day (weeks start on Monday, week 1 holds 4 January) and the year
// it belongs to, which near New Year may be the year before or after the day's own.
struct IsoWeekDate {
  int year = 0;  // negative: BC
  int week = 0;
};
IsoWeekDate IsoWeekOf(long j);

}  // namespace coredate
