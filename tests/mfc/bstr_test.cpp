// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "mfc_test_util.h"

namespace {

// Reads the 32-bit length stored in the four bytes before the first unit. The pointer must not be
// null.
std::uint32_t Prefix(BSTR b) {
  std::uint32_t bytes;
  std::memcpy(&bytes, reinterpret_cast<const char*>(b) - 4, 4);
  return bytes;
}

TEST(AllocSysString, LengthPrefixedUtf16WithTerminator) {
  const struct {
    CString text;
    std::vector<OLECHAR> units;
  } cases[] = {
      {CString(), {}},
      {CString("abc"), {'a', 'b', 'c'}},
      {CString("a\0b", 3), {'a', 0, 'b'}},
      // With no conversion installed only ASCII is known.
      {CString("\xe9\xff\x80"), {0xFFFD, 0xFFFD, 0xFFFD}},
  };
  for (const auto& c : cases) {
    BSTR b = c.text.AllocSysString();
    ASSERT_NE(b, nullptr);
    // The prefix counts bytes without the terminator: "abc" has 3 units and gives 6. An empty
    // string still yields a real BSTR with prefix 0 and a terminator.
    EXPECT_EQ(Prefix(b), 2 * c.units.size());
    EXPECT_EQ(SysStringByteLen(b), 2 * c.units.size());
    EXPECT_EQ(SysStringLen(b), c.units.size());
    EXPECT_EQ(std::vector<OLECHAR>(b, b + c.units.size()), c.units);
    EXPECT_EQ(b[c.units.size()], 0);
    SysFreeString(b);
  }
}

TEST(AllocSysString, LongText) {
  const CString text(std::string(70000, 'k').c_str());
  BSTR b = text.AllocSysString();
  EXPECT_EQ(SysStringLen(b), 70000u);
  // The last unit and the terminator are checked, the two places where a length that is off by one
  // would show.
  EXPECT_EQ(b[69999], 'k');
  EXPECT_EQ(b[70000], 0);
  SysFreeString(b);
}

// A null BSTR counts as an empty string: freeing it does nothing and both lengths are 0.
TEST(AllocSysString, NullStrings) {
  SysFreeString(nullptr);
  EXPECT_EQ(SysStringByteLen(nullptr), 0u);
  EXPECT_EQ(SysStringLen(nullptr), 0u);
}

}  // namespace
