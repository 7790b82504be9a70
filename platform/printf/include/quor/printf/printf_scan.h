// SPDX-License-Identifier: Apache-2.0
// The conversions of a printf-style format: how a formatter reads one, whether a format could
// write through an argument, and whether a format fits the arguments given for it.
#pragma once

#include <cstddef>

// One conversion of a format, "%-08.3lf": the parts a formatter needs to fetch its argument.
struct PrintfConversion {
  std::size_t length = 0;          // bytes from the '%' to the conversion character, both included
  std::size_t modifierOffset = 0;  // bytes from the '%' to the length modifier
  bool widthArgument = false;      // width given as '*'
  bool precisionArgument = false;  // precision given as '*'
  char lengthModifier[4] = {};     // "hh", "h", "l", "ll", "j", "z", "t", "L", "I64", ...
  char conversion = 0;             // 'd', 's', 'f', ..., '%'; 0 when the text is no conversion
};

// Reads the conversion that starts at the '%' at text: flags, a width and a precision (digits
// or '*'), a length modifier, then a conversion character of "diouxXcspfFeEgGaAn%". Anything
// else (an argument position "%1$d", C23's wN and wfN, an unknown letter, the NUL) ends the
// reading with conversion 0, length covering what was read. Reads no further than the
// conversion character or the text's NUL.
PrintfConversion PrintfReadConversion(const char* text);

// True when format holds a conversion that would write through an argument (%n, whatever its
// flags, width, precision, position or length, C23's wN and wfN included): such a format must
// be refused, not formatted. Wider than any one printf's grammar on purpose, so that no
// reading of the format finds a %n that this one misses.
bool PrintfWritesMemory(const char* format);

// What a formatter fetches for one argument, after the default argument promotions.
enum class PrintfArgument : unsigned char {
  kInt32,       // a 32-bit integer: int, unsigned, and what promotes to them (char, short, bool)
  kInt64,       // a 64-bit integer
  kDouble,      // double, and float
  kLongDouble,  // long double
  kText,        // a pointer to char: a NUL-terminated text, or null
  kWideText,    // a pointer to wchar_t
  kPointer,     // any other object pointer
};

// True when format can be formatted with arguments of these kinds, in this order, by every
// formatter of the library: each conversion is read by PrintfReadConversion, names a length
// modifier that every one of them reads alike ("hh", "h", "l", "ll", "j", "z", "t" on integers,
// "l" on c and s and floating ones, "L" on floating ones), and fetches an argument of its own
// kind (%p any pointer, %s a text, '*' a 32-bit int). Arguments past those the format
// fetches are allowed, as printf ignores them; a conversion that reads no argument of a
// known kind (%n, "%1$s", "%w32d", "%I64d", a '%' at the end, "%5%") never fits. "%%" fits
// and fetches nothing; a format without conversions fits any arguments, none included. A
// null format never fits.
bool PrintfArgumentsFit(const char* format, const PrintfArgument* arguments, std::size_t count);
