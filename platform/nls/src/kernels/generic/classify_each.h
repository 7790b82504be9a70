// SPDX-License-Identifier: Apache-2.0
// The masks of a batch of blocks for the pair count (pair_count.h), one block at a time
// through the PairBlocks members Nul(q) and Masks<kDigits>(q). It is included inside an
// implementation's own namespace, after its class PairBlocks; the includer has included
// <cstring>.

// The masks of the blocks at q, q + 64, ... up to `count` blocks and the block after them,
// stopping at the first block that holds a NUL: returns the blocks before that one (at most
// count), masks[0] to masks[returned] being filled.
template <bool kDigits>
QUOR_TARGET inline std::size_t Classify(const PairBlocks& blocks, const unsigned char* q,
                                        std::size_t count, BlockMasks* masks) {
  std::size_t whole = 0;
  for (; whole < count && !blocks.Nul(q + 64 * whole); ++whole) {
    masks[whole] = blocks.template Masks<kDigits>(q + 64 * whole);
  }
  // The block after them, for the bytes they look at past their end (a NUL neither leads,
  // trails nor is a digit).
  masks[whole] = blocks.template Masks<kDigits>(q + 64 * whole);
  return whole;
}

// The same for the last `bytes` bytes at q (fewer than 128), `count` blocks of them, as if
// blanks followed them: through a copy, so that nothing past them is read.
template <bool kDigits>
QUOR_TARGET inline std::size_t ClassifyLast(const PairBlocks& blocks, const unsigned char* q,
                                            std::size_t bytes, std::size_t count,
                                            BlockMasks* masks) {
  unsigned char copy[192];
  std::memset(copy, ' ', sizeof copy);
  std::memcpy(copy, q, bytes);
  return Classify<kDigits>(blocks, copy, count, masks);
}
