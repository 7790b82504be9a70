// SPDX-License-Identifier: Apache-2.0
// The client library's setting lookup.
#pragma once

#include <cstddef>
#include <cstdint>

// Reads the setting named name (a name in percent signs, "%NLS_DATE_FORMAT%", is the
// environment variable NLS_DATE_FORMAT). status and *length are cleared first. When the
// setting exists and is not empty, status[0] stays 0 and its value stands NUL-terminated in
// buf (cut to size - 1 bytes); *length is the length written. Otherwise status[0] is nonzero.
void OraLookupSetting(std::uint32_t status[3], const char* name, std::size_t nameLength, char* buf,
                      std::size_t size, std::uint32_t* length);
