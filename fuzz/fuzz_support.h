// SPDX-License-Identifier: Apache-2.0
// Shared set-up of the fuzz targets: the character set of the run and checks that stop the
// fuzzer with a message when a result is wrong.
//
// Every target gets its LLVMFuzzerInitialize from fuzz_support.cpp: the language comes from
// QUOR_FUZZ_NLS_LANG (default AMERICAN_AMERICA.AL32UTF8); assertion reports and trace lines
// are silenced.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <quor/nls/nls.h>
#include <quor/quor.h>

#include "archive_round_trip.h"

namespace quorfuzz {

// The characters in the bytes as a plain cursor walk counts them.
std::size_t ReferenceCount(std::string_view bytes);

[[noreturn]] inline void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz check failed: %s: %s\n", what, detail.c_str());
  std::abort();
}

inline void Check(bool ok, const char* what, const std::string& detail = {}) {
  if (!ok) Fail(what, detail);
}

inline std::string Hex(std::string_view bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

inline std::string_view View(const QuorString& s) { return std::string_view(s.GetString()); }

}  // namespace quorfuzz
