// SPDX-License-Identifier: Apache-2.0
// Splitting a text into words and reading every word, beside a plain byte-wise split of the
// same bytes at the same delimiter bytes into string_view pieces and into std::string pieces.
// The texts go round distinct copies, each the sample's words in an order of its own, so that
// no branch predictor learns where the words of one text end.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <quor/quor.h>

#include "texts.h"

namespace {

constexpr std::size_t kCopies = 8;

void SplitAndIterateQuor(benchmark::State& state) {
  std::vector<QuorString> texts;
  for (const std::string& t :
       quorbench::ShuffledCopies(static_cast<std::size_t>(state.range(0)), kCopies)) {
    texts.emplace_back(t.c_str());
  }
  std::size_t next = 0;
  for (auto _ : state) {
    QuorSplitString words(texts[next++ % kCopies]);
    const int n = words.NumWords();
    std::size_t bytes = 0;
    for (int i = 0; i < n; ++i) bytes += static_cast<std::size_t>(words.GetWord(i).GetByteLength());
    benchmark::DoNotOptimize(bytes);
  }
  quorbench::SetBytes(state);
}
QUOR_BENCH_AS("split_words/quor", SplitAndIterateQuor);

// The same work on bytes: every byte is a character, every delimiter byte a delimiter; each
// word a Piece of the text.
template <typename Piece>
void SplitAndIterateBytes(benchmark::State& state) {
  const std::vector<std::string>& texts =
      quorbench::ShuffledCopies(static_cast<std::size_t>(state.range(0)), kCopies);
  std::array<bool, 256> delimiter{};
  for (unsigned char c : std::string_view(" ,-/:\\")) delimiter[c] = true;
  std::size_t next = 0;
  for (auto _ : state) {
    const std::string_view text = texts[next++ % kCopies];
    std::vector<Piece> words;
    std::size_t start = 0;
    bool inWord = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const bool isDelimiter = delimiter[static_cast<unsigned char>(text[i])];
      if (!isDelimiter && !inWord) start = i;
      if (isDelimiter && inWord) words.emplace_back(text.substr(start, i - start));
      inWord = !isDelimiter;
    }
    if (inWord) words.emplace_back(text.substr(start));
    std::size_t bytes = 0;
    for (const Piece& w : words) bytes += w.size();
    benchmark::DoNotOptimize(bytes);
  }
  quorbench::SetBytes(state);
}
void SplitIntoViews(benchmark::State& state) { SplitAndIterateBytes<std::string_view>(state); }
QUOR_BENCH_AS("split_words/string_view", SplitIntoViews);
void SplitIntoStrings(benchmark::State& state) { SplitAndIterateBytes<std::string>(state); }
QUOR_BENCH_AS("split_words/byte_split", SplitIntoStrings);

}  // namespace
