// SPDX-License-Identifier: Apache-2.0
// Reading and writing decimal integers on cursors.
#include <charconv>
#include <climits>
#include <cstring>

#include "cursor_internal.h"

namespace {

// The error word of an integer too large for a long (any nonzero value tells the caller).
constexpr int kErrOverflow = 1;

}  // namespace

using namespace quornls;

// limit is a position like c->pos, not a count; the smaller of it and the cursor's own limit ends
// the scan. Without digits the cursor stays where it was. On overflow it still moves past all the
// digits, and only the error word tells that 0 from a real one.
long NlsCursorToInteger(NlsCursor* c, std::size_t limit, int, lxglo* g) {
  if (c->base == nullptr) return 0;
  const std::size_t end = std::min(c->limit, limit);
  auto at = [&](std::size_t k) -> int { return k < end && c->base[k] != 0 ? c->base[k] : -1; };
  std::size_t i = c->pos;
  const bool negative = at(i) == '-';
  if (negative || at(i) == '+') ++i;
  const unsigned long max =
      negative ? static_cast<unsigned long>(LONG_MAX) + 1 : static_cast<unsigned long>(LONG_MAX);
  const std::size_t digits = i;
  unsigned long magnitude = 0;
  bool overflow = false;
  for (; at(i) >= '0' && at(i) <= '9'; ++i) {
    const unsigned d = static_cast<unsigned>(at(i) - '0');
    // Tests magnitude * 10 + d > max without computing it. With a 64-bit long, 9223372036854775808
    // overflows at its last digit, but fits after a minus, where max is one larger.
    if (magnitude > (max - d) / 10) overflow = true;
    if (!overflow) magnitude = magnitude * 10 + d;
  }
  if (i == digits) return 0;  // a sign alone is not a number: nothing used
  c->pos = i;
  if (overflow) {
    NlsErrorWord(g) = kErrOverflow;
    return 0;
  }
  return negative ? static_cast<long>(0 - magnitude) : static_cast<long>(magnitude);
}

std::size_t NlsFormatNumber(NlsCursor* dst, std::size_t cap, unsigned long number, int width, int,
                            lxglo* g) {
  char digits[24];
  const std::size_t len = std::to_chars(digits, digits + sizeof digits, number).ptr - digits;
  const std::size_t pad = width > 0 && static_cast<std::size_t>(width) > len ? width - len : 0;
  const std::size_t room =
      dst->base == nullptr || dst->pos > dst->limit ? 0 : std::min(cap, dst->limit - dst->pos);
  // Checked before any byte is written, so a failure leaves dst untouched. 42 at width 5 gives
  // 00042; a number longer than width is written whole.
  if (pad + len > room) {
    SetLimitError(g);
    return 0;
  }
  std::memset(dst->base + dst->pos, '0', pad);
  std::memcpy(dst->base + dst->pos + pad, digits, len);
  dst->pos += pad + len;
  return pad + len;
}
