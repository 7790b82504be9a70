// SPDX-License-Identifier: Apache-2.0
// Positions, extraction, searching and comparison before InitializeCoreAndNls: each reports
// one assertion from "quorstr" and gives its neutral result, except where an empty text or
// the emptiness rules settle the answer first.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "test_support.h"

namespace {

using quortest::Text;

// Runs an operation on a target that starts as "keep" and gives the target's text.
std::string Into(const std::function<void(QuorString&)>& op) {
  // The starting text is not empty, so a target left alone can be told from one that was emptied.
  // The row "Mid into" expects "keep", while "Mid", which returns its piece, expects "".
  QuorString out("keep");
  op(out);
  return Text(out);
}

// One row of the table. The operation is kept as a callable and not as a finished result, because
// the table is built during static initialisation, when no recorder is listening yet.
struct Case {
  const char* name;
  std::function<std::string()> run;
  // Each outcome is compared as text; integer answers pass through N first, so a failed search is
  // written "-1".
  std::string expected;
  // True asks for exactly one assertion, false for none at all.
  bool asserts;
};

// Both operands are shared by many rows and are defined above kCases. They are const, so a row
// that edits has to work on a copy.
const QuorString kText("abcdef");
const QuorString kEmpty;

// The comparison operators go through here as well, so their answers are written "0" and "1".
std::string N(int v) { return std::to_string(v); }

// Edits a copy of s and gives the text the copy ends with. An edit that is refused therefore shows
// the source text, "abcdef" for kText.
std::string Edited(const QuorString& s, const std::function<void(QuorString&)>& op) {
  QuorString copy(s);
  op(copy);
  return Text(copy);
}

// The neutral result depends on the operation. GetAt and SpanIncluding give the whole text, the
// other extractions leave the target or return an empty text, and searches give -1. Compare gives
// 0, yet == also gives 0 and != gives 1, even for "a" against "a". Rows marked false are settled
// earlier by an empty text, a null argument or a count such as -1, so a change in the order of
// those checks shows up here.
const Case kCases[] = {
    {"GetAt", [] { return Text(kText.GetAt(1)); }, "abcdef", true},
    {"operator[]", [] { return Text(kText[1]); }, "abcdef", true},
    {"GetAt of empty", [] { return Text(kEmpty.GetAt(0)); }, "", false},
    {"SetAt string", [] { return Edited(kText, [](QuorString& s) { s.SetAt(1, "XY"); }); },
     "abcdef", true},
    {"SetAt QuorString",
     [] { return Edited(kText, [](QuorString& s) { s.SetAt(1, QuorString("XY")); }); }, "abcdef",
     true},
    {"SetAt char", [] { return Edited(kText, [](QuorString& s) { s.SetAt(1, 'x'); }); }, "abcdef",
     true},
    {"SetAt of empty", [] { return Edited(kEmpty, [](QuorString& s) { s.SetAt(0, 'x'); }); }, "",
     false},
    {"Mid into", [] { return Into([](QuorString& o) { kText.Mid(1, 2, o); }); }, "keep", true},
    {"Mid", [] { return Text(kText.Mid(1, 2)); }, "", true},
    {"Mid to end into", [] { return Into([](QuorString& o) { kText.Mid(1, o); }); }, "keep", true},
    {"Mid to end", [] { return Text(kText.Mid(1)); }, "", true},
    {"Mid negative count", [] { return Into([](QuorString& o) { kText.Mid(1, -1, o); }); }, "keep",
     false},
    {"Mid of empty", [] { return Into([](QuorString& o) { kEmpty.Mid(0, o); }); }, "keep", false},
    {"Left into", [] { return Into([](QuorString& o) { kText.Left(2, o); }); }, "keep", true},
    {"Left", [] { return Text(kText.Left(2)); }, "", true},
    {"Left of 0", [] { return Into([](QuorString& o) { kText.Left(0, o); }); }, "keep", false},
    {"Right into", [] { return Into([](QuorString& o) { kText.Right(2, o); }); }, "keep", true},
    {"Right", [] { return Text(kText.Right(2)); }, "", true},
    {"Right of -1", [] { return Into([](QuorString& o) { kText.Right(-1, o); }); }, "keep", false},
    {"SpanIncluding into", [] { return Into([](QuorString& o) { kText.SpanIncluding("ab", o); }); },
     "abcdef", true},
    {"SpanIncluding", [] { return Text(kText.SpanIncluding("ab")); }, "abcdef", true},
    {"SpanIncluding null set",
     [] { return Into([](QuorString& o) { kText.SpanIncluding(nullptr, o); }); }, "keep", false},
    {"SpanExcluding into", [] { return Into([](QuorString& o) { kText.SpanExcluding("c", o); }); },
     "keep", true},
    {"SpanExcluding", [] { return Text(kText.SpanExcluding("c")); }, "", true},
    {"SpanExcluding of empty",
     [] { return Into([](QuorString& o) { kEmpty.SpanExcluding("c", o); }); }, "keep", false},
    {"Find char", [] { return N(kText.Find('b')); }, "-1", true},
    {"ReverseFind char", [] { return N(kText.ReverseFind('b')); }, "-1", true},
    {"Find string", [] { return N(kText.Find("bc")); }, "-1", true},
    {"Find QuorString", [] { return N(kText.Find(QuorString("bc"))); }, "-1", true},
    {"ReverseFind string", [] { return N(kText.ReverseFind("bc")); }, "-1", true},
    {"ReverseFind QuorString", [] { return N(kText.ReverseFind(QuorString("bc"))); }, "-1", true},
    {"FindOneOf", [] { return N(kText.FindOneOf("cb")); }, "-1", true},
    {"FindOneOf null set", [] { return N(kText.FindOneOf(nullptr)); }, "-1", false},
    {"Find in empty", [] { return N(kEmpty.Find("a")); }, "-1", false},
    {"Compare", [] { return N(QuorString("a").Compare("b")); }, "0", true},
    {"CompareNoCase", [] { return N(QuorString("a").CompareNoCase("b")); }, "0", true},
    {"Compare empty with null", [] { return N(kEmpty.Compare(nullptr)); }, "0", false},
    {"Compare empty", [] { return N(kEmpty.Compare("a")); }, "-1", false},
    {"CompareNoCase with null", [] { return N(kText.CompareNoCase(nullptr)); }, "1", false},
    {"==", [] { return N(QuorString("a") == "b"); }, "0", true},
    {"!=", [] { return N(QuorString("a") != "b"); }, "1", true},
    {"== char", [] { return N(QuorString("a") == 'a'); }, "0", true},
    {"!= char", [] { return N(QuorString("a") != 'a'); }, "1", true},
    {"== QuorString", [] { return N(QuorString("a") == QuorString("a")); }, "0", true},
    {"== CString", [] { return N(CString("a") == QuorString("a")); }, "0", true},
    {"<", [] { return N(QuorString("a") < "b"); }, "0", true},
    {">", [] { return N("b" > QuorString("a")); }, "0", true},
    {"<=", [] { return N(QuorString("a") <= QuorString("a")); }, "0", true},
    {">=", [] { return N(QuorString("a") >= CString("a")); }, "0", true},
    {"== of two empty", [] { return N(kEmpty == QuorString()); }, "1", false},
    {"!= of empty and text", [] { return N(kEmpty != kText); }, "1", false},
    {"< with null", [] { return N(kText < static_cast<const char*>(nullptr)); }, "0", false},
    {"== empty char", [] { return N(kEmpty == 'a'); }, "0", false},
};

// Building the operands and reading the result also happen while the recorder listens, so they
// must not assert themselves, or the count of one would be exceeded.
TEST(CharsBeforeInitialisation, AssertOnceAndGiveTheNeutralResult) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each row has its own recorder, made before run() is called, so an assertion is counted for
    // the row that caused it.
    quortest::Recorder recorder;
    EXPECT_EQ(c.run(), c.expected);
    if (c.asserts) {
      // This has to be an ASSERT, because the next lines read element 0. On failure it leaves the
      // whole test, and the rows after this one do not run.
      ASSERT_EQ(recorder.asserts().size(), 1u);
      EXPECT_EQ(recorder.asserts()[0].first, "quorstr");
      // Any positive line number passes, so the test does not depend on where in the source the
      // assertion stands.
      EXPECT_GT(recorder.asserts()[0].second, 0);
    } else {
      EXPECT_TRUE(recorder.asserts().empty());
    }
  }
}

}  // namespace
