// SPDX-License-Identifier: Apache-2.0
// The process-wide state that comes into being on first use (the facility map and its message
// handles, the language formatter) is made once, safely, when sixteen threads race to use it
// first in a fresh process.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <quor/quor.h>

#include "fresh_process.h"
#include "temp_oracle_home.h"

namespace {

constexpr int kThreads = 16;
constexpr int kFacilities = 24;

std::string Facility(int f) { return "RACE" + std::to_string(f); }

// Every thread waits for the others and then loads every facility, each thread in an order of
// its own, and formats through the language formatter; true when each saw what one thread
// alone would see.
bool RaceToFirstUse() {
  TempOracleHome home;
  for (int f = 0; f < kFacilities; ++f) {
    home.Write("race" + std::to_string(f) + "us.msg",
               "00001, 00000, \"text " + std::to_string(f) + "\"\n");
  }
  std::atomic<int> waiting{kThreads};
  std::atomic<bool> allRight{true};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      waiting.fetch_sub(1);
      while (waiting.load() > 0) std::this_thread::yield();
      QuorString formatted;
      formatted.NLSFormat("%d|%s", t, "x");
      bool right = formatted == (std::to_string(t) + "|x").c_str();
      for (int i = 0; i < kFacilities; ++i) {
        const int f = (i * 7 + t) % kFacilities;
        QuorString text;
        right = right && text.LoadMessage(1, Facility(f).c_str(), 1) == 1 &&
                text == (Facility(f) + "-00001: text " + std::to_string(f)).c_str();
      }
      if (!right) allRight = false;
    });
  }
  for (std::thread& th : threads) th.join();
  CMapStringToPtr* map = QuorString::GetFacilityList();
  return allRight && map != nullptr && map->GetCount() == kFacilities;
}

TEST(ThreadsFirstUse, FacilitiesAndFormatterMadeOnceUnderARace) {
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    QUOR_EXPECT_IN_FRESH_PROCESS(RaceToFirstUse);
  }
}

}  // namespace
