// SPDX-License-Identifier: Apache-2.0
// Runs a check in a process of its own, started afresh, for behaviour that only a process
// that has not yet loaded a message or formatted a text can show.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

// body returns true when every expectation held; failures inside it are reported on
// standard error, which the death test shows.
#define QUOR_EXPECT_IN_FRESH_PROCESS(body)                                      \
  do {                                                                          \
    GTEST_FLAG_SET(death_test_style, "threadsafe");                             \
    EXPECT_EXIT(std::exit((body)() ? 0 : 1), ::testing::ExitedWithCode(0), ""); \
  } while (0)
