// SPDX-License-Identifier: Apache-2.0
// Compiling format models into their compact encoding.
#include "date_format_model.h"

#include <quor/core/date.h>
#include <quor/core/trap.h>

#include "entry_guard.h"
#include "format_cache.h"

namespace coredate {
namespace {

// Turns the text of a format model into a compact byte form: a leading byte for the direction,
// then a byte for each element with its letter case, literals with their length, and an end code.
// Compile first asks the cache for a form of the same context, direction and text, and otherwise
// runs CompileFormat, which takes the longest spelling at each position. Input models pass extra
// checks for elements that cannot be parsed, repeat or clash. Errors travel as Oracle error
// numbers, 0 meaning success, up to RunOrRaise.
struct Spelling {
  std::string_view text;  // upper case
  Code code;
};

// Every element as it may be spelled; the longest spelling that matches wins.
constexpr Spelling kSpellings[] = {
    {"SYYYY", Code::kSignedYear},
    {"SYEAR", Code::kSignedYearSpelled},
    {"YEAR", Code::kYearSpelled},
    {"Y,YYY", Code::kYearComma},
    {"YYYY", Code::kYear4},
    {"YYY", Code::kYear3},
    {"YY", Code::kYear2},
    {"Y", Code::kYear1},
    {"RRRR", Code::kRoundYear4},
    {"RR", Code::kRoundYear2},
    {"SCC", Code::kSignedCentury},
    {"CC", Code::kCentury},
    {"MONTH", Code::kMonthName},
    {"MON", Code::kMonthAbbrev},
    {"MM", Code::kMonth},
    {"MI", Code::kMinute},
    {"RM", Code::kRomanMonth},
    {"DDD", Code::kDayOfYear},
    {"DD", Code::kDayOfMonth},
    {"DAY", Code::kDayName},
    {"DY", Code::kDayAbbrev},
    {"D", Code::kDayOfWeek},
    {"HH24", Code::kHour24},
    {"HH12", Code::kHour12},
    {"HH", Code::kHour12},
    {"SSSSS", Code::kSecondsOfDay},
    {"SS", Code::kSecond},
    {"A.M.", Code::kMeridianDotted},
    {"P.M.", Code::kMeridianDotted},
    {"AM", Code::kMeridian},
    {"PM", Code::kMeridian},
    {"A.D.", Code::kEraDotted},
    {"B.C.", Code::kEraDotted},
    {"AD", Code::kEra},
    {"BC", Code::kEra},
    {"J", Code::kJulian},
    {"Q", Code::kQuarter},
    {"WW", Code::kWeekOfYear},
    {"W", Code::kWeekOfMonth},
    {"IW", Code::kIsoWeek},
    {"IYYY", Code::kIsoYear4},
    {"IYY", Code::kIsoYear3},
    {"IY", Code::kIsoYear2},
    {"I", Code::kIsoYear1},
    {"FM", Code::kFillMode},
    {"FX", Code::kExact},
};

// Looked up separately from the elements, and just after a numeric one. SP is also the start of
// SPTH, so this table needs the longest match too.
constexpr Spelling kSuffixes[] = {
    {"SPTH", Code::kSuffixSpTh},
    {"THSP", Code::kSuffixSpTh},
    {"SP", Code::kSuffixSp},
    {"TH", Code::kSuffixTh},
};

// What an input element tells; each may be given once.
enum Slot : unsigned {
  kSlotYear = 1u << 0,
  // SYYYY sets this bit together with kSlotYear: it then counts as a repeat of any other year
  // element, while ConflictError can still tell a signed year from a plain one.
  kSlotSignedYear = 1u << 1,
  kSlotMonth = 1u << 2,
  kSlotDay = 1u << 3,
  kSlotYearDay = 1u << 4,
  kSlotWeekday = 1u << 5,
  kSlotHour12 = 1u << 6,
  kSlotHour24 = 1u << 7,
  kSlotMinute = 1u << 8,
  kSlotSecond = 1u << 9,
  kSlotDaySeconds = 1u << 10,
  kSlotMeridian = 1u << 11,
  kSlotEra = 1u << 12,
  kSlotJulian = 1u << 13,
};

// The slots of an input element; 0 for elements that cannot be parsed.
unsigned InputSlots(Code code) {
  switch (code) {
    case Code::kSignedYear:
      return kSlotYear | kSlotSignedYear;
    case Code::kYear4:
    case Code::kYearComma:
    case Code::kYear3:
    case Code::kYear2:
    case Code::kYear1:
    case Code::kRoundYear4:
    case Code::kRoundYear2:
      return kSlotYear;
    case Code::kMonth:
    case Code::kMonthAbbrev:
    case Code::kMonthName:
    case Code::kRomanMonth:
      return kSlotMonth;
    case Code::kDayOfMonth:
      return kSlotDay;
    case Code::kDayOfYear:
      return kSlotYearDay;
    case Code::kDayOfWeek:
    case Code::kDayAbbrev:
    case Code::kDayName:
      return kSlotWeekday;
    case Code::kHour12:
      return kSlotHour12;
    case Code::kHour24:
      return kSlotHour24;
    case Code::kMinute:
      return kSlotMinute;
    case Code::kSecond:
      return kSlotSecond;
    case Code::kSecondsOfDay:
      return kSlotDaySeconds;
    case Code::kMeridian:
    case Code::kMeridianDotted:
      return kSlotMeridian;
    case Code::kEra:
    case Code::kEraDotted:
      return kSlotEra;
    case Code::kJulian:
      return kSlotJulian;
    default:
      // Elements that do not determine a date or time by themselves, such as Q, WW or CC, end
      // here, as do the spelled-out years. FM and FX do too, so the caller has to let those two
      // through by name.
      return 0;
  }
}

// Oracle's errors for elements that cannot stand together in an input format.
int ConflictError(unsigned slots) {
  auto both = [slots](unsigned a, unsigned b) { return (slots & a) != 0 && (slots & b) != 0; };
  // The order of the tests decides which error is reported when several apply: HH24 with both AM
  // and SSSSS gives 1818, not 1836.
  if (both(kSlotHour24, kSlotMeridian | kSlotHour12)) return 1818;
  if (both(kSlotSignedYear, kSlotEra)) return 1819;
  if (both(kSlotDaySeconds, kSlotHour12 | kSlotHour24 | kSlotMinute | kSlotSecond)) return 1836;
  // A Julian day already fixes the date, so other date fields clash with it, but a time of day may
  // stand beside it. A weekday is not tested here either.
  if (both(kSlotJulian, kSlotYear | kSlotMonth | kSlotDay | kSlotYearDay | kSlotEra)) return 1811;
  if (both(kSlotYearDay, kSlotMonth | kSlotDay)) return 1811;
  return 0;
}

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(char c) { return IsLower(c) || (c >= 'A' && c <= 'Z'); }
char Upper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

bool MatchesAt(std::string_view rest, std::string_view spelling) {
  if (rest.size() < spelling.size()) return false;
  for (std::size_t i = 0; i < spelling.size(); ++i) {
    // Just the format's side is folded, so a table entry with a lower-case letter could not match.
    if (Upper(rest[i]) != spelling[i]) return false;
  }
  return true;
}

template <std::size_t N>
const Spelling* Longest(std::string_view rest, const Spelling (&table)[N]) {
  const Spelling* best = nullptr;
  for (const Spelling& s : table) {
    // For "MONTH" both MON and MONTH match and the longer wins, wherever they stand in the table.
    // The choice does not look past the current element: "DDDD" is read as DDD followed by D.
    if (MatchesAt(rest, s.text) && (best == nullptr || s.text.size() > best->text.size()))
      best = &s;
  }
  return best;
}

// MON, Mon, mon: the case of the first letter, and of the second when there is one.
LetterCase CaseOf(std::string_view spelled) {
  char letters[2] = {};
  int n = 0;
  for (char c : spelled) {
    // Skipping what is not a letter lets dotted spellings work: "a.m." yields a and m, hence lower
    // case, and "A.m." yields the initial form. A single capital such as "Y" counts as upper case.
    if (IsLetter(c) && n < 2) letters[n++] = c;
  }
  if (n > 0 && IsLower(letters[0])) return LetterCase::kLower;
  if (n == 2 && IsLower(letters[1])) return LetterCase::kInitial;
  return LetterCase::kUpper;
}

bool IsNumber(Code code) { return NumberWidth(code) > 0; }

// Appends to a bounded output; remembers when something did not fit.
struct Writer {
  unsigned char* out;
  std::size_t size;
  std::size_t used = 0;
  bool overflow = false;

  void Put(unsigned char b) {
    // Once full, later bytes are dropped but compilation goes on, so a mistake further along the
    // model is still reported in preference to the lack of room.
    if (used < size) {
      out[used++] = b;
    } else {
      overflow = true;
    }
  }
  void Element(Code code, LetterCase letterCase) {
    // The code takes the low six bits and the case the top two, so codes must stay below 64. Mon
    // is the code of MON plus 64, mon the code plus 128.
    Put(static_cast<unsigned char>(static_cast<unsigned>(code) |
                                   (static_cast<unsigned>(letterCase) << 6)));
  }
};

}  // namespace

int NumberWidth(Code code) {
  // Counts digits alone: SYYYY gives 4 without its sign, Y,YYY gives 4 without its comma. J needs
  // 7 because the last day is 5373484. The result 0 doubles as "not a number" for IsNumber, which
  // decides whether a suffix may follow.
  switch (code) {
    case Code::kSignedYear:
    case Code::kYear4:
    case Code::kYearComma:
    case Code::kRoundYear4:
    case Code::kIsoYear4:
      return 4;
    case Code::kYear3:
    case Code::kIsoYear3:
    case Code::kDayOfYear:
      return 3;
    case Code::kYear2:
    case Code::kRoundYear2:
    case Code::kIsoYear2:
    case Code::kMonth:
    case Code::kDayOfMonth:
    case Code::kHour12:
    case Code::kHour24:
    case Code::kMinute:
    case Code::kSecond:
    case Code::kWeekOfYear:
    case Code::kIsoWeek:
    case Code::kCentury:
    case Code::kSignedCentury:
      return 2;
    case Code::kYear1:
    case Code::kIsoYear1:
    case Code::kDayOfWeek:
    case Code::kQuarter:
    case Code::kWeekOfMonth:
      return 1;
    case Code::kSecondsOfDay:
      return 5;
    case Code::kJulian:
      return 7;
    default:
      return 0;
  }
}

std::string_view FormatText(const char* format, std::size_t formatBytes) {
  std::size_t n = 0;
  if (format != nullptr) {
    while (n < formatBytes && format[n] != '\0') ++n;
  }
  // The view points into the caller's text and ends at the first NUL or at formatBytes, whichever
  // comes first; a null format becomes an empty model.
  return std::string_view(format != nullptr ? format : "", n);
}

std::size_t CompiledBytes(const unsigned char* form) {
  // Starts behind the direction byte and walks until the end code with no size limit, so the form
  // must be complete. Compile calls this after CompileFormat has returned 0.
  const unsigned char* p = form + 1;
  while (NextToken(p).code != Code::kEnd) {
  }
  return static_cast<std::size_t>(p - form) + 1;
}

int CompileFormat(std::string_view f, unsigned char* out, std::size_t size, bool input) {
  // "DDMon" becomes four bytes: the direction, DD, MON with the initial-capital case, and the end
  // code. On an error the output may be left partly written, without an end code.
  Writer w{out, size};
  w.Put(input ? kInputForm : kOutputForm);
  unsigned slots = 0;
  std::size_t i = 0;
  while (i < f.size()) {
    const char c = f[i];
    if (c == '"') {
      const std::size_t close = f.find('"', i + 1);
      if (close == std::string_view::npos) return 1821;
      std::string_view text = f.substr(i + 1, close - i - 1);
      while (!text.empty()) {
        // The length has one byte, so longer literals are split: 600 bytes become pieces of 255,
        // 255 and 90. An empty pair of quotes writes nothing.
        const std::size_t chunk = text.size() < 255 ? text.size() : 255;
        w.Element(Code::kLiteral, LetterCase::kUpper);
        w.Put(static_cast<unsigned char>(chunk));
        for (std::size_t k = 0; k < chunk; ++k) w.Put(static_cast<unsigned char>(text[k]));
        text.remove_prefix(chunk);
      }
      i = close + 1;
      continue;
    }
    const Spelling* s = Longest(f.substr(i), kSpellings);
    if (s == nullptr) {
      const std::size_t punctuation = kPunctuationChars.find(c);
      if (punctuation == std::string_view::npos) return 1821;
      // The code is computed from the character's position in kPunctuationChars, so the codes from
      // kSpace on must keep the same order as that string.
      w.Element(static_cast<Code>(static_cast<unsigned>(Code::kSpace) + punctuation),
                LetterCase::kUpper);
      ++i;
      continue;
    }
    const LetterCase letterCase = CaseOf(f.substr(i, s->text.size()));
    i += s->text.size();
    if (input) {
      const unsigned slot = InputSlots(s->code);
      if (slot == 0 && s->code != Code::kFillMode && s->code != Code::kExact) return 1820;
      // "YYYY RR" fills the year twice and gives 1812; "MM MON" fills the month twice and gives
      // 1810. FM and FX have no slot and may be repeated.
      if ((slots & slot) != 0) return (slot & kSlotYear) != 0 ? 1812 : 1810;
      slots |= slot;
    }
    w.Element(s->code, letterCase);
    if (IsNumber(s->code)) {
      if (const Spelling* suffix = Longest(f.substr(i), kSuffixes)) {
        if (input) return 1820;
        w.Element(suffix->code, LetterCase::kUpper);
        i += suffix->text.size();
      }
    }
  }
  // Clashes are tested after the loop because the elements may come in any order: "AM HH24" fails
  // just like "HH24 AM".
  if (input) {
    if (const int conflict = ConflictError(slots)) return conflict;
  }
  w.Put(static_cast<unsigned char>(Code::kEnd));
  return w.overflow ? 1801 : 0;
}

}  // namespace coredate

namespace {

void Compile(const ldxx* d, const char* format, std::size_t formatBytes, void* buf,
             std::size_t size, bool input) {
  auto* out = static_cast<unsigned char*>(buf);
  coredate::RunOrRaise([&] {
    const bool injected =
        CoreInjectedFailure(input ? CoreEntry::CompileInputFormat : CoreEntry::CompileOutputFormat);
    // This initial value is what an injected failure or a null buffer reports.
    int error = 1801;
    if (!injected && out != nullptr) {
      const std::string_view f = coredate::FormatText(format, formatBytes);
      if (coredate::FindCompiled(d, input, f, out, size) != 0) return 0;
      error = coredate::CompileFormat(f, out, size, input);
      // Failed forms stay out of the cache, and their length could not be measured, since they may
      // lack the end code.
      if (error == 0) coredate::KeepCompiled(d, input, f, out, coredate::CompiledBytes(out));
    }
    // A form that failed must not be taken for a valid one by a later call made without a
    // trap.
    if (error != 0 && out != nullptr && size > 0) out[0] = 0;
    return error;
  });
}

}  // namespace

void CoreCompileInputFormat(ldxx* d, const char* format, std::size_t formatBytes, void* buf,
                            std::size_t size) {
  Compile(d, format, formatBytes, buf, size, true);
}

// Rendering accepts models that parsing refuses: repeated elements, SP and TH suffixes, and
// elements such as Q or WW.
void CoreCompileOutputFormat(ldxx* d, const char* format, std::size_t formatBytes, void* buf,
                             std::size_t size) {
  Compile(d, format, formatBytes, buf, size, false);
}
