// SPDX-License-Identifier: Apache-2.0
// The double-byte count over blocks of 64 bytes (pair_runs.h), written once for every
// instruction set. It is included inside an implementation's own namespace, which defines
// beforehand QUOR_TARGET (the attribute that builds a function for the instruction set) and
// class PairBlocks, made from a Charset, whose members answer for the 64 bytes at q:
//   bool Plain(q): all are 01-7F;       bool Nul(q): one of them is 0;
//   std::uint64_t Leads(q), Trails(q): bit k says q[k] is a lead byte, a trail byte.
// The count takes whole blocks, then the last bytes through a copy padded with blanks (which
// neither lead nor trail), so a short text is counted by the same vectors. The includer has
// included <cstring> and pair_runs.h.

QUOR_TARGET Counted CountPairs(const Charset& cs, const unsigned char* p, std::size_t n) {
  const PairBlocks blocks(cs);
  PairRuns runs;
  auto take = [&](const unsigned char* q, unsigned m) {
    runs.Take(blocks.Leads(q) & blocks.Trails(q + 1), m);
  };
  // Each block also looks at the byte after it: whether a pair's trail byte follows.
  std::size_t off = 0;
  for (; n - off >= 65; off += 64) {
    const unsigned char* q = p + off;
    if (blocks.Plain(q)) {
      runs.Take(0, 64);
      continue;
    }
    if (blocks.Nul(q)) break;
    take(q, 64);
  }
  if (n - off > 1 && n - off < 65) {
    // The last bytes but one, whose characters are known in full.
    const unsigned m = static_cast<unsigned>(n - off - 1);
    unsigned char copy[65];
    std::memset(copy, ' ', sizeof copy);
    std::memcpy(copy, p + off, n - off);
    if (!blocks.Nul(copy)) {
      take(copy, m);
      off += m;
    }
  }
  return runs.Done(off);
}
