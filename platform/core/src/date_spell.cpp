// SPDX-License-Identifier: Apache-2.0
// Spelling numbers in English.
#include "date_spell.h"

#include <string_view>

namespace coredate {
namespace {

// Spells numbers as upper-case English words, appending to one string. SpellNumber splits off
// millions, then thousands, then the rest, and SpellHundreds words each group through Join. The
// ordinal form is made last, by rewriting only the final word of the finished cardinal. SpellYear
// cuts a year into two halves and has SpellNumber spell each, while OrdinalSuffix works from the
// digits alone.
constexpr long kLargest = 999999999;

constexpr const char* kOnes[20] = {"ZERO",    "ONE",     "TWO",       "THREE",    "FOUR",
                                   "FIVE",    "SIX",     "SEVEN",     "EIGHT",    "NINE",
                                   "TEN",     "ELEVEN",  "TWELVE",    "THIRTEEN", "FOURTEEN",
                                   "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
// Entries 0 and 1 are never read, because SpellHundreds takes anything below 20 from kOnes.
constexpr const char* kTens[10] = {"",      "",      "TWENTY",  "THIRTY", "FORTY",
                                   "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};

void Join(std::string& out, std::string_view word) {
  if (!out.empty()) out += ' ';
  out += word;
}

// 1..999
void SpellHundreds(long n, std::string& out) {
  if (n >= 100) {
    Join(out, kOnes[n / 100]);
    Join(out, "HUNDRED");
    n %= 100;
  }
  if (n == 0) return;
  if (n < 20) {
    Join(out, kOnes[n]);
  } else {
    Join(out, kTens[n / 10]);
    if (n % 10 != 0) {
      // The hyphen bypasses Join, which would put a space here: 342 gives THREE HUNDRED FORTY-TWO.
      out += '-';
      out += kOnes[n % 10];
    }
  }
}

// The ordinal of the last word: ONE -> FIRST, TWENTY -> TWENTIETH, SEVEN -> SEVENTH.
void MakeOrdinal(std::string& out) {
  static constexpr struct {
    std::string_view cardinal, ordinal;
  } kIrregular[] = {{"ONE", "FIRST"},    {"TWO", "SECOND"}, {"THREE", "THIRD"},   {"FIVE", "FIFTH"},
                    {"EIGHT", "EIGHTH"}, {"NINE", "NINTH"}, {"TWELVE", "TWELFTH"}};
  // A hyphen ends a word just as a space does, so in TWENTY-ONE the start is 7 and only ONE
  // becomes FIRST.
  const std::size_t start =
      out.find_last_of(" -") == std::string::npos ? 0 : out.find_last_of(" -") + 1;
  const std::string_view last = std::string_view(out).substr(start);
  for (const auto& w : kIrregular) {
    if (last == w.cardinal) {
      out.replace(start, std::string::npos, w.ordinal);
      return;
    }
  }
  // back() needs a non-empty word; SpellNumber ensures one, since even zero has been spelled by
  // now.
  if (last.back() == 'Y') {
    out.replace(out.size() - 1, 1, "IETH");
  } else {
    out += "TH";
  }
}

}  // namespace

std::string SpellNumber(long n, bool ordinal) {
  std::string out;
  if (n <= 0) {
    out = kOnes[0];
  } else {
    static constexpr struct {
      long scale;
      const char* name;
    } kScales[] = {{1000000, "MILLION"}, {1000, "THOUSAND"}};
    if (n > kLargest) n = kLargest;  // keeps every group below a thousand
    for (const auto& s : kScales) {
      // An empty group adds no words: 1000005 skips THOUSAND and reads ONE MILLION FIVE.
      if (n >= s.scale) {
        SpellHundreds(n / s.scale, out);
        Join(out, s.name);
        n %= s.scale;
      }
    }
    if (n > 0) SpellHundreds(n, out);
  }
  if (ordinal) MakeOrdinal(out);
  return out;
}

std::string SpellYear(int year) {
  const int high = year / 100;
  const int low = year % 100;
  // Whole thousands and their first nine years are said as one number.
  if (high == 0 || (high % 10 == 0 && low < 10)) return SpellNumber(year, false);
  std::string out = SpellNumber(high, false);
  out += ' ';
  out += low == 0 ? "HUNDRED" : SpellNumber(low, false);
  return out;
}

const char* OrdinalSuffix(long n) {
  const long lastTwo = n % 100;
  // The teens are tested before the last digit: 111 gives TH, but 121 gives ST.
  if (lastTwo >= 11 && lastTwo <= 13) return "TH";
  switch (n % 10) {
    case 1:
      return "ST";
    case 2:
      return "ND";
    case 3:
      return "RD";
    default:
      return "TH";
  }
}

}  // namespace coredate
