// SPDX-License-Identifier: Apache-2.0
// Compiled formats kept per thread: a kept form serves only the same format bytes, language
// and kind (input or output), on the thread that compiled it, and long formats still work.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "coredate_support.h"

namespace {

using coredatetest::Context;
using coredatetest::Parse;
using coredatetest::Record;
using coredatetest::Render;
using coredatetest::Show;

const ldxg kDate = Record(2024, 3, 5, 7, 8, 9);

TEST(CoreDateCache, AKeptFormServesOnlyItsFormatLanguageAndKind) {
  ldxx* american = Context("AMERICAN_AMERICA");
  ldxx* german = Context("GERMAN_GERMANY");
  const std::string germanText = Render(german, "FMDay", kDate);
  // The same format in two languages, in turn: each renders its own names.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(Render(american, "FMDay", kDate), "Tuesday");
    EXPECT_EQ(Render(german, "FMDay", kDate), germanText);
  }
  // Formats that differ in one byte, or only in case, are different formats.
  EXPECT_EQ(Render(american, "DD-MM-YYYY", kDate), "05-03-2024");
  EXPECT_EQ(Render(american, "DD-MM-YYYX", kDate), "<raised 1821>");
  EXPECT_EQ(Render(american, "Mon", kDate), "Mar");
  EXPECT_EQ(Render(american, "MON", kDate), "MAR");
  // A format compiled for output is still refused for input.
  EXPECT_EQ(Render(american, "DDSP", kDate), "FIVE");
  int code = 0;
  Parse(american, "DDSP", "FIVE", kDate, &code);
  EXPECT_EQ(code, 1820);
  // More formats than the table holds, used round and round, and formats too long to keep
  // (past 96 bytes); the rendering stays within its 127 bytes.
  for (int round = 0; round < 2; ++round) {
    for (int width = 1; width <= 17; ++width) {
      const std::string format = "\"" + std::string(width * 7, 'x') + "\"DD";
      SCOPED_TRACE(format);
      EXPECT_EQ(Render(american, format.c_str(), kDate), std::string(width * 7, 'x') + "05");
      const ldxg back = Parse(american, format, std::string(width * 7, 'x') + "05", kDate, &code);
      EXPECT_EQ(code, 0);
      EXPECT_EQ(Show(back), Show(Record(2024, 3, 5)));
    }
  }
}

TEST(CoreDateCache, EachThreadKeepsItsOwnForms) {
  ldxx* d = Context("AMERICAN_AMERICA");
  const char* const formats[] = {"DD-MON-YYYY", "YYYY/MM/DD HH24:MI", "FMMonth DD", "J"};
  std::vector<std::string> expected;
  for (const char* f : formats) expected.push_back(Render(d, f, kDate));
  std::vector<std::thread> threads;
  std::vector<int> wrong(8, 0);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 500; ++i) {
        const std::size_t k = static_cast<std::size_t>(t + i) % std::size(formats);
        if (Render(d, formats[k], kDate) != expected[k]) ++wrong[t];
      }
    });
  }
  for (std::thread& th : threads) th.join();
  for (int t = 0; t < 8; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

}  // namespace
