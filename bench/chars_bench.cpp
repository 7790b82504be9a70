// Lengths, character positions, pieces, searching and comparison on long texts, each beside a byte
// baseline over the same bytes: memchr, memmem, memcmp, a byte copy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include <quor/quor.h>

#include "texts.h"

namespace {

// '#' occurs in no benchmark text, so a search for it walks the whole text.
constexpr char kAbsent = '#';
constexpr const char* kAbsentNeedle = "#quor#";
constexpr int kGetAtSamples = 256;

using quorbench::SetBytes;
using quorbench::TextOf;

void GetLengthQuor(benchmark::State& state) {
  const QuorString s(TextOf(state).c_str());
  for (auto _ : state) benchmark::DoNotOptimize(s.GetLength());
  SetBytes(state);
}
QUOR_BENCH_AS("get_length/quor", GetLengthQuor);

void GetLengthStrlen(benchmark::State& state) {
  const std::string& t = TextOf(state);
  for (auto _ : state) benchmark::DoNotOptimize(std::strlen(t.c_str()));
  SetBytes(state);
}
QUOR_BENCH_AS("get_length/strlen", GetLengthStrlen);

void FindCharQuor(benchmark::State& state) {
  const QuorString s(TextOf(state).c_str());
  for (auto _ : state) benchmark::DoNotOptimize(s.Find(kAbsent));
  SetBytes(state);
}
QUOR_BENCH_AS("find_char/quor", FindCharQuor);

void FindCharMemchr(benchmark::State& state) {
  const std::string& t = TextOf(state);
  for (auto _ : state) benchmark::DoNotOptimize(std::memchr(t.data(), kAbsent, t.size()));
  SetBytes(state);
}
QUOR_BENCH_AS("find_char/memchr", FindCharMemchr);

void FindStringQuor(benchmark::State& state) {
  const QuorString s(TextOf(state).c_str());
  for (auto _ : state) benchmark::DoNotOptimize(s.Find(kAbsentNeedle));
  SetBytes(state);
}
QUOR_BENCH_AS("find_string/quor", FindStringQuor);

void FindStringMemmem(benchmark::State& state) {
  const std::string& t = TextOf(state);
  const std::size_t n = std::strlen(kAbsentNeedle);
  for (auto _ : state) benchmark::DoNotOptimize(memmem(t.data(), t.size(), kAbsentNeedle, n));
  SetBytes(state);
}
QUOR_BENCH_AS("find_string/memmem", FindStringMemmem);

// The text with its last bytes replaced by a needle found nowhere else, so that a search
// finds it at the very end and must count every character before it.
std::string EndingInNeedle(const std::string& text) {
  const std::size_t n = std::strlen(kAbsentNeedle);
  return text.substr(0, text.size() - n) + kAbsentNeedle;
}

void FindAtTheEndQuor(benchmark::State& state) {
  const std::string t = EndingInNeedle(TextOf(state));
  const QuorString s(t.c_str());
  for (auto _ : state) benchmark::DoNotOptimize(s.Find(kAbsentNeedle));
  SetBytes(state);
}
QUOR_BENCH_AS("find_string_at_end/quor", FindAtTheEndQuor);

void FindAtTheEndMemmem(benchmark::State& state) {
  const std::string t = EndingInNeedle(TextOf(state));
  const std::size_t n = std::strlen(kAbsentNeedle);
  for (auto _ : state) benchmark::DoNotOptimize(memmem(t.data(), t.size(), kAbsentNeedle, n));
  SetBytes(state);
}
QUOR_BENCH_AS("find_string_at_end/memmem", FindAtTheEndMemmem);

// The last occurrence of a needle that recurs all through the text: the text's first
// characters.
std::string RecurringNeedle(const std::string& text) {
  return QuorString(text.c_str()).Left(4).GetString();
}

void ReverseFindQuor(benchmark::State& state) {
  const std::string& t = TextOf(state);
  const QuorString s(t.c_str());
  const std::string needle = RecurringNeedle(t);
  for (auto _ : state) benchmark::DoNotOptimize(s.ReverseFind(needle.c_str()));
  SetBytes(state);
}
QUOR_BENCH_AS("reverse_find/quor", ReverseFindQuor);

// The same forward search from one byte past each occurrence, byte-wise.
void ReverseFindMemmem(benchmark::State& state) {
  const std::string& t = TextOf(state);
  const std::string needle = RecurringNeedle(t);
  for (auto _ : state) {
    const char* last = nullptr;
    const char* from = t.data();
    const char* end = t.data() + t.size();
    while (const void* found = memmem(from, end - from, needle.data(), needle.size())) {
      last = static_cast<const char*>(found);
      from = last + 1;
    }
    benchmark::DoNotOptimize(last);
  }
  SetBytes(state);
}
QUOR_BENCH_AS("reverse_find/memmem", ReverseFindMemmem);

void ReverseFindCharQuor(benchmark::State& state) {
  const QuorString s(TextOf(state).c_str());
  for (auto _ : state) benchmark::DoNotOptimize(s.ReverseFind(kAbsent));
  SetBytes(state);
}
QUOR_BENCH_AS("reverse_find_char/quor", ReverseFindCharQuor);

void ReverseFindCharMemrchr(benchmark::State& state) {
  const std::string& t = TextOf(state);
  for (auto _ : state) benchmark::DoNotOptimize(memrchr(t.data(), kAbsent, t.size()));
  SetBytes(state);
}
QUOR_BENCH_AS("reverse_find_char/memrchr", ReverseFindCharMemrchr);

// 64 characters cut from 100 characters before the end.
void MidNearTheEndQuor(benchmark::State& state) {
  const QuorString s(TextOf(state).c_str());
  const int first = s.GetLength() - 100;
  for (auto _ : state) benchmark::DoNotOptimize(s.Mid(first, 64));
  SetBytes(state);
}
QUOR_BENCH_AS("mid_end/quor", MidNearTheEndQuor);

// The same bytes copied, with the text's length taken as the NUL-terminated text requires.
void MidNearTheEndCopy(benchmark::State& state) {
  const std::string& t = TextOf(state);
  const QuorString s(t.c_str());
  const std::size_t begin = s.Left(s.GetLength() - 100).GetByteLength();
  const std::size_t bytes = s.Mid(s.GetLength() - 100, 64).GetByteLength();
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::strlen(t.c_str()));
    benchmark::DoNotOptimize(std::string(t.data() + begin, bytes));
  }
  SetBytes(state);
}
QUOR_BENCH_AS("mid_end/strlen+copy", MidNearTheEndCopy);

// GetAt at 256 positions spread over the text.
void GetAtQuor(benchmark::State& state) {
  const QuorString s(TextOf(state).c_str());
  const int step = s.GetLength() / kGetAtSamples;
  for (auto _ : state) {
    for (int i = 0; i < kGetAtSamples; ++i) benchmark::DoNotOptimize(s.GetAt(i * step));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kGetAtSamples);
}
QUOR_BENCH_AS("get_at/quor", GetAtQuor);

// The same characters copied from their known byte offsets, each behind a memchr for the
// NUL up to it (what a text without a stored length needs to know the position exists).
void GetAtCopy(benchmark::State& state) {
  const std::string& t = TextOf(state);
  const QuorString s(t.c_str());
  const int step = s.GetLength() / kGetAtSamples;
  std::size_t offsets[kGetAtSamples], lengths[kGetAtSamples];
  for (int i = 0; i < kGetAtSamples; ++i) {
    offsets[i] = s.Left(i * step).GetByteLength();
    lengths[i] = s.GetAt(i * step).GetByteLength();
  }
  for (auto _ : state) {
    for (int i = 0; i < kGetAtSamples; ++i) {
      benchmark::DoNotOptimize(std::memchr(t.data(), 0, offsets[i] + 1));
      benchmark::DoNotOptimize(std::string(t.data() + offsets[i], lengths[i]));
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kGetAtSamples);
}
QUOR_BENCH_AS("get_at/memchr+copy", GetAtCopy);

void CompareQuor(benchmark::State& state) {
  const QuorString a(TextOf(state).c_str()), b(TextOf(state).c_str());
  for (auto _ : state) benchmark::DoNotOptimize(a == b);
  SetBytes(state);
}
QUOR_BENCH_AS("compare/quor", CompareQuor);

void CompareMemcmp(benchmark::State& state) {
  const std::string a = TextOf(state), b = TextOf(state);
  for (auto _ : state) benchmark::DoNotOptimize(std::memcmp(a.data(), b.data(), a.size()));
  SetBytes(state);
}
QUOR_BENCH_AS("compare/memcmp", CompareMemcmp);

}  // namespace
