// SPDX-License-Identifier: Apache-2.0
// Helpers of the character tests: case texts written once in UTF-8 and run in the set under
// test, and a text that puts ASCII-looking trail bytes where byte-wise code goes wrong.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "test_support.h"

namespace charstest {

// In Shift-JIS 觸 and 藹 end in '\' and 榎 in '|'; in GBK and GB18030 觸 ends in '|', 榎 in
// '\' and 藹 in '@'. The real '|', '\' and '@' stand at positions 3, 4 and 5.
inline constexpr const char* kTrap = "觸榎藹|\\@x";

using quortest::Text;

// Encodes each UTF-8 text of a case into the set under test; false when the set cannot hold
// one of them, and the case is then left out in this set.
inline bool Encoded(std::initializer_list<std::pair<std::string_view, std::string*>> texts) {
  for (const auto& [utf8, out] : texts) {
    auto encoded = quortest::Encode(utf8);
    if (!encoded) return false;
    *out = *encoded;
  }
  return true;
}

}  // namespace charstest
