// SPDX-License-Identifier: Apache-2.0
// Loading a numbered message, with and without its "QUOR-00042: " prefix, beside the same
// text put together by hand from its pieces, each measured once.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <quor/quor.h>

namespace {

// The shipped message folder, whatever ORACLE_HOME the run was given.
void UseShippedMessages() { setenv("ORACLE_HOME", QUOR_BENCH_ORACLE_HOME, 1); }

void LoadMessageQuor(benchmark::State& state) {
  UseShippedMessages();
  const int withPrefix = static_cast<int>(state.range(0));
  QuorString text;
  if (!text.LoadMessage(42, "QUOR", withPrefix)) state.SkipWithError("no message file");
  for (auto _ : state) {
    text.LoadMessage(42, "QUOR", withPrefix);
    benchmark::DoNotOptimize(text.GetString());
  }
}
BENCHMARK(LoadMessageQuor)->ArgName("prefix")->Arg(0)->Arg(1);

// The pieces of the prefixed text joined into a std::string, the text already in hand.
void LoadMessageByHand(benchmark::State& state) {
  const char* facility = "QUOR";
  const char* message = "Disk full";
  for (auto _ : state) {
    benchmark::DoNotOptimize(facility);
    benchmark::DoNotOptimize(message);
    std::string text;
    if (state.range(0) != 0) {
      text.append(facility, std::strlen(facility)).append("-00042: ", 8);
    }
    text.append(message, std::strlen(message));
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(LoadMessageByHand)->ArgName("prefix")->Arg(0)->Arg(1);

}  // namespace
