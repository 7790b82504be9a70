// SPDX-License-Identifier: Apache-2.0
// Rendering dates with a format used again and again, beside strftime with the same fields.
// The dates go round distinct records filling the benchmark's size in bytes, so that neither
// side renders one date over and over.
#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

#include <quor/quor.h>

#include "texts.h"

namespace {

// Dates a day and some seconds apart from 1 January 1990.
std::vector<ldxg> Records(const benchmark::State& state) {
  std::vector<ldxg> out(static_cast<std::size_t>(state.range(0)) / sizeof(ldxg));
  std::tm t{};
  t.tm_year = 90;
  t.tm_mday = 1;
  for (std::size_t i = 0; i < out.size(); ++i) {
    t.tm_mday = 1 + static_cast<int>(i % 28);
    t.tm_mon = static_cast<int>(i / 28 % 12);
    t.tm_year = 90 + static_cast<int>(i / 336 % 60);
    t.tm_hour = static_cast<int>(i % 24);
    t.tm_min = static_cast<int>(i * 7 % 60);
    t.tm_sec = static_cast<int>(i * 13 % 60);
    out[i] = ldxg{static_cast<std::int16_t>(t.tm_year + 1900),
                  static_cast<std::uint8_t>(t.tm_mon + 1),
                  static_cast<std::uint8_t>(t.tm_mday),
                  static_cast<std::uint8_t>(t.tm_hour),
                  static_cast<std::uint8_t>(t.tm_min),
                  static_cast<std::uint8_t>(t.tm_sec),
                  0};
  }
  return out;
}

std::tm BrokenDown(const ldxg& r) {
  std::tm t{};
  t.tm_year = r.year - 1900;
  t.tm_mon = r.month - 1;
  t.tm_mday = r.day;
  t.tm_hour = r.hour;
  t.tm_min = r.minute;
  t.tm_sec = r.second;
  return t;
}

void SetDates(benchmark::State& state) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void DateFormatQuor(benchmark::State& state) {
  const std::vector<ldxg> records = Records(state);
  std::vector<QuorDate> dates;
  dates.reserve(records.size());
  for (const ldxg& r : records) dates.emplace_back(&r);
  QuorString out;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(dates[i].Format("DD-MON-YYYY HH24:MI:SS", out));
    if (++i == dates.size()) i = 0;
  }
  SetDates(state);
}
QUOR_BENCH_AS("date_format/quor", DateFormatQuor);

void DateFormatStrftime(benchmark::State& state) {
  std::vector<std::tm> times;
  for (const ldxg& r : Records(state)) times.push_back(BrokenDown(r));
  char out[128];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::strftime(out, sizeof out, "%d-%b-%Y %H:%M:%S", &times[i]));
    if (++i == times.size()) i = 0;
  }
  SetDates(state);
}
QUOR_BENCH_AS("date_format/strftime", DateFormatStrftime);

}  // namespace
