// SPDX-License-Identifier: Apache-2.0
// The masks of a batch of blocks for the pair count (pair_count.h), one block at a time
// through the PairBlocks members Nul(q) and Masks<kDigits>(q). It is included inside an
// implementation's own namespace, after its class PairBlocks.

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
