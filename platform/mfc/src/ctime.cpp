// SPDX-License-Identifier: Apache-2.0
#include <quor/mfc/ctime.h>

// Holds one std::time_t and converts it to and from local calendar fields through the C library.
// Nothing but m_time is stored, so each field getter breaks it down afresh through LocalPart.
CTime::CTime() : m_time(0) {}

CTime::CTime(std::time_t time) : m_time(time) {}

// mktime reads the fields as local time and normalizes values out of range: February 30, 2023
// becomes March 2. A negative nDST lets it decide about daylight saving; a failure leaves -1 in
// m_time.
CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST) {
  std::tm parts{};
  parts.tm_year = nYear - 1900;
  parts.tm_mon = nMonth - 1;
  parts.tm_mday = nDay;
  parts.tm_hour = nHour;
  parts.tm_min = nMin;
  parts.tm_sec = nSec;
  parts.tm_isdst = nDST;
  m_time = std::mktime(&parts);
}

CTime CTime::GetCurrentTime() { return CTime(std::time(nullptr)); }

std::time_t CTime::GetTime() const { return m_time; }

std::tm* CTime::GetLocalTm(std::tm* ptm) const {
  if (ptm == nullptr) return nullptr;
  return localtime_r(&m_time, ptm);
}

namespace {

// Returns -1 when localtime_r fails, so field never reads unset parts.
template <class Field>
int LocalPart(std::time_t time, Field field) {
  std::tm parts;
  return localtime_r(&time, &parts) ? field(parts) : -1;
}

}  // namespace

int CTime::GetYear() const {
  return LocalPart(m_time, [](const std::tm& t) { return t.tm_year + 1900; });
}
int CTime::GetMonth() const {
  return LocalPart(m_time, [](const std::tm& t) { return t.tm_mon + 1; });
}
int CTime::GetDay() const {
  return LocalPart(m_time, [](const std::tm& t) { return t.tm_mday; });
}
int CTime::GetHour() const {
  return LocalPart(m_time, [](const std::tm& t) { return t.tm_hour; });
}
int CTime::GetMinute() const {
  return LocalPart(m_time, [](const std::tm& t) { return t.tm_min; });
}
int CTime::GetSecond() const {
  return LocalPart(m_time, [](const std::tm& t) { return t.tm_sec; });
}
// tm_wday starts at 0 for Sunday, so Sunday gives 1 and Saturday 7.
int CTime::GetDayOfWeek() const {
  return LocalPart(m_time, [](const std::tm& t) { return t.tm_wday + 1; });
}
