// SPDX-License-Identifier: Apache-2.0
// The error trap, and the bounds every core date call keeps: failures jump to an armed trap
// and do nothing without one, compiled forms fit the buffer their callers size, and
// renderings never pass the end of their buffer.
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "coredate_support.h"

namespace {

using coredatetest::American;
using coredatetest::CompiledSize;
using coredatetest::Record;
using coredatetest::Trapped;

TEST(CoreDateTrap, RaiseJumpsToTheArmedTrapOnceAndOnlyThen) {
  CoreRaise(1843);  // nothing armed: returns
  EXPECT_EQ(Trapped([] { CoreRaise(1843); }), 1843);
  EXPECT_NE(Trapped([] { CoreRaise(0); }), 0);
  // A raise disarms the trap: a second failure on the failure path returns.
  std::jmp_buf* trap = CoreArmTrap();
  volatile int jumps = 0;
  if (setjmp(*trap) != 0) jumps = jumps + 1;
  if (jumps == 0) CoreRaise(1);
  CoreRaise(2);
  CoreDisarmTrap();
  EXPECT_EQ(jumps, 1);
}

TEST(CoreDateTrap, EachThreadHasItsOwnTrap) {
  CoreArmTrap();  // armed here, not in the other thread
  bool returned = false;
  std::thread([&] {
    CoreRaise(1843);
    returned = true;
  }).join();
  CoreDisarmTrap();
  EXPECT_TRUE(returned);
}

TEST(CoreDateTrap, FailuresWithoutATrapChangeNothing) {
  ldxx* d = American();
  const ldxg ref = Record(2024, 3, 15);
  std::vector<unsigned char> compiled(CompiledSize(3), 0xEE);
  CoreCompileInputFormat(d, "XYZ", 3, compiled.data(), compiled.size());
  ldxg target = Record(1999, 9, 9);
  // A form that failed to compile is refused too, not read.
  CoreTextToDate(d, &target, &ref, "01", 2, compiled.data());
  EXPECT_EQ(coredatetest::Show(target), coredatetest::Show(Record(1999, 9, 9)));

  CoreCompileInputFormat(d, "DD", 2, compiled.data(), compiled.size());
  CoreTextToDate(d, &target, &ref, "45", 2, compiled.data());
  EXPECT_EQ(coredatetest::Show(target), coredatetest::Show(Record(1999, 9, 9)));

  char text[16] = "untouched";
  const ldxg bad = Record(2024, 2, 30);
  CoreDateToText(d, text, sizeof text, &bad, nullptr);
  EXPECT_STREQ(text, "untouched");
  CoreDateToText(d, text, sizeof text, nullptr, nullptr);
  CoreDateToText(d, nullptr, 0, &ref, nullptr);
  CoreTextToDate(d, &target, nullptr, "01", 2, nullptr);
  EXPECT_STREQ(text, "untouched");
}

// Formats put together from every element, spelled in any case, with punctuation and quoted
// text: each must compile into a buffer of exactly the size its callers give it.
std::string RandomFormat(std::mt19937& rng, bool input, std::size_t maxBytes) {
  static const char* const kInput[] = {
      "SYYYY", "Y,YYY", "YYYY",  "YYY",  "YY",  "Y",    "RRRR", "RR",   "MONTH", "MON",
      "MM",    "RM",    "DDD",   "DD",   "DAY", "DY",   "D",    "HH24", "HH12",  "HH",
      "MI",    "SS",    "SSSSS", "A.M.", "PM",  "B.C.", "AD",   "J",    "FM",    "FX"};
  static const char* const kOutputOnly[] = {"Q",    "WW",   "W",      "IW",    "CC",     "SCC",
                                            "DDTH", "DDSP", "DDSPTH", "JTHSP", "YYYYSP", "HH24TH"};
  static const char* const kOther[] = {"-", "/", ",",    ".",     ";",
                                       ":", " ", "\"\"", "\"x\"", "\"text\""};
  std::string f;
  for (int tries = 0; tries < 40; ++tries) {
    std::string piece;
    const unsigned pick = rng() % 10;
    if (pick < 3) {
      piece = kOther[rng() % std::size(kOther)];
    } else if (!input && pick < 5) {
      piece = kOutputOnly[rng() % std::size(kOutputOnly)];
    } else {
      piece = kInput[rng() % std::size(kInput)];
    }
    for (char& c : piece) {
      if (c >= 'A' && c <= 'Z' && rng() % 3 == 0) c = static_cast<char>(c - 'A' + 'a');
    }
    if (f.size() + piece.size() > maxBytes) break;
    f += piece;
  }
  return f;
}

TEST(CoreDateTrap, CompiledFormsFitTheirCallersBuffer) {
  ldxx* d = American();
  std::mt19937 rng(20261222);
  auto compile = [d](bool input, const std::string& format, unsigned char* buf, std::size_t size) {
    return Trapped([&] {
      if (input) {
        CoreCompileInputFormat(d, format.data(), format.size(), buf, size);
      } else {
        CoreCompileOutputFormat(d, format.data(), format.size(), buf, size);
      }
    });
  };
  int valid[2] = {0, 0};
  for (int i = 0; i < 6000; ++i) {
    const bool input = i % 2 == 0;
    const std::string format = RandomFormat(rng, input, 22);
    // Valid is what compiles with room to spare (pieces run together may spell other
    // elements, and input formats may repeat one).
    unsigned char roomy[256];
    if (compile(input, format, roomy, sizeof roomy) != 0) continue;
    ++valid[input];
    std::vector<unsigned char> buf(CompiledSize(format.size()));
    EXPECT_EQ(compile(input, format, buf.data(), buf.size()), 0) << format;
  }
  EXPECT_GT(valid[0], 200);
  EXPECT_GT(valid[1], 200);
  // The densest forms: one-byte elements, punctuation, empty and long quoted texts.
  const std::string dense[] = {"J",
                               "D-D-D-D-D-D-D-D-D-D-D",
                               "\"\"\"\"\"\"",
                               "\"a\"",
                               ",.;:-/ ",
                               "DDTHDDTHDDTHDDTHDDTH",
                               "\"" + std::string(1000, 'q') + "\"",
                               "FMFXFMFXFMFX"};
  for (const std::string& format : dense) {
    std::vector<unsigned char> buf(CompiledSize(format.size()));
    EXPECT_EQ(Trapped([&] {
                CoreCompileOutputFormat(d, format.data(), format.size(), buf.data(), buf.size());
              }),
              0)
        << format;
  }
}

TEST(CoreDateTrap, TooSmallACompileBufferRaises) {
  ldxx* d = American();
  for (std::size_t size : {0, 1, 3, 6}) {
    std::vector<unsigned char> buf(size);
    EXPECT_EQ(Trapped([&] { CoreCompileOutputFormat(d, "DD-MON-YYYY", 11, buf.data(), size); }),
              1801)
        << size;
    EXPECT_EQ(Trapped([&] { CoreCompileInputFormat(d, "DD-MON-YYYY", 11, buf.data(), size); }),
              1801)
        << size;
  }
}

TEST(CoreDateTrap, RenderingNeverPassesItsBuffer) {
  ldxx* d = American();
  const char* format = "FMMonth DDTH, YYYY \"at\" HH24:MI";
  std::vector<unsigned char> compiled(CompiledSize(std::strlen(format)));
  ASSERT_EQ(Trapped([&] {
              CoreCompileOutputFormat(d, format, std::strlen(format), compiled.data(),
                                      compiled.size());
            }),
            0);
  const ldxg date = Record(2024, 9, 21, 8, 5);
  const std::string full = "September 21ST, 2024 at 8:5";
  for (std::size_t size = 1; size <= full.size() + 2; ++size) {
    std::vector<char> out(size, '#');  // exactly size bytes, so that ASan sees any overrun
    const int code = Trapped([&] { CoreDateToText(d, out.data(), size, &date, compiled.data()); });
    if (size > full.size()) {
      EXPECT_EQ(code, 0);
      EXPECT_EQ(std::string(out.data()), full);
    } else {
      EXPECT_NE(code, 0) << size;
      EXPECT_EQ(std::string(out.begin(), out.end()), std::string(size, '#')) << size;
    }
  }
}

TEST(CoreDateTrap, LongQuotedTextsRenderWhole) {
  ldxx* d = American();
  const std::string text(70000, 'z');
  const std::string format = "\"" + text + "\"YYYY";
  std::vector<unsigned char> compiled(CompiledSize(format.size()));
  std::vector<char> out(text.size() + 5);
  const ldxg date = Record(2024, 1, 1);
  EXPECT_EQ(Trapped([&] {
              CoreCompileOutputFormat(d, format.data(), format.size(), compiled.data(),
                                      compiled.size());
              CoreDateToText(d, out.data(), out.size(), &date, compiled.data());
            }),
            0);
  EXPECT_EQ(std::string(out.data()), text + "2024");
}

}  // namespace
