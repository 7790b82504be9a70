// SPDX-License-Identifier: Apache-2.0
// The bytes that may start a delimiter, found 64 bytes at a time: a mask per block of the text
// instead of a branch per byte, made with the mask of the block's bytes from 0x80 up, which
// tells the stretches where every byte is a character of its own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quorspl {

// Bit i of each mask stands for byte i of a block of 64.
struct BlockMasks {
  std::uint64_t members;  // the byte is one of the set's
  std::uint64_t high;     // the byte is 0x80 or more
};

class DelimiterBytes {
 public:
  using MaskFunction = BlockMasks (*)(const std::array<bool, 256>& table,
                                      const unsigned char* bytes, const unsigned char* p);

  // The bytes b with table[b] set; the NUL must not be one of them.
  explicit DelimiterBytes(const std::array<bool, 256>& table);

  bool Has(unsigned char b) const { return table_[b]; }

  // The masks of the 64 bytes at p.
  BlockMasks Masks(const unsigned char* p) const { return masks_(table_, bytes_, p); }

  // Masks() for the bytes at p before end, which may be fewer than 64 (bits at and past the
  // end clear); reads no byte at or past end.
  BlockMasks MasksUpTo(const unsigned char* p, const unsigned char* end) const;

 private:
  // Compared in vectors, one compare per byte, while there are no more than this many; the
  // table is read a byte at a time for more.
  static constexpr int kVectorBytes = 8;

  std::array<bool, 256> table_;
  unsigned char bytes_[kVectorBytes] = {};  // the first of the bytes, in vector compares
  MaskFunction masks_;
};

// A text's delimiter bytes in increasing order of offset, each block's masks made once.
class DelimiterHits {
 public:
  DelimiterHits(const DelimiterBytes& bytes, const unsigned char* text, std::size_t length)
      : bytes_(bytes), text_(text), length_(length) {}

  // The first offset at or after `from` that holds one of the bytes; the text's length when
  // none does.
  std::size_t From(std::size_t from) {
    for (; from < length_; from = block_ + 64) {
      const std::size_t block = from & ~std::size_t{63};
      if (block != block_) Load(block);
      const std::uint64_t members = masks_.members & (~std::uint64_t{0} << (from - block));
      if (members != 0) return block + static_cast<std::size_t>(__builtin_ctzll(members));
    }
    return length_;
  }

  // Whether every byte from `from` up to `to` (at most the length) is below 0x80.
  bool Ascii(std::size_t from, std::size_t to) const {
    for (std::size_t block = from & ~std::size_t{63}; block < to; block += 64) {
      const std::uint64_t high = block == block_ ? masks_.high
                                 : block == previousBlock_
                                     ? previousHigh_
                                     : bytes_.MasksUpTo(text_ + block, text_ + length_).high;
      std::uint64_t range = ~std::uint64_t{0};
      if (from > block) range <<= from - block;
      if (to - block < 64) range &= (std::uint64_t{1} << (to - block)) - 1;
      if ((high & range) != 0) return false;
    }
    return true;
  }

 private:
  void Load(std::size_t block) {
    previousBlock_ = block_;
    previousHigh_ = masks_.high;
    block_ = block;
    masks_ = bytes_.MasksUpTo(text_ + block, text_ + length_);
  }

  const DelimiterBytes& bytes_;
  const unsigned char* text_;
  std::size_t length_;
  // The block last loaded and the one before it, as a word may reach back into it.
  std::size_t block_ = ~std::size_t{0};
  BlockMasks masks_{};
  std::size_t previousBlock_ = ~std::size_t{0};
  std::uint64_t previousHigh_ = 0;
};

}  // namespace quorspl
