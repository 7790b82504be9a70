// SPDX-License-Identifier: Apache-2.0
// The core library's date record and the opaque contexts handed out beside it.
#pragma once

#include <cstdint>

// A date and time; all zero is the unset date. Years -4712 to 9999, no year 0.
struct ldxg {
  std::int16_t year;
  std::uint8_t month, day, hour, minute, second;
  std::uint8_t pad;
};
static_assert(sizeof(ldxg) == 8, "ldxg is an 8-byte record");

struct ldxx;   // date context
struct lslmc;  // core context
