// SPDX-License-Identifier: Apache-2.0
// Oracle's calendar: Julian before 15 October 1582, Gregorian from then on, years -4712 to
// 9999 without a year 0. Day numbers are Oracle's Julian days (J = 1 is 1 January 4712 BC).
#pragma once

#include <cstdint>

namespace coredate {

inline constexpr long kFirstDay = 1;       // 1 January 4712 BC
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
// The date of a day number; false outside kFirstDay..kLastDay and for the day numbers that
// fall between 1 BC and 1 AD (see date_calendar.cpp).
bool CivilFromDayNumber(long j, CivilDate* out);

// 0 = Sunday .. 6 = Saturday.
int Weekday(long j);
// 1-based day of the year.
int DayOfYear(int year, int month, int day);
// ISO-8601 week (weeks start on Monday, week 1 holds 4 January).
int IsoWeek(long j);

}  // namespace coredate
