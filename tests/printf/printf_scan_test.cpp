// SPDX-License-Identifier: Apache-2.0
// The reading of printf-style formats that every formatter of the library shares.
#include <gtest/gtest.h>
#include <quor/printf/printf_scan.h>

#include <string>
#include <vector>

#include "printf_formats.h"

namespace {

TEST(PrintfScan, WritesMemoryInEveryForm) {
  for (const PrintfFormatCase& c : kPrintfFormats) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(PrintfWritesMemory(c.format), c.writesMemory);
  }
}

// Each text starts at its '%', and length counts from there to the end of what was read. In
// "%-08.3lf|" the flags, width and precision fill offsets 1 to 5, the modifier "l" stands at 6 and
// 'f' at 7, so the length is 8 and the '|' stays outside.
TEST(PrintfScan, ReadsOneConversion) {
  const struct {
    const char* text;
    // Zero means that no valid conversion was read; length then tells how far the reading came, 2
    // for "%5" and 1 for "%w32d".
    char conversion;
    // Empty when there is no modifier. A null pointer would fail the string comparison below.
    const char* modifier;
    std::size_t length;
    // Set even without a modifier: it is then the place where one would stand, 1 in "%d" and 4 in
    // "%*.*s".
    std::size_t modifierOffset;
    // True when a '*' takes the width from the argument list; the next field says the same of the
    // precision.
    bool widthArgument;
    bool precisionArgument;
  } cases[] = {
      {"%d", 'd', "", 2, 1, false, false},       {"%-08.3lf|", 'f', "l", 8, 6, false, false},
      {"%*.*s", 's', "", 5, 4, true, true},      {"%hhx", 'x', "hh", 4, 1, false, false},
      {"%I64d", 'd', "I64", 5, 1, false, false}, {"%%", '%', "", 2, 1, false, false},
      {"%1$d", 0, "", 2, 2, false, false},       {"%w32d", 0, "", 1, 1, false, false},
      {"%wf64d", 0, "", 1, 1, false, false},     {"%q", 0, "q", 2, 1, false, false},
      {"%", 0, "", 1, 1, false, false},          {"%5", 0, "", 2, 2, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const PrintfConversion got = PrintfReadConversion(c.text);
    EXPECT_EQ(got.conversion, c.conversion);
    EXPECT_STREQ(got.lengthModifier, c.modifier);
    EXPECT_EQ(got.length, c.length);
    EXPECT_EQ(got.modifierOffset, c.modifierOffset);
    EXPECT_EQ(got.widthArgument, c.widthArgument);
    EXPECT_EQ(got.precisionArgument, c.precisionArgument);
  }
}

TEST(PrintfScan, ArgumentsFitTheConversions) {
  using A = PrintfArgument;
  const A i32 = A::kInt32, i64 = A::kInt64, dbl = A::kDouble, ld = A::kLongDouble, txt = A::kText,
          wide = A::kWideText, ptr = A::kPointer;
  // Arguments are used up from left to right, and a '*' takes a kInt32 ahead of the value it
  // formats. "%*.*f" therefore needs two integers and a double, while "%*d" with one integer has
  // nothing left to print. Reading a conversion is not enough to accept it: "%I64d" is read in the
  // test above but fits no argument here.
  const struct {
    const char* format;
    std::vector<A> arguments;
    bool fits;
  } cases[] = {
      {"plain text", {}, true},
      {"plain text", {i32, txt}, true},  // arguments past the format's are never read
      {"100%%", {}, true},
      {"%d of %d", {i32, i32}, true},
      {"%d of %d", {i32}, false},
      {"%s%s%s%s", {txt}, false},
      {"%p %p %x", {}, false},
      {"%s", {i32}, false},
      {"%d", {txt}, false},
      {"%s", {ptr}, false},
      {"%p", {txt}, true},
      {"%p", {wide}, true},
      {"%p", {i64}, false},
      {"%ls", {wide}, true},
      {"%ls", {txt}, false},
      {"%lc", {i32}, true},
      {"%c", {i32}, true},
      {"%hhd %hu", {i32, i32}, true},
      {"%ld %lld %zu %jd %td", {i64, i64, i64, i64, i64}, true},
      {"%ld", {i32}, false},
      {"%d", {i64}, false},
      {"%f %e %lg", {dbl, dbl, dbl}, true},
      {"%Lf", {ld}, true},
      {"%Lf", {dbl}, false},
      {"%f", {i32}, false},
      {"%*d", {i32, i32}, true},
      {"%.*s", {i32, txt}, true},
      {"%*.*f", {i32, i32, dbl}, true},
      {"%*d", {i32}, false},
      {"%*s", {txt, txt}, false},
      {"%-+ #0'8.3d", {i32}, true},
      {"%n", {ptr}, false},
      {"%hn", {ptr}, false},
      {"%1$s", {txt}, false},
      {"%w32d", {i32}, false},
      {"%wf8.2n", {ptr}, false},
      {"%I64d", {i64}, false},
      {"%qd", {i64}, false},
      {"%Ld", {i64}, false},
      {"%hs", {txt}, false},
      {"%lp", {ptr}, false},
      {"%hf", {dbl}, false},
      {"%5%", {}, false},
      {"trailing %", {}, false},
      {"%y", {i32}, false},
      {"%S", {wide}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    // An empty vector may give a null data(), so with a count of 0 the pointer must not be read.
    EXPECT_EQ(PrintfArgumentsFit(c.format, c.arguments.data(), c.arguments.size()), c.fits);
  }
  EXPECT_FALSE(PrintfArgumentsFit(nullptr, nullptr, 0));
}

}  // namespace
