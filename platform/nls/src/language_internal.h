// SPDX-License-Identifier: Apache-2.0
// The language handle and the global context, and the language and territory tables they are
// resolved from.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <quor/nls/nls.h>

#include "charset_internal.h"

namespace quornls {

struct TerritoryDef {
  const char* name;        // "AMERICA"
  const char* region;      // ICU region: "US"
  const char* dateFormat;  // NLS_DATE_FORMAT: "DD-MON-RR"
  const char* timeFormat;  // its time part: "HH.MI.SS AM"
};

struct LanguageDef {
  const char* name;           // "AMERICAN"
  const char* messageAbbrev;  // "us"
  const char* territory;      // usual territory: "AMERICA"
  const char* icuLanguage;    // ICU language (and script) subtags: "en", "zh_Hans"
  const char* icuLocale;      // ICU locale in the usual territory: "en_US"
  const char* defaultSort;    // "BINARY"
};

std::size_t LanguageCount();
const LanguageDef& LanguageAt(std::size_t i);
std::size_t TerritoryCount();
const TerritoryDef& TerritoryAt(std::size_t i);
std::size_t SortCount();
const char* SortAt(std::size_t i);

const LanguageDef* FindLanguage(std::string_view upperName);
const TerritoryDef* FindTerritory(std::string_view upperName);
// Whether a sort name (BINARY, GERMAN, XTURKISH, GENERIC_M_CI, ...) is known.
bool IsKnownSort(std::string_view upperName);

}  // namespace quornls

struct lxhnd {
  const quornls::LanguageDef* language;
  const quornls::TerritoryDef* territory;
  const quornls::Charset* charset;
  std::string sort;
  std::string icuLocale;
};

struct lxglo {
  const lxhnd* handle;
};

namespace quornls {
inline const Charset& CharsetOf(const lxhnd* h) { return *h->charset; }
}  // namespace quornls
