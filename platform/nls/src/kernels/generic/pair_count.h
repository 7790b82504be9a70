// SPDX-License-Identifier: Apache-2.0
// The double-byte count over blocks of 64 bytes (pair_runs.h), with GB18030's four-byte forms
// (four_byte_forms.h) when asked, written once for every instruction set. It is included
// inside an implementation's own namespace, which defines beforehand QUOR_TARGET (the
// attribute that builds a function for the instruction set), a class PairBlocks (or several,
// CountPairs being told which), made from a Charset, whose member bool Plain(q) says that
// the 64 bytes at q are all 01-7F, whose member ShortBlock Short<kDigits>(p, n) reads the n
// bytes at p (0 to 64) and nothing else, whose static bool kChecksForms says that it may
// classify GB18030 text without its digits, finding candidates for forms (classify_each.h),
// and, if it does, whose member std::uint64_t FormDigits(q) says which bytes k of the 64 at q
// have digits at k + 1 and k + 3 (reading 67 bytes), and
//   std::size_t Classify<kDigits, kCandidates>(const PairBlocks&, q, count, masks) and
//   ClassifyLast<kDigits>(const PairBlocks&, q, bytes, count, BlockMasks* masks): the masks
//     of the blocks from q on, as generic/classify_each.h makes them (the lead bytes before a
//     digit only with kDigits, for the sets with four-byte forms; candidates for them with
//     kCandidates), and
//   std::size_t TakeWide<kFourByte, kCandidates>(const PairBlocks&, PairRuns&, FourByteForms&,
//     masks, whole, q, offset): takes the first of the `whole` blocks that Classify classified
//     from q by wider means than one block at a time, as TakeBlock would, and returns how many
//     it took (none, where the set has no such means).
// A block's decisions also look at the first bytes of the next block (a pair's trail byte,
// the rest of a form): each block is classified once, the masks telling what stands after a
// lead byte, and a form's second half is found in the masks two bytes on.
// A text of 64 bytes or fewer is read at once and counted as one block. A longer one is
// counted in whole blocks while the next is readable too, then its last bytes as if blanks
// followed them (blanks neither lead, trail nor count as digits). The includer has included
// pair_runs.h and four_byte_forms.h.

// Where forms start in the first m bytes of the block whose masks are `here`, `next` being
// the masks of the block after it: a lead byte before a digit, twice over.
QUOR_TARGET inline std::uint64_t FormsIn(const BlockMasks& here, const BlockMasks& next,
                                         unsigned m) {
  const std::uint64_t found = here.leadDigits & From(here.leadDigits, next.leadDigits, 2);
  return m < 64 ? found & ((1ull << m) - 1) : found;
}

// The same for a whole block that Classify classified from the bytes at q, its candidates
// (kCandidates) checked against the digits.
template <bool kCandidates, class Blocks>
QUOR_TARGET inline std::uint64_t ClassifiedFormsIn(const Blocks& blocks, const BlockMasks& here,
                                                   const BlockMasks& next, const unsigned char* q) {
  const std::uint64_t found = FormsIn(here, next, 64);
  if constexpr (kCandidates) return found != 0 ? found & blocks.FormDigits(q) : 0;
  return found;
}

// Takes the forms `found` that start in the first m bytes of a block, `continues` being the
// bytes that PairRuns::Take found continuing a character.
QUOR_TARGET inline void TakeForms(FourByteForms& forms, std::uint64_t found,
                                  std::uint64_t continues, std::size_t offset, unsigned m) {
  if (found != 0) {
    forms.Take(found, continues, offset, m);
  } else {
    forms.Skip();
  }
}

// Takes the first m bytes of a block, byte `offset` of the text, whose pairs are `pairs` and
// whose forms start at `found` (ignored without kFourByte).
template <bool kFourByte>
QUOR_TARGET inline void TakeBlock(PairRuns& runs, FourByteForms& forms, std::uint64_t pairs,
                                  std::uint64_t found, std::size_t offset, unsigned m) {
  const std::uint64_t continues = runs.Take(pairs, m);
  if constexpr (kFourByte) TakeForms(forms, found, continues, offset, m);
}

constexpr std::size_t kBatch = 128;

// Classifies up to `count` blocks at q, byte `off` of the text, and takes them: returns how
// many, as Classify does.
template <bool kFourByte, bool kCandidates, class Blocks>
QUOR_TARGET inline std::size_t TakeBatch(const Blocks& blocks, PairRuns& runs, FourByteForms& forms,
                                         const unsigned char* q, std::size_t count, std::size_t off,
                                         BlockMasks* masks) {
  const std::size_t whole = Classify<kFourByte, kCandidates>(blocks, q, count, masks);
  for (std::size_t k = TakeWide<kFourByte, kCandidates>(blocks, runs, forms, masks, whole, q, off);
       k < whole; ++k) {
    const std::uint64_t found =
        kFourByte ? ClassifiedFormsIn<kCandidates>(blocks, masks[k], masks[k + 1], q + 64 * k) : 0;
    TakeBlock<kFourByte>(runs, forms, masks[k].pairs, found, off + 64 * k, 64);
  }
  return whole;
}

// Counts the whole blocks of the n bytes at p whose next block is readable as well, from
// `off` on; returns false when it stopped before a block holding a NUL. Blocks are classified
// a batch at a time and then counted from their masks, so that the vector work and the bit
// work each run in a loop of their own, with the registers to themselves.
template <bool kFourByte, class Blocks>
QUOR_TARGET inline bool TakeBlocks(const Blocks& blocks, PairRuns& runs, FourByteForms& forms,
                                   const unsigned char* p, std::size_t n, std::size_t& off,
                                   BlockMasks* masks) {
  // Where the blocks may, GB18030 text is classified without its digits after a batch with
  // few forms (fewer than one in 16 blocks): most text has none, and the few candidates cost
  // less to check than every byte. Text full of forms (Korean, emoji) would have them checked
  // in nearly every block, and is classified with its digits, as the first batch always is.
  bool candidates = false;
  while (n - off >= 128) {
    const unsigned char* q = p + off;
    if (blocks.Plain(q)) {
      // No lead byte: no pair and no form starts here, and plain blocks often follow.
      std::size_t plain = 64;
      while (n - off - plain >= 128 && blocks.Plain(q + plain)) plain += 64;
      // Only the first byte may continue a pair from before.
      runs.Took(plain, runs.Carry(), 0);
      forms.Skip();
      off += plain;
      continue;
    }
    const std::size_t count = std::min<std::size_t>(kBatch, (n - off) / 64 - 1);
    std::size_t whole;
    if constexpr (kFourByte && Blocks::kChecksForms) {
      const std::size_t before = forms.Count();
      whole = candidates ? TakeBatch<true, true>(blocks, runs, forms, q, count, off, masks)
                         : TakeBatch<true, false>(blocks, runs, forms, q, count, off, masks);
      candidates = 16 * (forms.Count() - before) < whole;
    } else {
      whole = TakeBatch<kFourByte, false>(blocks, runs, forms, q, count, off, masks);
    }
    off += 64 * whole;
    if (whole < count) return false;
  }
  return true;
}

// The bytes at the end whose characters might go on past the text.
template <bool kFourByte>
inline constexpr std::size_t kAfterBytes = kFourByte ? 3 : 1;

// A text of 64 bytes or fewer, the size of a database value: one read and one block's bit
// work, with no loop. A NUL ends the characters before it, so those are known in full. So is
// the rest of a whole text (kWhole). Of a text that a walk counts, the characters of the last
// byte of a double-byte text are known unless one starts there with a lead byte, which would
// pair with the byte after the text if that is a trail byte; in GB18030, those of all but the
// last three bytes.
template <bool kFourByte, bool kWhole, class Blocks>
QUOR_TARGET inline Counted CountShort(const Blocks& blocks, const unsigned char* p, std::size_t n) {
  constexpr std::size_t kAfter = kWhole || !kFourByte ? 0 : kAfterBytes<true>;
  const ShortBlock text = blocks.template Short<kFourByte>(p, n);
  std::size_t m = n > kAfter ? n - kAfter : 0;
  if (text.nuls != 0) m = static_cast<std::size_t>(__builtin_ctzll(text.nuls));
  if (m == 0) return {0, 0};
  PairRuns runs;
  FourByteForms forms;
  const BlockMasks masks = Joined<kFourByte>(text.classes, ByteClasses{0, 0, 0});
  const std::uint64_t continues = runs.Take(masks.pairs, static_cast<unsigned>(m));
  if constexpr (kFourByte && kWhole) {
    // No form runs past the end of a whole text: each one taken is a character, not four.
    const std::uint64_t found = FormsIn(masks, BlockMasks{0, 0}, static_cast<unsigned>(m));
    const std::uint64_t taken = FourByteForms::Taken(found & ~continues, 0);
    const Counted done = runs.Done(m);
    return {done.bytes, done.chars - 3 * static_cast<std::size_t>(__builtin_popcountll(taken))};
  } else if constexpr (kFourByte) {
    TakeForms(forms, FormsIn(masks, BlockMasks{0, 0}, static_cast<unsigned>(m)), continues, 0,
              static_cast<unsigned>(m));
    return forms.Done(runs.Done(m), m);
  }
  const Counted done = runs.Done(m);
  if (!kWhole && m == n && ((text.classes.leads & ~continues) >> (n - 1) & 1) != 0) {
    return {n - 1, done.chars - 1};
  }
  return done;
}

// A text of more than 64 bytes, of whose last `after` bytes the characters are not known in
// full (none in a whole text). Kept out of line: its frame (the batch's masks, the registers
// its loops keep) would otherwise be set up for the short texts as well. The walk's count and
// the whole text's share it, as two copies of its loops would be code twice over and change
// how the compiler lays out each.
template <bool kFourByte, class Blocks>
[[gnu::noinline]] QUOR_TARGET Counted CountLong(const Charset& cs, const unsigned char* p,
                                                std::size_t n, std::size_t after) {
  const Blocks blocks(cs);
  PairRuns runs;
  FourByteForms forms;
  BlockMasks masks[kBatch + 1];
  std::size_t off = 0;
  if (TakeBlocks<kFourByte>(blocks, runs, forms, p, n, off, masks) && n - off > after) {
    // Fewer than 128 bytes are left: all but the last `after` of them, whose characters are
    // known in full.
    const std::size_t whole =
        ClassifyLast<kFourByte>(blocks, p + off, n - off, (n - off - after + 63) / 64, masks);
    for (std::size_t k = 0; k < whole; ++k) {
      const unsigned m = static_cast<unsigned>(std::min<std::size_t>(64, n - off - after));
      const std::uint64_t found = kFourByte ? FormsIn(masks[k], masks[k + 1], m) : 0;
      TakeBlock<kFourByte>(runs, forms, masks[k].pairs, found, off, m);
      off += m;
    }
  }
  const Counted done = runs.Done(off);
  return kFourByte ? forms.Done(done, off) : done;
}

// Blocks: the implementation's PairBlocks, or one of several that it chooses among by set.
template <bool kFourByte, bool kWhole, class Blocks>
QUOR_TARGET Counted CountPairs(const Charset& cs, const unsigned char* p, std::size_t n) {
  if (n <= 64) return CountShort<kFourByte, kWhole>(Blocks(cs), p, n);
  return CountLong<kFourByte, Blocks>(cs, p, n, kWhole ? 0 : kAfterBytes<kFourByte>);
}

// A set's kernels (walk, whole text) with Blocks.
template <bool kFourByte, class Blocks>
SetKernels PairKernels() {
  return {CountPairs<kFourByte, false, Blocks>, CountPairs<kFourByte, true, Blocks>};
}
