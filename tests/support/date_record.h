// SPDX-License-Identifier: Apache-2.0
// Date records written and shown field by field, for the tests of the date class and of the
// core library's dates.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include <quor/core/ldxg.h>

namespace quortest {

inline ldxg Record(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  ldxg r{};
  r.year = static_cast<std::int16_t>(year);
  r.month = static_cast<std::uint8_t>(month);
  r.day = static_cast<std::uint8_t>(day);
  r.hour = static_cast<std::uint8_t>(hour);
  r.minute = static_cast<std::uint8_t>(minute);
  r.second = static_cast<std::uint8_t>(second);
  return r;
}

// All eight bytes, so that a difference in any of them shows in a failed comparison.
inline std::string Show(const ldxg& r) {
  char text[64];
  std::snprintf(text, sizeof text, "%d-%02u-%02u %02u:%02u:%02u pad %u", r.year, r.month, r.day,
                r.hour, r.minute, r.second, r.pad);
  return text;
}

}  // namespace quortest
