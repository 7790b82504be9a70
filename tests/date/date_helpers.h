// Helpers of the date tests: records written and shown field by field, and the setting
// NLS_DATE_FORMAT held for the length of a scope.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <quor/quor.h>

namespace datetest {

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

inline std::string Show(const QuorDate& d) { return Show(*d.GetDateTime()); }

inline std::string Text(const QuorString& s) { return std::string(s.GetString()); }

// Sets NLS_DATE_FORMAT (or removes it, for nullopt) and puts the old value back at the end.
class DateFormatSetting {
 public:
  explicit DateFormatSetting(const std::optional<std::string>& value) {
    if (const char* old = std::getenv(kName)) old_ = old;
    if (value)
      setenv(kName, value->c_str(), 1);
    else
      unsetenv(kName);
  }
  ~DateFormatSetting() {
    if (old_)
      setenv(kName, old_->c_str(), 1);
    else
      unsetenv(kName);
  }
  DateFormatSetting(const DateFormatSetting&) = delete;
  DateFormatSetting& operator=(const DateFormatSetting&) = delete;

 private:
  static constexpr const char* kName = "NLS_DATE_FORMAT";
  std::optional<std::string> old_;
};

}  // namespace datetest
