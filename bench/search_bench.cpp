// SPDX-License-Identifier: Apache-2.0
// Searching long texts forwards and backwards, each beside the byte floor over the same bytes
// (memchr, memmem, memrchr), std::string's find and rfind and ICU's indexOf and lastIndexOf
// on the text converted beforehand.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include <quor/quor.h>

#include "icu_text.h"
#include "texts.h"

namespace {

// '#' occurs in no benchmark text, so a search for it walks the whole text.
constexpr char kAbsent = '#';
// Both ends are '#', which the texts lack, so they hold not even its first byte; only
// EndingInNeedle puts it in one.
constexpr const char* kAbsentNeedle = "#quor#";

using quorbench::SetBytes;
using quorbench::ShuffledCopies;
using quorbench::TextOf;

// Copies asks for this many texts and the measured loops index with i++ % kCopies, so the two must
// agree.
constexpr std::size_t kCopies = 8;

// ---- A character found nowhere ----------------------------------------------------------

void FindCharQuor(benchmark::State& state) {
  // The string is built before the loop, and the library times the loop alone, so construction
  // stays out of the figure.
  const QuorString s(TextOf(state).c_str());
  for (auto _ : state) benchmark::DoNotOptimize(s.Find(kAbsent));
  SetBytes(state);
}
QUOR_BENCH_AS("find_char/quor", FindCharQuor);

void FindCharMemchr(benchmark::State& state) {
  const std::string& t = TextOf(state);
  // The miss comes back as null after t.size() bytes, with no character counted. DoNotOptimize
  // keeps the unused result from being dropped.
  for (auto _ : state) benchmark::DoNotOptimize(std::memchr(t.data(), kAbsent, t.size()));
  SetBytes(state);
}
QUOR_BENCH_AS("find_char/memchr", FindCharMemchr);

void FindCharStdString(benchmark::State& state) {
  const std::string& t = TextOf(state);
  for (auto _ : state) benchmark::DoNotOptimize(t.find(kAbsent));
  SetBytes(state);
}
QUOR_BENCH_AS("find_char/std::string", FindCharStdString);

void FindCharIcu(benchmark::State& state) {
  const icu::UnicodeString* u = quorbench::IcuTextOf(state);
  if (u == nullptr) return;
  // The cast selects the overload for one UTF-16 unit; a plain char would promote to int and reach
  // the code point overload instead.
  for (auto _ : state) benchmark::DoNotOptimize(u->indexOf(static_cast<char16_t>(kAbsent)));
  // The count is the source text's size, not its size in UTF-16, so the rates of the family share
  // one measure.
  SetBytes(state);
}
QUOR_BENCH_AS("find_char/icu", FindCharIcu);

void ReverseFindCharQuor(benchmark::State& state) {
  const QuorString s(TextOf(state).c_str());
  for (auto _ : state) benchmark::DoNotOptimize(s.ReverseFind(kAbsent));
  SetBytes(state);
}
QUOR_BENCH_AS("reverse_find_char/quor", ReverseFindCharQuor);

void ReverseFindCharMemrchr(benchmark::State& state) {
  const std::string& t = TextOf(state);
  // memrchr is a GNU extension declared outside std, hence no std:: here. It starts at the last
  // byte, and a miss takes it down to the first.
  for (auto _ : state) benchmark::DoNotOptimize(memrchr(t.data(), kAbsent, t.size()));
  SetBytes(state);
}
QUOR_BENCH_AS("reverse_find_char/memrchr", ReverseFindCharMemrchr);

void ReverseFindCharStdString(benchmark::State& state) {
  const std::string& t = TextOf(state);
  for (auto _ : state) benchmark::DoNotOptimize(t.rfind(kAbsent));
  SetBytes(state);
}
QUOR_BENCH_AS("reverse_find_char/std::string", ReverseFindCharStdString);

void ReverseFindCharIcu(benchmark::State& state) {
  const icu::UnicodeString* u = quorbench::IcuTextOf(state);
  if (u == nullptr) return;
  for (auto _ : state) benchmark::DoNotOptimize(u->lastIndexOf(static_cast<char16_t>(kAbsent)));
  SetBytes(state);
}
QUOR_BENCH_AS("reverse_find_char/icu", ReverseFindCharIcu);

// ---- A string found nowhere ---------------------------------------------------------------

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

void FindStringStdString(benchmark::State& state) {
  const std::string& t = TextOf(state);
  // The needle goes in as a C string, so each call also measures its six characters; memmem above
  // gets the length ready made.
  for (auto _ : state) benchmark::DoNotOptimize(t.find(kAbsentNeedle));
  SetBytes(state);
}
QUOR_BENCH_AS("find_string/std::string", FindStringStdString);

void FindStringIcu(benchmark::State& state) {
  const icu::UnicodeString* u = quorbench::IcuTextOf(state);
  if (u == nullptr) return;
  const icu::UnicodeString needle = quorbench::ToIcu(kAbsentNeedle);
  for (auto _ : state) benchmark::DoNotOptimize(u->indexOf(needle));
  SetBytes(state);
}
QUOR_BENCH_AS("find_string/icu", FindStringIcu);

// ---- A string found only at the very end: the search must count every character before it --

std::string EndingInNeedle(const std::string& text) {
  // The needle replaces the last bytes rather than being added: of 1024 bytes, 1018 stay and 6
  // follow, so the size still equals the argument that SetBytes multiplies. The text must be at
  // least as long as the needle, or the subtraction wraps round.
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

void FindAtTheEndStdString(benchmark::State& state) {
  const std::string t = EndingInNeedle(TextOf(state));
  for (auto _ : state) benchmark::DoNotOptimize(t.find(kAbsentNeedle));
  SetBytes(state);
}
QUOR_BENCH_AS("find_string_at_end/std::string", FindAtTheEndStdString);

void FindAtTheEndIcu(benchmark::State& state) {
  // The text here is made anew and not taken from IcuTextOf, so the converter is checked before
  // ToIcu is called.
  if (quorbench::IcuConverter(state) == nullptr) return;
  const icu::UnicodeString u = quorbench::ToIcu(EndingInNeedle(TextOf(state)));
  const icu::UnicodeString needle = quorbench::ToIcu(kAbsentNeedle);
  for (auto _ : state) benchmark::DoNotOptimize(u.indexOf(needle));
  SetBytes(state);
}
QUOR_BENCH_AS("find_string_at_end/icu", FindAtTheEndIcu);

// ---- The last occurrence of a string that recurs all through the text ----------------------

// The text's first characters.
std::string RecurringNeedle(const std::string& text) {
  // Left counts characters, so the needle's byte length depends on the set. A QuorString is built
  // from the whole text for it, which is why callers do this before their timed loop.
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
  // memmem only searches forwards, so the loop goes through the occurrences and keeps the latest.
  // The needle is the start of this same text, so the first call hits and last is set. It must not
  // be empty: an empty needle matches everywhere.
  for (auto _ : state) {
    const char* last = nullptr;
    const char* from = t.data();
    const char* end = t.data() + t.size();
    while (const void* found = memmem(from, end - from, needle.data(), needle.size())) {
      last = static_cast<const char*>(found);
      // One byte on, not the needle's length, so that overlapping occurrences count: for "abab" in
      // "ababab" the hits are at 0 and 2, and a step of four would miss the second.
      from = last + 1;
    }
    benchmark::DoNotOptimize(last);
  }
  SetBytes(state);
}
QUOR_BENCH_AS("reverse_find/memmem", ReverseFindMemmem);

void ReverseFindStdString(benchmark::State& state) {
  const std::string& t = TextOf(state);
  const std::string needle = RecurringNeedle(t);
  // rfind starts at the end and stops at its first hit, yet SetBytes credits the whole text. The
  // rate serves to compare the family and does not tell the bytes read.
  for (auto _ : state) benchmark::DoNotOptimize(t.rfind(needle));
  SetBytes(state);
}
QUOR_BENCH_AS("reverse_find/std::string", ReverseFindStdString);

void ReverseFindIcu(benchmark::State& state) {
  const icu::UnicodeString* u = quorbench::IcuTextOf(state);
  if (u == nullptr) return;
  const icu::UnicodeString needle = quorbench::ToIcu(RecurringNeedle(TextOf(state)));
  for (auto _ : state) benchmark::DoNotOptimize(u->lastIndexOf(needle));
  SetBytes(state);
}
QUOR_BENCH_AS("reverse_find/icu", ReverseFindIcu);

// ---- The last occurrence on measured texts: their count and marks kept --------------------

// '/' stands once in every sample, so its last occurrence is some way before the end.
constexpr char kRecurring = '/';

// The reference points into a static cache in ShuffledCopies, so it can be held over the loop, and
// the benchmarks of one size see the same texts in the same order.
const std::vector<std::string>& Copies(const benchmark::State& state) {
  return ShuffledCopies(static_cast<std::size_t>(state.range(0)), kCopies);
}

// The copies, each counted and walked to its end, which marks it. A QuorString copy takes
// fresh bytes, which keep nothing: the strings are never moved.
std::vector<QuorString> MeasuredCopies(const benchmark::State& state) {
  std::vector<QuorString> strings;
  // Without the reserve, emplace_back would regrow the vector and put the strings already walked
  // in new places. Returning the vector hands over its buffer and leaves the strings where they
  // are.
  strings.reserve(kCopies);
  for (const std::string& t : Copies(state)) {
    strings.emplace_back(t.c_str());
    const QuorString& s = strings.back();
    // The index of the last character needs the full count first. An empty copy would ask for
    // index -1, so the size must be above zero.
    benchmark::DoNotOptimize(s.GetAt(s.GetLength() - 1));
  }
  return strings;
}

// Each copy's first four characters, which recur all through it.
std::vector<std::string> RecurringNeedles(const benchmark::State& state) {
  std::vector<std::string> needles;
  for (const std::string& t : Copies(state)) needles.push_back(RecurringNeedle(t));
  return needles;
}

void ReverseFindMeasuredQuor(benchmark::State& state) {
  const std::vector<QuorString> strings = MeasuredCopies(state);
  const std::vector<std::string> needles = RecurringNeedles(state);
  std::size_t i = 0;
  for (auto _ : state) {
    // Drawn once per iteration, so that string and needle come from the same copy:
    // RecurringNeedles and MeasuredCopies both keep the order of Copies. It runs from 0 to 7 and
    // then starts again.
    const std::size_t k = i++ % kCopies;
    benchmark::DoNotOptimize(strings[k].ReverseFind(needles[k].c_str()));
  }
  SetBytes(state);
}
QUOR_BENCH_AS("reverse_find_measured/quor", ReverseFindMeasuredQuor);

void ReverseFindMeasuredStdString(benchmark::State& state) {
  const std::vector<std::string>& texts = Copies(state);
  const std::vector<std::string> needles = RecurringNeedles(state);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ % kCopies;
    benchmark::DoNotOptimize(texts[k].rfind(needles[k]));
  }
  SetBytes(state);
}
QUOR_BENCH_AS("reverse_find_measured/std::string", ReverseFindMeasuredStdString);

void ReverseFindCharMeasuredQuor(benchmark::State& state) {
  const std::vector<QuorString> strings = MeasuredCopies(state);
  std::size_t i = 0;
  // Only the search is timed here: the counting and walking were done in MeasuredCopies.
  for (auto _ : state) benchmark::DoNotOptimize(strings[i++ % kCopies].ReverseFind(kRecurring));
  SetBytes(state);
}
QUOR_BENCH_AS("reverse_find_char_measured/quor", ReverseFindCharMeasuredQuor);

void ReverseFindCharMeasuredMemrchr(benchmark::State& state) {
  const std::vector<std::string>& texts = Copies(state);
  std::size_t i = 0;
  for (auto _ : state) {
    // Bound by reference, so no text is copied inside the timed loop.
    const std::string& t = texts[i++ % kCopies];
    benchmark::DoNotOptimize(memrchr(t.data(), kRecurring, t.size()));
  }
  SetBytes(state);
}
QUOR_BENCH_AS("reverse_find_char_measured/memrchr", ReverseFindCharMeasuredMemrchr);

}  // namespace
