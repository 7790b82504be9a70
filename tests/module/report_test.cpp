// SPDX-License-Identifier: Apache-2.0
// What the library tells an application on its own: the settings in effect and what was wrong
// with them, through the trace sink and DromGetNlsSetting, and the default assertion sink's
// line. Each case runs in a fresh process, since the contexts are made once per process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "fresh_process.h"
#include "test_support.h"

namespace {

using quortest::Recorder;

TEST(Report, UnknownSettingsGoToTheTraceSinkAndAreKept) {
  QUOR_EXPECT_IN_FRESH_PROCESS([] {
    setenv("NLS_LANG", "KLINGON_ATLANTIS.AL32UTF8", 1);
    setenv("NLS_SORT", "NO_SUCH_SORT", 1);
    Recorder rec;
    testing::internal::CaptureStderr();
    QuorString::InitializeCoreAndNls();
    const DromNlsSetting s = DromGetNlsSetting();
    const std::string err = testing::internal::GetCapturedStderr();
    std::string traced;
    for (const std::string& line : rec.traces()) traced += line;
    const std::string problems = s.problems;
    EXPECT_EQ(err, "");
    EXPECT_EQ(rec.traces().size(), 3u);  // language, territory, sort
    EXPECT_EQ(traced, problems);
    EXPECT_NE(problems.find("\"KLINGON\""), std::string::npos) << problems;
    EXPECT_NE(problems.find("\"ATLANTIS\""), std::string::npos) << problems;
    EXPECT_NE(problems.find("\"NO_SUCH_SORT\""), std::string::npos) << problems;
    EXPECT_STREQ(s.language, "AMERICAN");
    EXPECT_STREQ(s.territory, "AMERICA");
    EXPECT_STREQ(s.charset, "AL32UTF8");
    EXPECT_STREQ(s.sort, "BINARY");
    return !testing::Test::HasFailure();
  });
}

TEST(Report, UnderstoodSettingsLeaveNoProblems) {
  QUOR_EXPECT_IN_FRESH_PROCESS([] {
    setenv("NLS_LANG", "GERMAN_FRANCE.WE8MSWIN1252", 1);
    unsetenv("NLS_SORT");
    Recorder rec;
    const DromNlsSetting s = DromGetNlsSetting();  // before InitializeCoreAndNls as well
    EXPECT_STREQ(s.problems, "");
    EXPECT_TRUE(rec.traces().empty());
    EXPECT_STREQ(s.language, "GERMAN");
    EXPECT_STREQ(s.territory, "FRANCE");
    EXPECT_STREQ(s.charset, "WE8MSWIN1252");
    EXPECT_STREQ(s.sort, "GERMAN");
    return !testing::Test::HasFailure();
  });
}

// Before initialisation the default line names the call to make; afterwards it is the plain
// report. The file and line are those of the check either way.
TEST(Report, DefaultAssertionLineNamesTheMissingInitialisation) {
  QUOR_EXPECT_IN_FRESH_PROCESS([] {
    testing::internal::CaptureStderr();
    EXPECT_EQ(QuorString("ab").GetLength(), 0);
    const std::string before = testing::internal::GetCapturedStderr();
    QuorString::InitializeCoreAndNls();
    testing::internal::CaptureStderr();
    QuorSplitString::SetSubString(nullptr, 0, 0, QuorString("x"));
    const std::string after = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::regex_match(before, std::regex("quorstr\\([0-9]+\\): assertion failed: call "
                                                    "QuorString::InitializeCoreAndNls\\(\\) before "
                                                    "using the library\n")))
        << before;
    EXPECT_TRUE(std::regex_match(after, std::regex("quorspl\\([0-9]+\\): assertion failed\n")))
        << after;
    return !testing::Test::HasFailure();
  });
}

}  // namespace
