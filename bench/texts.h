// SPDX-License-Identifier: Apache-2.0
// Texts for the benchmarks, in the character set of the run: words separated by blanks and
// punctuation, mostly Japanese in the Japanese sets, Western European with accents in the
// single-byte sets, and a mix of scripts in UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace quorbench {

// A text of exactly `bytes` bytes (cut at a character boundary, padded with blanks), built
// once per size.
const std::string& Text(std::size_t bytes);

inline constexpr std::size_t k1KiB = 1024;
inline constexpr std::size_t k64KiB = 64 * 1024;
inline constexpr std::size_t k1MiB = 1024 * 1024;

// A text of exactly `bytes` bytes made of the sample's words (or, with `ascii`, of plain
// ASCII words) in an order drawn from `seed`: texts of different seeds differ all along, so
// a benchmark that goes round them teaches the branch predictor no pattern.
std::string ShuffledText(std::size_t bytes, std::uint64_t seed, bool ascii = false);

// `copies` texts of `bytes` bytes, each ShuffledText of its own seed, built once: what the
// benchmarks go round so that no branch predictor learns one text. With a `tail`, each copy
// ends in it, or holds it halfway along when `middle`.
const std::vector<std::string>& ShuffledCopies(std::size_t bytes, std::size_t copies,
                                               bool ascii = false, const char* tail = "",
                                               bool middle = false);

// The same of the Japanese sample's words, in every set that holds them (the Western
// sample's in the others): a text that GBK and GB18030 hold alike, which the mix of scripts
// is not, so that the two compare on the same characters.
const std::vector<std::string>& JapaneseCopies(std::size_t bytes, std::size_t copies);

// The text of the size a benchmark runs at (its argument).
inline const std::string& TextOf(const benchmark::State& state) {
  return Text(static_cast<std::size_t>(state.range(0)));
}

// Reports throughput as the text's bytes per iteration.
inline void SetBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// The bytes of the character each lead byte starts in the benchmark texts (1 for the bytes
// that start none), learnt from the texts once: what a plain loop needs to step over them.
const std::array<std::uint8_t, 256>& LeadLengths();

// The plain byte loop that a character-aware cut is measured against: the bytes of the first
// `chars` characters from `from`, stepping by LeadLengths.
inline std::size_t CountedBytes(const std::string& text, std::size_t from, std::size_t chars) {
  const std::array<std::uint8_t, 256>& lengths = LeadLengths();
  std::size_t i = from;
  for (; chars > 0 && i < text.size(); --chars) i += lengths[static_cast<unsigned char>(text[i])];
  return i - from;
}

// The characters of the whole text by the same loop.
std::size_t CountedChars(const std::string& text);

}  // namespace quorbench

// Naming: every benchmark is registered as "<family>/<impl>" with the text size as its
// argument, where <impl> is "quor" for the library and the baseline's name otherwise
// ("strlen", "memchr", "std::string", "icu"...). bench/report.py pairs each quor entry with
// the baselines of its family. QUOR_BENCH_AS registers fn under such a name at the three sizes.
#define QUOR_BENCH_AS(name, fn)                                                 \
  static const auto* quor_bench_##fn = ::benchmark::RegisterBenchmark(name, fn) \
                                           ->Arg(quorbench::k1KiB)              \
                                           ->Arg(quorbench::k64KiB)             \
                                           ->Arg(quorbench::k1MiB)
