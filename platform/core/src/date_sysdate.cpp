// SPDX-License-Identifier: Apache-2.0
// The clock, read as local time.
#include <ctime>

#include <quor/core/date.h>
#include <quor/core/trap.h>

void CoreSysDate(ldxx* /*d*/, ldxg* out, int* /*flags*/) {
  if (CoreInjectedFailure(CoreEntry::SysDate)) {
    CoreRaise(1);
    return;
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (out == nullptr || now == static_cast<std::time_t>(-1) ||
      localtime_r(&now, &local) == nullptr) {
    CoreRaise(1);
    return;
  }
  const int year = local.tm_year + 1900;
  if (year < 1 || year > 9999) {
    CoreRaise(1841);
    return;
  }
  ldxg value{};
  value.year = static_cast<std::int16_t>(year);
  value.month = static_cast<std::uint8_t>(local.tm_mon + 1);
  value.day = static_cast<std::uint8_t>(local.tm_mday);
  value.hour = static_cast<std::uint8_t>(local.tm_hour);
  value.minute = static_cast<std::uint8_t>(local.tm_min);
  // A leap second reads as the last second of its minute.
  value.second = static_cast<std::uint8_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
  *out = value;
}
