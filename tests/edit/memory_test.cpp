// SPDX-License-Identifier: Apache-2.0
// When the core allocator gives out, the in-place operations that build their result in a work
// buffer from it raise MFC's memory exception and leave the text as it was. (MakeUpper and
// MakeLower write into a new string's buffer, from malloc: the allocation failure tests fail
// those.)
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

TEST(MemoryExhaustion, InPlaceOperationsLeaveTheTextUnchanged) {
  struct Case {
    const char* name;
    void (*run)(QuorString&);
  } cases[] = {
      {"TrimRight", [](QuorString& s) { s.TrimRight(); }},
      {"TrimLeft", [](QuorString& s) { s.TrimLeft(); }},
      {"RemoveCharacter", [](QuorString& s) { s.RemoveCharacter(','); }},
      {"AddCharacter", [](QuorString& s) { s.AddCharacter('-', 'b', 1); }},
      {"RemoveCR", [](QuorString& s) { s.RemoveCR(); }},
      {"AddCR", [](QuorString& s) { s.AddCR(); }},
      {"EscapeQuote", [](QuorString& s) { s.EscapeQuote(); }},
  };
  const std::string original = "  a,b\r\n'c'\n  ";
  for (const Case& c : cases) {
    QuorString s(original.c_str());
    EXPECT_TRUE(quortest::RaisesWhenAllocationFails([&] { c.run(s); })) << c.name;
    EXPECT_EQ(std::string(s.GetString()), original) << c.name;
  }
}

}  // namespace
