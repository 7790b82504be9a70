// SPDX-License-Identifier: Apache-2.0
// Checking and comparing ldxg records.
#include "date_record.h"

#include <quor/core/date.h>

#include "date_calendar.h"

namespace coredate {

// Stops at the first fault, from year down to second; the month is known to be 1..12 before
// IsValidCivil sees it.
int CheckRecord(const ldxg& date) {
  // BC years are negative, so -1 is followed directly by 1 and 0 is no year.
  if (date.year < kFirstYear || date.year > kLastYear || date.year == 0) return 1841;
  if (date.month < 1 || date.month > 12) return 1843;
  if (!IsValidCivil(date.year, date.month, date.day)) return 1847;
  if (date.hour > 23) return 1850;
  if (date.minute > 59) return 1851;
  if (date.second > 59) return 1852;
  return 0;
}

}  // namespace coredate

int CoreDateCompare(const ldxg* a, const ldxg* b) {
  // Null sorts before a record (0 - 1 = -1); two nulls are equal.
  if (a == nullptr || b == nullptr) return (a != nullptr) - (b != nullptr);
  // Most significant field first, so the first difference decides.
  const long fa[] = {a->year, a->month, a->day, a->hour, a->minute, a->second};
  const long fb[] = {b->year, b->month, b->day, b->hour, b->minute, b->second};
  for (int i = 0; i < 6; ++i) {
    if (fa[i] != fb[i]) return fa[i] < fb[i] ? -1 : 1;
  }
  return 0;
}

// A null date reports the year error, 1841.
int CoreDateCheck(ldxx* /*d*/, const ldxg* date, int /*flags*/) {
  return date == nullptr ? 1841 : coredate::CheckRecord(*date);
}
