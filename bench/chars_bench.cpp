// SPDX-License-Identifier: Apache-2.0
// Lengths and comparison of long texts, each beside the byte floor over the same bytes
// (strlen, memcmp), std::string's own operation and ICU's on the text converted beforehand.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include <quor/quor.h>

#include "icu_text.h"
#include "texts.h"

namespace {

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

// A text's count is kept with it, so the rows above measure a length asked for again. Here
// every iteration changes a byte first (in place, at no cost that grows with the text), so
// that every GetLength counts the whole text; the texts go round distinct copies, as one text
// counted again and again teaches the branch predictor its pattern.
constexpr std::size_t kFirstCopies = 8;

void FirstCount(benchmark::State& state, const std::vector<std::string>& copies) {
  std::vector<QuorString> texts;
  for (const std::string& t : copies) texts.emplace_back(t.c_str());
  std::size_t i = 0;
  for (auto _ : state) {
    QuorString& s = texts[i++ % kFirstCopies];
    CString& held = s;
    held.SetAt(0, held[0]);
    benchmark::DoNotOptimize(s.GetLength());
  }
  SetBytes(state);
}

void FirstStrlen(benchmark::State& state, const std::vector<std::string>& texts) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(std::strlen(texts[i++ % kFirstCopies].c_str()));
  SetBytes(state);
}

std::size_t Bytes(const benchmark::State& state) {
  return static_cast<std::size_t>(state.range(0));
}

void GetLengthFirstQuor(benchmark::State& state) {
  FirstCount(state, quorbench::ShuffledCopies(Bytes(state), kFirstCopies));
}
QUOR_BENCH_AS("get_length_first/quor", GetLengthFirstQuor);

void GetLengthFirstStrlen(benchmark::State& state) {
  FirstStrlen(state, quorbench::ShuffledCopies(Bytes(state), kFirstCopies));
}
QUOR_BENCH_AS("get_length_first/strlen", GetLengthFirstStrlen);

// The first count again, of Japanese text.
void GetLengthFirstJapaneseQuor(benchmark::State& state) {
  FirstCount(state, quorbench::JapaneseCopies(Bytes(state), kFirstCopies));
}
QUOR_BENCH_AS("get_length_first_japanese/quor", GetLengthFirstJapaneseQuor);

void GetLengthFirstJapaneseStrlen(benchmark::State& state) {
  FirstStrlen(state, quorbench::JapaneseCopies(Bytes(state), kFirstCopies));
}
QUOR_BENCH_AS("get_length_first_japanese/strlen", GetLengthFirstJapaneseStrlen);

// Code points, not UTF-16 units: what GetLength counts.
void GetLengthIcu(benchmark::State& state) {
  const icu::UnicodeString* u = quorbench::IcuTextOf(state);
  if (u == nullptr) return;
  for (auto _ : state) benchmark::DoNotOptimize(u->countChar32());
  SetBytes(state);
}
QUOR_BENCH_AS("get_length/icu", GetLengthIcu);

// Two equal texts in separate buffers, so that the whole text is compared.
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

void CompareStdString(benchmark::State& state) {
  const std::string a = TextOf(state), b = TextOf(state);
  for (auto _ : state) benchmark::DoNotOptimize(a.compare(b));
  SetBytes(state);
}
QUOR_BENCH_AS("compare/std::string", CompareStdString);

void CompareIcu(benchmark::State& state) {
  if (quorbench::IcuConverter(state) == nullptr) return;
  // Converted twice: a copy would share the other's buffer.
  const icu::UnicodeString a = quorbench::ToIcu(TextOf(state)), b = quorbench::ToIcu(TextOf(state));
  for (auto _ : state) benchmark::DoNotOptimize(a.compare(b));
  SetBytes(state);
}
QUOR_BENCH_AS("compare/icu", CompareIcu);

}  // namespace
