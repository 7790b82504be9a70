// SPDX-License-Identifier: Apache-2.0
// Case conversion and the character editors on long texts, each beside a baseline over the
// same bytes: ICU's UnicodeString::toUpper with the conversions from and to the run's
// character set, and plain byte loops for trimming, removing, inserting and classifying.
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include <quor/quor.h>

#include "icu_text.h"
#include "texts.h"

namespace {

using quorbench::SetBytes;
using quorbench::TextOf;

// Case conversion goes round distinct texts: one text converted again and again teaches the
// branch predictor its pattern.
constexpr std::size_t kCaseCopies = 8;

// Passes on a reference instead of copying the vector, so the copies have to outlive this call;
// the callers read them throughout their timed loops.
const std::vector<std::string>& CaseTexts(const benchmark::State& state) {
  return quorbench::ShuffledCopies(static_cast<std::size_t>(state.range(0)), kCaseCopies);
}

// The QuorString sources are built before the loop, so only a copy and its conversion are timed.
// The direction is a template parameter, fixed when each instantiation is compiled.
template <bool kUpper>
void CaseQuor(benchmark::State& state) {
  std::vector<QuorString> texts;
  for (const std::string& t : CaseTexts(state)) texts.emplace_back(t.c_str());
  std::size_t i = 0;
  for (auto _ : state) {
    // The conversion works in place, so each iteration needs its own copy. Converting texts[]
    // directly would leave nothing to change from the ninth iteration on, once all eight had been
    // converted.
    QuorString s(texts[i++ % kCaseCopies]);
    if (kUpper) {
      s.MakeUpper();
    } else {
      s.MakeLower();
    }
    benchmark::DoNotOptimize(s.GetString());
  }
  SetBytes(state);
}
void MakeUpperQuor(benchmark::State& state) { CaseQuor<true>(state); }
void MakeLowerQuor(benchmark::State& state) { CaseQuor<false>(state); }
QUOR_BENCH_AS("make_upper/quor", MakeUpperQuor);
QUOR_BENCH_AS("make_lower/quor", MakeLowerQuor);

// Each iteration times the full round trip: bytes to UTF-16, the case mapping, then back to bytes
// in the same character set.
template <bool kUpper>
void CaseIcu(benchmark::State& state) {
  UConverter* conv = quorbench::IcuConverter(state);
  // IcuConverter has already marked the benchmark as skipped, so returning before the loop is all
  // that is left to do.
  if (conv == nullptr) return;
  UErrorCode status = U_ZERO_ERROR;
  // Room for four output bytes per input byte and a terminating NUL, allocated once outside the
  // timing: a size of 1024 gives 4097 bytes.
  std::string out(static_cast<std::size_t>(state.range(0)) * 4 + 1, '\0');
  const std::vector<std::string>& texts = CaseTexts(state);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& text = texts[i++ % kCaseCopies];
    // One status serves all iterations. ICU calls do nothing when handed a failed status, so the
    // first failure sticks until the check after the loop.
    icu::UnicodeString u(text.data(), static_cast<int32_t>(text.size()), conv, status);
    if (kUpper) {
      u.toUpper();
    } else {
      u.toLower();
    }
    const int32_t n = u.extract(out.data(), static_cast<int32_t>(out.size()), conv, status);
    benchmark::DoNotOptimize(n);
  }
  if (U_FAILURE(status)) state.SkipWithError(u_errorName(status));
  SetBytes(state);
}
void MakeUpperIcu(benchmark::State& state) { CaseIcu<true>(state); }
void MakeLowerIcu(benchmark::State& state) { CaseIcu<false>(state); }
QUOR_BENCH_AS("make_upper/icu", MakeUpperIcu);
QUOR_BENCH_AS("make_lower/icu", MakeLowerIcu);

// The floor: a copy with the ASCII letters raised.
void MakeUpperByteLoop(benchmark::State& state) {
  // Copies inside the loop as CaseQuor does, so both rows pay for a fresh string on each
  // iteration.
  const std::vector<std::string>& texts = CaseTexts(state);
  std::size_t i = 0;
  for (auto _ : state) {
    std::string s(texts[i++ % kCaseCopies]);
    for (char& c : s)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    benchmark::DoNotOptimize(s.data());
  }
  SetBytes(state);
}
QUOR_BENCH_AS("make_upper/byte_loop", MakeUpperByteLoop);

// The text with a run of blanks at its start or end, so that each trim has something to cut.
std::string WithLeadingBlanks(const std::string& text) { return std::string(16, ' ') + text; }
std::string WithTrailingBlanks(const std::string& text) { return text + std::string(16, ' '); }

// TrimLeft edits the string in place, so every iteration starts from a new copy that still has its
// 16 blanks.
void TrimLeftQuor(benchmark::State& state) {
  const QuorString text(WithLeadingBlanks(TextOf(state)).c_str());
  for (auto _ : state) {
    QuorString s(text);
    s.TrimLeft();
    benchmark::DoNotOptimize(s.GetString());
  }
  SetBytes(state);
}
QUOR_BENCH_AS("trim_left/quor", TrimLeftQuor);

void TrimLeftByteLoop(benchmark::State& state) {
  const std::string text = WithLeadingBlanks(TextOf(state));
  for (auto _ : state) {
    // The blanks are counted first so that only the remainder is copied. The bound is tested
    // before the byte is read, and the cast keeps bytes above 127 from reaching isspace as
    // negative values.
    std::size_t skip = 0;
    while (skip < text.size() && std::isspace(static_cast<unsigned char>(text[skip]))) ++skip;
    // A text of blanks alone gives skip == size(), which this constructor accepts and turns into
    // an empty string.
    std::string s(text, skip);
    benchmark::DoNotOptimize(s.data());
  }
  SetBytes(state);
}
QUOR_BENCH_AS("trim_left/byte_loop", TrimLeftByteLoop);

void TrimRightQuor(benchmark::State& state) {
  const QuorString text(WithTrailingBlanks(TextOf(state)).c_str());
  for (auto _ : state) {
    QuorString s(text);
    s.TrimRight();
    benchmark::DoNotOptimize(s.GetString());
  }
  SetBytes(state);
}
QUOR_BENCH_AS("trim_right/quor", TrimRightQuor);

// Forward, as a walk that cannot step backwards over multi-byte characters must go.
void TrimRightByteLoop(benchmark::State& state) {
  const std::string text = WithTrailingBlanks(TextOf(state));
  for (auto _ : state) {
    std::string s(text);
    std::size_t keep = 0;
    // keep ends one past the last non-blank byte, so blanks inside the text survive: "ab c  "
    // gives 4. A text of blanks alone leaves it at 0, and the resize empties the string.
    for (std::size_t i = 0; i < s.size(); ++i)
      if (!std::isspace(static_cast<unsigned char>(s[i]))) keep = i + 1;
    s.resize(keep);
    benchmark::DoNotOptimize(s.data());
  }
  SetBytes(state);
}
QUOR_BENCH_AS("trim_right/byte_loop", TrimRightByteLoop);

// The result goes to a separate string, so one source serves every iteration. Declaring out inside
// the loop keeps storage from an earlier result from being reused.
void StripCharacterQuor(benchmark::State& state) {
  const QuorString text(TextOf(state).c_str());
  for (auto _ : state) {
    QuorString out;
    text.StripCharacter(',', out);
    benchmark::DoNotOptimize(out.GetString());
  }
  SetBytes(state);
}
QUOR_BENCH_AS("strip_character/quor", StripCharacterQuor);

void StripCharacterByteLoop(benchmark::State& state) {
  const std::string& text = TextOf(state);
  for (auto _ : state) {
    std::string out;
    // Removing bytes cannot lengthen the text, so this one reservation covers every push_back.
    out.reserve(text.size());
    for (char c : text)
      if (c != ',') out.push_back(c);
    benchmark::DoNotOptimize(out.data());
  }
  SetBytes(state);
}
QUOR_BENCH_AS("strip_character/byte_loop", StripCharacterByteLoop);

void InsertCharacterQuor(benchmark::State& state) {
  const QuorString text(TextOf(state).c_str());
  for (auto _ : state) {
    QuorString out;
    text.InsertCharacter(';', ',', out, 0);
    benchmark::DoNotOptimize(out.GetString());
  }
  SetBytes(state);
}
QUOR_BENCH_AS("insert_character/quor", InsertCharacterQuor);

void InsertCharacterByteLoop(benchmark::State& state) {
  const std::string& text = TextOf(state);
  for (auto _ : state) {
    std::string out;
    // The worst case is a text of commas alone, which doubles; reserving for that avoids regrowth
    // inside the loop.
    out.reserve(text.size() * 2);
    for (char c : text) {
      // The semicolon goes in ahead of the comma that triggers it: "a,b" becomes "a;,b".
      if (c == ',') out.push_back(';');
      out.push_back(c);
    }
    benchmark::DoNotOptimize(out.data());
  }
  SetBytes(state);
}
QUOR_BENCH_AS("insert_character/byte_loop", InsertCharacterByteLoop);

// IsDigit walks a text of digits to its end.
std::string Digits(std::size_t bytes) {
  std::string digits(bytes, '0');
  // Cycles through the ten digits, so 12 bytes read "012345678901".
  for (std::size_t i = 0; i < bytes; ++i) digits[i] = static_cast<char>('0' + i % 10);
  return digits;
}

void IsDigitQuor(benchmark::State& state) {
  const QuorString text(Digits(static_cast<std::size_t>(state.range(0))).c_str());
  for (auto _ : state) benchmark::DoNotOptimize(text.IsDigit());
  SetBytes(state);
}
QUOR_BENCH_AS("is_digit/quor", IsDigitQuor);

void IsDigitByteLoop(benchmark::State& state) {
  const std::string text = Digits(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    bool all = true;
    // Once all is false, isdigit is no longer called though the loop runs on; with digits only, it
    // is called for every byte.
    for (char c : text) all = all && std::isdigit(static_cast<unsigned char>(c));
    benchmark::DoNotOptimize(all);
  }
  SetBytes(state);
}
QUOR_BENCH_AS("is_digit/byte_loop", IsDigitByteLoop);

}  // namespace
