// SPDX-License-Identifier: Apache-2.0
// Walking and spanning built on a kind's length function, shared by the multi-byte kinds.
// Walks take runs of ASCII eight bytes at a time, or whole blocks through a block kernel;
// everything else goes one character at a time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "charset_internal.h"
#include "kernels/generic/plain_ascii.h"

namespace quornls {

template <std::size_t (*Length)(const Charset&, const unsigned char*, std::size_t)>
Counted WalkWith(const Charset& cs, const unsigned char* p, std::size_t stop, std::size_t avail) {
  std::size_t i = 0;
  std::size_t chars = 0;
  while (i < stop) {
    if (stop - i >= 8) {
      std::uint64_t w;
      std::memcpy(&w, p + i, 8);
      if (!NotPlainAscii(w)) {
        i += 8;
        chars += 8;
        continue;
      }
    }
    const unsigned char b = p[i];
    if (b == 0) break;
    i += b < 0x80 ? 1 : Length(cs, p + i, avail - i);
    ++chars;
  }
  return {i, chars};
}

// A span ends at the NUL at the latest, and no character's bytes reach past it (trail bytes
// are never 0): each character is measured with no limit on the bytes it may take, which
// spares Length its tests of the limit.
template <std::size_t (*Length)(const Charset&, const unsigned char*, std::size_t)>
std::size_t SpanWith(const Charset& cs, const unsigned char* p, std::size_t chars) {
  std::size_t i = 0;
  for (; chars > 0; --chars) {
    const unsigned char b = p[i];
    if (b == 0) break;
    i += b < 0x80 ? 1 : Length(cs, p + i, static_cast<std::size_t>(-1));
  }
  return i;
}

// What the walks with a block kernel take between its calls (where it stopped: at least as
// far as the block it could not vouch for), and the fewest bytes or characters worth a call:
// the kernels count short texts through vectors too.
inline constexpr std::size_t kStretch = 64;
inline constexpr std::size_t kFewest = 16;

// Walking with the set's block kernel (Charset::kernels.walk): the kernel takes what it can
// of the bytes before stop (it never counts a character that ends past them), the walk the
// next stretch (at least as far as the block the kernel stopped before), and so on.
template <std::size_t (*Length)(const Charset&, const unsigned char*, std::size_t)>
Counted WalkInBlocks(const Charset& cs, const unsigned char* p, std::size_t stop,
                     std::size_t avail) {
  std::size_t i = 0;
  std::size_t chars = 0;
  while (i < stop) {
    // A few bytes cost less to walk than to hand to the kernel.
    if (stop - i >= kFewest) {
      const Counted fast = cs.kernels.walk(cs, p + i, stop - i);
      i += fast.bytes;
      chars += fast.chars;
    }
    for (const std::size_t end = i + std::min(kStretch, stop - i); i < end;) {
      const unsigned char b = p[i];
      if (b == 0) return {i, chars};
      i += b < 0x80 ? 1 : Length(cs, p + i, avail - i);
      ++chars;
    }
  }
  return {i, chars};
}

// Spanning with the set's block kernel. The next `chars` bytes belong to the next `chars`
// characters (or end at the NUL), so they may be read, bounded by the NUL, and handed to the
// kernel, which then never counts past the last character asked for and never reads a byte
// the walk would not; the walk takes the stretch after each kernel call.
template <std::size_t (*Length)(const Charset&, const unsigned char*, std::size_t)>
[[gnu::noinline]] std::size_t SpanManyInBlocks(const Charset& cs, const unsigned char* p,
                                               std::size_t chars) {
  std::size_t i = 0;
  while (chars > 0) {
    if (chars >= kFewest) {
      const Counted fast =
          cs.kernels.walk(cs, p + i, strnlen(reinterpret_cast<const char*>(p + i), chars));
      i += fast.bytes;
      chars -= fast.chars;
    }
    for (const std::size_t stop = i + kStretch; i < stop && chars > 0; --chars) {
      const unsigned char b = p[i];
      if (b == 0) return i;
      i += b < 0x80 ? 1 : Length(cs, p + i, static_cast<std::size_t>(-1));
    }
  }
  return i;
}

// A few characters, as most spans are (a piece of a value, the next character), cost less to
// walk than to hand to the kernel; walked apart from the kernel's calls, they need none of the
// registers those keep, and so no frame.
template <std::size_t (*Length)(const Charset&, const unsigned char*, std::size_t)>
std::size_t SpanInBlocks(const Charset& cs, const unsigned char* p, std::size_t chars) {
  if (chars < kFewest) return SpanWith<Length>(cs, p, chars);
  return SpanManyInBlocks<Length>(cs, p, chars);
}

// For BeforeByWalk in the sets whose every byte inside a character, but its last, may lead
// one (EUC-JP's and EUC-TW's SS2, SS3 and bytes A1-FE).
template <unsigned (*LeadLength)(const Charset&, unsigned char)>
bool LeadsLonger(const Charset& cs, unsigned char b) {
  return LeadLength(cs, b) > 1;
}

// The character that ends at `end` (see CharsetKind::before), found by a walk from the nearest
// byte before it that ends a character: Inner(b) tells the bytes that may stand inside a
// character, before its last byte, so a byte that may not ends the one it belongs to. The
// bytes from there (or from floor) up to end are whole characters, the last of them the one
// sought; a long stretch of them goes through the set's walk.
template <std::size_t (*Length)(const Charset&, const unsigned char*, std::size_t),
          bool (*Inner)(const Charset&, unsigned char)>
std::size_t BeforeByWalk(const Charset& cs, const unsigned char* p, std::size_t floor,
                         std::size_t end) {
  std::size_t at = end - 1;
  while (at > floor && Inner(cs, p[at - 1])) --at;
  if (end - at > kStretch) {
    at += cs.kind->walk(cs, p + at, end - at - cs.kind->maxLength, end - at).bytes;
  }
  std::size_t start = at;
  while (at < end) {
    start = at;
    at += p[at] < 0x80 ? 1 : Length(cs, p + at, end - at);
  }
  return start;
}

}  // namespace quornls
