// SPDX-License-Identifier: Apache-2.0
// Database-sized values (16 to 200 bytes, cut at character boundaries from the run's text):
// the work an application does on each value fetched, beside the same work written by hand
// on std::string with a character walk. The values go round 256 distinct copies, so that no
// branch predictor learns one. Registered at the 1 MiB argument only: the values are cut
// from the 1 MiB text, whatever their size.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <quor/quor.h>

#include "texts.h"

namespace {

constexpr std::size_t kValues = 256;

const std::vector<std::string>& Values() {
  static const std::vector<std::string> values = [] {
    const std::string& text = quorbench::Text(quorbench::k1MiB);
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t i = 0; i < kValues; ++i) {
      const std::size_t want = 16 + (i * 37) % 185;  // 16..200 bytes
      // Whole characters from a character boundary, as many as fit in `want` bytes.
      std::size_t bytes = 0;
      while (at + bytes < text.size()) {
        const std::size_t n = quorbench::CountedBytes(text, at + bytes, 1);
        if (bytes + n > want) break;
        bytes += n;
      }
      out.emplace_back(text, at, bytes);
      at += bytes + quorbench::CountedBytes(text, at + bytes, 7);
    }
    return out;
  }();
  return values;
}

benchmark::internal::Benchmark* Register(const char* name, void (*fn)(benchmark::State&)) {
  return benchmark::RegisterBenchmark(name, fn)->Arg(quorbench::k1MiB);
}

void SetValues(benchmark::State& state) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kValues);
}

// ---- Construct, GetLength, Find, Mid, Compare ----------------------------------------------

void ValueWorkQuor(benchmark::State& state) {
  const std::vector<std::string>& values = Values();
  for (auto _ : state) {
    for (std::size_t i = 0; i < kValues; ++i) {
      const QuorString v(values[i].c_str());
      benchmark::DoNotOptimize(v.GetLength());
      benchmark::DoNotOptimize(v.Find(','));
      benchmark::DoNotOptimize(v.Mid(2, 5));
      benchmark::DoNotOptimize(v.Compare(values[(i + 1) % kValues].c_str()));
    }
  }
  SetValues(state);
}
const auto* const kRegisteredValueWorkQuor = Register("db_value/quor", ValueWorkQuor);

// The same by hand: a walk counts the characters, finds the character index of the comma
// and the bytes of the piece; the comparison is std::string's.
void ValueWorkStdString(benchmark::State& state) {
  const std::vector<std::string>& values = Values();
  const std::array<std::uint8_t, 256>& lengths = quorbench::LeadLengths();
  for (auto _ : state) {
    for (std::size_t i = 0; i < kValues; ++i) {
      const std::string v(values[i]);
      std::size_t chars = 0;
      long comma = -1;
      std::size_t midBegin = v.size(), midEnd = v.size();
      for (std::size_t b = 0; b < v.size(); ++chars) {
        if (chars == 2) midBegin = b;
        if (chars == 7) midEnd = b;
        if (comma < 0 && v[b] == ',') comma = static_cast<long>(chars);
        b += lengths[static_cast<unsigned char>(v[b])];
      }
      benchmark::DoNotOptimize(chars);
      benchmark::DoNotOptimize(comma);
      benchmark::DoNotOptimize(v.substr(midBegin, midEnd - std::min(midBegin, midEnd)));
      benchmark::DoNotOptimize(v.compare(values[(i + 1) % kValues]));
    }
  }
  SetValues(state);
}
const auto* const kRegisteredValueWorkStdString =
    Register("db_value/std::string", ValueWorkStdString);

// ---- Mid(2, 5) of a short value -------------------------------------------------------------

void MidShortQuor(benchmark::State& state) {
  std::vector<QuorString> values;
  for (const std::string& v : Values()) values.emplace_back(v.c_str());
  for (auto _ : state) {
    for (const QuorString& v : values) benchmark::DoNotOptimize(v.Mid(2, 5));
  }
  SetValues(state);
}
const auto* const kRegisteredMidShortQuor = Register("mid_short/quor", MidShortQuor);

void MidShortWalk(benchmark::State& state) {
  const std::vector<std::string>& values = Values();
  for (auto _ : state) {
    for (const std::string& v : values) {
      const std::size_t begin = quorbench::CountedBytes(v, 0, 2);
      benchmark::DoNotOptimize(std::string(v, begin, quorbench::CountedBytes(v, begin, 5)));
    }
  }
  SetValues(state);
}
const auto* const kRegisteredMidShortWalk = Register("mid_short/walk+string", MidShortWalk);

}  // namespace
