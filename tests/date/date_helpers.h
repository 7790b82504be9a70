// Helpers of the date tests: dates shown field by field, and the setting NLS_DATE_FORMAT held
// for the length of a scope.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include <quor/quor.h>

#include "date_record.h"
#include "test_support.h"

namespace datetest {

using quortest::Record;
using quortest::Show;
using quortest::Text;

inline std::string Show(const QuorDate& d) { return Show(*d.GetDateTime()); }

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
