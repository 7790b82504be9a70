// SPDX-License-Identifier: Apache-2.0
// Cutting pieces out of long texts and reading characters by position, each beside a plain
// loop that counts characters up to the piece and copies it, std::string's substr at the
// byte offsets known beforehand, and (for Mid) the floor of one strlen and the copy.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include <quor/quor.h>

#include "texts.h"

namespace {

constexpr int kGetAtSamples = 256;

using quorbench::CountedBytes;
using quorbench::SetBytes;
using quorbench::TextOf;

// Where each piece starts and how many characters it has, from the text's length.
struct Cut {
  std::size_t first;
  std::size_t count;
};
Cut MidCut(std::size_t length) { return {length - 100, 64}; }                   // near the end
Cut LeftCut(std::size_t length) { return {0, length / 2}; }                     // the first half
Cut RightCut(std::size_t length) { return {length - length / 2, length / 2}; }  // the second

// The cut as a plain loop makes it: characters counted up to the piece and through it.
std::string CountAndCopy(const std::string& t, Cut cut) {
  const std::size_t begin = CountedBytes(t, 0, cut.first);
  return std::string(t.data() + begin, CountedBytes(t, begin, cut.count));
}

void CountAndCopyBench(benchmark::State& state, Cut (*cutOf)(std::size_t)) {
  const std::string& t = TextOf(state);
  const Cut cut = cutOf(quorbench::CountedChars(t));
  for (auto _ : state) benchmark::DoNotOptimize(CountAndCopy(t, cut));
  SetBytes(state);
}

void SubstrBench(benchmark::State& state, Cut (*cutOf)(std::size_t)) {
  const std::string& t = TextOf(state);
  const Cut cut = cutOf(quorbench::CountedChars(t));
  const std::size_t begin = CountedBytes(t, 0, cut.first);
  const std::size_t bytes = CountedBytes(t, begin, cut.count);
  for (auto _ : state) benchmark::DoNotOptimize(t.substr(begin, bytes));
  SetBytes(state);
}

// ---- Mid near the end ---------------------------------------------------------------------

void MidQuor(benchmark::State& state) {
  const QuorString s(TextOf(state).c_str());
  const Cut cut = MidCut(static_cast<std::size_t>(s.GetLength()));
  for (auto _ : state)
    benchmark::DoNotOptimize(s.Mid(static_cast<int>(cut.first), static_cast<int>(cut.count)));
  SetBytes(state);
}
QUOR_BENCH_AS("mid_end/quor", MidQuor);

void MidCountAndCopy(benchmark::State& state) { CountAndCopyBench(state, MidCut); }
QUOR_BENCH_AS("mid_end/count+copy", MidCountAndCopy);

void MidSubstr(benchmark::State& state) { SubstrBench(state, MidCut); }
QUOR_BENCH_AS("mid_end/std::string", MidSubstr);

// The same bytes copied, with the text's length taken as the NUL-terminated text requires.
void MidStrlenAndCopy(benchmark::State& state) {
  const std::string& t = TextOf(state);
  const Cut cut = MidCut(quorbench::CountedChars(t));
  const std::size_t begin = CountedBytes(t, 0, cut.first);
  const std::size_t bytes = CountedBytes(t, begin, cut.count);
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::strlen(t.c_str()));
    benchmark::DoNotOptimize(std::string(t.data() + begin, bytes));
  }
  SetBytes(state);
}
QUOR_BENCH_AS("mid_end/strlen+copy", MidStrlenAndCopy);

// ---- Left and Right of half the text ------------------------------------------------------

void LeftQuor(benchmark::State& state) {
  const QuorString s(TextOf(state).c_str());
  const Cut cut = LeftCut(static_cast<std::size_t>(s.GetLength()));
  for (auto _ : state) benchmark::DoNotOptimize(s.Left(static_cast<int>(cut.count)));
  SetBytes(state);
}
QUOR_BENCH_AS("left/quor", LeftQuor);

void LeftCountAndCopy(benchmark::State& state) { CountAndCopyBench(state, LeftCut); }
QUOR_BENCH_AS("left/count+copy", LeftCountAndCopy);

void LeftSubstr(benchmark::State& state) { SubstrBench(state, LeftCut); }
QUOR_BENCH_AS("left/std::string", LeftSubstr);

void RightQuor(benchmark::State& state) {
  const QuorString s(TextOf(state).c_str());
  const Cut cut = RightCut(static_cast<std::size_t>(s.GetLength()));
  for (auto _ : state) benchmark::DoNotOptimize(s.Right(static_cast<int>(cut.count)));
  SetBytes(state);
}
QUOR_BENCH_AS("right/quor", RightQuor);

void RightCountAndCopy(benchmark::State& state) { CountAndCopyBench(state, RightCut); }
QUOR_BENCH_AS("right/count+copy", RightCountAndCopy);

void RightSubstr(benchmark::State& state) { SubstrBench(state, RightCut); }
QUOR_BENCH_AS("right/std::string", RightSubstr);

// ---- GetAt at 256 positions spread over the text --------------------------------------------

void GetAtQuor(benchmark::State& state) {
  const QuorString s(TextOf(state).c_str());
  const int step = s.GetLength() / kGetAtSamples;
  for (auto _ : state) {
    for (int i = 0; i < kGetAtSamples; ++i) benchmark::DoNotOptimize(s.GetAt(i * step));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kGetAtSamples);
}
QUOR_BENCH_AS("get_at/quor", GetAtQuor);

void GetAtCountAndCopy(benchmark::State& state) {
  const std::string& t = TextOf(state);
  const std::size_t step = quorbench::CountedChars(t) / kGetAtSamples;
  for (auto _ : state) {
    for (std::size_t i = 0; i < kGetAtSamples; ++i)
      benchmark::DoNotOptimize(CountAndCopy(t, {i * step, 1}));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kGetAtSamples);
}
QUOR_BENCH_AS("get_at/count+copy", GetAtCountAndCopy);

// The same characters copied from their known byte offsets, each behind a memchr for the
// NUL up to it (what a text without a stored length needs to know the position exists).
void GetAtMemchrAndCopy(benchmark::State& state) {
  const std::string& t = TextOf(state);
  const std::size_t step = quorbench::CountedChars(t) / kGetAtSamples;
  std::size_t offsets[kGetAtSamples], lengths[kGetAtSamples];
  for (std::size_t i = 0; i < kGetAtSamples; ++i) {
    offsets[i] = CountedBytes(t, 0, i * step);
    lengths[i] = CountedBytes(t, offsets[i], 1);
  }
  for (auto _ : state) {
    for (int i = 0; i < kGetAtSamples; ++i) {
      benchmark::DoNotOptimize(std::memchr(t.data(), 0, offsets[i] + 1));
      benchmark::DoNotOptimize(std::string(t.data() + offsets[i], lengths[i]));
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kGetAtSamples);
}
QUOR_BENCH_AS("get_at/memchr+copy", GetAtMemchrAndCopy);

// ---- Every character of a plain text, in the loop applications write ------------------------

// Letters only, one byte a character in every set.
std::string PlainText(std::size_t bytes) {
  std::string text(bytes, 'a');
  for (std::size_t i = 0; i < bytes; ++i) text[i] = static_cast<char>('a' + i % 26);
  return text;
}

void GetAtLoopQuor(benchmark::State& state) {
  const QuorString s(PlainText(static_cast<std::size_t>(state.range(0))).c_str());
  for (auto _ : state) {
    for (int i = 0; i < s.GetLength(); ++i) benchmark::DoNotOptimize(s.GetAt(i));
  }
  SetBytes(state);
}
QUOR_BENCH_AS("get_at_loop/quor", GetAtLoopQuor);

void GetAtLoopStdString(benchmark::State& state) {
  const std::string s = PlainText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    for (std::size_t i = 0; i < s.size(); ++i) benchmark::DoNotOptimize(s.substr(i, 1));
  }
  SetBytes(state);
}
QUOR_BENCH_AS("get_at_loop/std::string", GetAtLoopStdString);

// ---- Every character of a text in the run's set, by position --------------------------------

void GetAtLoopTextQuor(benchmark::State& state) {
  const QuorString s(TextOf(state).c_str());
  for (auto _ : state) {
    const int n = s.GetLength();
    for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(s.GetAt(i));
  }
  SetBytes(state);
}
QUOR_BENCH_AS("get_at_loop_text/quor", GetAtLoopTextQuor);

// The same characters taken by a walk that copies each into a std::string of its own.
void GetAtLoopTextWalk(benchmark::State& state) {
  const std::string& t = TextOf(state);
  const std::array<std::uint8_t, 256>& lengths = quorbench::LeadLengths();
  for (auto _ : state) {
    for (std::size_t i = 0; i < t.size();) {
      const std::size_t n = lengths[static_cast<unsigned char>(t[i])];
      benchmark::DoNotOptimize(std::string(t.data() + i, n));
      i += n;
    }
  }
  SetBytes(state);
}
QUOR_BENCH_AS("get_at_loop_text/walk+copy", GetAtLoopTextWalk);

// Backwards: positions before the last one reached come from the marks along the text.
void GetAtLoopBackQuor(benchmark::State& state) {
  const QuorString s(TextOf(state).c_str());
  for (auto _ : state) {
    for (int i = s.GetLength() - 1; i >= 0; --i) benchmark::DoNotOptimize(s.GetAt(i));
  }
  SetBytes(state);
}
QUOR_BENCH_AS("get_at_loop_back/quor", GetAtLoopBackQuor);

void GetAtLoopBackWalk(benchmark::State& state) { GetAtLoopTextWalk(state); }
QUOR_BENCH_AS("get_at_loop_back/walk+copy", GetAtLoopBackWalk);

}  // namespace
