// SPDX-License-Identifier: Apache-2.0
// The pair runs of several whole blocks at once, one block to each 64-bit lane of a vector:
// the bit work of PairRuns::Take (pair_runs.h) on the masks of kLanes blocks side by side,
// which takes most of the double-byte count's time when done one block at a time, and
// GB18030's forms (four_byte_forms.h) the same way. Only the carries from block to block are
// serial. Each is one bit a block, which a block sets, clears or passes on, so the carries
// along the blocks are those of a binary addition with the blocks as its bits: one add.
//
// It is included inside an implementation's own namespace, which defines beforehand
// QUOR_TARGET, class PairBlocks (pair_count.h), a vector type Lanes of kLanes unsigned 64-bit lanes
// (whose operators, of the compiler's vector extensions, work lane by lane and wrap), and
//   Lanes BlockLanes<kLeadDigits>(const BlockMasks* masks): the `pairs` (with kLeadDigits,
//     the `leadDigits`) masks of the kLanes blocks at masks, one to a lane;
//   unsigned TopBits(Lanes v): bit j says that lane j has its top bit set;
//   Lanes Choose(unsigned second, Lanes first, Lanes other): lane j of `other` where bit j
//     of `second` is set, of `first` otherwise;
//   Lanes Popcounts(Lanes v): the set bits of each lane.
// The includer has included pair_runs.h and four_byte_forms.h.

// Bit j: lane j of v is not 0.
QUOR_TARGET inline unsigned NonZero(Lanes v) { return TopBits(reinterpret_cast<Lanes>(v != 0)); }

QUOR_TARGET inline std::size_t SumOf(Lanes v) {
  std::size_t sum = 0;
  for (unsigned j = 0; j < kLanes; ++j) sum += v[j];
  return sum;
}

// The carries along kLanes blocks, bit j of `sets` saying that block j leaves a carry
// whatever it got and of `passes` that it leaves the one it got: returns the carry that each
// block gets (bit j) and, in bit kLanes, what the last leaves.
QUOR_TARGET inline unsigned Carries(unsigned sets, unsigned passes, std::uint64_t carry) {
  // The sum's bits above the blocks' are the carry out.
  return ((sets | passes) + sets + static_cast<unsigned>(carry)) ^ passes;
}

// FourByteForms' Lane, in every lane, for a block whose byte -2 took no form: the candidates
// taken among those at even bytes.
QUOR_TARGET inline Lanes TakenAlongChains(Lanes candidates) {
  constexpr std::uint64_t kZeroMod4 = 0x1111111111111111ull;
  const Lanes runs = candidates | candidates << 1;
  const Lanes starts = runs & ~(runs << 1) & kZeroMod4;
  const Lanes fromTwo = (runs + starts) & runs;
  // The candidates at 2 modulo 4 along chains from 2, and at 0 along the others.
  return candidates & (fromTwo ^ kZeroMod4);
}

// Where forms start in kLanes whole blocks, as FormsIn (pair_count.h) finds them in their
// masks at `masks`: candidates, for masks that Classify made with kCandidates.
QUOR_TARGET inline Lanes FormLanes(const BlockMasks* masks) {
  // A lead byte before a digit, and the same two bytes on.
  const Lanes leadDigits = BlockLanes<true>(masks);
  return leadDigits & (leadDigits >> 2 | BlockLanes<true>(masks + 1) << 62);
}

// Bit k of lane j: bytes k + 1 and k + 3 of block j at q are digits.
template <class Blocks>
QUOR_TARGET inline Lanes FormDigitLanes(const Blocks& blocks, const unsigned char* q) {
  Lanes digits;
  for (unsigned j = 0; j < kLanes; ++j) digits[j] = blocks.FormDigits(q + 64 * j);
  return digits;
}

// The forms of kLanes whole blocks, as FourByteForms::Take would find them block by block,
// given where they start (`found`) and what their pair runs continue: returns the forms
// taken, and updates `carry` (as FourByteForms::Carry has it) and `end` (where the last form
// taken ends, if any is). A form taken at byte 62 or 63 keeps the next block from taking one
// at byte 0 or 1, which turns a chain there the other way: a block sets or clears that carry,
// or passes it on along a chain from its byte 0 to 62 (or 1 to 63). The even and the odd
// bytes make chains of their own.
QUOR_TARGET inline Lanes TakeForms(Lanes found, Lanes continues, std::size_t offset,
                                   std::uint64_t& carry, std::size_t& end) {
  constexpr std::uint64_t kEven = 0x5555555555555555ull;
  const Lanes candidates = found & ~continues;
  Lanes taken{};
  std::uint64_t out = 0;
  for (unsigned half = 0; half < 2; ++half) {
    const Lanes these = candidates >> half & kEven;
    const Lanes free = TakenAlongChains(these);
    // After a form taken at byte -2, the chain through byte 0 takes the candidates that it
    // would otherwise leave, and leaves those it would take.
    const Lanes runs = these | these << 1;
    const Lanes flipped = these & ~(runs + 1);
    const Lanes blocked = free ^ flipped;
    const unsigned sets = TopBits(free << 1);
    const unsigned carries = Carries(sets, TopBits(flipped << 1), carry >> half & 1);
    taken |= Choose(carries, free, blocked) << half;
    out |= static_cast<std::uint64_t>(carries >> kLanes) << half;
  }
  carry = out;
  if (const unsigned holding = NonZero(taken); holding != 0) {
    const unsigned last = 31 - static_cast<unsigned>(__builtin_clz(holding));
    end = offset + 64 * last + 63 - static_cast<unsigned>(__builtin_clzll(taken[last])) + 4;
  }
  return taken;
}

// The pair count's TakeWide (pair_count.h): takes the first of the `whole` blocks whose masks
// are at `masks`, kLanes at a time, the first being byte `offset` of the text, at q, and
// returns how many it took. masks[whole] is read too, as the block after the last.
template <bool kFourByte, bool kCandidates, class Blocks>
QUOR_TARGET std::size_t TakeWide(const Blocks& blocks, PairRuns& runs, FourByteForms& forms,
                                 const BlockMasks* masks, std::size_t whole, const unsigned char* q,
                                 std::size_t offset) {
  constexpr std::uint64_t kEven = 0x5555555555555555ull;
  std::uint64_t carry = runs.Carry(), formCarry = forms.Carry();
  Lanes continuing{}, formsTaken{};
  std::size_t formEnd = 0;
  std::size_t k = 0;
  for (; whole - k >= kLanes; k += kLanes) {
    const Lanes pairs = BlockLanes<false>(masks + k);
    // ContinuingBytes(pairs), in every lane.
    const Lanes runStarts = pairs & ~(pairs << 1);
    const Lanes oddRuns = (pairs + (runStarts & kEven)) & pairs;
    const Lanes evenRuns = pairs & ~oddRuns;
    const Lanes fromStart = (oddRuns << 1 & kEven) | (evenRuns << 1 & ~kEven);
    // Read as if byte 0 continued the pair before the block: the first run flipped.
    const Lanes firstRun = pairs & ~(pairs + 1);
    const Lanes fromSecond = (fromStart ^ (firstRun | firstRun << 1)) | 1;
    // What each reading leaves for the next block: byte 63 leads a pair. The readings differ
    // there only in a block that is one run from end to end, which passes on what it gets.
    const unsigned sets = TopBits(pairs & ~fromStart);
    const unsigned carries = Carries(sets, sets ^ TopBits(pairs & ~fromSecond), carry);
    carry = carries >> kLanes;
    const Lanes continues = Choose(carries, fromStart, fromSecond);
    continuing += Popcounts(continues);
    if constexpr (kFourByte) {
      // Most text has no form at all, and blocks without one leave no carry. Where candidates
      // stand for forms, they are rare outside text with forms and common in it: one test
      // for all lanes keeps the branch predictable either way.
      if (Lanes found = FormLanes(masks + k); NonZero(found) == 0) {
        formCarry = 0;
      } else {
        if constexpr (kCandidates) found &= FormDigitLanes(blocks, q + 64 * k);
        formsTaken += Popcounts(TakeForms(found, continues, offset + 64 * k, formCarry, formEnd));
      }
    }
  }
  runs.Took(64 * k, SumOf(continuing), carry);
  if constexpr (kFourByte) forms.Took(SumOf(formsTaken), formEnd, formCarry);
  return k;
}
