// SPDX-License-Identifier: Apache-2.0
// Order of texts under the handle's sort: byte order for BINARY, otherwise ICU's collator for
// the sort's language, on the texts in UTF-8.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include <unicode/ucol.h>

#include "case_mapping.h"

namespace {

// The collator locale of each linguistic sort ("" is ICU's root order). Extended (X...) and
// multilingual (..._M) sorts not listed take the order of the sort they extend.
struct SortLocale {
  const char* sort;
  const char* locale;
};
constexpr SortLocale kSortLocales[] = {
    {"CZECH", "cs"},
    {"DANISH", "da"},
    {"DUTCH", "nl"},
    {"FINNISH", "fi"},
    {"FRENCH", "fr"},
    {"GENERIC", ""},
    {"GERMAN", "de"},
    {"GREEK", "el"},
    {"HUNGARIAN", "hu"},
    {"ITALIAN", "it"},
    {"JAPANESE", "ja"},
    {"KOREAN", "ko"},
    {"NORWEGIAN", "nb"},
    {"POLISH", "pl"},
    {"PORTUGUESE", "pt"},
    {"RUSSIAN", "ru"},
    {"SCHINESE_PINYIN", "zh"},
    {"SCHINESE_STROKE", "zh@collation=stroke"},
    {"SPANISH", "es"},
    {"SPANISH_M", "es@collation=traditional"},  // ch and ll are letters of their own
    {"SWEDISH", "sv"},
    {"TCHINESE_RADICAL", "zh_Hant@collation=unihan"},
    {"TCHINESE_STROKE", "zh_Hant"},
    {"TURKISH", "tr"},
    {"WEST_EUROPEAN", ""},
    {"XSPANISH", "es@collation=traditional"},
};

const char* FindSortLocale(std::string_view sort) {
  for (const SortLocale& s : kSortLocales) {
    if (sort == s.sort) return s.locale;
  }
  return nullptr;
}

std::string LocaleOfSort(std::string_view sort, const lxhnd* h) {
  if (const char* l = FindSortLocale(sort)) return l;
  if (sort.ends_with("_M")) {
    if (const char* l = FindSortLocale(sort.substr(0, sort.size() - 2))) return l;
  }
  if (sort.starts_with("X")) {
    if (const char* l = FindSortLocale(sort.substr(1))) return l;
  }
  return NlsIcuLocale(h);
}

// What the sort's suffix leaves out: _CI case, _AI accents and case.
enum class Blind { kNothing, kCase, kAccentsAndCase };

Blind StripBlindness(std::string_view& sort) {
  if (sort.ends_with("_CI")) {
    sort.remove_suffix(3);
    return Blind::kCase;
  }
  if (sort.ends_with("_AI")) {
    sort.remove_suffix(3);
    return Blind::kAccentsAndCase;
  }
  return Blind::kNothing;
}

// A shared collator: attributes are set before it is published and never changed after, so
// concurrent comparisons through the const pointer are safe (ICU's const-API rule).
// A collator that cannot be had for want of memory is std::bad_alloc, never byte order in
// its place: the failure is passed on, and nothing is kept of it.
const UCollator* OpenCollator(const std::string& locale, UColAttributeValue strength) {
  UErrorCode status = U_ZERO_ERROR;
  UCollator* coll = ucol_open(locale.c_str(), &status);
  if (status == U_MEMORY_ALLOCATION_ERROR) throw std::bad_alloc();
  if (U_FAILURE(status)) {
    status = U_ZERO_ERROR;
    coll = ucol_open("", &status);
    if (status == U_MEMORY_ALLOCATION_ERROR) throw std::bad_alloc();
    if (U_FAILURE(status)) return nullptr;
  }
  ucol_setStrength(coll, strength);
  // Canonically equivalent spellings (precomposed or combining accents) compare alike.
  ucol_setAttribute(coll, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
  return coll;
}

struct Collation {
  // Null: byte order (of the lower-cased texts when the sort ignores case).
  const UCollator* exact = nullptr;
  bool exactIsBlind = false;  // the sort itself ignores case (or accents and case)
  bool utf8 = false;          // the set's texts go to the collator as they are
};

struct Registry {
  std::mutex mutex;
  std::map<std::pair<std::string, UColAttributeValue>, const UCollator*> collators;
  std::map<const lxhnd*, std::unique_ptr<Collation>> handles;

  const UCollator* Collator(const std::string& locale, UColAttributeValue strength) {
    const UCollator*& slot = collators[{locale, strength}];
    if (slot == nullptr) slot = OpenCollator(locale, strength);
    return slot;
  }
};

// Never destroyed, like the handles whose collators it keeps.
Registry& TheRegistry() {
  static Registry* registry = new Registry;
  return *registry;
}

const Collation& CollationFor(const lxhnd* h) {
  thread_local const lxhnd* recentHandle = nullptr;
  thread_local const Collation* recent = nullptr;
  if (recentHandle == h && recent != nullptr) return *recent;
  Registry& reg = TheRegistry();
  std::lock_guard<std::mutex> lock(reg.mutex);
  std::unique_ptr<Collation>& slot = reg.handles[h];
  if (!slot) {
    // Made whole before it is kept, so that a failure on the way keeps nothing half made.
    auto made = std::make_unique<Collation>();
    std::string_view sort = NlsSortName(h);
    const Blind blind = StripBlindness(sort);
    Collation& c = *made;
    c.exactIsBlind = blind != Blind::kNothing;
    c.utf8 = std::string_view(NlsCharsetName(h)) == "AL32UTF8";
    if (blind == Blind::kAccentsAndCase) {
      const std::string locale = sort == "BINARY" ? "" : LocaleOfSort(sort, h);
      c.exact = reg.Collator(locale, UCOL_PRIMARY);
    } else if (sort != "BINARY") {
      const std::string locale = LocaleOfSort(sort, h);
      c.exact = reg.Collator(locale, blind == Blind::kCase ? UCOL_SECONDARY : UCOL_TERTIARY);
    }
    slot = std::move(made);
  }
  recentHandle = h;
  recent = slot.get();
  return *recent;
}

// The bytes of a text given with a byte count (kNlsNoLimit: up to its NUL); it ends at a NUL
// before the count.
std::string_view Text(const char* p, std::size_t n) {
  if (p == nullptr) return {"", 0};
  return {p, n == kNlsNoLimit ? std::strlen(p) : strnlen(p, n)};
}

int ByteOrder(std::string_view a, std::string_view b) {
  const int r = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  if (r != 0) return r < 0 ? -1 : 1;
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

int CollateUtf8(const UCollator* coll, std::string_view a, std::string_view b) {
  // ICU counts in 32 bits; such texts are out of a collator's reach and take byte order.
  if (a.size() > INT32_MAX || b.size() > INT32_MAX) return ByteOrder(a, b);
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult r =
      ucol_strcollUTF8(coll, a.data(), static_cast<std::int32_t>(a.size()), b.data(),
                       static_cast<std::int32_t>(b.size()), &status);
  return U_FAILURE(status) ? ByteOrder(a, b) : static_cast<int>(r);
}

int Collate(const Collation& c, const UCollator* coll, std::string_view a, std::string_view b,
            const lxhnd* h) {
  if (c.utf8) return CollateUtf8(coll, a, b);
  return CollateUtf8(coll, NlsToUtf8(h, a), NlsToUtf8(h, b));
}

std::string Lowered(std::string_view text, const lxhnd* h, lxglo* g) {
  const nlscase::CaseMap& map = nlscase::CaseMapFor(h, g, nlscase::Direction::kLower);
  std::string out(text.size() * static_cast<std::size_t>(map.growth) + 1, '\0');
  out.resize(nlscase::Convert(map, out.data(), out.size(), text.data(), text.size(), h, g));
  return out;
}

}  // namespace

int NlsCompare(const char* a, const char* b, const lxhnd* h, lxglo* g) {
  // In byte order two whole texts are compared in one pass, without measuring them first.
  const Collation& c = CollationFor(h);
  if (c.exact == nullptr && !c.exactIsBlind && a != nullptr && b != nullptr) {
    const int r = std::strcmp(a, b);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
  }
  return NlsCompareBounded(a, kNlsNoLimit, b, kNlsNoLimit, h, g);
}

int NlsCompareBounded(const char* a, std::size_t na, const char* b, std::size_t nb, const lxhnd* h,
                      lxglo* g) {
  const std::string_view ta = Text(a, na);
  const std::string_view tb = Text(b, nb);
  const Collation& c = CollationFor(h);
  if (c.exact == nullptr) {
    return c.exactIsBlind ? ByteOrder(Lowered(ta, h, g), Lowered(tb, h, g)) : ByteOrder(ta, tb);
  }
  const int r = Collate(c, c.exact, ta, tb, h);
  // Texts a case- and accent-aware collator cannot tell apart (ignorable characters, other
  // spellings of the same accents) are still different texts: only equal bytes are equal.
  return r != 0 || c.exactIsBlind ? r : ByteOrder(ta, tb);
}

// Case is the only difference left out: the texts are compared in lower case, so they are
// equal exactly when NlsToLower makes the same bytes of both. The collator only orders them;
// what it cannot tell apart beyond case (full-width forms, ligatures, superscripts, ignorable
// characters, ß and ss) still differs in the lower-cased bytes.
int NlsCompareNoCase(const char* a, std::size_t na, const char* b, std::size_t nb, const lxhnd* h,
                     lxglo* g) {
  const std::string_view ta = Text(a, na);
  const std::string_view tb = Text(b, nb);
  if (ta == tb) return 0;
  const std::string la = Lowered(ta, h, g);
  const std::string lb = Lowered(tb, h, g);
  const Collation& c = CollationFor(h);
  const int r = c.exact == nullptr ? 0 : Collate(c, c.exact, la, lb, h);
  return r != 0 ? r : ByteOrder(la, lb);
}
