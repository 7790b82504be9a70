// SPDX-License-Identifier: Apache-2.0
// Splitting a text into words and reading every word, beside a plain byte-wise split of the
// same bytes at the same delimiter bytes.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include <quor/quor.h>

#include "texts.h"

namespace {

void SplitAndIterateQuor(benchmark::State& state) {
  const QuorString text(quorbench::TextOf(state).c_str());
  for (auto _ : state) {
    QuorSplitString words(text);
    const int n = words.NumWords();
    std::size_t bytes = 0;
    for (int i = 0; i < n; ++i) bytes += static_cast<std::size_t>(words.GetWord(i).GetByteLength());
    benchmark::DoNotOptimize(bytes);
  }
  quorbench::SetBytes(state);
}
QUOR_BENCH_AS("split_words/quor", SplitAndIterateQuor);

// The same work on bytes: every byte is a character, every delimiter byte a delimiter.
void SplitAndIterateBytes(benchmark::State& state) {
  const std::string& text = quorbench::TextOf(state);
  std::array<bool, 256> delimiter{};
  for (unsigned char c : std::string(" ,-/:\\")) delimiter[c] = true;
  for (auto _ : state) {
    std::vector<std::string> words;
    std::size_t start = 0;
    bool inWord = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const bool isDelimiter = delimiter[static_cast<unsigned char>(text[i])];
      if (!isDelimiter && !inWord) start = i;
      if (isDelimiter && inWord) words.emplace_back(text, start, i - start);
      inWord = !isDelimiter;
    }
    if (inWord) words.emplace_back(text, start, text.size() - start);
    std::size_t bytes = 0;
    for (const std::string& w : words) bytes += w.size();
    benchmark::DoNotOptimize(bytes);
  }
  quorbench::SetBytes(state);
}
QUOR_BENCH_AS("split_words/byte_split", SplitAndIterateBytes);

}  // namespace
