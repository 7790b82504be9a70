// SPDX-License-Identifier: Apache-2.0
// QuorDate in an archive: seven bytes, the record's first 16-bit field and its next five
// bytes, in the archive's own little-endian insertion. The last record byte is not stored.
#include <quor/quordate.h>

CArchive& operator<<(CArchive& ar, const QuorDate& d) {
  const ldxg* r = d.GetDateTime();
  ar << static_cast<WORD>(r->year);
  ar << static_cast<BYTE>(r->month) << static_cast<BYTE>(r->day) << static_cast<BYTE>(r->hour)
     << static_cast<BYTE>(r->minute) << static_cast<BYTE>(r->second);
  return ar;
}

// All seven bytes are read before any is stored, so a short archive throws and leaves the
// date as it was.
CArchive& operator>>(CArchive& ar, QuorDate& d) {
  WORD year = 0;
  BYTE month = 0, day = 0, hour = 0, minute = 0, second = 0;
  ar >> year >> month >> day >> hour >> minute >> second;
  d.m_date.year = static_cast<std::int16_t>(year);
  d.m_date.month = month;
  d.m_date.day = day;
  d.m_date.hour = hour;
  d.m_date.minute = minute;
  d.m_date.second = second;
  return ar;
}
