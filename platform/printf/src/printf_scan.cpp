// SPDX-License-Identifier: Apache-2.0
#include <quor/printf/printf_scan.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <cwchar>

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

// "hh", "ll", "I64", "I32", "h", "l", "j", "z", "t", "L", "q", "I": the longest that stands at p.
const char* ReadLengthModifier(const char* p, char (&out)[4]) {
  std::size_t n = 0;
  switch (p[0]) {
    case 'h':
    case 'l':
      n = p[1] == p[0] ? 2 : 1;
      break;
    case 'I':
      n = (p[1] == '6' && p[2] == '4') || (p[1] == '3' && p[2] == '2') ? 3 : 1;
      break;
    case 'j':
    case 'z':
    case 't':
    case 'L':
    case 'q':
      n = 1;
      break;
    default:
      break;
  }
  std::memcpy(out, p, n);
  out[n] = '\0';
  return p + n;
}

bool IsFlag(char c) {
  return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0' || c == '\'';
}

bool IsConversion(char c) {
  static constexpr char kConversions[] = "diouxXcspfFeEgGaAn%";
  return c != '\0' && std::memchr(kConversions, c, sizeof kConversions - 1) != nullptr;
}

constexpr PrintfArgument IntegerOfSize(std::size_t bytes) {
  return bytes == 8 ? PrintfArgument::kInt64 : PrintfArgument::kInt32;
}
static_assert(sizeof(int) == 4 && sizeof(long long) == 8 && sizeof(std::wint_t) == 4,
              "the argument kinds name 32- and 64-bit integers");

bool Is(const PrintfConversion& c, const char* modifier) {
  return std::strcmp(c.lengthModifier, modifier) == 0;
}

// The kind of argument the conversion fetches, or false when formatters could read it
// differently (a modifier some printf reads otherwise: "%I64d" is a flag and a width to glibc)
// or it fetches none that can be checked.
bool ArgumentOf(const PrintfConversion& c, PrintfArgument* kind) {
  const bool plain = c.lengthModifier[0] == '\0';
  switch (c.conversion) {
    case 'd':
    case 'i':
    case 'o':
    case 'u':
    case 'x':
    case 'X':
      if (plain || Is(c, "hh") || Is(c, "h"))
        *kind = PrintfArgument::kInt32;
      else if (Is(c, "l"))
        *kind = IntegerOfSize(sizeof(long));
      else if (Is(c, "ll"))
        *kind = IntegerOfSize(sizeof(long long));
      else if (Is(c, "j"))
        *kind = IntegerOfSize(sizeof(std::intmax_t));
      else if (Is(c, "z"))
        *kind = IntegerOfSize(sizeof(std::size_t));
      else if (Is(c, "t"))
        *kind = IntegerOfSize(sizeof(std::ptrdiff_t));
      else
        return false;
      return true;
    case 'c':
      if (!plain && !Is(c, "l")) return false;
      *kind = IntegerOfSize(plain ? sizeof(int) : sizeof(std::wint_t));
      return true;
    case 's':
      if (!plain && !Is(c, "l")) return false;
      *kind = plain ? PrintfArgument::kText : PrintfArgument::kWideText;
      return true;
    case 'p':
      *kind = PrintfArgument::kPointer;
      return plain;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
      if (!plain && !Is(c, "l") && !Is(c, "L")) return false;
      *kind = Is(c, "L") ? PrintfArgument::kLongDouble : PrintfArgument::kDouble;
      return true;
    default:
      return false;
  }
}

bool Fits(PrintfArgument wanted, PrintfArgument given) {
  if (wanted == PrintfArgument::kPointer) {
    return given == PrintfArgument::kPointer || given == PrintfArgument::kText ||
           given == PrintfArgument::kWideText;
  }
  return wanted == given;
}

}  // namespace

PrintfConversion PrintfReadConversion(const char* text) {
  PrintfConversion c;
  const char* p = text + 1;
  while (IsFlag(*p)) ++p;
  p = SkipAmount(p, &c.widthArgument);
  if (*p == '.') p = SkipAmount(p + 1, &c.precisionArgument);
  c.modifierOffset = static_cast<std::size_t>(p - text);
  p = ReadLengthModifier(p, c.lengthModifier);
  if (IsConversion(*p)) {
    c.conversion = *p;
    ++p;
  }
  c.length = static_cast<std::size_t>(p - text);
  return c;
}

// Every character that some printf takes between '%' and the conversion (positions "1$",
// flags, widths, precisions, length modifiers with C23's wN and wfN, glibc's 'I') is skipped
// in any order.
bool PrintfWritesMemory(const char* format) {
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

bool PrintfArgumentsFit(const char* format, const PrintfArgument* arguments, std::size_t count) {
  if (format == nullptr) return false;
  std::size_t next = 0;
  auto take = [&](PrintfArgument wanted) {
    if (next == count || !Fits(wanted, arguments[next])) return false;
    ++next;
    return true;
  };
  for (const char* p = std::strchr(format, '%'); p != nullptr; p = std::strchr(p, '%')) {
    const PrintfConversion c = PrintfReadConversion(p);
    p += c.length;
    if (c.conversion == '%' && c.length == 2) continue;
    PrintfArgument kind;
    if (!ArgumentOf(c, &kind)) return false;
    if (c.widthArgument && !take(PrintfArgument::kInt32)) return false;
    if (c.precisionArgument && !take(PrintfArgument::kInt32)) return false;
    if (!take(kind)) return false;
  }
  return true;
}
