// SPDX-License-Identifier: Apache-2.0
#include "icu_text.h"

#include <map>
#include <string_view>
#include <utility>

#include <quor/nls/nls.h>
#include <quor/quor.h>

#include "texts.h"

namespace quorbench {
namespace {

// Canonical ICU names of the character sets the benchmarks run in.
const char* IcuConverterName() {
  // Both columns are string literals, so the returned name stays valid for the whole run.
  static constexpr std::pair<std::string_view, const char*> kNames[] = {
      {"AL32UTF8", "UTF-8"},
      {"US7ASCII", "US-ASCII"},
      {"WE8MSWIN1252", "ibm-5348_P100-1997"},
      {"JA16SJIS", "ibm-943_P130-1999"},
      {"ZHS16GBK", "windows-936-2000"},
      {"ZHS32GB18030", "gb18030"},
  };
  const std::string_view charset = NlsCharsetName(DromCoreUtility::GetOracleLanguageID());
  for (const auto& [oracle, icu] : kNames)
    if (oracle == charset) return icu;
  return nullptr;
}

// Gives null both for a character set not in the table and for a converter ICU cannot open;
// callers treat the two alike.
UConverter* OpenConverter() {
  const char* name = IcuConverterName();
  if (name == nullptr) return nullptr;
  UErrorCode status = U_ZERO_ERROR;
  UConverter* conv = ucnv_open(name, &status);
  return U_FAILURE(status) ? nullptr : conv;
}

// The first call fixes the result for the run, a null included, so the NLS state must be
// initialised before it. Callers share this converter and must not close it.
UConverter* SharedConverter() {
  static UConverter* const conv = OpenConverter();
  return conv;
}

}  // namespace

UConverter* IcuConverter(benchmark::State& state) {
  UConverter* conv = SharedConverter();
  if (conv == nullptr) state.SkipWithError("no ICU converter for this character set");
  return conv;
}

icu::UnicodeString ToIcu(const std::string& text) {
  UConverter* conv = SharedConverter();
  if (conv == nullptr) return {};
  UErrorCode status = U_ZERO_ERROR;
  return icu::UnicodeString(text.data(), static_cast<int32_t>(text.size()), conv, status);
}

// The converter is checked first, so the empty strings ToIcu gives without one never enter the
// cache. Map nodes do not move, so a returned pointer stays valid when other sizes are added.
const icu::UnicodeString* IcuTextOf(benchmark::State& state) {
  if (IcuConverter(state) == nullptr) return nullptr;
  static std::map<std::size_t, icu::UnicodeString> texts;
  const auto bytes = static_cast<std::size_t>(state.range(0));
  auto found = texts.find(bytes);
  if (found == texts.end()) found = texts.emplace(bytes, ToIcu(Text(bytes))).first;
  return &found->second;
}

}  // namespace quorbench
