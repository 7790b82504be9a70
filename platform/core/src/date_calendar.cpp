// SPDX-License-Identifier: Apache-2.0
// Day-number arithmetic of Oracle's calendar.
//
// AD days carry the astronomers' day number (J = 2451545 on 1 January 2000, 5373484 on
// 31 December 9999), and the count goes on without a break into the BC years: 31 December
// 1 BC is the day before 1 January 1 AD. A BC year is a leap year when its number is
// divisible by 4 (4712 BC, ..., 4 BC), so 1 January 4712 BC, the first day of the calendar,
// is J = 366; the Julian days below it fall in 4713 BC, outside the calendar.
#include "date_calendar.h"

namespace coredate {
namespace {

constexpr long kGregorianStart = 2299161;  // 15 October 1582
constexpr long kFirstAdDay = 1721424;      // 1 January 1 AD

constexpr int kCumulativeDays[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

long JulianCalendarDay(long y, long m, long d) {
  const long a = (14 - m) / 12;
  const long yy = y + 4800 - a;
  const long mm = m + 12 * a - 3;
  return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - 32083;
}

long GregorianCalendarDay(long y, long m, long d) {
  const long a = (14 - m) / 12;
  const long yy = y + 4800 - a;
  const long mm = m + 12 * a - 3;
  return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

// Shared tail of the two inverse algorithms: e days into a March-based year.
void FromMarchYear(long yearBase, long e, CivilDate* out) {
  const long m = (5 * e + 2) / 153;
  out->day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
  out->month = static_cast<int>(m + 3 - 12 * (m / 10));
  out->year = static_cast<int>(yearBase + m / 10);
}

}  // namespace

bool IsLeapYear(int year) {
  if (year <= 1582) return year % 4 == 0;
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool InCalendarGap(int year, int month, int day) {
  return year == 1582 && month == 10 && day >= 5 && day <= 14;
}

bool IsValidCivil(int year, int month, int day) {
  if (year < kFirstYear || year > kLastYear || year == 0) return false;
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
  return !InCalendarGap(year, month, day);
}

long DayNumber(int year, int month, int day) {
  if (year < 0) {
    const long n = year - kFirstYear;  // whole BC years before this one
    return kFirstDay + 365 * n + (n + 3) / 4 + DayOfYear(year, month, day) - 1;
  }
  const bool gregorian =
      year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 15)));
  return gregorian ? GregorianCalendarDay(year, month, day) : JulianCalendarDay(year, month, day);
}

bool CivilFromDayNumber(long j, CivilDate* out) {
  if (j < kFirstDay || j > kLastDay) return false;
  if (j >= kGregorianStart) {
    const long a = j + 32044;
    const long b = (4 * a + 3) / 146097;
    const long c = a - 146097 * b / 4;
    const long d = (4 * c + 3) / 1461;
    FromMarchYear(100 * b + d - 4800, c - 1461 * d / 4, out);
    return true;
  }
  if (j >= kFirstAdDay) {
    const long c = j + 32082;
    const long d = (4 * c + 3) / 1461;
    FromMarchYear(d - 4800, c - 1461 * d / 4, out);
    return true;
  }
  const long d0 = j - kFirstDay;
  const long cycle = d0 / 1461;  // four years, the first of them a leap year
  const long r = d0 % 1461;
  const long yearInCycle = r < 366 ? 0 : 1 + (r - 366) / 365;
  long doy = r < 366 ? r : (r - 366) % 365;  // 0-based
  const int year = static_cast<int>(kFirstYear + 4 * cycle + yearInCycle);
  int month = 1;
  while (month < 12 && doy >= DaysInMonth(year, month)) doy -= DaysInMonth(year, month++);
  out->year = year;
  out->month = month;
  out->day = static_cast<int>(doy + 1);
  return true;
}

int Weekday(long j) { return static_cast<int>((j + 1) % 7); }

int DayOfYear(int year, int month, int day) {
  int doy = kCumulativeDays[month - 1] + day;
  if (month > 2 && IsLeapYear(year)) ++doy;
  if (year == 1582 && (month > 10 || (month == 10 && day >= 15))) doy -= 10;
  return doy;
}

IsoWeekDate IsoWeekOf(long j) {
  const int mondayBased = (Weekday(j) + 6) % 7;
  long thursday = j - mondayBased + 3;
  CivilDate t;
  if (!CivilFromDayNumber(thursday, &t)) {
    // The week's Thursday lies outside the calendar (before 4712 BC or after 9999): count
    // the date's own year from its first day instead.
    thursday = j;
    if (!CivilFromDayNumber(j, &t)) return {};
  }
  return {t.year, static_cast<int>((thursday - DayNumber(t.year, 1, 1)) / 7 + 1)};
}

}  // namespace coredate
