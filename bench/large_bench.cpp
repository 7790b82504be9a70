// SPDX-License-Identifier: Apache-2.0
// Results of 64 MiB: a string made of a text that large, beside a copy into a buffer made
// once (no fresh pages) and a copy into a fresh block of the allocator's (a fresh mapping, as
// std::string's would be). Registered at 64 MiB only.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <quor/quor.h>

namespace {

constexpr std::size_t k64MiB = std::size_t{64} << 20;

const std::string& LargeText() {
  static const std::string text(k64MiB, 'q');
  return text;
}

void SetLargeBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * k64MiB));
}

void LargeResultQuor(benchmark::State& state) {
  const std::string& text = LargeText();
  for (auto _ : state) {
    const QuorString s(text.data(), static_cast<int>(text.size()));
    benchmark::DoNotOptimize(s.GetString());
  }
  SetLargeBytes(state);
}

void LargeResultReused(benchmark::State& state) {
  const std::string& text = LargeText();
  std::string out(text.size(), '\0');
  for (auto _ : state) {
    std::memcpy(out.data(), text.data(), text.size());
    benchmark::DoNotOptimize(out.data());
  }
  SetLargeBytes(state);
}

void LargeResultMalloc(benchmark::State& state) {
  const std::string& text = LargeText();
  for (auto _ : state) {
    void* out = std::malloc(text.size() + 1);
    std::memcpy(out, text.data(), text.size());
    benchmark::DoNotOptimize(out);
    std::free(out);
  }
  SetLargeBytes(state);
}

const auto* const kQuor =
    benchmark::RegisterBenchmark("large_result/quor", LargeResultQuor) -> Arg(k64MiB);
const auto* const kReused =
    benchmark::RegisterBenchmark("large_result/memcpy", LargeResultReused) -> Arg(k64MiB);
const auto* const kMalloc =
    benchmark::RegisterBenchmark("large_result/malloc+memcpy", LargeResultMalloc) -> Arg(k64MiB);

}  // namespace
