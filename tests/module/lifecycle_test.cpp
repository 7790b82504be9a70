// SPDX-License-Identifier: Apache-2.0
// The entry point's notifications and the single initialisation of the NLS state.
#include <gtest/gtest.h>

#include <module/entry.h>
#include "test_support.h"

#include <quor/drom/internal.h>
#include <quor/version.h>

namespace {

using quortest::Recorder;

// Sends notifications straight to QuorDllMain and initialises the NLS state repeatedly, watching
// the effects through a Recorder's trace lines and DromConstructionCount. The state belongs to the
// process, so what one test changes can reach the next. A last check compares the built library's
// version with the header macros.
TEST(Lifecycle, ThreadNotificationsWriteNothingAndSucceed) {
  Recorder rec;
  EXPECT_EQ(QuorDllMain(nullptr, kQuorThreadAttach, nullptr), 1);
  EXPECT_EQ(QuorDllMain(nullptr, kQuorThreadDetach, nullptr), 1);
  EXPECT_TRUE(rec.traces().empty());
}

TEST(Lifecycle, DetachWithoutMessagesWritesOnlyTheTraceLine) {
  Recorder rec;
  // A precondition: with a facility list present, detaching could write more than the one line
  // counted below.
  ASSERT_EQ(QuorString::GetFacilityList(), nullptr);
  EXPECT_EQ(QuorDllMain(nullptr, kQuorProcessDetach, nullptr), 1);
  ASSERT_EQ(rec.traces().size(), 1u);
  EXPECT_EQ(rec.traces()[0], "QUOR.DLL Terminating!\n");
  // Attaches again so that later code in this process does not run after a detach.
  EXPECT_EQ(QuorDllMain(nullptr, kQuorProcessAttach, nullptr), 1);
  ASSERT_EQ(rec.traces().size(), 2u);
  EXPECT_EQ(rec.traces()[1], "QUOR.DLL Initializing!\n");
}

TEST(Lifecycle, DefaultDelimitersExistBeforeInitialisation) {
  EXPECT_STREQ(QuorDefaultDelimiters().GetString(), " ,-/:\\");
}

TEST(Lifecycle, InitialisationHappensOnce) {
  const int before = DromConstructionCount();
  QuorString::InitializeCoreAndNls();
  // This first call must be the one that constructs, so nothing may have initialised the state
  // earlier.
  EXPECT_EQ(DromConstructionCount(), before + 1);
  QuorString::InitializeCoreAndNls();
  QuorString::InitializeCoreAndNls();
  EXPECT_EQ(DromConstructionCount(), before + 1);
  EXPECT_EQ(QuorString("ab").GetLength(), 2);
}

// The library reports the version it was built as, which is the version of these headers.
TEST(Lifecycle, RuntimeVersionMatchesTheHeaders) {
  EXPECT_STREQ(QuorVersionString(), QUOR_VERSION_STRING);
  EXPECT_EQ(QuorVersionNumber(), QUOR_VERSION_NUMBER);
  EXPECT_EQ(std::to_string(QUOR_VERSION_MAJOR) + "." + std::to_string(QUOR_VERSION_MINOR) + "." +
                std::to_string(QUOR_VERSION_PATCH),
            QUOR_VERSION_STRING);
}

}  // namespace
