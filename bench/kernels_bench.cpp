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

// Copies of `bytes` bytes, each ending in `tail` (or padded with blanks when empty).
const std::vector<std::string>& Copies(std::size_t bytes, std::size_t copies, bool ascii,
                                       const char* tail) {
  static std::vector<std::pair<std::string, std::vector<std::string>>> made;
  const std::string key =
      std::to_string(bytes) + '/' + std::to_string(copies) + '/' + (ascii ? "a" : "t") + '/' + tail;
  for (const auto& [k, texts] : made) {
    if (k == key) return texts;
  }
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < copies; ++i) {
    std::string t = quorbench::ShuffledText(bytes - std::strlen(tail), i + 1, ascii);
    texts.push_back(t + tail);
  }
  made.emplace_back(key, std::move(texts));
  return made.back().second;
}

// ---- Counting every character of a text, nothing kept from an earlier count -------------

void Count(benchmark::State& state, bool ascii) {
  const auto& texts = Copies(static_cast<std::size_t>(state.range(0)), kCopies, ascii, "");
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
  const auto& texts = Copies(static_cast<std::size_t>(state.range(0)), kCopies, ascii, "");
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
void CountShortQuor(benchmark::State& state) {
  const auto& texts = Copies(kShort, kShortCopies, false, "");
  lxhnd* h = DromCoreUtility::GetOracleLanguageID();
  lxglo* g = DromCoreUtility::GetGlobalContextPtr();
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& t = texts[i++ % kShortCopies];
    benchmark::DoNotOptimize(NlsBytesToChars(t.c_str(), t.size(), h, g));
  }
  SetBytes(state);
}
BENCHMARK(CountShortQuor)->Name("count_64/quor")->Arg(kShort);

void CountShortStrlen(benchmark::State& state) {
  const auto& texts = Copies(kShort, kShortCopies, false, "");
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(std::strlen(texts[i++ % kShortCopies].c_str()));
  SetBytes(state);
}
BENCHMARK(CountShortStrlen)->Name("count_64/strlen")->Arg(kShort);

// A write in place (at no cost that grows with the text) makes the string forget what it
// kept of its text: counts and positions.
void Forget(QuorString& s) {
  CString& held = s;
  held.SetAt(0, held[0]);
}

// ---- Finding what stands only at the end: the character index counts the whole text -----

// Finds in each copy, ending in `tail`, through `find`.
template <typename Find>
void FindAtEnd(benchmark::State& state, const char* tail, Find find) {
  const auto& texts = Copies(static_cast<std::size_t>(state.range(0)), kCopies, false, tail);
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

void FindCharAtEndMemchr(benchmark::State& state) {
  const auto& texts = Copies(static_cast<std::size_t>(state.range(0)), kCopies, false, "#");
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& t = texts[i++ % kCopies];
    benchmark::DoNotOptimize(std::memchr(t.data(), kMark, t.size()));
  }
  SetBytes(state);
}
QUOR_BENCH_AS("find_char_shuffled/memchr", FindCharAtEndMemchr);

void FindStringAtEndQuor(benchmark::State& state) {
  FindAtEnd(state, kNeedle, [](const QuorString& s) { return s.Find(kNeedle); });
}
QUOR_BENCH_AS("find_string_shuffled/quor", FindStringAtEndQuor);

void FindStringAtEndMemmem(benchmark::State& state) {
  const auto& texts = Copies(static_cast<std::size_t>(state.range(0)), kCopies, false, kNeedle);
  const std::size_t m = std::strlen(kNeedle);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& t = texts[i++ % kCopies];
    benchmark::DoNotOptimize(memmem(t.data(), t.size(), kNeedle, m));
  }
  SetBytes(state);
}
QUOR_BENCH_AS("find_string_shuffled/memmem", FindStringAtEndMemmem);

}  // namespace
