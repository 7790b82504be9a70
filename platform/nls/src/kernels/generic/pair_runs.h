// SPDX-License-Identifier: Apache-2.0
// Double-byte sets in blocks of 64 bytes. A byte pairs with the next when it is a lead byte,
// the next a trail byte, and it is itself where a character starts. Where a run of such
// pair-capable bytes begins, a character starts (the byte before it could not pair); within
// the run, starts alternate. So the bytes that continue a character are those at odd distance
// from the start of their run, up to one past its end; runs are told apart by the parity of
// their start with one addition, as carries run through a run and stop at its end.
#pragma once

#include <cstddef>
#include <cstdint>

#include "charset_internal.h"

namespace quornls {

// What the bytes of a block of 64 are: bit k says byte k is a lead byte, a trail byte, a
// digit 30-39 (the digits only where a count asks for them).
struct ByteClasses {
  std::uint64_t leads, trails, digits;
};

// What the count asks of a block: bit k says that byte k is a lead byte and byte k + 1 (the
// first byte of the next block, for k = 63) a trail byte, or a digit.
struct BlockMasks {
  std::uint64_t pairs, leadDigits;
};

// The masks of a block, and of the next one, seen from byte `by` of the block (1 to 63).
inline std::uint64_t From(std::uint64_t here, std::uint64_t next, unsigned by) {
  return here >> by | next << (64 - by);
}

// The masks of a block from its classes and those of the block after it.
template <bool kDigits>
inline BlockMasks Joined(const ByteClasses& here, const ByteClasses& next) {
  return {here.leads & From(here.trails, next.trails, 1),
          kDigits ? here.leads & From(here.digits, next.digits, 1) : 0};
}

// The same from classes without digits, for sets with four-byte forms: bit k of leadDigits
// says that byte k is a lead byte and byte k + 1 no trail byte, as a digit is not. The forms
// found from these masks are candidates, to be checked against the digits.
inline BlockMasks JoinedWithoutDigits(const ByteClasses& here, const ByteClasses& next) {
  const std::uint64_t trailAfter = From(here.trails, next.trails, 1);
  return {here.leads & trailAfter, here.leads & ~trailAfter};
}

// A text of 64 bytes or fewer, read at once: the classes of its bytes and where its NULs
// stand (bit k: byte k is 00), the bits past its end clear.
struct ShortBlock {
  ByteClasses classes;
  std::uint64_t nuls;
};

// The bytes of a block that continue a character when its first byte starts one, bit k of
// `pairs` saying that byte k may lead a pair with byte k + 1: those at odd distance from the
// start of their run, up to one past its end (which, for a run through byte 63, is the next
// block's first byte and left out).
inline std::uint64_t ContinuingBytes(std::uint64_t pairs) {
  constexpr std::uint64_t kEvenBits = 0x5555555555555555ull;
  const std::uint64_t runStarts = pairs & ~(pairs << 1);
  const std::uint64_t oddRuns = (pairs + (runStarts & kEvenBits)) & pairs;
  const std::uint64_t evenRuns = pairs & ~oddRuns;
  return ((evenRuns << 1) & ~kEvenBits) | ((oddRuns << 1) & kEvenBits);
}

// The count over consecutive blocks, carried from one to the next.
class PairRuns {
 public:
  // Takes a block of which the first m bytes (1 to 64) are counted; bit k of `pairs` says
  // that byte k may lead a pair with byte k+1. Returns the bytes among the m that continue a
  // character.
  std::uint64_t Take(std::uint64_t pairs, unsigned m) {
    const std::uint64_t counted = m == 64 ? ~0ull : (1ull << m) - 1;
    pairs &= counted;
    // The block is read both ways, as if its first byte started a character and as if it
    // continued the pair before the block, and the carry from the block before only chooses
    // between them: one block waits on the next by a single choice, and no branch guesses.
    // The two differ only over the first run, if it holds byte 0, and one past its end: the
    // pairs start at odd bytes there rather than at even ones.
    const std::uint64_t fromStart = ContinuingBytes(pairs);
    const std::uint64_t firstRun = pairs & ~(pairs + 1);
    const std::uint64_t fromSecond = (fromStart ^ (firstRun | firstRun << 1)) | 1;
    // Byte m continues the pair at m - 1 when that pair starts a character.
    const std::uint64_t last = pairs >> (m - 1);
    const std::uint64_t carryFromStart = last & ~(fromStart >> (m - 1)) & 1;
    const std::uint64_t carryFromSecond = last & ~(fromSecond >> (m - 1)) & 1;
    // Chosen by masks, as a compiler may turn a conditional into a branch.
    const std::uint64_t second = 0 - carry_;
    std::uint64_t continues = fromStart ^ ((fromStart ^ fromSecond) & second);
    carry_ = carryFromStart ^ ((carryFromStart ^ carryFromSecond) & second);
    continues &= counted;
    chars_ += m - static_cast<std::size_t>(__builtin_popcountll(continues));
    return continues;
  }

  // Whether the next block's first byte continues a character (1) or starts one (0).
  std::uint64_t Carry() const { return carry_; }

  // Takes whole blocks, `bytes` of them, that were counted elsewhere: `continuing` of their
  // bytes continue a character and `carry` is what the last of them leaves for the next.
  void Took(std::size_t bytes, std::size_t continuing, std::uint64_t carry) {
    chars_ += bytes - continuing;
    carry_ = carry;
  }

  // The characters of the bytes taken so far, `bytes` of them: where they end (one byte
  // further when the last pair goes on past them) and how many characters that is.
  Counted Done(std::size_t bytes) const { return {bytes + carry_, chars_}; }

 private:
  std::uint64_t carry_ = 0;  // 1: the next block's first byte continues a character
  std::size_t chars_ = 0;
};

}  // namespace quornls
