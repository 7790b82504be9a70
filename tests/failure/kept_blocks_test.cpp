// SPDX-License-Identifier: Apache-2.0
// The small blocks a thread keeps for reuse are all freed: when the thread ends, whichever
// thread took them, and when asked (AfxFreeKeptBlocks).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <quor/mfc/kept_blocks.h>

#include "failing_malloc.h"
#include "test_support.h"

namespace {

std::vector<CString> ShortStrings(int n) {
  std::vector<CString> out;
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) out.emplace_back(("word " + std::to_string(i)).c_str());
  return out;
}

TEST(KeptBlocks, EveryKeptBlockIsFreedWhenItsThreadEnds) {
  struct Case {
    const char* what;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"a thread frees its own strings", [] { std::thread([] { ShortStrings(100); }).join(); }},
      {"a thread frees strings made on another one",
       [] {
         std::vector<CString> made = ShortStrings(100);
         std::thread([&made] { made.clear(); }).join();
       }},
      {"a thread's strings are freed on another one, which is asked to free what it keeps",
       [] {
         std::vector<CString> made;
         std::thread([&made] { made = ShortStrings(100); }).join();
         made.clear();
         AfxFreeKeptBlocks();
       }},
      {"a thread ends with its strings freed, kept and taken again",
       [] {
         std::thread([] {
           for (int round = 0; round < 5; ++round) ShortStrings(50);
         }).join();
       }},
  };
  // What the runtime allocates for good on first use (for a thread, for the drain of this
  // one) is allocated before the counts.
  ShortStrings(1);
  std::thread([] { ShortStrings(1); }).join();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AfxFreeKeptBlocks();
    const long before = quortest::LiveBlocks();
    c.run();
    EXPECT_EQ(quortest::LiveBlocks(), before);
  }
}

}  // namespace
