// SPDX-License-Identifier: Apache-2.0
// Rendering ldxg records with compiled format models.
#include <cstring>
#include <string>

#include <quor/core/date.h>
#include <quor/core/trap.h>

#include "date_calendar.h"
#include "date_context.h"
#include "date_format_model.h"
#include "date_record.h"
#include "date_spell.h"

namespace coredate {
namespace {

constexpr const char* kRomanMonths[12] = {"I",   "II",   "III", "IV", "V",  "VI",
                                          "VII", "VIII", "IX",  "X",  "XI", "XII"};

// Case for ASCII texts (spelled numbers, suffixes, Roman numerals).
void ApplyAsciiCase(std::string& s, std::size_t from, LetterCase letterCase) {
  bool wordStart = true;
  for (std::size_t i = from; i < s.size(); ++i) {
    char& c = s[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool upper =
        letterCase == LetterCase::kUpper || (letterCase == LetterCase::kInitial && wordStart);
    if (letter) c = static_cast<char>(upper ? (c & ~0x20) : (c | 0x20));
    wordStart = !letter;
  }
}

struct Fields {
  const ldxg& date;
  long j;
  int absYear;
  int weekday;  // 0 = Sunday
  int dayOfYear;
};

struct Renderer {
  const ldxx& d;
  const Fields& f;
  std::string out;
  bool fill = false;  // FM: no blank padding, no leading zeros

  void Name(const DateName& name, LetterCase letterCase, std::size_t padTo) {
    out += name.text[static_cast<int>(letterCase)];
    if (!fill && name.chars < padTo) out.append(padTo - name.chars, ' ');
  }

  void Number(long value, int width, LetterCase letterCase, Code suffix) {
    const std::size_t start = out.size();
    if (suffix == Code::kSuffixSp || suffix == Code::kSuffixSpTh) {
      out += SpellNumber(value, suffix == Code::kSuffixSpTh);
      ApplyAsciiCase(out, start, letterCase);
      return;
    }
    std::string digits = std::to_string(value);
    if (!fill && static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
    if (suffix == Code::kSuffixTh) {
      const std::size_t at = out.size();
      out += OrdinalSuffix(value);
      // DDTH -> 07TH, but DdTH and ddTH -> 07th.
      ApplyAsciiCase(out, at,
                     letterCase == LetterCase::kUpper ? LetterCase::kUpper : LetterCase::kLower);
    }
  }

  // Value of a number element.
  long NumberValue(Code code) const {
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
      case Code::kMonth:
        return g.month;
      case Code::kDayOfMonth:
        return g.day;
      case Code::kDayOfYear:
        return f.dayOfYear;
      case Code::kDayOfWeek:
        return (f.weekday - d.firstWeekday + 7) % 7 + 1;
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
        return f.j;
      case Code::kQuarter:
        return (g.month - 1) / 3 + 1;
      case Code::kWeekOfYear:
        return (f.dayOfYear - 1) / 7 + 1;
      case Code::kWeekOfMonth:
        return (g.day - 1) / 7 + 1;
      case Code::kIsoWeek:
        return IsoWeek(f.j);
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
        out += t.literal;
        return;
      case Code::kMonthName:
        Name(d.months[f.date.month - 1], t.letterCase, d.widestMonth);
        return;
      case Code::kMonthAbbrev:
        Name(d.monthAbbrevs[f.date.month - 1], t.letterCase, 0);
        return;
      case Code::kDayName:
        Name(d.days[f.weekday], t.letterCase, d.widestDay);
        return;
      case Code::kDayAbbrev:
        Name(d.dayAbbrevs[f.weekday], t.letterCase, 0);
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
        const std::size_t start = out.size();
        out += kRomanMonths[f.date.month - 1];
        ApplyAsciiCase(
            out, start,
            t.letterCase == LetterCase::kLower ? LetterCase::kLower : LetterCase::kUpper);
        if (!fill && out.size() - start < 4) out.append(4 - (out.size() - start), ' ');
        return;
      }
      case Code::kYearComma: {
        const int y = f.absYear % 10000;
        out += std::to_string(y / 1000);
        out += ',';
        Number(y % 1000, 3, t.letterCase, suffix);
        return;
      }
      case Code::kSignedYear:
      case Code::kSignedCentury:
        if (bc) {
          out += '-';
        } else if (!fill) {
          out += ' ';
        }
        break;
      default:
        break;
    }
    if (const char p = PunctuationChar(t.code)) {
      out += p;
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
    CompileFormat("DD-MON-RR", 9, defaultForm, sizeof defaultForm, false);
    p = defaultForm;
  }
  if (*p != kOutputForm && *p != kInputForm) return 1821;
  ++p;
  const long j = DayNumber(date->year, date->month, date->day);
  const Fields fields{*date, j, date->year < 0 ? -date->year : date->year, Weekday(j),
                      DayOfYear(date->year, date->month, date->day)};
  Renderer r{*d, fields, {}};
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
  if (r.out.size() >= size) return 1877;
  std::memcpy(buf, r.out.data(), r.out.size());
  buf[r.out.size()] = '\0';
  return 0;
}

}  // namespace
}  // namespace coredate

void CoreDateToText(ldxx* d, char* buf, std::size_t size, const ldxg* date, const void* compiled) {
  const int error = CoreInjectedFailure(CoreEntry::DateToText)
                        ? 1877
                        : coredate::Render(d, buf, size, date, compiled);
  if (error != 0) CoreRaise(error);
}
