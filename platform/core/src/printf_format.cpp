// SPDX-License-Identifier: Apache-2.0
#include <quor/core/printf_format.h>

#include <cstring>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips a width or precision: digits, or '*' (an argument position after it, "*2$", is left
// unread, so that the conversion reads as no conversion at all).
const char* SkipAmount(const char* p, bool* fromArgument) {
  if (*p == '*') {
    *fromArgument = true;
    return p + 1;
  }
  while (IsDigit(*p)) ++p;
  return p;
}

const char* ReadLengthModifier(const char* p, char (&out)[4]) {
  static constexpr const char* kModifiers[] = {"hh", "ll", "I64", "I32", "h", "l",
                                               "j",  "z",  "t",   "L",   "q", "I"};
  for (const char* m : kModifiers) {
    const std::size_t n = std::strlen(m);
    if (std::strncmp(p, m, n) == 0) {
      std::memcpy(out, m, n + 1);
      return p + n;
    }
  }
  return p;
}

}  // namespace

CorePrintfConversion CoreReadPrintfConversion(const char* text) {
  CorePrintfConversion c;
  const char* p = text + 1;
  while (*p != '\0' && std::strchr("-+ #0'", *p) != nullptr) ++p;
  p = SkipAmount(p, &c.widthArgument);
  if (*p == '.') p = SkipAmount(p + 1, &c.precisionArgument);
  c.modifierOffset = static_cast<std::size_t>(p - text);
  p = ReadLengthModifier(p, c.lengthModifier);
  if (*p != '\0' && std::strchr("diouxXcspfFeEgGaAn%", *p) != nullptr) {
    c.conversion = *p;
    ++p;
  }
  c.length = static_cast<std::size_t>(p - text);
  return c;
}

// Deliberately wider than any one printf's grammar: every character that some printf takes
// between '%' and the conversion (positions "1$", flags, widths, precisions, length
// modifiers with C23's wN and wfN, glibc's 'I') is skipped in any order, so that no reading
// of the format can find a %n that this scan misses.
bool CorePrintfWritesMemory(const char* format) {
  static constexpr const char kBetween[] = "-+ #0'I123456789.*$hlLqjzZtw";
  for (const char* p = std::strchr(format, '%'); p != nullptr; p = std::strchr(p, '%')) {
    ++p;
    for (;;) {
      p += std::strspn(p, kBetween);
      if (*p != 'f' || p[-1] != 'w') break;
      ++p;  // the f of wfN
    }
    if (*p == 'n') return true;
    if (*p == '\0') break;
    ++p;
  }
  return false;
}
