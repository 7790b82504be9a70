// SPDX-License-Identifier: Apache-2.0
// COleDateTime: a date and time as an OLE DATE, days since 30 December 1899 with the time of
// day as the absolute value of the fraction (-1.25 is 29 December 1899, 06:00). Proleptic
// Gregorian calendar from 1 January 100 to 31 December 9999, to the second; no time zone.
#pragma once

#include <quor/export.h>
#include <quor/mfc/types.h>

class QUOR_API COleDateTime {
 public:
  enum DateTimeStatus { error = -1, valid = 0, invalid = 1, null = 2 };

  COleDateTime();  // 0.0, valid
  COleDateTime(DATE dtSrc);
  // Invalid (value 0.0) unless every part is in range: year 100-9999, month 1-12, a day of
  // that month, hour 0-23, minute and second 0-59.
  COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);

  static COleDateTime GetCurrentTime();  // local time

  DateTimeStatus GetStatus() const;
  void SetStatus(DateTimeStatus status);

  // 0 when the parts are in range; otherwise 1, the status invalid and the value unchanged.
  int SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);
  int SetDate(int nYear, int nMonth, int nDay);  // midnight
  int SetTime(int nHour, int nMin, int nSec);    // on 30 December 1899

  // The parts; -1 (error) when the status is not valid or the value is outside the range.
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  // Sunday is 1
  int GetDayOfYear() const;  // 1 January is 1

  operator DATE() const { return m_dt; }

  DATE m_dt;
  DateTimeStatus m_status;

 private:
  struct Parts;
  bool Split(Parts& parts) const;
};
