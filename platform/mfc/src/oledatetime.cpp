// SPDX-License-Identifier: Apache-2.0
#include <quor/mfc/oledatetime.h>

#include <cmath>
#include <ctime>

namespace {

// Converts between calendar fields and a DATE, a double whose whole part counts days from 30
// December 1899 and whose fraction is the time of day. The setters check ranges and build the
// value through CivilToDays. The field getters go through Split, which takes it apart again
// through DaysToCivil, and return error when Split refuses the value. Nothing is cached, so each
// getter splits m_dt anew.
constexpr long long kSecondsPerDay = 24 * 60 * 60;
// Serials of 1 January 100 and 31 December 9999.
constexpr double kMinDate = -657434.0;
// Exclusive bound: times within serial 2958465 still pass.
constexpr double kMaxDate = 2958466.0;

bool IsLeap(long long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(long long y, int m) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days from 1 March of year 0, in 400-year eras of 146097 days, to the civil date; and back.
// Day 0 of the serial count (30 December 1899) is civil day 693899 of this count.
constexpr long long kSerialOffset = 693899;

long long CivilToDays(long long y, int m, int d) {
  // The counted year starts in March, so a leap day falls at its very end and shifts no later
  // month.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  // For 30 December 1899, m gives 9 and doy is 275 + 29 = 304; with era 4 and yoe 299 the result
  // is 693899, which is kSerialOffset.
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe;
}

void DaysToCivil(long long days, long long& y, int& m, int& d) {
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long doe = days - era * 146097;
  // Leap days are taken out before dividing by 365: the last day of an era, 146096, gives 145999 /
  // 365 = 399, where plain division would give year 400.
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2);
}

bool InRange(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
  return nYear >= 100 && nYear <= 9999 && nMonth >= 1 && nMonth <= 12 && nDay >= 1 &&
         nDay <= DaysInMonth(nYear, nMonth) && nHour >= 0 && nHour <= 23 && nMin >= 0 &&
         nMin <= 59 && nSec >= 0 && nSec <= 59;
}

// Expects fields that InRange accepted. 29 December 1899 at 06:00 is day -1 and fraction 0.25,
// stored as -1.25.
DATE ToDate(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
  const long long days = CivilToDays(nYear, nMonth, nDay) - kSerialOffset;
  const double time = static_cast<double>(nHour * 3600 + nMin * 60 + nSec) / kSecondsPerDay;
  // Before the epoch the fraction still counts forward from midnight, so it is subtracted.
  return days >= 0 ? static_cast<double>(days) + time : static_cast<double>(days) - time;
}

}  // namespace

// Split may leave this partly written when it returns false, so read it only after true.
struct COleDateTime::Parts {
  int year, month, day, hour, minute, second;
  long long days;  // the serial of the day
};

COleDateTime::COleDateTime() : m_dt(0.0), m_status(valid) {}

COleDateTime::COleDateTime(DATE dtSrc) : m_dt(dtSrc), m_status(valid) {}

COleDateTime::COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec)
    : COleDateTime() {
  SetDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
}

COleDateTime COleDateTime::GetCurrentTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) {
    COleDateTime failed;
    failed.m_status = invalid;
    return failed;
  }
  return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                      local.tm_min, local.tm_sec);
}

COleDateTime::DateTimeStatus COleDateTime::GetStatus() const { return m_status; }
void COleDateTime::SetStatus(DateTimeStatus status) { m_status = status; }

// Returns 0 on success. On a refused field it returns 1 and changes the status alone: m_dt keeps
// its earlier value.
int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
  if (!InRange(nYear, nMonth, nDay, nHour, nMin, nSec)) {
    m_status = invalid;
    return 1;
  }
  m_dt = ToDate(nYear, nMonth, nDay, nHour, nMin, nSec);
  m_status = valid;
  return 0;
}

int COleDateTime::SetDate(int nYear, int nMonth, int nDay) {
  return SetDateTime(nYear, nMonth, nDay, 0, 0, 0);
}

int COleDateTime::SetTime(int nHour, int nMin, int nSec) {
  // Day serial 0 leaves the fraction alone, so 06:00:00 stores 0.25 and an earlier date is lost.
  return SetDateTime(1899, 12, 30, nHour, nMin, nSec);
}

// The value rounded to the nearest second; a time that rounds up to midnight is the start
// of the next day.
bool COleDateTime::Split(Parts& parts) const {
  // NaN would pass both comparisons, hence isfinite. The lower bound lies a day further down
  // because times on the first day run away from zero: 18:00 is -657434.75.
  if (m_status != valid || !std::isfinite(m_dt) || m_dt <= kMinDate - 1.0 || m_dt >= kMaxDate) {
    return false;
  }
  const double whole = std::trunc(m_dt);
  long long days = static_cast<long long>(whole);
  // The fraction's size is the time on either side of zero: -1.25 gives day -1 and 21600 seconds,
  // 06:00.
  long long seconds = std::llround(std::fabs(m_dt - whole) * kSecondsPerDay);
  if (seconds >= kSecondsPerDay) {
    ++days;
    seconds = 0;
  }
  long long year;
  DaysToCivil(days + kSerialOffset, year, parts.month, parts.day);
  // Rounding up in the last half second of 9999 reaches year 10000, which the test on m_dt cannot
  // catch.
  if (year < 100 || year > 9999) return false;
  parts.year = static_cast<int>(year);
  parts.hour = static_cast<int>(seconds / 3600);
  parts.minute = static_cast<int>(seconds / 60 % 60);
  parts.second = static_cast<int>(seconds % 60);
  parts.days = days;
  return true;
}

int COleDateTime::GetYear() const {
  Parts p;
  return Split(p) ? p.year : error;
}
int COleDateTime::GetMonth() const {
  Parts p;
  return Split(p) ? p.month : error;
}
int COleDateTime::GetDay() const {
  Parts p;
  return Split(p) ? p.day : error;
}
int COleDateTime::GetHour() const {
  Parts p;
  return Split(p) ? p.hour : error;
}
int COleDateTime::GetMinute() const {
  Parts p;
  return Split(p) ? p.minute : error;
}
int COleDateTime::GetSecond() const {
  Parts p;
  return Split(p) ? p.second : error;
}

// Serial 0 was a Saturday.
int COleDateTime::GetDayOfWeek() const {
  Parts p;
  if (!Split(p)) return error;
  // Sunday is 1, so serial 0 gives 7. Adding 7 after the first remainder keeps negative days in
  // range: -7 gives -1, then 6, then 7.
  return static_cast<int>(((p.days + 6) % 7 + 7) % 7) + 1;
}

int COleDateTime::GetDayOfYear() const {
  Parts p;
  if (!Split(p)) return error;
  return static_cast<int>(CivilToDays(p.year, p.month, p.day) - CivilToDays(p.year, 1, 1)) + 1;
}
