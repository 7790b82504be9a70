// SPDX-License-Identifier: Apache-2.0
// Helpers of the date tests: dates shown field by field, and the setting NLS_DATE_FORMAT held
// for the length of a scope.
#pragma once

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
class DateFormatSetting : public quortest::ScopedEnv {
 public:
  explicit DateFormatSetting(const std::optional<std::string>& value)
      : ScopedEnv("NLS_DATE_FORMAT", value) {}
};

}  // namespace datetest
