// SPDX-License-Identifier: Apache-2.0
// The client library's setting lookup: a value is used whole or, when it does not fit in the
// caller's buffer, refused with a trace line; it is never cut.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include <quor/client/setting.h>

#include "test_support.h"

namespace {

struct SettingCase {
  const char* name;
  std::optional<std::string> value;
  std::uint32_t status;  // status[0] expected
  bool traced;
};

TEST(Setting, AValueIsUsedWholeOrRefusedNeverCut) {
  constexpr std::size_t kSize = 128;  // the date format's buffer: 127 bytes and the NUL
  const SettingCase cases[] = {
      {"127 bytes fit", std::string(127, 'D'), 0, false},
      {"128 bytes do not", std::string(128, 'D'), kOraSettingTooLong, true},
      {"4096 bytes do not", std::string(4096, 'Y'), kOraSettingTooLong, true},
      {"empty", std::string(), 1, false},
      {"unset", std::nullopt, 1, false},
  };
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.name);
    quortest::ScopedEnv env("QUOR_TEST_SETTING", c.value);
    quortest::Recorder rec;
    char buf[kSize + 1];
    buf[kSize] = 'X';  // never written: the lookup keeps within size
    std::uint32_t status[3] = {9, 9, 9};
    std::uint32_t length = 9;
    const std::string name = "%QUOR_TEST_SETTING%";
    OraLookupSetting(status, name.c_str(), name.size(), buf, kSize, &length);
    EXPECT_EQ(status[0], c.status);
    EXPECT_EQ(buf[kSize], 'X');
    if (c.status == 0) {
      EXPECT_EQ(std::string(buf), *c.value);
      EXPECT_EQ(length, c.value->size());
    } else {
      EXPECT_EQ(length, 0u);
    }
    ASSERT_EQ(rec.traces().size(), c.traced ? 1u : 0u);
    if (c.traced) {
      EXPECT_EQ(rec.traces()[0], "setting QUOR_TEST_SETTING is " + std::to_string(c.value->size()) +
                                     " bytes long, more than the 127 it may have: not used\n");
    }
  }
}

// A date format too long for its buffer is not used at all: dates keep the language's format
// rather than the first 127 bytes of the setting.
TEST(Setting, ATooLongDateFormatLeavesTheLanguagesFormat) {
  QuorString languages;
  {
    quortest::ScopedEnv unset("NLS_DATE_FORMAT", std::nullopt);
    QuorDate::GetDateFormat(languages);
  }
  quortest::ScopedEnv env("NLS_DATE_FORMAT", std::string(200, 'Y'));
  quortest::Recorder rec;
  QuorString format;
  QuorDate::GetDateFormat(format);
  EXPECT_STREQ(format.GetString(), languages.GetString());
  EXPECT_EQ(rec.traces().size(), 1u);
}

}  // namespace
