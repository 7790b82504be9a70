// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "mfc_test_util.h"
#include "test_support.h"

namespace {

// A zone with daylight saving time, given by rule so that no zone database is needed.
class NewYorkTime : public testing::Test {
 protected:
  // tzset makes the C library read TZ again, so it has to follow the change to the environment.
  // The rule is five hours behind UTC in winter and four in summer.
  void SetUp() override {
    zone_.emplace("TZ", "EST5EDT,M3.2.0,M11.1.0");
    tzset();
  }
  void TearDown() override {
    // The override goes before the second tzset, so that the library picks up the environment
    // without it.
    zone_.reset();
    tzset();
  }

 private:
  std::optional<quortest::ScopedEnv> zone_;
};

TEST_F(NewYorkTime, PartsAreLocal) {
  const CTime epoch(static_cast<std::time_t>(0));
  EXPECT_EQ(epoch.GetTime(), 0);
  // Time 0 is midnight UTC on 1 January 1970, which is 19:00 on 31 December 1969 at UTC-5.
  EXPECT_EQ(epoch.GetYear(), 1969);
  EXPECT_EQ(epoch.GetMonth(), 12);
  EXPECT_EQ(epoch.GetDay(), 31);
  EXPECT_EQ(epoch.GetHour(), 19);
  EXPECT_EQ(epoch.GetDayOfWeek(), 4);  // a Wednesday
}

TEST_F(NewYorkTime, FromLocalParts) {
  const struct {
    int parts[6];
    std::time_t utc;
    int expected[6];
  } cases[] = {
      {{2026, 7, 4, 12, 30, 15}, 1783182615, {2026, 7, 4, 12, 30, 15}},  // daylight time
      {{2026, 1, 15, 12, 0, 0}, 1768496400, {2026, 1, 15, 12, 0, 0}},    // standard time
      {{2026, 1, 32, 0, 0, 0}, 1769922000, {2026, 2, 1, 0, 0, 0}},       // normalised
  };
  for (const auto& c : cases) {
    const int* p = c.parts;
    // The July row adds four hours to reach UTC and the January rows five. January 32 rolls over
    // to 1 February, so the parts read back differ from those given.
    const CTime t(p[0], p[1], p[2], p[3], p[4], p[5]);
    EXPECT_EQ(t.GetTime(), c.utc) << p[0] << "-" << p[1] << "-" << p[2];
    const int got[6] = {t.GetYear(), t.GetMonth(),  t.GetDay(),
                        t.GetHour(), t.GetMinute(), t.GetSecond()};
    EXPECT_TRUE(std::equal(got, got + 6, c.expected)) << p[0] << "-" << p[1] << "-" << p[2];
  }
}

TEST_F(NewYorkTime, GetLocalTmFillsTheCallersRecord) {
  const CTime t(2026, 7, 4, 12, 30, 15);
  std::tm parts{};
  EXPECT_EQ(t.GetLocalTm(&parts), &parts);
  // std::tm counts years from 1900 and months from 0, so 2026 is 126 and July is 6.
  EXPECT_EQ(parts.tm_year, 126);
  EXPECT_EQ(parts.tm_mon, 6);
  EXPECT_EQ(parts.tm_mday, 4);
  EXPECT_EQ(parts.tm_hour, 12);
  EXPECT_GT(parts.tm_isdst, 0);
  EXPECT_EQ(t.GetLocalTm(nullptr), nullptr);
}

TEST(CTime, CurrentTime) {
  const std::time_t before = std::time(nullptr);
  const CTime now = CTime::GetCurrentTime();
  EXPECT_GE(now.GetTime(), before);
  EXPECT_EQ(CTime().GetTime(), 0);
}

}  // namespace
