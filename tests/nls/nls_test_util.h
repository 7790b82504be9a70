// SPDX-License-Identifier: Apache-2.0
// Helpers of the NLS runtime tests: languages by character set, texts placed at the very end
// of a heap block (so that a read past them is caught by AddressSanitizer), and counting by
// stepping a cursor, the reference every faster count must agree with.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <quor/nls/nls.h>

#include "test_support.h"

namespace nlstest {

// Every character set a language may name.
const std::vector<std::string>& AllCharsets();
// The handle of AMERICAN_AMERICA.<charset> (or of the process's NLS_LANG when empty).
lxhnd* Lang(const std::string& charset = "");
lxglo* Global(lxhnd* h);

// A byte string written as hexadecimal, spaces ignored ("83 5c 41").
inline std::string Hex(std::string_view hex) { return quortest::Bytes(hex); }

// A copy of bytes at the end of its own heap block: no NUL after it unless withNul.
class TailText {
 public:
  explicit TailText(std::string_view bytes, bool withNul = false);
  unsigned char* data() { return block_.get() + offset_; }
  const char* c_str() { return reinterpret_cast<const char*>(data()); }
  std::size_t size() const { return size_; }

 private:
  std::unique_ptr<unsigned char[]> block_;
  std::size_t offset_ = 0;
  std::size_t size_;
};

// Characters in the first n bytes, by stepping a cursor opened with limit n.
std::size_t StepCount(lxhnd* h, const void* text, std::size_t n);

}  // namespace nlstest
