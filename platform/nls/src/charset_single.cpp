// SPDX-License-Identifier: Apache-2.0
// Single-byte sets: every byte is a character.
#include <cstring>

#include "charset_internal.h"

namespace quornls {
namespace {

std::size_t Length(const Charset&, const unsigned char*, std::size_t) { return 1; }

// Bytes and characters are the same number here, cut at a NUL: "AB", NUL, "C" with stop 4 gives
// {2, 2}.
Counted Walk(const Charset&, const unsigned char* p, std::size_t stop, std::size_t) {
  const std::size_t n = strnlen(reinterpret_cast<const char*>(p), stop);
  return {n, n};
}

std::size_t Span(const Charset&, const unsigned char* p, std::size_t chars) {
  return strnlen(reinterpret_cast<const char*>(p), chars);
}

unsigned LeadLength(const Charset&, unsigned char) { return 1; }

// No underflow: callers pass floor < end, so end is at least 1.
std::size_t Before(const Charset&, const unsigned char*, std::size_t, std::size_t end) {
  return end - 1;
}

}  // namespace

// The 1 makes Charset::SingleByte() true and keeps Build from allocating pairClasses.
const CharsetKind kSingleByteKind = {Length, Walk, Span, Before, LeadLength, 1};

}  // namespace quornls
