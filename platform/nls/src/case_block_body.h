// SPDX-License-Identifier: Apache-2.0
// The block conversions of UTF-8 and the double-byte sets, written once over a block type and
// built for each vector width that holds them. The including file defines beforehand:
//   QUOR_CASE_BODY   the attributes of every function here (the instruction set, inlining);
//   QUOR_CASE_SPACE  the namespace, within nlscase, that holds this build;
// and a block type, constructed from 64 bytes, that answers in masks of 64 bits (bit k for
// byte k):
//   In(ByteRanges)           the bytes in one of the ranges;
//   In(PairRows, next)       the bytes that lead a row while next's byte is in its interval;
//   Letters(Direction)       the ASCII letters that change in the direction;
//   High()                   the bytes from 0x80 on;
//   Leading(mask, lead)      the bytes b with b & mask == lead;
//   StoreFlipping(out, bits) stores the block with the 0x20 bit flipped in the bytes of bits.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <unicode/utf8.h>

#include "case_blocks.h"
#include "case_mapping.h"
#include "case_tables.h"
#include "kernels/generic/pair_runs.h"

namespace nlscase::QUOR_CASE_SPACE {

using Byte = unsigned char;

// The bits below k (all of them from 64 on).
QUOR_CASE_BODY std::uint64_t Below(std::size_t k) { return k >= 64 ? ~0ull : (1ull << k) - 1; }

QUOR_CASE_BODY std::size_t Lowest(std::uint64_t bits) {
  return static_cast<std::size_t>(__builtin_ctzll(bits));
}

// Whether the character at s, of a watched lead, has a second byte worth a look.
QUOR_CASE_BODY bool WorthALook(const BlockPlan& plan, const Byte* s) {
  return static_cast<Byte>(s[1] - plan.secondFirst[s[0]]) <= plan.secondSpan[s[0]];
}

// The second and fourth bytes of GB18030's four-byte forms.
QUOR_CASE_BODY bool IsFormDigit(Byte b) { return b >= '0' && b <= '9'; }

template <class Block>
QUOR_CASE_BODY BlockResult DoubleByteBlock(const CaseMap& map, const Byte* s, Byte* out,
                                           const lxhnd* h, FormCache& cache) {
  const BlockPlan& plan = map.blocks;
  const Block here(s);
  const std::uint64_t leads = here.In(plan.leads);
  const Block next(s + 1);
  const std::uint64_t pairs = leads & next.In(plan.trails);
  // Bit k of pairs: byte k would start a pair; the count kernels tell the starts from them.
  const std::uint64_t starts = ~quornls::ContinuingBytes(pairs);
  const std::uint64_t singles = starts & ~pairs;
  // One byte further when the last pair, starting a character, goes on past the block.
  BlockResult r{kBlock + ((pairs & starts) >> 63), false, false};
  // A lead byte without its trail starts a four-byte form, where the set has them, or a
  // character the block cannot judge. Forms are taken in order, so that the third byte of
  // one is never taken for the start of another.
  std::uint64_t forms = 0;
  std::size_t formsEnd = 0;
  for (std::uint64_t w = singles & leads; w; w &= w - 1) {
    const std::size_t k = Lowest(w);
    if (k < formsEnd) continue;
    if (plan.fourByteForms && IsFormDigit(s[k + 1]) && map.lead[s[k + 2]] &&
        IsFormDigit(s[k + 3])) {
      forms |= 1ull << k;
      formsEnd = k + 4;
      continue;
    }
    r = {k, true, false};
    break;
  }
  if (!r.stopped) r.took = std::max(r.took, formsEnd);
  here.StoreFlipping(out, singles & here.Letters(map.direction));
  std::memcpy(out + kBlock, s + kBlock, kBlockAfter);
  const std::uint16_t* const pairCodes = map.pair.data();
  const Entry* const partners = map.partners.data();
  const std::uint64_t watched = here.In(plan.watched) | here.In(plan.watchedRows, next);
  for (std::uint64_t w = starts & pairs & watched & Below(r.took); w; w &= w - 1) {
    const std::size_t k = Lowest(w);
    if (!WorthALook(plan, s + k)) continue;
    const std::uint16_t code = pairCodes[s[k] << 8 | s[k + 1]];
    if (code == kSamePair) continue;
    const Entry& e = partners[code - 1];
    if (e.len != 2) {
      r = {k, true, true};
      break;
    }
    out[k] = e.bytes[0];
    out[k + 1] = e.bytes[1];
  }
  for (std::uint64_t w = forms & Below(r.took); w; w &= w - 1) {
    const std::size_t k = Lowest(w);
    std::uint32_t form;
    std::memcpy(&form, s + k, 4);
    const std::size_t slot = (form * 0x9E3779B1u) >> 26;
    if (cache.form[slot] != form) {
      const Entry e = LongEntry(map, s + k, 4, h);
      cache.form[slot] = form;
      std::memcpy(&cache.bytes[slot], e.bytes, 4);
      cache.length[slot] = e.len;
    }
    if (cache.length[slot] != 4) {
      r = {k, true, true};
      break;
    }
    std::memcpy(out + k, &cache.bytes[slot], 4);
  }
  return r;
}

template <class Block>
QUOR_CASE_BODY BlockResult Utf8Block(const CaseMap& map, const Byte* s, Byte* out, const lxhnd*,
                                     FormCache&) {
  const Block here(s);
  const std::uint64_t flips = here.Letters(map.direction);
  const std::uint64_t high = here.High();
  here.StoreFlipping(out, flips);
  if (high == 0) return {kBlock, false, false};
  const std::uint64_t cont = here.Leading(0xC0, 0x80);
  const std::uint64_t two = here.Leading(0xE0, 0xC0);
  const std::uint64_t three = here.Leading(0xF0, 0xE0);
  const std::uint64_t four = here.Leading(0xF8, 0xF0);
  const std::uint64_t starts = ~cont;
  BlockResult r{kBlock, false, false};
  // The continuation bytes must be those that the leads before them call for. Up to the first
  // byte out of place, characters that end before it are whole.
  const std::uint64_t implied = (two | three | four) << 1 | (three | four) << 2 | four << 3;
  if (const std::uint64_t bad = implied ^ cont) {
    const std::size_t b = Lowest(bad);
    const std::uint64_t near = starts & ~Below(b >= 3 ? b - 3 : 0);
    r = {near ? std::min(Lowest(near), b) : b, true, false};
  }
  // A character that goes on past the block is left to the next one.
  const std::uint64_t across = (two & 1ull << 63) | (three & 3ull << 62) | (four & 7ull << 61);
  if (across && Lowest(across) < r.took) r = {Lowest(across), false, false};
  // Two-byte characters (Latin, Greek, Cyrillic...) are many in the texts that have any, so
  // each is written from the table, whether it changes or not, without a branch on it.
  const std::uint16_t* const twoByte = map.blocks.twoByte.data();
  for (std::uint64_t w = two & Below(r.took); w; w &= w - 1) {
    const std::size_t k = Lowest(w);
    const std::uint16_t bytes = twoByte[(s[k] & 0x1F) << 6 | (s[k + 1] & 0x3F)];
    if (bytes == 0) {
      r = {k, true, true};
      break;
    }
    std::memcpy(out + k, &bytes, 2);
  }
  const std::uint16_t* const bmp = map.bmp.data();
  for (std::uint64_t w = here.In(map.blocks.watched) & Below(r.took); w; w &= w - 1) {
    const std::size_t k = Lowest(w);
    if (!WorthALook(map.blocks, s + k)) continue;
    const Byte b = s[k];
    UChar32 c;
    std::int32_t len;
    if (b >= 0xE0 && b <= 0xEF && IsSecondOfThree(b, s[k + 1])) {
      c = (b & 0x0F) << 12 | (s[k + 1] & 0x3F) << 6 | (s[k + 2] & 0x3F);
      len = 3;
    } else if (map.fourByteUtf8 && b >= 0xF0 && IsSecondOfFour(b, s[k + 1])) {
      c = (b & 0x07) << 18 | (s[k + 1] & 0x3F) << 12 | (s[k + 2] & 0x3F) << 6 | (s[k + 3] & 0x3F);
      len = 4;
    } else {
      return {k, true, false};
    }
    const UChar32 m = len < 4 ? bmp[c] : MapCodePoint(c, map.direction, map.turkish);
    if (m == c) continue;
    if (U8_LENGTH(m) != len) return {k, true, true};
    std::int32_t at = static_cast<std::int32_t>(k);
    U8_APPEND_UNSAFE(out, at, m);
  }
  return r;
}

// Blocks one after another over the n bytes at s (source and room in out alike) while a
// block's reach fits, up to the first that stops.
template <class Block,
          BlockResult (*kBlockStep)(const CaseMap&, const Byte*, Byte*, const lxhnd*, FormCache&)>
QUOR_CASE_BODY BlockResult Blocks(const CaseMap& map, const Byte* s, std::size_t n, Byte* out,
                                  const lxhnd* h, FormCache& cache) {
  constexpr std::size_t kReach = kBlock + kBlockAfter;
  std::size_t i = 0;
  while (n - i >= kReach) {
    const BlockResult r = kBlockStep(map, s + i, out + i, h, cache);
    i += r.took;
    if (r.stopped || r.took == 0) return {i, r.stopped, r.resume};
  }
  return {i, false, false};
}

}  // namespace nlscase::QUOR_CASE_SPACE
