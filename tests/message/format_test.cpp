// SPDX-License-Identifier: Apache-2.0
// Formatting: Format through MFC, NLSFormat through the language formatter of the core
// context's "LSF" service, and the formatter itself in languages other than the run's.
#include <gtest/gtest.h>
#include <quor/core/context.h>
#include <quor/nls/nls.h>
#include <quor/quor.h>

#include <cstdarg>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "fresh_process.h"
#include "printf_formats.h"
#include "test_support.h"

namespace {

// The language formatter of an NLS_LANG value, reached word by word as the library reaches it.
void* FormatterFor(const char* nlsLang) {
  lxhnd* h = NlsLoadLanguage(nlsLang);
  lslmc* core = CoreCreateContext(h);
  // The context's second word points to its table of operations. The service found through it is
  // indexed directly as a table, whereas FormatV must follow the formatter's first word to reach
  // one.
  auto* ops = reinterpret_cast<CoreOp* const*>(core)[1];
  auto lookup = reinterpret_cast<CoreServiceLookup>(ops[kCoreServiceLookupOp]);
  auto* service = static_cast<CoreOp*>(lookup(core, "LSF"));
  if (service == nullptr) return nullptr;
  auto make = reinterpret_cast<CoreFormatterFactory>(service[kCoreServiceFactoryWord]);
  return make(service, h);
}

int FormatV(void* formatter, char* buf, std::size_t size, const char* format, std::va_list args) {
  auto* ops = *static_cast<CoreOp**>(formatter);
  return reinterpret_cast<CoreFormatOp>(ops[kCoreFormatOp])(formatter, buf, size, format, args);
}

std::string Formatted(void* formatter, const char* format, ...) {
  // A longer result would be cut at 255 characters. The returned length is dropped, so the
  // buffer's NUL alone marks where the text ends.
  char buf[256];
  std::va_list args;
  va_start(args, format);
  FormatV(formatter, buf, sizeof buf, format, args);
  va_end(args);
  return buf;
}

// The formatter's result and the buffer after it, for a buffer of size bytes pre-filled 'X'.
std::pair<int, std::string> RunSized(std::size_t size, const char* format, ...) {
  // Static, so the formatter is made on the first call and shared by the later ones.
  static void* formatter = FormatterFor("AMERICAN_AMERICA.AL32UTF8");
  char buf[16];
  std::memset(buf, 'X', sizeof buf);
  std::va_list args;
  va_start(args, format);
  const int n = FormatV(formatter, buf, size, format, args);
  va_end(args);
  // Copies all 16 bytes, past the NUL, so that a write beyond size shows as a lost X. The size
  // passed in must not exceed 16.
  return {n, std::string(buf, sizeof buf)};
}

TEST(LanguageFormatter, ConversionsWithTheLanguagesDecimalCharacter) {
  void* de = FormatterFor("GERMAN_GERMANY.AL32UTF8");
  void* us = FormatterFor("AMERICAN_AMERICA.AL32UTF8");
  ASSERT_NE(de, nullptr);
  ASSERT_NE(us, nullptr);
  // The length modifiers narrow the value before printing: 300 as %hhd is 300 - 256 = 44, and
  // 70000 as %hd is 70000 - 65536 = 4464. Unknown conversions such as %q are copied out as
  // written.
  const std::pair<std::string, const char*> cases[] = {
      {Formatted(de, "%d/%s", 7, "x"), "7/x"},
      {Formatted(de, "%5.2f|%-6.1f|", 3.14159, 2.5), " 3,14|2,5   |"},
      {Formatted(us, "%5.2f|%-6.1f|", 3.14159, 2.5), " 3.14|2.5   |"},
      {Formatted(de, "%e %g %G", 1500.0, 0.5, 1e-10), "1,500000e+03 0,5 1E-10"},
      {Formatted(de, "%Lf", 1.25L), "1,250000"},
      {Formatted(FormatterFor("FRENCH_FRANCE.AL32UTF8"), "%.1f", 0.5), "0,5"},
      {Formatted(FormatterFor("JAPANESE_JAPAN.AL32UTF8"), "%.1f", 0.5), "0.5"},
      {Formatted(de, "%x %X %o %#x %u", 255u, 255u, 8u, 255u, 4000000000u),
       "ff FF 10 0xff 4000000000"},
      {Formatted(de, "%hhd %hd %ld %lld %zu", 300, 70000, -5L, 123456789012LL, std::size_t{9}),
       "44 4464 -5 123456789012 9"},
      {Formatted(de, "%+d % d %05d %c%c", 3, 3, 42, 'o', 'k'), "+3  3 00042 ok"},
      {Formatted(de, "[%*d] [%-*d] [%.*s]", 4, 9, 3, 1, 2, "abcdef"), "[   9] [1  ] [ab]"},
      {Formatted(de, "%5s|%-5s|%.1s", "ab", "cd", "ef"), "   ab|cd   |e"},
      {Formatted(de, "100%% %q %1$d|", 5), "100% %q %1$d|"},
      {Formatted(de, "trailing %"), "trailing %"},
      {Formatted(de, "%*q %d", 5), "%*q 5"},  // no conversion: takes no argument
  };
  for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

TEST(LanguageFormatter, WritesAtMostSizeBytesWithTheNul) {
  // The result is the full length, 8 for "hello-42", however little fits: size 5 holds four
  // characters and the NUL. The expected strings carry an explicit length of 16 because they
  // contain a NUL.
  EXPECT_EQ(RunSized(5, "%s-%d", "hello", 42),
            std::make_pair(8, std::string("hell\0XXXXXXXXXXX", 16)));
  // Nine is the exact fit, eight characters and the NUL.
  EXPECT_EQ(RunSized(9, "%s-%d", "hello", 42),
            std::make_pair(8, std::string("hello-42\0XXXXXXX", 16)));
  EXPECT_EQ(RunSized(3, "%.1f", 12.5), std::make_pair(4, std::string("12\0XXXXXXXXXXXXX", 16)));
  EXPECT_EQ(RunSized(1, "abc"), std::make_pair(3, std::string("\0XXXXXXXXXXXXXXX", 16)));
  // With size 0 not even the NUL is written, yet the length is still returned.
  EXPECT_EQ(RunSized(0, "abc"), std::make_pair(3, std::string(16, 'X')));
}

std::string g_boxText;
// The handler is a plain function with no state of its own, so the text reaches the test through
// g_boxText.
int RecordBox(const char* text, unsigned, unsigned) {
  g_boxText = text;
  return IDOK;
}

TEST(PercentN, RefusedByTheFormatterNLSFormatAndTheMessageBox) {
  void* formatter = FormatterFor("AMERICAN_AMERICA.AL32UTF8");
  // Put back after the loop. The checks inside are EXPECT, which carry on after a failure; an
  // ASSERT would return early and leave RecordBox installed for later tests.
  const AfxMessageBoxHandler previous = AfxSetMessageBoxHandler(RecordBox);
  for (const PrintfFormatCase& c : kPrintfFormats) {
    if (!c.writesMemory) continue;
    SCOPED_TRACE(c.format);
    int target = 12345;
    // Called directly, the formatter gives an empty text, while NLSFormat and the message box
    // below show the format itself. The unchanged 12345 proves that no path wrote through the
    // pointers.
    EXPECT_EQ(Formatted(formatter, c.format, &target, &target, &target), "");
    QuorString s("before");
    s.NLSFormat(c.format, &target, &target, &target);
    EXPECT_STREQ(s, c.format);  // a text that does not fit its arguments stands as written
    QuorMsgDlg box(QuorString(c.format), &target, &target, &target);
    // Reset on each pass, so a box that never reaches the handler is not mistaken for one showing
    // an earlier text.
    g_boxText = "<not shown>";
    box.DoModal(MB_OK);
    EXPECT_EQ(g_boxText, c.format);
    EXPECT_EQ(target, 12345);
  }
  AfxSetMessageBoxHandler(previous);
}

TEST(NLSFormat, FormatsInTheProcessLanguage) {
  // Every territory of the test runs (AMERICA, JAPAN, CHINA) writes '.' for decimals.
  QuorString s;
  s.NLSFormat("%d items at %.2f: %s", 3, 2.5, "ok");
  EXPECT_STREQ(s, "3 items at 2.50: ok");
}

TEST(NLSFormat, BufferSizeBoundsTheText) {
  const std::string big(200000, 'b');
  QuorString s("kept");
  // Size 0 leaves no room even for a NUL, and the old text stays.
  s.SetFormatBufSize(0);
  s.NLSFormat("%s", "anything");
  EXPECT_STREQ(s, "kept");
  // The size includes the NUL: 6 leaves five characters, "abcde". For the same reason the big text
  // needs its length plus one, and the default of 1024 yields 1023 characters.
  s.SetFormatBufSize(6);
  s.NLSFormat("%s", "abcdefgh");
  EXPECT_STREQ(s, "abcde");
  s.SetFormatBufSize(static_cast<unsigned>(big.size() + 1));
  s.NLSFormat("%s", big.c_str());
  EXPECT_EQ(std::string(s), big);
  QuorString defaultSize;
  defaultSize.NLSFormat("%s", big.c_str());
  EXPECT_EQ(std::string(defaultSize), big.substr(0, 1023));
}

TEST(NLSFormat, AllocationFailureRaisesMemoryException) {
  QuorString s("kept");
  s.NLSFormat("warm up");  // the service and the formatter are had before the failure
  EXPECT_TRUE(quortest::RaisesWhenAllocationFails([&] { s.NLSFormat("%d", 1); }));
  // The failed call leaves the text of the call before it, neither emptied nor half written.
  EXPECT_STREQ(s, "warm up");
}

TEST(NLSFormat, WithdrawnServiceLeavesTheTextAndIsAskedForAgain) {
  // A process of its own starts without a formatter that earlier tests may have obtained, and
  // keeps the withdrawal away from the others.
  QUOR_EXPECT_IN_FRESH_PROCESS([] {
    CoreWithdrawFormattingService(true);
    QuorString s("kept");
    s.NLSFormat("%d", 1);
    bool ok = std::strcmp(s, "kept") == 0;
    s.NLSFormat("%d", 2);
    ok = ok && std::strcmp(s, "kept") == 0;
    CoreWithdrawFormattingService(false);
    // Succeeds only if the two failures were not remembered, so the service has to be looked up
    // again after each one.
    s.NLSFormat("%d", 3);
    ok = ok && std::strcmp(s, "3") == 0;
    return ok;
  });
}

TEST(FormatBufSize, DefaultCopiesAndAssignment) {
  QuorString s;
  EXPECT_EQ(s.GetFormatBufSize(), 1024u);
  s.SetFormatBufSize(4096);
  EXPECT_EQ(s.GetFormatBufSize(), 4096u);
  QuorString copy(s);
  // Copy construction takes the default size, not the 4096 of its source.
  EXPECT_EQ(copy.GetFormatBufSize(), 1024u);
  s = QuorString("other");
  // Assignment replaces the text and keeps the target's own size, although the temporary assigned
  // from has 1024.
  EXPECT_EQ(s.GetFormatBufSize(), 4096u);
}

TEST(Format, ThroughMfc) {
  QuorString s("old");
  s.Format("%d/%s", 7, "x");
  EXPECT_STREQ(s, "7/x");
  int target = 12345;
  s.Format("abc%n", &target);
  EXPECT_EQ(target, 12345);
  EXPECT_STREQ(s, "abc%n");
}

TEST(Format, FromTheApplicationsStringTable) {
  constexpr unsigned kFormatId = 7001, kMissingId = 7002;
  AfxSetStringResource(kFormatId, "%d-%s");
  QuorString s("old");
  s.Format(kFormatId, 5, "y");
  EXPECT_STREQ(s, "5-y");
  // A missing resource empties the text, unlike a size of 0 in NLSFormat, which keeps it.
  s.Format(kMissingId, 1, 2);
  EXPECT_STREQ(s, "");

  QuorString loaded("old");
  EXPECT_NE(loaded.LoadString(kFormatId), 0);
  EXPECT_STREQ(loaded, "%d-%s");
  EXPECT_EQ(loaded.LoadString(kMissingId), 0);
  // The string table outlasts this test, so the entry is set back to null for those that follow.
  AfxSetStringResource(kFormatId, nullptr);
}

}  // namespace
