// SPDX-License-Identifier: Apache-2.0
// Resolving NLS_LANG (LANGUAGE_TERRITORY.CHARSET) and NLS_SORT to a language handle. Names may
// hold blanks ("SIMPLIFIED CHINESE"), so only '_' and '.' separate the parts. A bad part is
// described in the caller's report and replaced by its default; loading never fails and
// writes nothing: what to do with the report is the caller's choice.
#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

#include "language_internal.h"

namespace {

using namespace quornls;

std::string Normalized(std::string_view part) {
  while (!part.empty() && (part.front() == ' ' || part.front() == '\t')) part.remove_prefix(1);
  while (!part.empty() && (part.back() == ' ' || part.back() == '\t')) part.remove_suffix(1);
  std::string out(part);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The bad value as it may safely appear on a terminal.
std::string Printable(std::string_view value) {
  std::string out;
  for (unsigned char c : value) out.push_back(c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?');
  return out;
}

// Appends one line to report (when there is one) naming the bad part, the names that would
// have been accepted and the default taken instead.
template <typename NameAt>
void Report(std::string* report, const char* what, std::string_view bad, std::size_t count,
            NameAt nameAt, const char* fallback) {
  if (report == nullptr) return;
  *report += "unknown ";
  *report += what;
  *report += " \"" + Printable(bad) + "\" (known: ";
  for (std::size_t i = 0; i < count; ++i) {
    if (i) *report += ", ";
    *report += nameAt(i);
  }
  *report += "); using ";
  *report += fallback;
  *report += "\n";
}

struct Parts {
  std::string language, territory, charset;
};

Parts Split(const char* nlsLang) {
  const std::string_view value = nlsLang ? nlsLang : "";
  const std::size_t dot = value.find('.');
  const std::string_view left = value.substr(0, dot);
  const std::size_t underscore = left.find('_');
  Parts p;
  p.language = Normalized(left.substr(0, underscore));
  if (underscore != std::string_view::npos) p.territory = Normalized(left.substr(underscore + 1));
  if (dot != std::string_view::npos) p.charset = Normalized(value.substr(dot + 1));
  return p;
}

const LanguageDef& ResolveLanguage(const std::string& name, std::string* report) {
  if (name.empty()) return LanguageAt(0);
  if (const LanguageDef* l = FindLanguage(name)) return *l;
  Report(
      report, "NLS_LANG language", name, LanguageCount(),
      [](std::size_t i) { return LanguageAt(i).name; }, LanguageAt(0).name);
  return LanguageAt(0);
}

const TerritoryDef& ResolveTerritory(const std::string& name, const LanguageDef& language,
                                     std::string* report) {
  const TerritoryDef* usual = FindTerritory(language.territory);
  if (name.empty()) return *usual;
  if (const TerritoryDef* t = FindTerritory(name)) return *t;
  Report(
      report, "NLS_LANG territory", name, TerritoryCount(),
      [](std::size_t i) { return TerritoryAt(i).name; }, usual->name);
  return *usual;
}

const CharsetDef& ResolveCharset(const std::string& name, std::string* report) {
  if (name.empty()) return CharsetDefAt(0);
  if (const CharsetDef* c = FindCharset(name)) return *c;
  Report(
      report, "NLS_LANG character set", name, CharsetCount(),
      [](std::size_t i) { return CharsetDefAt(i).name; }, CharsetDefAt(0).name);
  return CharsetDefAt(0);
}

std::string ResolveSort(const LanguageDef& language, std::string* report) {
  const std::string name = Normalized(std::getenv("NLS_SORT") ? std::getenv("NLS_SORT") : "");
  if (name.empty()) return language.defaultSort;
  if (IsKnownSort(name)) return name;
  Report(report, "NLS_SORT", name, SortCount(), SortAt, language.defaultSort);
  return language.defaultSort;
}

std::string IcuLocale(const LanguageDef& language, const TerritoryDef& territory) {
  if (std::string_view(language.territory) == territory.name) return language.icuLocale;
  return std::string(language.icuLanguage) + "_" + territory.region;
}

thread_local int t_errorWord = 0;

}  // namespace

lxhnd* NlsLoadLanguage(const char* nlsLang, std::string* report) {
  const Parts parts = Split(nlsLang);
  const LanguageDef& language = ResolveLanguage(parts.language, report);
  const TerritoryDef& territory = ResolveTerritory(parts.territory, language, report);
  const CharsetDef& charset = ResolveCharset(parts.charset, report);
  std::string sort = ResolveSort(language, report);

  // Handles are shared (loading the same language twice gives the same handle) and never
  // destroyed, not even by static destruction at exit, when other code may still use them.
  static std::mutex mutex;
  static auto* const handles =
      new std::map<std::tuple<const void*, const void*, const void*, std::string>,
                   std::unique_ptr<lxhnd>>;
  std::lock_guard<std::mutex> lock(mutex);
  auto& slot = (*handles)[{&language, &territory, &charset, sort}];
  if (!slot) {
    slot = std::make_unique<lxhnd>(lxhnd{&language, &territory, &LoadCharset(charset),
                                         std::move(sort), IcuLocale(language, territory)});
  }
  return slot.get();
}

lxglo* NlsCreateGlobal(lxhnd* h) {
  static std::mutex mutex;
  static auto* const globals = new std::map<const lxhnd*, std::unique_ptr<lxglo>>;
  std::lock_guard<std::mutex> lock(mutex);
  auto& slot = (*globals)[h];
  if (!slot) slot = std::make_unique<lxglo>(lxglo{h});
  return slot.get();
}

unsigned NlsHandleFlags(const lxhnd* h) {
  return h->charset->SingleByte() ? kNlsSingleByteFlag : 0u;
}

const char* NlsLanguageName(const lxhnd* h) { return h->language->name; }
const char* NlsTerritoryName(const lxhnd* h) { return h->territory->name; }
const char* NlsCharsetName(const lxhnd* h) { return h->charset->def->name; }
const char* NlsSortName(const lxhnd* h) { return h->sort.c_str(); }
const char* NlsMessageLanguage(const lxhnd* h) { return h->language->messageAbbrev; }
const char* NlsIcuLocale(const lxhnd* h) { return h->icuLocale.c_str(); }

const char* NlsKnownLanguage(std::size_t i) {
  return i < quornls::LanguageCount() ? quornls::LanguageAt(i).name : nullptr;
}

int& NlsErrorWord(lxglo*) { return t_errorWord; }
