// SPDX-License-Identifier: Apache-2.0
// The language's month and day names, AM/PM and era texts, from ICU's locale data.
#include "date_names.h"

#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <quor/nls/nls.h>

namespace coredate {
namespace {

// The UTF-8 names of one language, in the order of the context's tables.
struct NameSet {
  std::vector<std::string> months, monthAbbrevs, days, dayAbbrevs, meridians, eras;
};

// English names are those of American English, for every English language: Oracle's
// abbreviations have three letters (SEP), as en_US has them and en_GB does not.
const char kEnglishLocale[] = "en_US";

std::vector<std::string> ToUtf8(const icu::UnicodeString* names, int32_t count, int32_t first,
                                std::size_t want) {
  std::vector<std::string> out;
  for (int32_t i = first; i < count && out.size() < want; ++i) {
    std::string s;
    names[i].toUTF8String(s);
    out.push_back(std::move(s));
  }
  return out;
}

// The locale's names; false when ICU has no complete set for it.
bool LocaleNames(const icu::Locale& locale, NameSet* s) {
  UErrorCode status = U_ZERO_ERROR;
  icu::DateFormatSymbols symbols(locale, status);
  if (U_FAILURE(status)) return false;
  using Symbols = icu::DateFormatSymbols;
  int32_t n = 0;
  const icu::UnicodeString* names = symbols.getMonths(n, Symbols::STANDALONE, Symbols::WIDE);
  s->months = ToUtf8(names, n, 0, 12);
  names = symbols.getMonths(n, Symbols::STANDALONE, Symbols::ABBREVIATED);
  s->monthAbbrevs = ToUtf8(names, n, 0, 12);
  // Weekday arrays are 1-based (Sunday = 1).
  names = symbols.getWeekdays(n, Symbols::STANDALONE, Symbols::WIDE);
  s->days = ToUtf8(names, n, 1, 7);
  names = symbols.getWeekdays(n, Symbols::STANDALONE, Symbols::ABBREVIATED);
  s->dayAbbrevs = ToUtf8(names, n, 1, 7);
  names = symbols.getAmPmStrings(n);
  s->meridians = ToUtf8(names, n, 0, 2);
  names = symbols.getEras(n);
  s->eras = ToUtf8(names, n, 0, 2);
  auto complete = [](const std::vector<std::string>& v, std::size_t want) {
    return v.size() == want &&
           std::none_of(v.begin(), v.end(), [](const std::string& x) { return x.empty(); });
  };
  return complete(s->months, 12) && complete(s->monthAbbrevs, 12) && complete(s->days, 7) &&
         complete(s->dayAbbrevs, 7) && complete(s->meridians, 2) && complete(s->eras, 2);
}

// "AM" -> "A.M.": the dotted form Oracle gives plain Latin meridians and eras.
std::string Dotted(const std::string& utf8) {
  const bool plainLetters = !utf8.empty() && std::all_of(utf8.begin(), utf8.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
  if (!plainLetters) return utf8;
  std::string out;
  for (char c : utf8) {
    out += c;
    out += '.';
  }
  return out;
}

std::size_t CountChars(std::string_view utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

template <typename Map>
std::string MapCodePoints(std::string_view utf8, Map map) {
  std::string out;
  out.reserve(utf8.size());
  const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
  bool wordStart = true;
  // ICU's offsets are 32-bit: step through texts of any length a character at a time.
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto window =
        static_cast<int32_t>(std::min<std::size_t>(utf8.size() - pos, U8_MAX_LENGTH));
    int32_t i = 0;
    UChar32 c;
    U8_NEXT(s + pos, i, window, c);
    pos += static_cast<std::size_t>(i);
    if (c < 0) c = 0xFFFD;
    const UChar32 mapped = map(c, wordStart);
    wordStart = !u_isalpha(c);
    char buf[U8_MAX_LENGTH];
    int32_t n = 0;
    U8_APPEND_UNSAFE(buf, n, mapped);  // buf holds any code point
    out.append(buf, static_cast<std::size_t>(n));
  }
  return out;
}

// Converts a name into the context's set in its three cases; false when the set cannot
// hold it.
bool MakeName(const lxhnd* h, const std::string& utf8, DateName* name) {
  for (int c = 0; c < 3; ++c) {
    std::string cased = ApplyCase(utf8, static_cast<LetterCase>(c));
    if (h == nullptr) {
      name->text[c] = std::move(cased);  // no language: the names stay in UTF-8
    } else if (!NlsFromUtf8(h, cased, name->text[c])) {
      return false;
    }
  }
  // Matched against input converted from the set, so fold what the set holds.
  name->folded = FoldCase(h != nullptr ? NlsToUtf8(h, name->text[0]) : name->text[0]);
  name->chars = CountChars(utf8);
  return true;
}

template <std::size_t N>
bool MakeNames(const lxhnd* h, const std::vector<std::string>& utf8, std::array<DateName, N>& names,
               bool dotted = false) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!MakeName(h, dotted ? Dotted(utf8[i]) : utf8[i], &names[i])) return false;
  }
  return true;
}

bool Fill(ldxx* d, const NameSet& s) {
  return MakeNames(d->h, s.months, d->months) && MakeNames(d->h, s.monthAbbrevs, d->monthAbbrevs) &&
         MakeNames(d->h, s.days, d->days) && MakeNames(d->h, s.dayAbbrevs, d->dayAbbrevs) &&
         MakeNames(d->h, s.meridians, d->meridians) &&
         MakeNames(d->h, s.meridians, d->meridiansDotted, true) &&
         MakeNames(d->h, s.eras, d->eras) && MakeNames(d->h, s.eras, d->erasDotted, true);
}

template <std::size_t N>
std::size_t Widest(const std::array<DateName, N>& names) {
  std::size_t w = 0;
  for (const DateName& n : names) w = std::max(w, n.chars);
  return w;
}

int FirstWeekday(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(locale, status));
  if (U_FAILURE(status) || !calendar) return 0;
  const UCalendarDaysOfWeek first = calendar->getFirstDayOfWeek(status);
  return U_FAILURE(status) ? 0 : static_cast<int>(first) - UCAL_SUNDAY;
}

}  // namespace

std::string ApplyCase(std::string_view utf8, LetterCase letterCase) {
  return MapCodePoints(utf8, [letterCase](UChar32 c, bool wordStart) {
    switch (letterCase) {
      case LetterCase::kUpper:
        return u_toupper(c);
      case LetterCase::kLower:
        return u_tolower(c);
      case LetterCase::kInitial:
        return wordStart ? u_toupper(c) : u_tolower(c);
    }
    return c;
  });
}

std::string FoldCase(std::string_view utf8) {
  return MapCodePoints(utf8, [](UChar32 c, bool) -> UChar32 {
    // The dotted and dotless i are one letter here: Turkish names render with whichever
    // capital the case mapping gives (NISAN or NİSAN, MAYIS for Mayıs), and every spelling
    // must read back.
    if (c == 0x130 || c == 0x131) return 'i';
    return u_foldCase(c, U_FOLD_CASE_DEFAULT);
  });
}

void LoadDateNames(ldxx* d) {
  const char* localeName = d->h != nullptr ? NlsIcuLocale(d->h) : nullptr;
  const icu::Locale locale(localeName ? localeName : kEnglishLocale);
  NameSet names;
  const std::string_view language = locale.getLanguage();
  const bool english = language.empty() || language == "en";
  if (english || !LocaleNames(locale, &names) || !Fill(d, names)) {
    NameSet englishNames;
    if (LocaleNames(icu::Locale(kEnglishLocale), &englishNames)) Fill(d, englishNames);
  }
  d->widestMonth = Widest(d->months);
  d->widestDay = Widest(d->days);
  d->firstWeekday = FirstWeekday(locale);
}

}  // namespace coredate
