// SPDX-License-Identifier: Apache-2.0
// QuorDate before InitializeCoreAndNls: the text constructors cannot measure their texts,
// so they report the assertion of the string layer and leave the unset date; rendering in a
// caller's format needs no NLS state and works.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "test_support.h"

namespace {

using quortest::Recorder;

TEST(DateBeforeInit, TextConstructorsAssertAndLeaveTheUnsetDate) {
  const QuorString text("1 5 1998 7 8 9");
  const QuorString format("MM DD YYYY HH24 MI SS");
  Recorder rec;
  const QuorDate d(text, format);
  const ldxg unset{};
  EXPECT_EQ(std::memcmp(d.GetDateTime(), &unset, sizeof unset), 0);
  ASSERT_FALSE(rec.asserts().empty());
  for (const auto& [file, line] : rec.asserts()) EXPECT_EQ(file, "quorstr") << line;
}

TEST(DateBeforeInit, FormatInTheCallersFormatNeedsNoNlsState) {
  ldxg raw{};
  raw.year = 1998;
  raw.month = 1;
  raw.day = 5;
  raw.hour = 7;
  raw.minute = 8;
  raw.second = 9;
  Recorder rec;
  QuorString out;
  EXPECT_EQ(QuorDate(&raw).Format("YYYY-MM-DD HH24:MI:SS", out), 1);
  EXPECT_EQ(std::string(out.GetString()), "1998-01-05 07:08:09");
  EXPECT_TRUE(rec.asserts().empty());
}

}  // namespace
