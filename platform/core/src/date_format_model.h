// SPDX-License-Identifier: Apache-2.0
// Compiled format models: the elements of Oracle's DATE format language and their compact
// encoding.
//
// A compiled form is a kind byte, then one byte per element (its Code in the low six bits,
// its LetterCase above them), then kEnd. A quoted text is kLiteral, a length byte and up to
// 255 bytes of text, repeated for longer texts. Every element takes at most 2k - 1 bytes
// for the k format bytes it was spelled with, so the whole form, kind and end byte included,
// fits in max(2 x format bytes, 10).
#pragma once

#include <cstddef>
#include <string_view>

#include "date_context.h"

namespace coredate {

enum class Code : unsigned char {
  kEnd = 0,
  kLiteral,
  kFillMode,
  kExact,
  kSuffixTh,
  kSuffixSp,
  kSuffixSpTh,
  kSpace,
  kDash,
  kSlash,
  kComma,
  kPeriod,
  kSemicolon,
  kColon,
  kSignedYear,
  kYear4,
  kYearComma,
  kYear3,
  kYear2,
  kYear1,
  kRoundYear4,
  kRoundYear2,
  kMonth,
  kMonthAbbrev,
  kMonthName,
  kRomanMonth,
  kDayOfMonth,
  kDayOfYear,
  kDayOfWeek,
  kDayAbbrev,
  kDayName,
  kHour12,
  kHour24,
  kMinute,
  kSecond,
  kSecondsOfDay,
  kMeridian,
  kMeridianDotted,
  kEra,
  kEraDotted,
  kJulian,
  kQuarter,
  kWeekOfYear,
  kWeekOfMonth,
  kIsoWeek,
  kCentury,
  kSignedCentury,
  kIsoYear4,
  kIsoYear3,
  kIsoYear2,
  kIsoYear1,
  kYearSpelled,
  kSignedYearSpelled,
};

inline constexpr unsigned char kInputForm = 0xA5;
inline constexpr unsigned char kOutputForm = 0x5A;
inline constexpr unsigned char kCodeMask = 0x3F;

// The Roman numerals of RM, and the width a rendering pads them to (that of VIII).
inline constexpr std::string_view kRomanMonths[12] = {"I",   "II",   "III", "IV", "V",  "VI",
                                                      "VII", "VIII", "IX",  "X",  "XI", "XII"};
inline constexpr std::size_t kRomanWidth = 4;

// The punctuation characters, in the order of their codes kSpace..kColon.
inline constexpr std::string_view kPunctuationChars = " -/,.;:";

// The punctuation character of kSpace..kColon, else 0.
inline char PunctuationChar(Code code) {
  const auto i = static_cast<unsigned>(code) - static_cast<unsigned>(Code::kSpace);
  return i < kPunctuationChars.size() ? kPunctuationChars[i] : '\0';
}
// Digits of a number element (0 for the others).
int NumberWidth(Code code);

// One element of a compiled form.
struct Token {
  Code code = Code::kEnd;
  LetterCase letterCase = LetterCase::kUpper;
  std::string_view literal;  // kLiteral: the text, in the character set
};

// Reads the element at p and moves p past it; at kEnd p stays.
inline Token NextToken(const unsigned char*& p) {
  Token t;
  t.code = static_cast<Code>(*p & kCodeMask);
  t.letterCase = static_cast<LetterCase>(*p >> 6);
  if (t.code == Code::kEnd) return t;
  if (t.code == Code::kLiteral) {
    const std::size_t n = p[1];
    t.literal = std::string_view(reinterpret_cast<const char*>(p + 2), n);
    p += 2 + n;
  } else {
    ++p;
  }
  return t;
}

// The text of a format given as a pointer and a byte count: up to the count or its first
// NUL; empty for a null pointer.
std::string_view FormatText(const char* format, std::size_t formatBytes);

// Compiles format into out; 0, or the number of the Oracle error that stops it (1821
// unknown element, 1810 element twice, 1820 element not allowed in input, 1812..1819
// conflicting elements, 1801 compiled form larger than size).
int CompileFormat(std::string_view format, unsigned char* out, std::size_t size, bool input);

// The bytes of a compiled form, its kind and end bytes included.
std::size_t CompiledBytes(const unsigned char* form);

}  // namespace coredate
