// SPDX-License-Identifier: Apache-2.0
// The client library's setting lookup.
#pragma once

#include <cstddef>
#include <cstdint>

// status[0] for a setting whose value does not fit in the caller's buffer.
inline constexpr std::uint32_t kOraSettingTooLong = 2;

// Reads the setting named name (a name in percent signs, "%NLS_DATE_FORMAT%", is the
// environment variable NLS_DATE_FORMAT). status and *length are cleared first. When the
// setting exists, is not empty and fits in size - 1 bytes, status[0] stays 0 and its value
// stands NUL-terminated in buf; *length is the length written. Otherwise status[0] is nonzero:
// kOraSettingTooLong, with a trace line, for a value that does not fit, which is never cut.
void OraLookupSetting(std::uint32_t status[3], const char* name, std::size_t nameLength, char* buf,
                      std::size_t size, std::uint32_t* length);
