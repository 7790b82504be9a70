// SPDX-License-Identifier: Apache-2.0
// Every trapped core call, made to fail: the date stays unset or the result is 0, the target
// text is kept, nothing is thrown, and the trap is armed afresh by the next call.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <quor/core/trap.h>
#include <quor/drom/internal.h>

#include "date_helpers.h"

namespace {

using datetest::Record;
using datetest::Text;

bool IsUnset(const QuorDate& d) {
  const ldxg zero{};
  return std::memcmp(d.GetDateTime(), &zero, sizeof zero) == 0;
}

const QuorString kText("05-01-1998 07:08:09");
const QuorString kFormat("DD-MM-YYYY HH24:MI:SS");

TEST(QuorDateTrap, EachFailingCoreCallEndsAtItsCallSite) {
  const ldxg raw = Record(1998, 1, 5, 7, 8, 9);
  struct Case {
    const char* name;
    CoreEntry entry;
    bool (*run)(const ldxg& raw);  // true when the failure gave the documented result
  } cases[] = {
      {"clock of the default constructor", CoreEntry::SysDate,
       [](const ldxg&) { return IsUnset(QuorDate()); }},
      {"clock of a parse", CoreEntry::SysDate,
       [](const ldxg&) { return IsUnset(QuorDate(kText, kFormat)); }},
      {"compiling a parse format", CoreEntry::CompileInputFormat,
       [](const ldxg&) { return IsUnset(QuorDate(kText, kFormat)); }},
      {"parsing", CoreEntry::TextToDate,
       [](const ldxg&) { return IsUnset(QuorDate(kText, kFormat)); }},
      {"parsing in the NLS format", CoreEntry::TextToDate,
       [](const ldxg&) { return IsUnset(QuorDate(kText, 1)); }},
      {"compiling a render format", CoreEntry::CompileOutputFormat,
       [](const ldxg& r) {
         QuorString out("kept");
         return QuorDate(&r).Format("YYYY", out) == 0 && Text(out) == "kept";
       }},
      {"rendering", CoreEntry::DateToText,
       [](const ldxg& r) {
         QuorString out("kept");
         return QuorDate(&r).GetDateTime(out) == 0 && Text(out) == "kept";
       }},
      {"rendering in the default form", CoreEntry::DateToText,
       [](const ldxg& r) {
         QuorString out("kept");
         return QuorDate(&r).Format(nullptr, out) == 0 && Text(out) == "kept";
       }},
      {"rendering the current date", CoreEntry::DateToText,
       [](const ldxg&) { return QuorDate::GetCurrentDate().IsEmpty() == 1; }},
      {"the current date as a record", CoreEntry::SysDate,
       [](const ldxg&) {
         ldxg out = Record(2000, 2, 2);
         const ldxg zero{};
         return QuorDate::GetCurrentDateTime(out) == 0 &&
                std::memcmp(&out, &zero, sizeof zero) == 0;
       }},
  };
  for (const Case& c : cases) {
    CoreFailNextCall(c.entry);
    EXPECT_TRUE(c.run(raw)) << c.name;
    // The failure was spent and the trap released: the same call now succeeds.
    QuorString out;
    EXPECT_EQ(QuorDate(kText, kFormat).Format("YYYY-MM-DD", out), 1) << c.name;
    EXPECT_EQ(Text(out), "1998-01-05") << c.name;
  }
}

TEST(QuorDateTrap, WithoutADateContextNoRecordIsValid) {
  ldxg raw = Record(1998, 1, 5);
  ASSERT_EQ(QuorDate::IsValidDate(&raw), 1);
  DromWithdrawDateContext(true);
  EXPECT_EQ(QuorDate::IsValidDate(&raw), 0);
  DromWithdrawDateContext(false);
  EXPECT_EQ(QuorDate::IsValidDate(&raw), 1);
}

}  // namespace
