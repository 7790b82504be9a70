// SPDX-License-Identifier: Apache-2.0
// The masks of a batch of blocks for the pair count (pair_count.h), one block at a time
// through the members of the implementation's blocks class (PairBlocks, as pair_count.h has
// it): Classes<kDigits>(q), the ByteClasses of the 64 bytes at q, and a type Nuls, with
// Nuls NulsOf(q), Nuls AddNuls(nuls, q) and bool AnyNul(nuls), which tell whether one block or
// several hold a NUL, at less cost a block than a test of each. It is included inside an
// implementation's own namespace.
//
// With kCandidates (asked only where the blocks class says kChecksForms), Classify leaves out
// the digits and makes its masks with JoinedWithoutDigits. ClassifyLast always tests them, as
// the forms it finds could not be checked against bytes past the text.

// Whether the 64 bytes at q hold a NUL.
template <class Blocks>
QUOR_TARGET inline bool HasNul(const Blocks& blocks, const unsigned char* q) {
  return blocks.AnyNul(blocks.NulsOf(q));
}

// The masks Classify makes of a block.
template <bool kDigits, bool kCandidates>
QUOR_TARGET inline BlockMasks BatchJoined(const ByteClasses& here, const ByteClasses& next) {
  return kCandidates ? JoinedWithoutDigits(here, next) : Joined<kDigits>(here, next);
}

// The masks of the `count` blocks at q, q + 64, ... and of the block after them (its bit 63
// left out, as what follows it may not be read), masks[0] to masks[count] being filled:
// returns the NULs of all of them, as AnyNul reads them.
template <bool kDigits, bool kCandidates, class Blocks>
[[gnu::always_inline]] QUOR_TARGET inline typename Blocks::Nuls ClassifyEach(const Blocks& blocks,
                                                                             const unsigned char* q,
                                                                             std::size_t count,
                                                                             BlockMasks* masks) {
  static_assert(!kCandidates || (kDigits && Blocks::kChecksForms));
  constexpr bool kTestDigits = kDigits && !kCandidates;
  typename Blocks::Nuls nuls = blocks.NulsOf(q);
  ByteClasses here = blocks.template Classes<kTestDigits>(q);
  for (std::size_t k = 0; k < count; ++k) {
    const unsigned char* next = q + 64 * (k + 1);
    const ByteClasses after = blocks.template Classes<kTestDigits>(next);
    nuls = blocks.AddNuls(nuls, next);
    masks[k] = BatchJoined<kDigits, kCandidates>(here, after);
    here = after;
  }
  masks[count] = BatchJoined<kDigits, kCandidates>(here, ByteClasses{0, 0, 0});
  return nuls;
}

// The same up to `count` blocks, stopping at the first block that holds a NUL: returns the
// blocks before that one (at most count), masks[0] to masks[returned] being filled. Most
// batches hold no NUL: they are classified without a test a block, and only where one turns
// out to be there are they classified again up to it. Always inlined: called from two places,
// GCC left it a function of its own, which reloaded the blocks' state from memory on every
// block.
template <bool kDigits, bool kCandidates, class Blocks>
[[gnu::always_inline]] QUOR_TARGET inline std::size_t Classify(const Blocks& blocks,
                                                               const unsigned char* q,
                                                               std::size_t count,
                                                               BlockMasks* masks) {
  if (!blocks.AnyNul(ClassifyEach<kDigits, kCandidates>(blocks, q, count, masks))) return count;
  std::size_t whole = 0;
  while (whole < count && !HasNul(blocks, q + 64 * whole)) ++whole;
  ClassifyEach<kDigits, kCandidates>(blocks, q, whole, masks);
  return whole;
}

// The same for the last `bytes` bytes at q (fewer than 128), `count` blocks of them, as if
// blanks followed them, reading nothing past them. The text holds more than 64 bytes (a
// shorter one is counted as one ShortBlock), so the last block is read as the text's last 64
// bytes, its classes shifted down to the block's place: those it shares with the block before
// were read already and hold no NUL.
template <bool kDigits, class Blocks>
QUOR_TARGET inline std::size_t ClassifyLast(const Blocks& blocks, const unsigned char* q,
                                            std::size_t bytes, std::size_t count,
                                            BlockMasks* masks) {
  const unsigned char* tail = q + bytes - 64;
  const unsigned drop = static_cast<unsigned>((64 - bytes % 64) % 64);
  ByteClasses last = blocks.template Classes<kDigits>(tail);
  last = {last.leads >> drop, last.trails >> drop, last.digits >> drop};
  const bool two = bytes > 64;
  const ByteClasses classes[3] = {two ? blocks.template Classes<kDigits>(q) : last,
                                  two ? last : ByteClasses{0, 0, 0}, ByteClasses{0, 0, 0}};
  const bool nul[2] = {HasNul(blocks, two ? q : tail), HasNul(blocks, tail)};
  std::size_t whole = 0;
  for (; whole < count && !nul[whole]; ++whole) {
    masks[whole] = Joined<kDigits>(classes[whole], classes[whole + 1]);
  }
  masks[whole] = Joined<kDigits>(classes[whole], ByteClasses{0, 0, 0});
  return whole;
}
