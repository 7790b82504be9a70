// SPDX-License-Identifier: Apache-2.0
// Before InitializeCoreAndNls: plain string work runs without assertions; the character-aware
// operations of the core report one assertion from "quorstr" and give their neutral result.
// This binary never initialises the NLS state.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

using quortest::Recorder;

TEST(BeforeInit, PlainStringWorkReportsNothing) {
  Recorder rec;
  QuorString s("abc");
  QuorString t;
  t = s;
  t = "xyz";
  EXPECT_EQ(std::string(t.GetString()), "xyz");
  EXPECT_EQ(s.IsEmpty(), 0);
  s += QuorString();  // an empty operand ends before the check
  s += CString();
  s += static_cast<const char*>(nullptr);
  EXPECT_EQ(std::string(s.GetString()), "abc");
  EXPECT_TRUE(rec.asserts().empty());
}

// The character set is not known yet: ASCII, which every client set shares, converts; any
// other byte becomes U+FFFD, and a Unicode record's other characters '?'.
TEST(BeforeInit, Utf16ConversionsKnowAsciiOnly) {
  Recorder rec;
  unsigned short* b = QuorString("a\xc3\xa9").AllocSysString();
  EXPECT_EQ(std::u16string(b, b + SysStringLen(b)), u"a\uFFFD\uFFFD");
  SysFreeString(b);
  const std::string record = quortest::Bytes("fffeff 02 6100 e900 00");
  CMemFile file(reinterpret_cast<BYTE*>(const_cast<char*>(record.data())),
                static_cast<UINT>(record.size()));
  CArchive ar(&file, CArchive::load);
  QuorString s;
  ar >> s;
  EXPECT_EQ(std::string(s.GetString()), "a?");
  EXPECT_TRUE(rec.asserts().empty());
}

TEST(BeforeInit, CharacterAwareCoreOperationsAssertAndGiveNeutralResults) {
  const QuorString s("abc");
  struct Case {
    const char* name;
    std::string (*run)(const QuorString&);
    std::string expected;
  } cases[] = {
      {"GetLength", [](const QuorString& x) { return std::to_string(x.GetLength()); }, "0"},
      {"GetByteLength", [](const QuorString& x) { return std::to_string(x.GetByteLength()); }, "0"},
      {"joining constructor",
       [](const QuorString&) { return std::string(QuorString("ab", "cd").GetString()); }, ""},
      {"operator+", [](const QuorString& x) { return std::string((x + "d").GetString()); }, ""},
      {"operator+= const char*",
       [](const QuorString& x) {
         QuorString y(x);
         y += "";  // a pointer to a NUL byte is not an empty operand here
         return std::string(y.GetString());
       },
       "abc"},
      {"operator+= QuorString",
       [](const QuorString& x) {
         QuorString y(x);
         y += QuorString("d");
         return std::string(y.GetString());
       },
       "abc"},
  };
  for (const Case& c : cases) {
    Recorder rec;
    EXPECT_EQ(c.run(s), c.expected) << c.name;
    ASSERT_EQ(rec.asserts().size(), 1u) << c.name;
    EXPECT_EQ(rec.asserts()[0].first, "quorstr") << c.name;
    EXPECT_GT(rec.asserts()[0].second, 0) << c.name;
  }
}

}  // namespace
