// SPDX-License-Identifier: Apache-2.0
// The date context of a language: its names in every case an element can ask for, ready to
// copy into a rendering, and their case-folded UTF-8 forms for matching input.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include <quor/core/ldxg.h>

struct lxhnd;
struct lxglo;

namespace coredate {

// The case an element's spelling asks for: MON, Mon, mon.
enum class LetterCase : unsigned char { kUpper = 0, kInitial = 1, kLower = 2 };

struct DateName {
  std::array<std::string, 3> text;  // in the character set, indexed by LetterCase
  std::string folded;               // UTF-8, case-folded
  std::size_t chars = 0;            // characters, for blank padding
};

}  // namespace coredate

struct ldxx {
  lxhnd* h = nullptr;
  lxglo* g = nullptr;
  std::array<coredate::DateName, 12> months, monthAbbrevs;
  std::array<coredate::DateName, 7> days, dayAbbrevs;            // Sunday first
  std::array<coredate::DateName, 2> meridians, meridiansDotted;  // AM, PM
  std::array<coredate::DateName, 2> eras, erasDotted;            // BC, AD
  std::size_t widestMonth = 0;
  std::size_t widestDay = 0;
  int firstWeekday = 0;  // 0 = Sunday: where D counts from
};
