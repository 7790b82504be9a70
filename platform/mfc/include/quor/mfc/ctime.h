// SPDX-License-Identifier: Apache-2.0
// CTime: an instant as seconds since 1 January 1970 UTC, whose parts are read in the local
// time zone.
#pragma once

#include <ctime>

#include <quor/export.h>
#include <quor/mfc/types.h>

class QUOR_API CTime {
 public:
  CTime();  // 0
  CTime(std::time_t time);
  // Local parts, normalised as mktime does; nDST as tm_isdst (-1: the zone decides). Parts
  // mktime cannot represent give -1.
  CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);

  static CTime GetCurrentTime();

  std::time_t GetTime() const;
  // Fills *ptm with the local parts and returns ptm; null when ptm is null or the time has
  // no local parts.
  std::tm* GetLocalTm(std::tm* ptm) const;

  // The local parts; -1 when the time has none.
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  // Sunday is 1

 private:
  std::time_t m_time;
};
