// SPDX-License-Identifier: Apache-2.0
// Sixteen threads race to the first use of the library, each run in a process of its own that
// has touched nothing of it before: every thread initialises, then counts, searches, cases and
// splits. None may see the state half made, and none may be told it is not initialised.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <quor/quor.h>

namespace {

constexpr int kThreads = 16;
constexpr int kRuns = 30;

std::atomic<int> g_asserts{0};

void CountAssert(const char* /*file*/, int /*line*/) { g_asserts.fetch_add(1); }

// é€日 a-b in UTF-8: 7 characters, 12 bytes.
const char kText[] = "\xc3\xa9\xe2\x82\xac\xe6\x97\xa5 a-b";

bool FirstUseAgreesInEveryThread() {
  DromSetAssertSink(CountAssert);
  std::atomic<int> waiting{kThreads};
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      // All threads leave the line together, so their first calls overlap.
      waiting.fetch_sub(1);
      while (waiting.load() > 0) std::this_thread::yield();
      QuorString::InitializeCoreAndNls();
      QuorString s(kText);
      if (s.GetLength() != 7) wrong.fetch_add(1);
      if (s.Find("\xe6\x97\xa5") != 2) wrong.fetch_add(1);
      s.MakeUpper();
      if (s.Right(3) != QuorString("A-B")) wrong.fetch_add(1);
      QuorSplitString words(s);
      if (words.NumWords() != 3 || words.GetWord(2) != QuorString("B")) wrong.fetch_add(1);
    });
  }
  for (std::thread& th : threads) th.join();
  if (wrong.load() != 0) std::fprintf(stderr, "%d wrong results\n", wrong.load());
  if (g_asserts.load() != 0) std::fprintf(stderr, "%d assertions\n", g_asserts.load());
  return wrong.load() == 0 && g_asserts.load() == 0;
}

TEST(FirstUse, SixteenThreadsInitialiseAndWorkAtOnce) {
  // Death-test children are started afresh (fork and exec), so each run is a first use.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    EXPECT_EXIT(std::exit(FirstUseAgreesInEveryThread() ? 0 : 1), ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
