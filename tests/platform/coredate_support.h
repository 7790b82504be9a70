// SPDX-License-Identifier: Apache-2.0
// Helpers of the core date tests: contexts of a named language in the set under test,
// records, and core calls made inside the error trap.
#pragma once

#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

#include <quor/core/date.h>
#include <quor/core/trap.h>
#include <quor/nls/nls.h>

#include "date_record.h"
#include "test_support.h"

namespace coredatetest {

// The date context of language (e.g. "GERMAN_GERMANY") in the character set under test.
inline ldxx* Context(const std::string& language) {
  lxhnd* h = NlsLoadLanguage((language + "." + quortest::Charset()).c_str());
  return CoreCreateDateContext(h, NlsCreateGlobal(h));
}
inline ldxx* American() { return Context("AMERICAN_AMERICA"); }

using quortest::Record;
using quortest::Show;

// Runs f with the trap armed: 0 when it returned, else the code the core library raised.
// f's frames must hold no objects with destructors across a core call.
template <typename F>
int Trapped(F&& f) {
  std::jmp_buf* trap = CoreArmTrap();
  const int code = setjmp(*trap);
  if (code == 0) f();
  CoreDisarmTrap();
  return code;
}

inline std::size_t CompiledSize(std::size_t formatBytes) {
  return formatBytes * 2 < 10 ? 10 : formatBytes * 2;
}

// Parses text with format against ref; the raised code (0 on success) goes to *code.
inline ldxg Parse(ldxx* d, const std::string& format, const std::string& text, const ldxg& ref,
                  int* code, ldxg start = {}) {
  std::vector<unsigned char> compiled(CompiledSize(format.size()));
  ldxg target = start;
  *code = Trapped([&] {
    CoreCompileInputFormat(d, format.data(), format.size(), compiled.data(), compiled.size());
    CoreTextToDate(d, &target, &ref, text.data(), text.size(), compiled.data());
  });
  return target;
}

// Renders date with format (the default form for a null format); "<raised N>" on failure.
inline std::string Render(ldxx* d, const char* format, const ldxg& date) {
  std::vector<unsigned char> compiled(format != nullptr ? CompiledSize(std::strlen(format)) : 1);
  char out[128] = "untouched";
  const int code = Trapped([&] {
    const void* form = nullptr;
    if (format != nullptr) {
      CoreCompileOutputFormat(d, format, std::strlen(format), compiled.data(), compiled.size());
      form = compiled.data();
    }
    CoreDateToText(d, out, sizeof out, &date, form);
  });
  return code == 0 ? std::string(out) : "<raised " + std::to_string(code) + ">";
}

}  // namespace coredatetest
