// SPDX-License-Identifier: Apache-2.0
// The bytes that may start a delimiter, found 64 bytes at a time: a mask per block of the text
// instead of a branch per byte, with the mask of those that may also stand inside a character.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quorspl {

// Bit i of each mask stands for byte i of a block of 64.
struct BlockMasks {
  std::uint64_t members;  // the byte is one of the set's
  std::uint64_t unsure;   // ... and one of those that may stand inside a character
};

class DelimiterBytes {
 public:
  // The bytes b with members[b] set, those with unsure[b] set among them; the NUL must not be
  // one of them.
  DelimiterBytes(const std::array<bool, 256>& members, const std::array<bool, 256>& unsure);

  bool Has(unsigned char b) const { return (flags_[b] & kMember) != 0; }
  // Whether any of the bytes may stand inside a character.
  bool AnyUnsure() const { return unsureCount_ != 0; }

  // The masks of the 64 bytes at p.
  BlockMasks Masks(const unsigned char* p) const { return masks_(*this, p); }

  // Masks() for the bytes at p before end, which may be fewer than 64 (bits at and past the
  // end clear); reads no byte at or past end.
  BlockMasks MasksUpTo(const unsigned char* p, const unsigned char* end) const;

 private:
  using MaskFunction = BlockMasks (*)(const DelimiterBytes& bytes, const unsigned char* p);
  template <int N, bool Unsure>
  friend BlockMasks VectorMasks(const DelimiterBytes& bytes, const unsigned char* p);
  friend BlockMasks TableMasks(const DelimiterBytes& bytes, const unsigned char* p);

  static constexpr std::uint8_t kMember = 1;
  static constexpr std::uint8_t kUnsure = 2;
  // Compared in vectors, one compare per byte, while there are no more than this many and
  // no more than one of them is unsure; the flags are read a byte at a time otherwise.
  static constexpr int kVectorBytes = 8;

  std::array<std::uint8_t, 256> flags_{};
  // The first of the bytes, in vector compares: the unsure ones first, unsureCount_ of them.
  unsigned char bytes_[kVectorBytes] = {};
  int unsureCount_ = 0;
  MaskFunction masks_;
};

}  // namespace quorspl
