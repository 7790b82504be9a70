// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cstdarg>
#include <string>

#include "mfc_test_util.h"
#include "printf_formats.h"

namespace {

using mfctest::Str;

// Checks CString formatting from literal formats, run-time formats and string resources. This
// wrapper packs its arguments into a va_list for FormatV, so tests can pass formats taken from
// tables, from the target string itself or null. Refused and null formats, and missing resources,
// must leave the target empty instead of keeping its old text.
void FormatInto(CString& s, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  s.FormatV(format, args);
  va_end(args);
}

TEST(CStringFormat, FormatsLikePrintf) {
  CString s;
  s.Format("%d-%s-%05.1f-%c-%x", 42, "abc", 3.14159, 'z', 255u);
  EXPECT_EQ(Str(s), "42-abc-003.1-z-ff");
  s.Format("%%");
  EXPECT_EQ(Str(s), "%");
  s.Format("%s", "");
  EXPECT_TRUE(s.IsEmpty());
}

TEST(CStringFormat, OutputOfAnyLength) {
  const std::string long_text(100000, 'q');
  for (const std::size_t width : {0u, 254u, 255u, 256u, 257u, 70000u}) {
    CString s;
    // An empty string padded to the given width yields that many spaces, so width 256 gives 256 +
    // 1 + 100000 characters.
    FormatInto(s, "%*s|%s", static_cast<int>(width), "", long_text.c_str());
    EXPECT_EQ(s.GetLength(), static_cast<int>(width + 1 + long_text.size())) << width;
    EXPECT_EQ(Str(s), std::string(width, ' ') + "|" + long_text);
  }
}

TEST(CStringFormat, TheFormatAndArgumentsMayBeTheStringItself) {
  CString s("<%s>");
  // Both pointers refer to the buffer of s, so the result must be complete before that buffer is
  // overwritten or released.
  FormatInto(s, s.GetString(), s.GetString());
  EXPECT_EQ(Str(s), "<<%s>>");
}

TEST(CStringFormat, AFormatThatWouldStoreThroughAnArgumentIsRefused) {
  for (const PrintfFormatCase& c : kPrintfFormats) {
    if (!c.writesMemory) continue;
    SCOPED_TRACE(c.format);
    CString s("old text");
    int stored = -7;
    // Each of the three arguments points to stored, so a store through one of them would change
    // the -7.
    FormatInto(s, c.format, &stored, &stored, &stored);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(stored, -7);
  }
}

TEST(CStringFormat, TextThatOnlyLooksLikeNIsFormatted) {
  const struct {
    const char* format;
    const char* expected;
  } cases[] = {
      {"%%n", "%n"},
      {"n%s", "nx"},
      {"%sn", "xn"},
      {"%%%s", "%x"},
  };
  for (const auto& c : cases) {
    CString s;
    FormatInto(s, c.format, "x");
    EXPECT_EQ(Str(s), c.expected) << c.format;
  }
}

TEST(CStringFormat, NullFormatGivesTheEmptyString) {
  CString s("old");
  FormatInto(s, nullptr);
  EXPECT_TRUE(s.IsEmpty());
}

class StringResources : public testing::Test {
 protected:
  // The resource table outlives a test, so it is cleared to keep ids from leaking into the next
  // one.
  void TearDown() override { AfxClearStringResources(); }
};

TEST_F(StringResources, LoadString) {
  AfxSetStringResource(100, "Hello %s");
  AfxSetStringResource(101, "");
  CString s("kept");
  // A failed load leaves the string as it was, whereas id 101 below succeeds with empty text.
  EXPECT_FALSE(s.LoadString(99));
  EXPECT_EQ(Str(s), "kept");
  EXPECT_TRUE(s.LoadString(100));
  EXPECT_EQ(Str(s), "Hello %s");
  EXPECT_TRUE(s.LoadString(101));
  EXPECT_TRUE(s.IsEmpty());

  AfxSetStringResource(100, "Replaced");
  EXPECT_TRUE(s.LoadString(100));
  EXPECT_EQ(Str(s), "Replaced");
  // Null text removes the id, unlike an empty string.
  AfxSetStringResource(100, nullptr);
  EXPECT_FALSE(s.LoadString(100));
  AfxClearStringResources();
  EXPECT_FALSE(s.LoadString(101));
}

TEST_F(StringResources, FormatFromAResource) {
  AfxSetStringResource(7, "%d apples");
  CString s;
  // The unsigned argument selects the overload that takes a resource id.
  s.Format(7u, 3);
  EXPECT_EQ(Str(s), "3 apples");
  s.Format(8u, 3);
  EXPECT_TRUE(s.IsEmpty());
  AfxSetStringResource(9, "%n");
  int stored = -1;
  s.Format(9u, &stored);
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_EQ(stored, -1);
}

}  // namespace
