// SPDX-License-Identifier: Apache-2.0
// UTF-8 in blocks: a block is well-formed when no byte pair shows an error and every byte that
// must continue a sequence does (the nibble-table check of Keiser and Lemire); the characters
// of well-formed text are its bytes that are no continuation bytes. The same tables find the
// NUL that ends the text, as the first byte of a pair.
//
// The tables give, for a pair of bytes (first, second), the errors the pair can show: one bit
// per error in the table of the first byte's high nibble, of its low nibble and of the second
// byte's high nibble; the pair shows the errors whose bit is set in all three.
#pragma once

#include <array>
#include <cstdint>

namespace quornls::utf8 {

// An error as the set of high nibbles of the first byte, low nibbles of the first byte and
// high nibbles of the second that show it.
struct PairError {
  std::uint16_t firstHigh, firstLow, secondHigh;  // bit k: nibble k is in the set
};

constexpr std::uint16_t Nibbles(int from, int to) {
  std::uint16_t m = 0;
  for (int k = from; k <= to; ++k) m |= static_cast<std::uint16_t>(1u << k);
  return m;
}

constexpr std::uint16_t kAny = 0xFFFF;
constexpr std::uint16_t kCont = Nibbles(0x8, 0xB);

// Bit 7 (a continuation after a continuation) is an error only where no third or fourth byte
// of a sequence is due; the check flips it there (kDueBit). Bit 5 also stops at a NUL (and at
// 01, whose rare blocks the walk then takes), which C0 and C1 share as the first of a pair:
// they never start a character, whatever follows.
constexpr PairError kPairErrors[8] = {
    {Nibbles(0xC, 0xF), kAny, static_cast<std::uint16_t>(Nibbles(0x0, 0x7) | Nibbles(0xC, 0xF))},
    {Nibbles(0x0, 0x7), kAny, kCont},                           // continuation after ASCII
    {Nibbles(0xE, 0xE), Nibbles(0x0, 0x0), Nibbles(0x8, 0x9)},  // E0 80-9F: overlong
    {Nibbles(0xF, 0xF), Nibbles(0x4, 0xF), Nibbles(0x9, 0xB)},  // F4 90-BF, F5-FF: too large
    {Nibbles(0xE, 0xE), Nibbles(0xD, 0xD), Nibbles(0xA, 0xB)},  // ED A0-BF: surrogate
    {static_cast<std::uint16_t>(Nibbles(0x0, 0x0) | Nibbles(0xC, 0xC)), Nibbles(0x0, 0x1),
     kAny},  // C0, C1; 00, 01
    {Nibbles(0xF, 0xF), static_cast<std::uint16_t>(Nibbles(0x0, 0x0) | Nibbles(0x5, 0xF)),
     Nibbles(0x8, 0x8)},   // F0 80-8F, F5-FF 80-8F
    {kCont, kAny, kCont},  // two continuations
};

constexpr std::uint8_t kDueBit = 0x80;

enum Part { kFirstHigh, kFirstLow, kSecondHigh };

constexpr std::array<std::uint8_t, 16> Table(Part part) {
  std::array<std::uint8_t, 16> t{};
  for (int nibble = 0; nibble < 16; ++nibble) {
    for (int e = 0; e < 8; ++e) {
      const PairError& pe = kPairErrors[e];
      const std::uint16_t set = part == kFirstHigh  ? pe.firstHigh
                                : part == kFirstLow ? pe.firstLow
                                                    : pe.secondHigh;
      if (set & (1u << nibble)) t[nibble] |= static_cast<std::uint8_t>(1u << e);
    }
  }
  return t;
}

inline constexpr auto kFirstHighTable = Table(kFirstHigh);
inline constexpr auto kFirstLowTable = Table(kFirstLow);
inline constexpr auto kSecondHighTable = Table(kSecondHigh);

// The second byte's table marks a continuation byte (high nibble 8-B) with its top bit, the
// error of two continuations, and no other byte: the vector kernels count continuation bytes
// by the sign of that lookup.
constexpr bool MarksContinuations() {
  for (int nibble = 0; nibble < 16; ++nibble) {
    if (((kSecondHighTable[nibble] & 0x80) != 0) != (nibble >= 0x8 && nibble <= 0xB)) return false;
  }
  return true;
}
static_assert(MarksContinuations());

// A table in each 16-byte lane of a vector of `width` bytes, as the shuffles look it up, made
// when the library is built: one load sets it up.
template <std::size_t width>
constexpr std::array<std::uint8_t, width> InEachLane(const std::array<std::uint8_t, 16>& t) {
  std::array<std::uint8_t, width> lanes{};
  for (std::size_t k = 0; k < width; ++k) lanes[k] = t[k % 16];
  return lanes;
}

// The lanes a vector of `width` bytes that ends a text is checked against, that nothing after
// it need be judged: its bytes less kEndShift show above kEndLimits where the third byte from
// the end leads four bytes, the second three or four, or the last leads any or is a NUL
// (which the shift takes round to FF).
template <std::size_t width>
constexpr std::array<std::uint8_t, width> EndLanes(bool shift) {
  std::array<std::uint8_t, width> lanes{};
  for (std::size_t k = 0; k < width; ++k) lanes[k] = shift ? 0 : 0xFF;
  if (shift) {
    lanes[width - 1] = 1;
  } else {
    lanes[width - 3] = 0xF0 - 1;
    lanes[width - 2] = 0xE0 - 1;
    lanes[width - 1] = 0xC0 - 2;
  }
  return lanes;
}

// Bytes are judged in groups of this many.
inline constexpr std::size_t kGroup = 256;

// Whether the bytes before q wait on q's first byte, so that the group at q is judged even
// when plain: a sequence begun before q still needs bytes at q (the byte one back leads two
// or more, two back three or more, or three back four), or the byte one back is a NUL, which
// a group's pair test sees only as the first of a pair (q[-3..-1] readable).
inline bool Waits(const unsigned char* q) {
  // Less one, 00 and C0-FF are FF and BF-FE: one compare for both.
  return static_cast<unsigned char>(q[-1] - 1) >= 0xBF || q[-2] >= 0xE0 || q[-3] >= 0xF0;
}

}  // namespace quornls::utf8
