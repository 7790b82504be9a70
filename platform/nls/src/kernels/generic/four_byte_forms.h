// SPDX-License-Identifier: Apache-2.0
// GB18030's four-byte forms over the pair runs of its two-byte characters (pair_runs.h). A
// form is lead, digit, lead, digit (81-FE 30-39 81-FE 30-39). Counted as if it were a
// double-byte set, a form that starts a character reads as four characters of one byte (a
// lead byte before a digit pairs with nothing; a digit stands alone), and the count goes on
// from the byte after it as GB18030's does: the pair runs never need to know of the forms.
// So the characters are those of the pair runs less three for each form that starts a
// character: a form at a start the pair runs see, unless it is the third byte of a form taken
// just before it (forms chain: 81 30 81 30 81 30 ...).
#pragma once

#include <cstddef>
#include <cstdint>

#include "charset_internal.h"

namespace quornls {

// The bytes that stand second and fourth in a form.
inline constexpr ByteRange kFormDigits{0x30, 0x39};

class FourByteForms {
 public:
  // Takes the block that PairRuns::Take took at byte `offset` of the text: bit k of `forms`
  // says that bytes k to k+3 make a form, `continues` is what Take returned, m as there.
  void Take(std::uint64_t forms, std::uint64_t continues, std::size_t offset, unsigned m) {
    const std::uint64_t taken = Taken(forms & ~continues, carry_);
    // Chosen without a branch: whether a block holds a form is as good as random.
    const std::size_t end = offset + 63 - static_cast<unsigned>(__builtin_clzll(taken | 1)) + 4;
    end_ = taken != 0 ? end : end_;
    carry_ = m == 64 ? taken >> 62 : 0;
    forms_ += static_cast<std::size_t>(__builtin_popcountll(taken));
  }

  // A block without lead bytes.
  void Skip() { carry_ = 0; }

  // The forms taken among the candidates of a block (forms that start a character as the
  // pair runs see it), `carry` being what the block before leaves (Carry(); 0 for none).
  static std::uint64_t Taken(std::uint64_t candidates, std::uint64_t carry) {
    // Without candidates two bytes apart there is no chain: every candidate is taken but one
    // that a form taken at the end of the last block covers.
    if ((candidates & candidates >> 2) == 0) return candidates & ~carry;
    return Lane(candidates & kEven, carry & 1) | Lane((candidates & ~kEven) >> 1, carry >> 1) << 1;
  }

  // What Take would leave for the next block: bits 0 and 1, forms taken at bytes 62 and 63.
  std::uint64_t Carry() const { return carry_; }

  // The forms taken so far.
  std::size_t Count() const { return forms_; }

  // Takes whole blocks whose forms were found elsewhere: `taken` forms, the last of them
  // ending at byte `end` of the text (0 when none was taken), and `carry` as Carry() has it.
  void Took(std::size_t taken, std::size_t end, std::uint64_t carry) {
    forms_ += taken;
    end_ = taken != 0 ? end : end_;
    carry_ = carry;
  }

  // The count of the text's first `bytes` bytes, given what the pair runs counted of them:
  // a form that begins before `bytes` and ends after is taken whole.
  Counted Done(Counted runs, std::size_t bytes) const {
    Counted done{runs.bytes, runs.chars - 3 * forms_};
    if (end_ > bytes) {
      done.bytes = end_;
      done.chars += end_ - bytes;
    }
    return done;
  }

 private:
  static constexpr std::uint64_t kEven = 0x5555555555555555ull;
  static constexpr std::uint64_t kZeroMod4 = 0x1111111111111111ull;
  static constexpr std::uint64_t kTwoMod4 = 0x4444444444444444ull;

  // The candidates taken among those at even bytes, `blocked` telling that one was taken two
  // bytes before the block. Candidates two bytes apart chain (four-byte characters in a row
  // make such chains): along a chain, forms are taken four bytes apart from its first. A
  // chain filled out with the odd byte after each candidate is a run of set bits, and the
  // parity of its start (0 or 2, modulo 4) is told with one addition as for pair runs.
  static std::uint64_t Lane(std::uint64_t candidates, std::uint64_t blocked) {
    const std::uint64_t runs = candidates | (candidates << 1);
    // A chain through byte 0 after a form taken at byte -2 starts, in effect, at -2.
    const std::uint64_t starts = runs & ~(runs << 1) & kZeroMod4 & ~blocked;
    const std::uint64_t fromTwo = (runs + starts) & runs;
    const std::uint64_t fromZero = runs & ~fromTwo;
    return candidates & ((fromZero & kZeroMod4) | (fromTwo & kTwoMod4));
  }

  std::uint64_t carry_ = 0;  // bits 0, 1: forms taken at the last block's bytes 62, 63
  std::size_t forms_ = 0;
  std::size_t end_ = 0;  // where the last form taken ends
};

}  // namespace quornls
