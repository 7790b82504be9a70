// SPDX-License-Identifier: Apache-2.0
#include "language_format.h"

#include <quor/printf/printf_scan.h>
#include <sys/types.h>

#include <climits>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>

namespace {

// The text being written: as much as fits in the caller's buffer, and the length of the whole.
class Output {
 public:
  // While size is above 0, written_ stays at most size - 1, which leaves a byte for the final NUL.
  // With size 0, buf is never touched and may be null.
  Output(char* buf, std::size_t size) : buf_(buf), size_(size) {}

  // Text that does not fit is dropped but still counted in total_, so the caller learns the full
  // length.
  void Append(const char* text, std::size_t n) {
    const std::size_t take = n < Room() ? n : Room();
    if (take > 0) std::memcpy(buf_ + written_, text, take);
    written_ += take;
    total_ += n;
  }

  // Runs print(dst, room), a snprintf-like call that writes at most room bytes with its NUL
  // and returns the length of its whole text.
  template <class Print>
  void AppendPrinted(Print print) {
    // print runs exactly once, because the callbacks take their argument from the va_list and a
    // second run would take the next one. The extra byte holds the NUL snprintf writes, which the
    // next append or Finish overwrites.
    const int n = size_ == 0 ? print(nullptr, 0) : print(buf_ + written_, Room() + 1);
    if (n <= 0) return;
    const std::size_t whole = static_cast<std::size_t>(n);
    // With size 8 and 5 bytes written, Room() is 2, so a 4-byte result moves written_ to 7 and
    // adds 4 to total_.
    written_ += whole < Room() ? whole : Room();
    total_ += whole;
  }

  int Finish() {
    if (size_ > 0) buf_[written_] = '\0';
    // A length beyond the range of int is reported as INT_MAX rather than wrapping to a negative
    // number, which would look like an error.
    return total_ > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(total_);
  }

 private:
  // Size 0 is handled apart, since the unsigned subtraction would wrap to a huge room.
  std::size_t Room() const { return size_ == 0 ? 0 : size_ - 1 - written_; }

  char* buf_;
  std::size_t size_;
  std::size_t written_ = 0;
  std::size_t total_ = 0;
};

// Compares the whole modifier, so "l" does not match "ll".
bool Is(const PrintfConversion& c, const char* modifier) {
  return std::strcmp(c.lengthModifier, modifier) == 0;
}

// The one conversion at hand, ready for snprintf: its format and the width and precision
// arguments already taken.
struct Printer {
  std::string format;  // '%', flags, width and precision as written, then our own modifier
  // Width first, then precision, the order in which printf takes them; a lone precision sits in
  // slot 0.
  int amounts[2];
  int amountCount;

  template <class T>
  int Print(char* dst, std::size_t n, T value) const {
    // amountCount must equal the number of '*' in format, or snprintf would read the value as a
    // width or precision.
    switch (amountCount) {
      case 0:
        return std::snprintf(dst, n, format.c_str(), value);
      case 1:
        return std::snprintf(dst, n, format.c_str(), amounts[0], value);
      default:
        return std::snprintf(dst, n, format.c_str(), amounts[0], amounts[1], value);
    }
  }
};

// Reads the argument with the type its modifier promises, then widens it so that one "ll" format
// prints them all. Types shorter than int arrive promoted and are cut back here: 300 under "hh"
// becomes 44.
long long SignedArgument(const PrintfConversion& c, std::va_list* args) {
  if (Is(c, "hh")) return static_cast<signed char>(va_arg(*args, int));
  if (Is(c, "h")) return static_cast<short>(va_arg(*args, int));
  if (Is(c, "l")) return va_arg(*args, long);
  if (Is(c, "ll") || Is(c, "q") || Is(c, "I64") || Is(c, "L")) return va_arg(*args, long long);
  if (Is(c, "j")) return va_arg(*args, std::intmax_t);
  if (Is(c, "z")) return va_arg(*args, ssize_t);
  if (Is(c, "t") || Is(c, "I")) return va_arg(*args, std::ptrdiff_t);
  return va_arg(*args, int);
}

// The unsigned twin of SignedArgument. Narrowing happens before widening, so -1 under "hh" prints
// as 255 and not as a 64-bit value.
unsigned long long UnsignedArgument(const PrintfConversion& c, std::va_list* args) {
  if (Is(c, "hh")) return static_cast<unsigned char>(va_arg(*args, unsigned));
  if (Is(c, "h")) return static_cast<unsigned short>(va_arg(*args, unsigned));
  if (Is(c, "l")) return va_arg(*args, unsigned long);
  if (Is(c, "ll") || Is(c, "q") || Is(c, "I64") || Is(c, "L"))
    return va_arg(*args, unsigned long long);
  if (Is(c, "j")) return va_arg(*args, std::uintmax_t);
  if (Is(c, "z") || Is(c, "I")) return va_arg(*args, std::size_t);
  if (Is(c, "t")) return static_cast<unsigned long long>(va_arg(*args, std::ptrdiff_t));
  return va_arg(*args, unsigned);
}

// Floating conversions go through a scratch text so that the C library's radix (whatever
// the process's locale makes it) can be replaced by the language's decimal character.
void AppendFloating(Output& out, const Printer& printer, const PrintfConversion& c,
                    std::va_list* args, char decimal) {
  std::string text;
  // Measures first, then prints into a string of that size. The value comes in as a parameter, so
  // both passes use one argument read from the list.
  auto render = [&](auto value) {
    const int n = printer.Print(nullptr, 0, value);
    if (n <= 0) return;
    // One byte more for the NUL snprintf writes; the second resize drops it again.
    text.resize(static_cast<std::size_t>(n) + 1);
    printer.Print(text.data(), text.size(), value);
    text.resize(static_cast<std::size_t>(n));
  };
  if (Is(c, "L")) {
    render(va_arg(*args, long double));
  } else {
    render(va_arg(*args, double));
  }
  const std::string_view radix = std::localeconv()->decimal_point;
  if (!radix.empty()) {
    const std::size_t at = text.find(radix);
    // Text without a radix, such as "inf" or a number printed with no decimals, stays as it is.
    // With decimal ',' and a radix of ".", 3.50 becomes 3,50.
    if (at != std::string::npos) text.replace(at, radix.size(), 1, decimal);
  }
  out.Append(text.data(), text.size());
}

// Writes one conversion, where at points to its percent sign. Each branch takes just the arguments
// its conversion uses, which keeps args in step for the conversions that follow.
void AppendConversion(Output& out, const char* at, const PrintfConversion& c,
                      std::va_list* args, char decimal) {
  if (c.conversion == 0 || c.conversion == 'n') {  // no conversion: the text stands as written
    out.Append(at, c.length);
    return;
  }
  if (c.conversion == '%') {
    out.Append("%", 1);
    return;
  }
  // Copies everything before the length modifier: "%-8.3ld" keeps "%-8.3", and the branch below
  // adds "lld".
  Printer printer{std::string(at, c.modifierOffset), {0, 0}, 0};
  // The starred amounts must be read before the value, since they precede it in the argument list.
  if (c.widthArgument) printer.amounts[printer.amountCount++] = va_arg(*args, int);
  if (c.precisionArgument) printer.amounts[printer.amountCount++] = va_arg(*args, int);
  const bool wide = Is(c, "l");
  switch (c.conversion) {
    case 'd':
    case 'i':
      printer.format += std::string("ll") + c.conversion;
      out.AppendPrinted(
          [&](char* d, std::size_t n) { return printer.Print(d, n, SignedArgument(c, args)); });
      break;
    case 'o':
    case 'u':
    case 'x':
    case 'X':
      printer.format += std::string("ll") + c.conversion;
      out.AppendPrinted(
          [&](char* d, std::size_t n) { return printer.Print(d, n, UnsignedArgument(c, args)); });
      break;
    case 'c':
      printer.format += wide ? "lc" : "c";
      out.AppendPrinted([&](char* d, std::size_t n) {
        return wide ? printer.Print(d, n, va_arg(*args, std::wint_t))
                    : printer.Print(d, n, va_arg(*args, int));
      });
      break;
    case 's':
      // A size of 1 means only the percent sign was kept. Strings with a precision go to snprintf
      // instead, because they need not end in a NUL and strlen could run past them.
      if (!wide && printer.format.size() == 1) {  // plain %s: no width or precision to apply
        const char* s = va_arg(*args, const char*);
        if (s == nullptr) s = "(null)";
        out.Append(s, std::strlen(s));
        break;
      }
      printer.format += wide ? "ls" : "s";
      out.AppendPrinted([&](char* d, std::size_t n) {
        return wide ? printer.Print(d, n, va_arg(*args, const wchar_t*))
                    : printer.Print(d, n, va_arg(*args, const char*));
      });
      break;
    case 'p':
      printer.format += 'p';
      out.AppendPrinted(
          [&](char* d, std::size_t n) { return printer.Print(d, n, va_arg(*args, void*)); });
      break;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
      // Only "L" is kept, matching the long double AppendFloating then reads; with any other
      // modifier the argument is read as a double, so "%lf" prints like "%f".
      printer.format += Is(c, "L") ? std::string("L") + c.conversion : std::string(1, c.conversion);
      AppendFloating(out, printer, c, args, decimal);
      break;
  }
}

}  // namespace

int LanguageFormat(char decimal, char* buf, std::size_t size, const char* format,
                   std::va_list args) {
  Output out(buf, size);
  // The whole format is checked before any output or argument read, so a refused one leaves the
  // empty text and not a partial result.
  if (format == nullptr || PrintfWritesMemory(format)) {
    out.Finish();
    return -1;
  }
  std::va_list ap;
  // The helpers advance the list through a pointer. A va_list parameter may have decayed from an
  // array, so its address could have the wrong type; a local copy avoids that.
  va_copy(ap, args);
  const char* p = format;
  // Each round copies the plain text up to the next percent sign, then writes one conversion. For
  // "a%db" that is "a", the number, then "b" in a last round that finds no percent sign.
  while (*p != '\0') {
    const char* percent = std::strchr(p, '%');
    const std::size_t plain =
        percent == nullptr ? std::strlen(p) : static_cast<std::size_t>(percent - p);
    out.Append(p, plain);
    if (percent == nullptr) break;
    const PrintfConversion c = PrintfReadConversion(percent);
    AppendConversion(out, percent, c, &ap, decimal);
    // Progress relies on length counting at least the percent sign itself.
    p = percent + c.length;
  }
  va_end(ap);
  return out.Finish();
}
