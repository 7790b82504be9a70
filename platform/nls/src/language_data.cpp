// SPDX-License-Identifier: Apache-2.0
// The languages, territories and sorts a language handle may be resolved to.
#include "language_internal.h"

namespace quornls {
namespace {

// The first entry of each table is the default.
const LanguageDef kLanguages[] = {
    {"AMERICAN", "us", "AMERICA", "en", "en_US", "BINARY"},
    {"ENGLISH", "gb", "UNITED KINGDOM", "en", "en_GB", "BINARY"},
    {"GERMAN", "d", "GERMANY", "de", "de_DE", "GERMAN"},
    {"FRENCH", "f", "FRANCE", "fr", "fr_FR", "FRENCH"},
    {"SPANISH", "e", "SPAIN", "es", "es_ES", "SPANISH"},
    {"ITALIAN", "i", "ITALY", "it", "it_IT", "WEST_EUROPEAN"},
    {"JAPANESE", "ja", "JAPAN", "ja", "ja_JP", "BINARY"},
    {"SIMPLIFIED CHINESE", "zhs", "CHINA", "zh_Hans", "zh_CN", "BINARY"},
    {"TRADITIONAL CHINESE", "zht", "TAIWAN", "zh_Hant", "zh_TW", "BINARY"},
    {"KOREAN", "ko", "KOREA", "ko", "ko_KR", "BINARY"},
    {"TURKISH", "tr", "TURKEY", "tr", "tr_TR", "TURKISH"},
    {"RUSSIAN", "ru", "RUSSIA", "ru", "ru_RU", "RUSSIAN"},
    {"BRAZILIAN PORTUGUESE", "ptb", "BRAZIL", "pt", "pt_BR", "WEST_EUROPEAN"},
};

// Time formats are the territory's timestamp format without its fractional seconds (XFF):
// the core date record has none.
const TerritoryDef kTerritories[] = {
    {"AMERICA", "US", "DD-MON-RR", "HH.MI.SS AM"},
    {"UNITED KINGDOM", "GB", "DD-MON-RR", "HH24:MI:SS"},
    {"GERMANY", "DE", "DD.MM.RR", "HH24:MI:SS"},
    {"FRANCE", "FR", "DD/MM/RR", "HH24:MI:SS"},
    {"SPAIN", "ES", "DD/MM/RR", "HH24:MI:SS"},
    {"ITALY", "IT", "DD-MON-RR", "HH24:MI:SS"},
    {"JAPAN", "JP", "RR-MM-DD", "HH24:MI:SS"},
    {"CHINA", "CN", "DD-MON-RR", "HH.MI.SS AM"},
    {"TAIWAN", "TW", "DD-MON-RR", "HH.MI.SS AM"},
    {"KOREA", "KR", "RR/MM/DD", "HH.MI.SS AM"},
    {"TURKEY", "TR", "DD/MM/RRRR", "HH24:MI:SS"},
    {"RUSSIA", "RU", "DD.MM.RR", "HH24:MI:SS"},
    {"BRAZIL", "BR", "DD/MM/RR", "HH24:MI:SS"},
};

// Linguistic sorts; each may also carry _CI (case-blind) or _AI (accent- and case-blind).
const char* const kSorts[] = {
    "BINARY",
    "GERMAN",
    "XGERMAN",
    "FRENCH",
    "XFRENCH",
    "SPANISH",
    "XSPANISH",
    "ITALIAN",
    "WEST_EUROPEAN",
    "XWEST_EUROPEAN",
    "RUSSIAN",
    "TURKISH",
    "XTURKISH",
    "DUTCH",
    "XDUTCH",
    "SWEDISH",
    "DANISH",
    "NORWEGIAN",
    "FINNISH",
    "POLISH",
    "CZECH",
    "HUNGARIAN",
    "GREEK",
    "PORTUGUESE",
    "GENERIC_M",
    "FRENCH_M",
    "SPANISH_M",
    "JAPANESE_M",
    "KOREAN_M",
    "SCHINESE_PINYIN_M",
    "SCHINESE_STROKE_M",
    "TCHINESE_STROKE_M",
    "TCHINESE_RADICAL_M",
    "JAPANESE",
    "KOREAN",
};

}  // namespace

std::size_t LanguageCount() { return std::size(kLanguages); }
// The index is not checked, so i must stay below LanguageCount(). Index 0 is what ResolveLanguage
// falls back to, so the table may not be empty.
const LanguageDef& LanguageAt(std::size_t i) { return kLanguages[i]; }
std::size_t TerritoryCount() { return std::size(kTerritories); }
const TerritoryDef& TerritoryAt(std::size_t i) { return kTerritories[i]; }
std::size_t SortCount() { return std::size(kSorts); }
// Handed to Report as its nameAt, which calls it for 0 up to SortCount() - 1.
const char* SortAt(std::size_t i) { return kSorts[i]; }

// Matches the whole name exactly, case included, so callers pass it through Normalized first. The
// result points into the static table, and NlsLoadLanguage uses that address in its handle key:
// one name has to keep giving one address.
const LanguageDef* FindLanguage(std::string_view upperName) {
  for (const LanguageDef& l : kLanguages) {
    if (upperName == l.name) return &l;
  }
  return nullptr;
}

// ResolveTerritory dereferences the result for a language's usual territory without a null test,
// so each territory named in kLanguages needs a row in kTerritories.
const TerritoryDef* FindTerritory(std::string_view upperName) {
  for (const TerritoryDef& t : kTerritories) {
    if (upperName == t.name) return &t;
  }
  return nullptr;
}

bool IsKnownSort(std::string_view upperName) {
  for (std::string_view suffix : {"_CI", "_AI"}) {
    // The name must be longer than the suffix: a bare "_CI" stays whole and then matches no sort.
    if (upperName.size() > suffix.size() && upperName.ends_with(suffix)) {
      upperName.remove_suffix(suffix.size());
      // One suffix at most comes off. "GERMAN_AI_CI" becomes "GERMAN_AI", which is unknown;
      // without the break the next pass would strip "_AI" too and accept it.
      break;
    }
  }
  // "GENERIC_M_CI" is looked up here as "GENERIC_M". Only this local view was shortened, so
  // ResolveSort still returns the name with its suffix. The "_M" belongs to the table's names:
  // "GENERIC" alone is not found.
  for (const char* s : kSorts) {
    if (upperName == s) return true;
  }
  return false;
}

}  // namespace quornls
