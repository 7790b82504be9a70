// SPDX-License-Identifier: Apache-2.0
// Counting and finding on texts that go round distinct copies, so that no branch predictor
// learns one text: each copy is the sample's words in an order of its own. Beside each row,
// the byte floor over the same bytes (strlen, memchr, memmem).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include <quor/nls/nls.h>
#include <quor/quor.h>

#include "texts.h"

namespace {

constexpr std::size_t kCopies = 8;
constexpr std::size_t kShort = 64;
constexpr std::size_t kShortCopies = 256;
// '#' occurs in no benchmark text; a text ending in it is found after its last character.
constexpr char kMark = '#';
constexpr const char* kNeedle = "#quor#";

using quorbench::SetBytes;
using quorbench::ShuffledCopies;

// ---- Counting every character of a text, nothing kept from an earlier count -------------

void Count(benchmark::State& state, bool ascii) {
  const auto& texts = ShuffledCopies(static_cast<std::size_t>(state.range(0)), kCopies, ascii, "");
  lxhnd* h = DromCoreUtility::GetOracleLanguageID();
  lxglo* g = DromCoreUtility::GetGlobalContextPtr();
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& t = texts[i++ % kCopies];
    benchmark::DoNotOptimize(NlsBytesToChars(t.c_str(), t.size(), h, g));
  }
  SetBytes(state);
}

void Strlen(benchmark::State& state, bool ascii) {
  const auto& texts = ShuffledCopies(static_cast<std::size_t>(state.range(0)), kCopies, ascii, "");
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(std::strlen(texts[i++ % kCopies].c_str()));
  SetBytes(state);
}

void CountQuor(benchmark::State& state) { Count(state, false); }
QUOR_BENCH_AS("count_shuffled/quor", CountQuor);
void CountStrlen(benchmark::State& state) { Strlen(state, false); }
QUOR_BENCH_AS("count_shuffled/strlen", CountStrlen);

void CountAsciiQuor(benchmark::State& state) { Count(state, true); }
QUOR_BENCH_AS("count_ascii/quor", CountAsciiQuor);
void CountAsciiStrlen(benchmark::State& state) { Strlen(state, true); }
QUOR_BENCH_AS("count_ascii/strlen", CountAsciiStrlen);

// A database-sized value: many distinct 64-byte texts, each counted in turn.
void CountShort(benchmark::State& state, bool ascii) {
  const auto& texts = ShuffledCopies(kShort, kShortCopies, ascii, "");
  lxhnd* h = DromCoreUtility::GetOracleLanguageID();
  lxglo* g = DromCoreUtility::GetGlobalContextPtr();
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& t = texts[i++ % kShortCopies];
    benchmark::DoNotOptimize(NlsBytesToChars(t.c_str(), t.size(), h, g));
  }
  SetBytes(state);
}

void StrlenShort(benchmark::State& state, bool ascii) {
  const auto& texts = ShuffledCopies(kShort, kShortCopies, ascii, "");
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(std::strlen(texts[i++ % kShortCopies].c_str()));
  SetBytes(state);
}

void CountShortQuor(benchmark::State& state) { CountShort(state, false); }
BENCHMARK(CountShortQuor)->Name("count_64/quor")->Arg(kShort);
void CountShortStrlen(benchmark::State& state) { StrlenShort(state, false); }
BENCHMARK(CountShortStrlen)->Name("count_64/strlen")->Arg(kShort);

void CountShortAsciiQuor(benchmark::State& state) { CountShort(state, true); }
BENCHMARK(CountShortAsciiQuor)->Name("count_64_ascii/quor")->Arg(kShort);
void CountShortAsciiStrlen(benchmark::State& state) { StrlenShort(state, true); }
BENCHMARK(CountShortAsciiStrlen)->Name("count_64_ascii/strlen")->Arg(kShort);

// A write in place (at no cost that grows with the text) makes the string forget what it
// kept of its text: counts and positions.
void Forget(QuorString& s) {
  CString& held = s;
  held.SetAt(0, held[0]);
}

// ---- Finding what stands only at the end: the character index counts the whole text -----

// memchr and memmem over the copies with the hit near their end, or halfway, up to it.
void MemchrOver(benchmark::State& state, bool middle) {
  const auto& texts =
      ShuffledCopies(static_cast<std::size_t>(state.range(0)), kCopies, false, "#", middle);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& t = texts[i++ % kCopies];
    benchmark::DoNotOptimize(std::memchr(t.data(), kMark, t.size()));
  }
  SetBytes(state);
}

void MemmemOver(benchmark::State& state, bool middle) {
  const auto& texts =
      ShuffledCopies(static_cast<std::size_t>(state.range(0)), kCopies, false, kNeedle, middle);
  const std::size_t m = std::strlen(kNeedle);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& t = texts[i++ % kCopies];
    benchmark::DoNotOptimize(memmem(t.data(), t.size(), kNeedle, m));
  }
  SetBytes(state);
}

// Finds in each copy, ending in `tail`, through `find`.
template <typename Find>
void FindAtEnd(benchmark::State& state, const char* tail, Find find) {
  const auto& texts =
      ShuffledCopies(static_cast<std::size_t>(state.range(0)), kCopies, false, tail);
  std::vector<QuorString> strings;
  for (const std::string& t : texts) strings.emplace_back(t.c_str());
  std::size_t i = 0;
  for (auto _ : state) {
    QuorString& s = strings[i++ % kCopies];
    Forget(s);
    benchmark::DoNotOptimize(find(s));
  }
  SetBytes(state);
}

void FindCharAtEndQuor(benchmark::State& state) {
  FindAtEnd(state, "#", [](const QuorString& s) { return s.Find(kMark); });
}
QUOR_BENCH_AS("find_char_shuffled/quor", FindCharAtEndQuor);

void FindCharAtEndMemchr(benchmark::State& state) { MemchrOver(state, false); }
QUOR_BENCH_AS("find_char_shuffled/memchr", FindCharAtEndMemchr);

void FindStringAtEndQuor(benchmark::State& state) {
  FindAtEnd(state, kNeedle, [](const QuorString& s) { return s.Find(kNeedle); });
}
QUOR_BENCH_AS("find_string_shuffled/quor", FindStringAtEndQuor);

void FindStringAtEndMemmem(benchmark::State& state) { MemmemOver(state, false); }
QUOR_BENCH_AS("find_string_shuffled/memmem", FindStringAtEndMemmem);

// ---- Finding on a measured text: its count and marks kept, the hit near the end or halfway -

// Finds in each copy, with `tail` near its end or halfway along it, through `find`, after
// one count and one position near the end have measured every copy.
template <typename Find>
void FindMeasured(benchmark::State& state, const char* tail, bool middle, Find find) {
  const auto& texts =
      ShuffledCopies(static_cast<std::size_t>(state.range(0)), kCopies, false, tail, middle);
  // A QuorString copy takes fresh bytes, which keep nothing: the strings are never moved.
  std::vector<QuorString> strings;
  strings.reserve(texts.size());
  for (const std::string& t : texts) {
    strings.emplace_back(t.c_str());
    const QuorString& s = strings.back();
    benchmark::DoNotOptimize(s.GetAt(s.GetLength() - 1));
  }
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(find(strings[i++ % kCopies]));
  SetBytes(state);
}

void FindCharMeasuredQuor(benchmark::State& state) {
  FindMeasured(state, "#", false, [](const QuorString& s) { return s.Find(kMark); });
}
QUOR_BENCH_AS("find_char_measured/quor", FindCharMeasuredQuor);
void FindCharMeasuredMemchr(benchmark::State& state) { MemchrOver(state, false); }
QUOR_BENCH_AS("find_char_measured/memchr", FindCharMeasuredMemchr);

void FindCharMeasuredMiddleQuor(benchmark::State& state) {
  FindMeasured(state, "#", true, [](const QuorString& s) { return s.Find(kMark); });
}
QUOR_BENCH_AS("find_char_measured_middle/quor", FindCharMeasuredMiddleQuor);
void FindCharMeasuredMiddleMemchr(benchmark::State& state) { MemchrOver(state, true); }
QUOR_BENCH_AS("find_char_measured_middle/memchr", FindCharMeasuredMiddleMemchr);

void FindStringMeasuredQuor(benchmark::State& state) {
  FindMeasured(state, kNeedle, false, [](const QuorString& s) { return s.Find(kNeedle); });
}
QUOR_BENCH_AS("find_string_measured/quor", FindStringMeasuredQuor);
void FindStringMeasuredMemmem(benchmark::State& state) { MemmemOver(state, false); }
QUOR_BENCH_AS("find_string_measured/memmem", FindStringMeasuredMemmem);

void FindStringMeasuredMiddleQuor(benchmark::State& state) {
  FindMeasured(state, kNeedle, true, [](const QuorString& s) { return s.Find(kNeedle); });
}
QUOR_BENCH_AS("find_string_measured_middle/quor", FindStringMeasuredMiddleQuor);
void FindStringMeasuredMiddleMemmem(benchmark::State& state) { MemmemOver(state, true); }
QUOR_BENCH_AS("find_string_measured_middle/memmem", FindStringMeasuredMiddleMemmem);

}  // namespace
