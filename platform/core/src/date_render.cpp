// SPDX-License-Identifier: Apache-2.0
// Rendering ldxg records with compiled format models.
#include <charconv>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include <quor/core/date.h>
#include <quor/core/trap.h>

#include "date_calendar.h"
#include "date_context.h"
#include "date_format_model.h"
#include "date_record.h"
#include "date_spell.h"
#include "entry_guard.h"

namespace coredate {
namespace {

// A bounded text: what does not fit is dropped and remembered, so that a rendering longer
// than its buffer fails as a whole.
class Text {
 public:
  Text(char* buf, std::size_t capacity) : buf_(buf), capacity_(capacity) {}

  // Most pieces are a few bytes: copied in a loop, not through a call.
  void Append(std::string_view s) {
    if (s.size() > capacity_ - used_) {
      overflow_ = true;
      return;
    }
    for (char c : s) buf_[used_++] = c;
  }
  void Append(char c) { Repeat(c, 1); }
  void Repeat(char c, std::size_t n) {
    if (n > capacity_ - used_) {
      overflow_ = true;
      return;
    }
    for (std::size_t i = 0; i < n; ++i) buf_[used_++] = c;
  }
  std::size_t size() const { return used_; }
  bool overflow() const { return overflow_; }
  char* data() { return buf_; }

 private:
  char* buf_;
  std::size_t capacity_;
  std::size_t used_ = 0;
  bool overflow_ = false;
};

// Case for ASCII texts (spelled numbers, suffixes, Roman numerals) from offset from on.
void ApplyAsciiCase(char* s, std::size_t from, std::size_t to, LetterCase letterCase) {
  bool wordStart = true;
  for (std::size_t i = from; i < to; ++i) {
    char& c = s[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool upper =
        letterCase == LetterCase::kUpper || (letterCase == LetterCase::kInitial && wordStart);
    if (letter) c = static_cast<char>(upper ? (c & ~0x20) : (c | 0x20));
    wordStart = !letter;
  }
}

// The fields of the date being rendered; the day number and what follows from it are
// worked out when an element first needs them.
class Fields {
 public:
  explicit Fields(const ldxg& date) : date(date), absYear(date.year < 0 ? -date.year : date.year) {}

  const ldxg& date;
  const int absYear;

  long j() {
    if (j_ == 0) j_ = DayNumber(date.year, date.month, date.day);
    return j_;
  }
  int weekday() { return Weekday(j()); }  // 0 = Sunday
  int dayOfYear() const { return DayOfYear(date.year, date.month, date.day); }

 private:
  long j_ = 0;
};

struct Renderer {
  const ldxx& d;
  Fields& f;
  Text& out;
  bool fill = false;  // FM: no blank padding, no leading zeros

  void Name(const DateName& name, LetterCase letterCase, std::size_t padTo) {
    out.Append(name.text[static_cast<int>(letterCase)]);
    if (!fill && name.chars < padTo) out.Repeat(' ', padTo - name.chars);
  }

  // An English text in the element's case.
  void Words(std::string_view words, LetterCase letterCase) {
    const std::size_t start = out.size();
    out.Append(words);
    if (!out.overflow()) ApplyAsciiCase(out.data(), start, out.size(), letterCase);
  }

  // value in width digits (fewer in fill mode, leading zeros removed), or spelled, or with
  // its ordinal suffix.
  void Number(long value, int width, LetterCase letterCase, Code suffix) {
    if (suffix == Code::kSuffixSp || suffix == Code::kSuffixSpTh) {
      Words(SpellNumber(value, suffix == Code::kSuffixSpTh), letterCase);
      return;
    }
    if (value >= 0 && value < 100 && (width == 2 || fill)) {
      // Most fields are two digits: written without a conversion.
      if (value >= 10 || !fill) out.Append(static_cast<char>('0' + value / 10));
      out.Append(static_cast<char>('0' + value % 10));
    } else {
      char digits[24];
      const auto [end, ec] = std::to_chars(std::begin(digits), std::end(digits), value);
      const std::size_t n = static_cast<std::size_t>(end - digits);
      if (!fill && n < static_cast<std::size_t>(width)) out.Repeat('0', width - n);
      out.Append(std::string_view(digits, n));
    }
    if (suffix == Code::kSuffixTh) Ordinal(value, letterCase);
  }

  // DDTH -> 07TH, but DdTH and ddTH -> 07th.
  void Ordinal(long value, LetterCase letterCase) {
    Words(OrdinalSuffix(value),
          letterCase == LetterCase::kUpper ? LetterCase::kUpper : LetterCase::kLower);
  }

  // The sign place of SYYYY, SCC and SYEAR: '-' before BC, a blank before AD (none in fill
  // mode).
  void Sign() {
    if (f.date.year < 0) {
      out.Append('-');
    } else if (!fill) {
      out.Append(' ');
    }
  }

  // Value of a number element.
  long NumberValue(Code code) {
    const ldxg& g = f.date;
    switch (code) {
      case Code::kSignedYear:
      case Code::kYear4:
      case Code::kRoundYear4:
        return f.absYear % 10000;
      case Code::kYear3:
        return f.absYear % 1000;
      case Code::kYear2:
      case Code::kRoundYear2:
        return f.absYear % 100;
      case Code::kYear1:
        return f.absYear % 10;
      case Code::kIsoYear4:
      case Code::kIsoYear3:
      case Code::kIsoYear2:
      case Code::kIsoYear1: {
        const int year = IsoWeekOf(f.j()).year;
        static constexpr long kModulus[] = {10000, 1000, 100, 10};
        return (year < 0 ? -year : year) %
               kModulus[static_cast<int>(code) - static_cast<int>(Code::kIsoYear4)];
      }
      case Code::kMonth:
        return g.month;
      case Code::kDayOfMonth:
        return g.day;
      case Code::kDayOfYear:
        return f.dayOfYear();
      case Code::kDayOfWeek:
        return (f.weekday() - d.firstWeekday + 7) % 7 + 1;
      case Code::kHour12:
        return g.hour % 12 == 0 ? 12 : g.hour % 12;
      case Code::kHour24:
        return g.hour;
      case Code::kMinute:
        return g.minute;
      case Code::kSecond:
        return g.second;
      case Code::kSecondsOfDay:
        return g.hour * 3600L + g.minute * 60L + g.second;
      case Code::kJulian:
        return f.j();
      case Code::kQuarter:
        return (g.month - 1) / 3 + 1;
      case Code::kWeekOfYear:
        return (f.dayOfYear() - 1) / 7 + 1;
      case Code::kWeekOfMonth:
        return (g.day - 1) / 7 + 1;
      case Code::kIsoWeek:
        return IsoWeekOf(f.j()).week;
      case Code::kCentury:
      case Code::kSignedCentury:
        return (f.absYear + 99) / 100;
      default:
        return 0;
    }
  }

  void Element(const Token& t, Code suffix) {
    const bool bc = f.date.year < 0;
    switch (t.code) {
      case Code::kFillMode:
        fill = !fill;
        return;
      case Code::kExact:
        return;
      case Code::kLiteral:
        out.Append(t.literal);
        return;
      case Code::kMonthName:
        Name(d.months[f.date.month - 1], t.letterCase, d.widestMonth);
        return;
      case Code::kMonthAbbrev:
        Name(d.monthAbbrevs[f.date.month - 1], t.letterCase, 0);
        return;
      case Code::kDayName:
        Name(d.days[f.weekday()], t.letterCase, d.widestDay);
        return;
      case Code::kDayAbbrev:
        Name(d.dayAbbrevs[f.weekday()], t.letterCase, 0);
        return;
      case Code::kMeridian:
        Name(d.meridians[f.date.hour >= 12], t.letterCase, 0);
        return;
      case Code::kMeridianDotted:
        Name(d.meridiansDotted[f.date.hour >= 12], t.letterCase, 0);
        return;
      case Code::kEra:
        Name(d.eras[!bc], t.letterCase, 0);
        return;
      case Code::kEraDotted:
        Name(d.erasDotted[!bc], t.letterCase, 0);
        return;
      case Code::kRomanMonth: {
        const std::string_view roman = kRomanMonths[f.date.month - 1];
        Words(roman, t.letterCase == LetterCase::kLower ? LetterCase::kLower : LetterCase::kUpper);
        if (!fill) out.Repeat(' ', kRomanWidth - roman.size());
        return;
      }
      case Code::kSignedYearSpelled:
        Sign();
        [[fallthrough]];
      case Code::kYearSpelled:
        Words(SpellYear(f.absYear), t.letterCase);
        return;
      case Code::kYearComma: {
        // The digit before the comma is the only one fill mode could drop; the three after
        // it always stand, so that 2024 reads 2,024.
        const long y = f.absYear % 10000;
        if (suffix == Code::kSuffixSp || suffix == Code::kSuffixSpTh) {
          Number(y, 0, t.letterCase, suffix);
          return;
        }
        Number(y / 1000, 1, t.letterCase, Code::kEnd);
        out.Append(',');
        const bool wasFill = fill;
        fill = false;
        Number(y % 1000, 3, t.letterCase, Code::kEnd);
        fill = wasFill;
        if (suffix == Code::kSuffixTh) Ordinal(y, t.letterCase);
        return;
      }
      case Code::kSignedYear:
      case Code::kSignedCentury:
        Sign();
        break;
      default:
        break;
    }
    if (const char p = PunctuationChar(t.code)) {
      out.Append(p);
      return;
    }
    Number(NumberValue(t.code), NumberWidth(t.code), t.letterCase, suffix);
  }
};

bool IsSuffix(Code code) {
  return code == Code::kSuffixTh || code == Code::kSuffixSp || code == Code::kSuffixSpTh;
}

// 0, or the error that stops the rendering; buf is written only on success.
int Render(const ldxx* d, char* buf, std::size_t size, const ldxg* date, const void* compiled) {
  if (d == nullptr || buf == nullptr || size == 0 || date == nullptr) return 1877;
  if (const int invalid = CheckRecord(*date)) return invalid;
  unsigned char defaultForm[16];
  const unsigned char* p = static_cast<const unsigned char*>(compiled);
  if (p == nullptr) {
    CompileFormat("DD-MON-RR", defaultForm, sizeof defaultForm, false);
    p = defaultForm;
  }
  if (*p != kOutputForm && *p != kInputForm) return 1821;
  ++p;
  Fields fields(*date);
  // The text is built aside, so that the caller's buffer keeps its text when it fails.
  char local[512];
  std::string spill;
  char* scratch = local;
  if (size > sizeof local) {
    spill.resize(size);
    scratch = spill.data();
  }
  Text text(scratch, size - 1);
  Renderer r{*d, fields, text};
  for (Token t = NextToken(p); t.code != Code::kEnd;) {
    Token next = NextToken(p);
    Code suffix = Code::kEnd;
    if (IsSuffix(next.code)) {
      suffix = next.code;
      next = NextToken(p);
    }
    r.Element(t, suffix);
    t = next;
  }
  if (text.overflow()) return 1877;
  std::memcpy(buf, scratch, text.size());
  buf[text.size()] = '\0';
  return 0;
}

}  // namespace
}  // namespace coredate

void CoreDateToText(ldxx* d, char* buf, std::size_t size, const ldxg* date, const void* compiled) {
  coredate::RunOrRaise([&] {
    return CoreInjectedFailure(CoreEntry::DateToText)
               ? 1877
               : coredate::Render(d, buf, size, date, compiled);
  });
}
