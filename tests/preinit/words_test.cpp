// SPDX-License-Identifier: Apache-2.0
// Before InitializeCoreAndNls: replacing a word or a substring of a QuorSplitString, or a
// substring of any text, reports an assertion from "quorspl" and leaves the text as it was.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

using quortest::Recorder;
using quortest::Text;

TEST(BeforeInit, ReplacingWordsAndSubstringsLeavesTheText) {
  struct Case {
    const char* name;
    void (*replace)(QuorSplitString&);
  };
  const Case cases[] = {
      {"SetWord", [](QuorSplitString& s) { s.SetWord(0, QuorString("x")); }},
      {"SetInt", [](QuorSplitString& s) { s.SetInt(1, 7); }},
      {"SetSubString", [](QuorSplitString& s) { s.SetSubString(1, QuorString("x")); }},
      {"static SetSubString",
       [](QuorSplitString& s) { QuorSplitString::SetSubString(&s, 0, 2, QuorString("x")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuorSplitString s(QuorString("ab cd"));
    Recorder rec;
    c.replace(s);
    EXPECT_EQ(Text(s), "ab cd");
    ASSERT_EQ(rec.asserts().size(), 1u);
    EXPECT_EQ(rec.asserts()[0].first, "quorspl");
  }
}

}  // namespace
