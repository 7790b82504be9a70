// SPDX-License-Identifier: Apache-2.0
// Measuring whole texts: characters in a byte count and bytes of a character count.
#include <cstring>

#include "charset_walk.h"
#include "kernels/generic/plain_ascii.h"
#include "language_internal.h"

using namespace quornls;

namespace {

// Texts of at most this many bytes are looked over for ASCII before they are counted.
constexpr std::size_t kShortText = 64;

}  // namespace

std::size_t NlsCharsToBytes(const char* text, std::size_t n, const lxhnd* h, lxglo*) {
  if (text == nullptr) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  const Charset& cs = CharsetOf(h);
  // One character, as a loop over positions asks for, is measured where it stands.
  if (n == 1) return p[0] < 0x80 ? (p[0] != 0) : cs.Length(p, kNlsNoLimit);
  return cs.kind->span(cs, p, n);
}

namespace {

// NlsBytesToCharsWellFormed.
[[gnu::always_inline]] inline NlsCharCount CountChars(const char* text, std::size_t n,
                                                      const lxhnd* h) {
  if (text == nullptr) return {0, false};
  // In a single-byte set the count is the bytes before the first NUL.
  const Charset& cs = CharsetOf(h);
  if (cs.SingleByte()) return {n == kNlsNoLimit ? std::strlen(text) : strnlen(text, n), false};
  // Counting may read every byte it is given, so a text given without a length is measured
  // first.
  if (n == kNlsNoLimit) n = std::strlen(text);
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  // A short value of ASCII only, as many database values are, is its own count.
  if (n - 8 <= kShortText - 8 && PlainAsciiText(p, n)) return {n, true};
  // The set's kernel takes what it vouches for of the whole text, straight; the walk the rest.
  if (cs.kernels.whole == nullptr || n < kFewest) return {cs.kind->walk(cs, p, n, n).chars, false};
  const Counted fast = cs.kernels.whole(cs, p, n);
  // The kernel of a kind with a span for well-formed text checks every character it takes,
  // and stops at a NUL.
  if (fast.bytes == n) return {fast.chars, cs.kind->wellFormedSpan != nullptr};
  const std::size_t rest = n - fast.bytes;
  return {fast.chars + cs.kind->walk(cs, p + fast.bytes, rest, rest).chars, false};
}

}  // namespace

std::size_t NlsBytesToChars(const char* text, std::size_t n, const lxhnd* h, lxglo*) {
  return CountChars(text, n, h).chars;
}

NlsCharCount NlsBytesToCharsWellFormed(const char* text, std::size_t n, const lxhnd* h, lxglo*) {
  return CountChars(text, n, h);
}

std::size_t NlsWellFormedCharsToBytes(const char* text, std::size_t n, std::size_t avail,
                                      const lxhnd* h, lxglo* g) {
  const Charset& cs = CharsetOf(h);
  if (text == nullptr || cs.kind->wellFormedSpan == nullptr) return NlsCharsToBytes(text, n, h, g);
  return cs.kind->wellFormedSpan(cs, reinterpret_cast<const unsigned char*>(text), n, avail);
}

std::size_t NlsCharStartBefore(const char* text, std::size_t floor, std::size_t end, const lxhnd* h,
                               lxglo*) {
  if (text == nullptr || end <= floor) return end;
  const Charset& cs = CharsetOf(h);
  return cs.kind->before(cs, reinterpret_cast<const unsigned char*>(text), floor, end);
}
