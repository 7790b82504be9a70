// SPDX-License-Identifier: Apache-2.0
// The conversions of a printf-style format, as the core library's formatters read them.
#pragma once

#include <cstddef>

// One conversion of a format, "%-08.3lf": the parts a formatter needs to fetch its argument.
struct CorePrintfConversion {
  std::size_t length = 0;          // bytes from the '%' to the conversion character, both included
  std::size_t modifierOffset = 0;  // bytes from the '%' to the length modifier
  bool widthArgument = false;      // width given as '*'
  bool precisionArgument = false;  // precision given as '*'
  char lengthModifier[4] = {};     // "hh", "h", "l", "ll", "j", "z", "t", "L", "I64", ...
  char conversion = 0;             // 'd', 's', 'f', ..., '%'; 0 when the text is no conversion
};

// Reads the conversion that starts at the '%' at text; reads no further than the conversion
// character or the text's NUL.
CorePrintfConversion CoreReadPrintfConversion(const char* text);

// True when format holds a conversion that would write through an argument (%n, whatever its
// flags, width, precision or length): such a format must be refused, not formatted.
bool CorePrintfWritesMemory(const char* format);
