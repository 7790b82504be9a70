// SPDX-License-Identifier: Apache-2.0
#include <quor/client/setting.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <quor/drom/drom.h>

void OraLookupSetting(std::uint32_t status[3], const char* name, std::size_t nameLength, char* buf,
                      std::size_t size, std::uint32_t* length) {
  status[0] = status[1] = status[2] = 0;
  if (length) *length = 0;
  std::string variable(name ? name : "", name ? nameLength : 0);
  // "%NAME%" names the environment variable NAME.
  if (variable.size() >= 2 && variable.front() == '%' && variable.back() == '%')
    variable = variable.substr(1, variable.size() - 2);
  const char* value = variable.empty() ? nullptr : std::getenv(variable.c_str());
  if (value == nullptr || *value == '\0' || buf == nullptr || size == 0) {
    status[0] = 1;
    return;
  }
  const std::size_t n = std::strlen(value);
  if (n > size - 1) {
    // A cut value would be another setting than the one written; the caller falls back on
    // its default, as for a setting that is not there.
    OraTrace("setting %s is %zu bytes long, more than the %zu it may have: not used\n",
             variable.c_str(), n, size - 1);
    status[0] = kOraSettingTooLong;
    return;
  }
  std::memcpy(buf, value, n);
  buf[n] = '\0';
  if (length) *length = static_cast<std::uint32_t>(n);
}
