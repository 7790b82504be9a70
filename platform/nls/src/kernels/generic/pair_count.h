// SPDX-License-Identifier: Apache-2.0
// The double-byte count over blocks of 64 bytes (pair_runs.h), with GB18030's four-byte forms
// (four_byte_forms.h) when asked, written once for every instruction set. It is included
// inside an implementation's own namespace, which defines beforehand QUOR_TARGET (the
// attribute that builds a function for the instruction set) and class PairBlocks, made from a
// Charset, whose members answer for the 64 bytes at q:
//   bool Plain(q): all are 01-7F;       bool Nul(q): one of them is 0;
//   std::uint64_t Leads(q), Trails(q), Digits(q): bit k says q[k] is a lead byte, a trail byte,
//     a digit 30-39.
// The count takes whole blocks, then the last bytes through a copy padded with blanks (which
// neither lead, trail nor count as digits), so a short text is counted by the same vectors.
// The includer has included <cstring>, pair_runs.h and four_byte_forms.h.

// Takes the first m bytes of the block at q, byte `offset` of the text.
template <bool kFourByte>
QUOR_TARGET inline void TakeBlock(const PairBlocks& blocks, PairRuns& runs, FourByteForms& forms,
                                  const unsigned char* q, std::size_t offset, unsigned m) {
  const std::uint64_t leads = blocks.Leads(q);
  const std::uint64_t continues = runs.Take(leads & blocks.Trails(q + 1), m);
  if constexpr (kFourByte) {
    // In mixed scripts most blocks hold a digit after a lead byte: a test for one would cost
    // more in mispredictions than the two masks it could save.
    std::uint64_t found = leads & blocks.Digits(q + 1) & blocks.Leads(q + 2) & blocks.Digits(q + 3);
    if (m < 64) found &= (1ull << m) - 1;
    forms.Take(found, continues, offset, m);
  }
}

template <bool kFourByte>
QUOR_TARGET Counted CountPairs(const Charset& cs, const unsigned char* p, std::size_t n) {
  // Each block also looks at the bytes after it: whether a pair's trail byte follows, and
  // the rest of a form.
  constexpr std::size_t kAfter = kFourByte ? 3 : 1;
  const PairBlocks blocks(cs);
  PairRuns runs;
  FourByteForms forms;
  std::size_t off = 0;
  for (; n - off >= 64 + kAfter; off += 64) {
    const unsigned char* q = p + off;
    if (blocks.Plain(q)) {
      runs.Take(0, 64);
      forms.Skip();
      continue;
    }
    if (blocks.Nul(q)) break;
    TakeBlock<kFourByte>(blocks, runs, forms, q, off, 64);
  }
  if (n - off > kAfter && n - off < 64 + kAfter) {
    // The last bytes but kAfter, whose characters are known in full.
    const unsigned m = static_cast<unsigned>(n - off - kAfter);
    unsigned char copy[64 + kAfter];
    std::memset(copy, ' ', sizeof copy);
    std::memcpy(copy, p + off, n - off);
    if (!blocks.Nul(copy)) {
      TakeBlock<kFourByte>(blocks, runs, forms, copy, off, m);
      off += m;
    }
  }
  const Counted done = runs.Done(off);
  return kFourByte ? forms.Done(done, off) : done;
}
