// SPDX-License-Identifier: Apache-2.0
// Texts checked against their arguments: every formatting entry point fills a text in only
// when its conversions fit the arguments given, and otherwise shows it as written, with one
// trace line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <quor/quor.h>

#include "box_recorder.h"
#include "temp_oracle_home.h"
#include "test_support.h"

namespace {

constexpr unsigned kResourceId = 7101;

int g_facilities = 0;  // a facility of its own per text: the map keeps every one it opens

struct Outcome {
  std::string text;
  std::size_t traces;
};

// The text and trace lines of each entry point given format and args: Format, Format from a
// string resource, NLSFormat, QuorMsgDlg of a format, QuorMsgDlg of a message whose file
// holds format.
template <class... Args>
std::vector<Outcome> ThroughEveryEntry(const char* format, Args... args) {
  const std::string facility = "CHK" + std::to_string(++g_facilities);
  TempOracleHome home;
  home.Write("chk" + std::to_string(g_facilities) + "us.msg",
             std::string("00001, 00000, \"") + format + "\"\n");
  AfxSetStringResource(kResourceId, format);
  const BoxRecorder boxes;

  std::vector<Outcome> out;
  quortest::Recorder recorder;
  auto record = [&](const std::string& text) {
    out.push_back({text, recorder.traces().size()});
    recorder.clear();
  };
  QuorString s("old");
  s.Format(format, args...);
  record(s.GetString());
  QuorString r("old");
  r.Format(kResourceId, args...);
  record(r.GetString());
  QuorString n("old");
  n.NLSFormat(format, args...);
  record(n.GetString());
  QuorMsgDlg formatBox(QuorString(format), args...);
  record(BoxRecorder::Shown(formatBox));
  QuorMsgDlg messageBox(1, const_cast<char*>(facility.c_str()), 0, args...);
  record(BoxRecorder::Shown(messageBox));

  AfxSetStringResource(kResourceId, nullptr);
  return out;
}

enum Colour { kRed = 2 };

std::string Printed(const char* format, const void* p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, p);
  return buf;
}

TEST(CheckedFormat, TextsThatFitAreFilledInTheOthersShownAsWritten) {
  int target = 12345;
  const CString mfc("c");
  const QuorString quor("q");
  const char* const text = "t";
  const struct {
    const char* name;
    std::vector<Outcome> got;
    std::string want;
    bool asWritten;
  } cases[] = {
      {"fits", ThroughEveryEntry("%d of %d", 3, 7), "3 of 7", false},
      {"more arguments than conversions", ThroughEveryEntry("%d %s", 1, "x", 2.0), "1 x", false},
      {"texts of the classes", ThroughEveryEntry("%s|%s", mfc, quor), "c|q", false},
      {"promotions", ThroughEveryEntry("%c%hd %.1f %d", 'x', short{4}, 2.5f, kRed), "x4 2.5 2",
       false},
      {"64-bit", ThroughEveryEntry("%ld %lld %zu", 5L, 6LL, std::size_t{7}), "5 6 7", false},
      {"width and precision", ThroughEveryEntry("[%*d|%.*s]", 3, 7, 2, "abc"), "[  7|ab]", false},
      {"a text for %p", ThroughEveryEntry("%p", text), Printed("%p", text), false},
      {"no conversions", ThroughEveryEntry("plain"), "plain", false},
      {"only %%", ThroughEveryEntry("100%%"), "100%", false},
      {"too few arguments", ThroughEveryEntry("%s%s%s%s", "a"), "%s%s%s%s", true},
      {"no arguments", ThroughEveryEntry("%p %p %x"), "%p %p %x", true},
      {"a number for %s", ThroughEveryEntry("%s", 5), "%s", true},
      {"a text for %d", ThroughEveryEntry("%d", "5"), "%d", true},
      {"an int for %ld", ThroughEveryEntry("%ld", 5), "%ld", true},
      {"a double for %d", ThroughEveryEntry("%d", 1.0), "%d", true},
      {"a text for '*'", ThroughEveryEntry("%*d", "3", 7), "%*d", true},
      {"%n", ThroughEveryEntry("ab%n", &target), "ab%n", true},
      {"C23 %n", ThroughEveryEntry("%wf64ln", &target), "%wf64ln", true},
      {"argument position", ThroughEveryEntry("%1$s", "x"), "%1$s", true},
      {"a modifier read two ways", ThroughEveryEntry("%I64d", 5LL), "%I64d", true},
      {"a % at the end", ThroughEveryEntry("50%", 1), "50%", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.got.size(), 5u);
    for (std::size_t entry = 0; entry < c.got.size(); ++entry) {
      SCOPED_TRACE("entry point " + std::to_string(entry));
      EXPECT_EQ(c.got[entry].text, c.want);
      EXPECT_EQ(c.got[entry].traces, c.asWritten ? 1u : 0u);
    }
  }
  EXPECT_EQ(target, 12345);
}

}  // namespace
