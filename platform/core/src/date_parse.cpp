// SPDX-License-Identifier: Apache-2.0
// Parsing texts with compiled input formats, by Oracle's rules for TO_DATE.
//
// The text is converted to UTF-8 and case-folded once, so that names match in any case and
// every element reads on from where the last one stopped: one pass over the text.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include <quor/core/date.h>
#include <quor/core/trap.h>
#include <quor/nls/nls.h>

#include "date_calendar.h"
#include "date_context.h"
#include "date_format_model.h"
#include "date_names.h"
#include "date_record.h"
#include "entry_guard.h"

namespace coredate {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// Letters and digits; every byte of a non-ASCII character counts as a letter.
bool IsAlnum(char c) {
  const auto u = static_cast<unsigned char>(c);
  return IsDigit(c) || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80;
}

bool IsTimeElement(Code code) {
  switch (code) {
    case Code::kHour12:
    case Code::kHour24:
    case Code::kMinute:
    case Code::kSecond:
    case Code::kSecondsOfDay:
    case Code::kMeridian:
    case Code::kMeridianDotted:
      return true;
    default:
      return PunctuationChar(code) != 0 || code == Code::kLiteral || code == Code::kFillMode ||
             code == Code::kExact;
  }
}

// What the text gave, element by element; -1 = not given.
struct Given {
  long year = -1;
  int yearDigits = 0;
  Code yearCode = Code::kEnd;
  bool negativeYear = false;
  int month = -1, day = -1, dayOfYear = -1, weekday = -1, dayNumberOfWeek = -1;
  int hour12 = -1, hour24 = -1, minute = -1, second = -1;
  long secondsOfDay = -1, julian = -1;
  int meridian = -1;  // 0 AM, 1 PM
  int era = -1;       // 0 BC, 1 AD
};

class Parser {
 public:
  Parser(const ldxx& d, std::string_view in) : d_(d), in_(in) {}

  // 0, or the error of the first element that does not match.
  int Run(const unsigned char* p, Given* g) {
    bool first = true;
    for (Token t = NextToken(p); t.code != Code::kEnd; t = NextToken(p)) {
      if (t.code == Code::kFillMode) {
        fill_ = !fill_;
        continue;
      }
      if (t.code == Code::kExact) {
        exact_ = !exact_;
        continue;
      }
      if (first) {
        // Leading blanks are ignored, unless the text must match exactly from the start.
        first = false;
        if (!exact_) SkipBlanks();
        if (pos_ == in_.size()) return 1840;
      }
      if (!exact_ && t.code != Code::kLiteral && PunctuationChar(t.code) == 0) SkipBlanks();
      if (pos_ == in_.size()) {
        // Time fields at the end of the format may be left out, but not from an exact match.
        if (exact_ || !IsTimeElement(t.code)) return 1840;
        continue;
      }
      if (t.code == Code::kLiteral) {
        // A long text is stored in pieces that may split a character: match it whole.
        std::string literal(t.literal);
        while (NextIsLiteral(p)) literal += NextToken(p).literal;
        if (const int error = Literal(literal, PeekAfter(p))) return error;
        continue;
      }
      if (const int error = Element(t, PeekAfter(p), g)) return error;
    }
    if (!exact_) SkipBlanks();
    if (first && pos_ == in_.size()) return 1840;  // a format of modifiers alone
    return pos_ == in_.size() ? 0 : 1830;
  }

 private:
  static bool NextIsLiteral(const unsigned char* p) { return NextToken(p).code == Code::kLiteral; }

  // The element after p, past any FM and FX between.
  static Token PeekAfter(const unsigned char* p) {
    Token t = NextToken(p);
    while (t.code == Code::kFillMode || t.code == Code::kExact) t = NextToken(p);
    return t;
  }

  void SkipBlanks() {
    while (pos_ < in_.size() && IsBlank(in_[pos_])) ++pos_;
  }

  int Punctuation(char c, const Token& next) {
    if (exact_) {
      if (in_[pos_] != c) return 1861;
      ++pos_;
      return 0;
    }
    // Any run of characters that are neither letters nor digits stands for punctuation; a
    // sign at the end of a longer run belongs to a signed year after it.
    const std::size_t start = pos_;
    while (pos_ < in_.size() && !IsAlnum(in_[pos_])) ++pos_;
    if (next.code == Code::kSignedYear && pos_ - start > 1 &&
        (in_[pos_ - 1] == '-' || in_[pos_ - 1] == '+')) {
      --pos_;
    }
    return 0;
  }

  // Quoted text matches itself. Unless the match is exact, its leading and trailing blanks
  // match any run of blanks, and a text of punctuation alone matches any punctuation.
  int Literal(std::string_view literal, const Token& next) {
    const std::string folded =
        FoldCase(d_.h != nullptr ? NlsToUtf8(d_.h, literal) : std::string(literal));
    std::string_view text = folded;
    if (!exact_) {
      bool punctuation = true;
      for (char c : text) punctuation = punctuation && !IsAlnum(c);
      if (punctuation) return Punctuation(' ', next);
      while (IsBlank(text.front())) text.remove_prefix(1);
      while (IsBlank(text.back())) text.remove_suffix(1);
      SkipBlanks();
    }
    if (in_.substr(pos_, text.size()) != text) return 1861;
    pos_ += text.size();
    return 0;
  }

  // Exactly n blanks, the padding a rendering puts after a name.
  bool Padding(std::size_t n) {
    if (in_.size() - pos_ < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
      if (in_[pos_ + i] != ' ') return false;
    }
    pos_ += n;
    return true;
  }

  // Reads up to maxDigits digits (exactly width with FX and without FM); -1 when none.
  long Digits(int maxDigits, int width, int* count) {
    long value = 0;
    int n = 0;
    while (n < maxDigits && pos_ < in_.size() && IsDigit(in_[pos_])) {
      value = value * 10 + (in_[pos_++] - '0');
      ++n;
    }
    *count = n;
    if (n == 0 || (exact_ && !fill_ && n != width)) return -1;
    return value;
  }

  // The index of the longest name that the text continues with, or -1.
  template <std::size_t N>
  int Match(const std::array<DateName, N>& names, std::size_t* best) const {
    int found = -1;
    const std::string_view rest = in_.substr(pos_);
    for (std::size_t i = 0; i < N; ++i) {
      const std::string& n = names[i].folded;
      if (!n.empty() && n.size() > *best && rest.substr(0, n.size()) == n) {
        *best = n.size();
        found = static_cast<int>(i);
      }
    }
    return found;
  }

  // A name of the element's own form or, unless the match is exact, of the other form (MON
  // for MONTH, A.M. for AM): the longest that the text continues with. An exact match
  // takes the padding to padTo characters that the rendering adds outside fill mode.
  // The index, or -1.
  template <std::size_t N>
  int Name(const std::array<DateName, N>& own, const std::array<DateName, N>& other,
           std::size_t padTo = 0) {
    std::size_t best = 0;
    int found = Match(own, &best);
    if (!exact_) {
      const int alternative = Match(other, &best);  // only when longer than the own form
      if (alternative >= 0) {
        pos_ += best;
        return alternative;
      }
    }
    if (found < 0) return -1;
    pos_ += best;
    if (exact_ && !fill_ && own[found].chars < padTo && !Padding(padTo - own[found].chars)) {
      return -1;
    }
    return found;
  }

  int Roman() {
    std::size_t best = 0;
    int found = -1;
    const std::string_view rest = in_.substr(pos_);
    for (int i = 0; i < 12; ++i) {
      const std::string_view r = kRomanMonths[i];
      if (r.size() > best && rest.size() >= r.size() &&
          std::equal(r.begin(), r.end(), rest.begin(),
                     [](char upper, char folded) { return upper == (folded & ~0x20); })) {
        best = r.size();
        found = i;
      }
    }
    pos_ += best;
    if (found >= 0 && exact_ && !fill_ && !Padding(kRomanWidth - kRomanMonths[found].size())) {
      return -1;
    }
    return found;
  }

  int Year(const Token& t, const Token& next, Given* g) {
    int maxDigits = NumberWidth(t.code);
    // RR and YY also take a four-digit year when nothing numeric follows them directly.
    const bool widens = t.code == Code::kRoundYear2 || t.code == Code::kYear2;
    if (widens && !exact_ && NumberWidth(next.code) == 0) maxDigits = 4;
    if (t.code == Code::kSignedYear) {
      const char sign = in_[pos_];
      // An exact match takes the sign place as rendered: '-', or a blank outside fill mode.
      if (sign == '-' || sign == '+' || (exact_ && !fill_ && sign == ' ')) {
        g->negativeYear = sign == '-';
        ++pos_;
      } else if (exact_ && !fill_) {
        return 1861;
      }
    }
    int count = 0;
    long value = 0;
    if (t.code == Code::kYearComma) {
      const long thousands = Digits(1, 1, &count);
      if (thousands < 0) return 1858;
      if (pos_ < in_.size() && in_[pos_] == ',') {
        ++pos_;
      } else if (exact_) {
        return 1861;
      }
      const long rest = Digits(3, 3, &count);
      if (rest < 0 || count != 3) return 1858;
      value = thousands * 1000 + rest;
      count = 4;
    } else {
      const int width = t.code == Code::kRoundYear4
                            ? (pos_ + 2 < in_.size() && IsDigit(in_[pos_ + 2]) ? 4 : 2)
                            : NumberWidth(t.code);
      value = Digits(maxDigits, width, &count);
      if (value < 0) return count == 0 ? 1858 : 1862;
    }
    g->year = value;
    g->yearDigits = count;
    g->yearCode = t.code;
    return 0;
  }

  // A number element; rangeError when it reads a value outside low..high.
  int Number(const Token& t, int* field, int low, int high, int rangeError) {
    int count = 0;
    const long v = Digits(NumberWidth(t.code), NumberWidth(t.code), &count);
    if (v < 0) return count == 0 ? 1858 : 1862;
    if (v < low || v > high) return rangeError;
    *field = static_cast<int>(v);
    return 0;
  }

  int Element(const Token& t, const Token& next, Given* g) {
    if (const char c = PunctuationChar(t.code)) return Punctuation(c, next);
    int count = 0;
    switch (t.code) {
      case Code::kSignedYear:
      case Code::kYear4:
      case Code::kYearComma:
      case Code::kYear3:
      case Code::kYear2:
      case Code::kYear1:
      case Code::kRoundYear4:
      case Code::kRoundYear2:
        return Year(t, next, g);
      case Code::kMonth:
        if (!exact_ && !IsDigit(in_[pos_])) {
          g->month = Name(d_.months, d_.monthAbbrevs) + 1;
          return g->month > 0 ? 0 : 1843;
        }
        return Number(t, &g->month, 1, 12, 1843);
      case Code::kMonthAbbrev:
        g->month = Name(d_.monthAbbrevs, d_.months) + 1;
        return g->month > 0 ? 0 : 1843;
      case Code::kMonthName:
        g->month = Name(d_.months, d_.monthAbbrevs, d_.widestMonth) + 1;
        return g->month > 0 ? 0 : 1843;
      case Code::kRomanMonth:
        g->month = Roman() + 1;
        return g->month > 0 ? 0 : 1843;
      case Code::kDayOfMonth:
        return Number(t, &g->day, 1, 31, 1847);
      case Code::kDayOfYear:
        return Number(t, &g->dayOfYear, 1, 366, 1848);
      case Code::kDayOfWeek:
        return Number(t, &g->dayNumberOfWeek, 1, 7, 1846);
      case Code::kDayAbbrev:
        g->weekday = Name(d_.dayAbbrevs, d_.days);
        return g->weekday >= 0 ? 0 : 1846;
      case Code::kDayName:
        g->weekday = Name(d_.days, d_.dayAbbrevs, d_.widestDay);
        return g->weekday >= 0 ? 0 : 1846;
      case Code::kHour12:
        return Number(t, &g->hour12, 1, 12, 1849);
      case Code::kHour24:
        return Number(t, &g->hour24, 0, 23, 1850);
      case Code::kMinute:
        return Number(t, &g->minute, 0, 59, 1851);
      case Code::kSecond:
        return Number(t, &g->second, 0, 59, 1852);
      case Code::kSecondsOfDay:
        g->secondsOfDay = Digits(5, 5, &count);
        return g->secondsOfDay >= 0 && g->secondsOfDay <= 86399 ? 0 : 1853;
      case Code::kJulian:
        g->julian = Digits(7, 7, &count);
        return g->julian >= kFirstJulian && g->julian <= kLastDay ? 0 : 1854;
      case Code::kMeridian:
        g->meridian = Name(d_.meridians, d_.meridiansDotted);
        return g->meridian >= 0 ? 0 : 1855;
      case Code::kMeridianDotted:
        g->meridian = Name(d_.meridiansDotted, d_.meridians);
        return g->meridian >= 0 ? 0 : 1855;
      case Code::kEra:
        g->era = Name(d_.eras, d_.erasDotted);
        return g->era >= 0 ? 0 : 1856;
      case Code::kEraDotted:
        g->era = Name(d_.erasDotted, d_.eras);
        return g->era >= 0 ? 0 : 1856;
      default:
        return 1820;
    }
  }

  const ldxx& d_;
  std::string_view in_;
  std::size_t pos_ = 0;
  bool exact_ = false;
  bool fill_ = false;
};

// The RR rule: a two-digit year goes to the century that puts it nearest the reference.
long RoundYear(long yy, int referenceYear) {
  const long current = ((referenceYear % 100) + 100) % 100;
  const long century = referenceYear - current;
  if (yy <= 49) return current <= 49 ? century + yy : century + 100 + yy;
  return current <= 49 ? century - 100 + yy : century + yy;
}

long FullYear(const Given& g, int referenceYear) {
  const bool twoDigits = g.yearDigits <= 2;
  switch (g.yearCode) {
    case Code::kRoundYear2:
    case Code::kRoundYear4:
      return twoDigits ? RoundYear(g.year, referenceYear) : g.year;
    case Code::kYear2:
      return twoDigits ? referenceYear / 100 * 100 + g.year : g.year;
    case Code::kYear3:
      return referenceYear / 1000 * 1000 + g.year;
    case Code::kYear1:
      return referenceYear / 10 * 10 + g.year;
    default:
      return g.year;
  }
}

// Builds the date from what the text gave and the reference; 0 or an error.
int Resolve(const ldxx& d, const Given& g, const ldxg& ref, ldxg* out) {
  long year = ref.year;
  int month = ref.month, day = 1;
  if (g.year >= 0) {
    year = FullYear(g, ref.year);
    if (year == 0) return 1841;
    if (g.negativeYear || g.era == 0) year = -year;
  } else if (g.era == 0 && year > 0) {
    year = -year;
  }
  if (year < kFirstYear || year > kLastYear || year == 0) return 1841;
  if (g.month > 0) month = g.month;
  if (g.day > 0) day = g.day;
  CivilDate c{static_cast<int>(year), month, day};
  if (g.julian >= 0) {
    // The Julian days before the calendar's first day fall in 4713 BC.
    if (!CivilFromDayNumber(g.julian, &c)) return 1841;
  } else if (g.dayOfYear > 0) {
    const long j = DayNumber(c.year, 1, 1) + g.dayOfYear - 1;
    CivilDate y;
    if (!CivilFromDayNumber(j, &y) || y.year != c.year) return 1848;
    c = y;
  } else if (InCalendarGap(c.year, c.month, c.day)) {
    c.day = 15;  // as Oracle 12.2 and later: the missing days become the first Gregorian day
  } else if (c.day > DaysInMonth(c.year, c.month)) {
    return 1839;
  }
  const long j = DayNumber(c.year, c.month, c.day);
  if (g.weekday >= 0 && g.weekday != Weekday(j)) return 1835;
  if (g.dayNumberOfWeek > 0 && g.dayNumberOfWeek != (Weekday(j) - d.firstWeekday + 7) % 7 + 1) {
    return 1835;
  }
  int hour = 0, minute = g.minute > 0 ? g.minute : 0, second = g.second > 0 ? g.second : 0;
  if (g.hour24 >= 0) hour = g.hour24;
  if (g.hour12 > 0) hour = g.hour12 % 12 + (g.meridian == 1 ? 12 : 0);
  if (g.secondsOfDay >= 0) {
    hour = static_cast<int>(g.secondsOfDay / 3600);
    minute = static_cast<int>(g.secondsOfDay / 60 % 60);
    second = static_cast<int>(g.secondsOfDay % 60);
  }
  ldxg value{};
  value.year = static_cast<std::int16_t>(c.year);
  value.month = static_cast<std::uint8_t>(c.month);
  value.day = static_cast<std::uint8_t>(c.day);
  value.hour = static_cast<std::uint8_t>(hour);
  value.minute = static_cast<std::uint8_t>(minute);
  value.second = static_cast<std::uint8_t>(second);
  if (const int invalid = CheckRecord(value)) return invalid;
  *out = value;
  return 0;
}

int Parse(const ldxx* d, ldxg* target, const ldxg* ref, const char* text, std::size_t textBytes,
          const void* compiled) {
  const auto* p = static_cast<const unsigned char*>(compiled);
  if (d == nullptr || target == nullptr || ref == nullptr || p == nullptr) return 1821;
  if (*p != kInputForm) return 1821;
  if (CheckRecord(*ref) != 0) return 1841;
  std::size_t n = 0;
  if (text != nullptr) {
    while (n < textBytes && text[n] != '\0') ++n;
  }
  const std::string_view raw(text != nullptr ? text : "", n);
  const std::string in = FoldCase(d->h != nullptr ? NlsToUtf8(d->h, raw) : std::string(raw));
  Given given;
  Parser parser(*d, in);
  if (const int error = parser.Run(p + 1, &given)) return error;
  return Resolve(*d, given, *ref, target);
}

}  // namespace
}  // namespace coredate

void CoreTextToDate(ldxx* d, ldxg* target, const ldxg* ref, const char* text, std::size_t textBytes,
                    const void* compiled) {
  coredate::RunOrRaise([&] {
    return CoreInjectedFailure(CoreEntry::TextToDate)
               ? 1858
               : coredate::Parse(d, target, ref, text, textBytes, compiled);
  });
}
