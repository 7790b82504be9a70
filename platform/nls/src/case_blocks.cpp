// SPDX-License-Identifier: Apache-2.0
#include "case_blocks.h"

#include <algorithm>
#include <cstring>

#include <unicode/utf8.h>

#include "case_mapping.h"
#include "case_tables.h"
#include "kernels/kernels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace nlscase {
namespace {

using Byte = unsigned char;

// Sixteen bytes, in the compiler's portable vectors: on x86-64 one SSE2 register.
using Vec = Byte __attribute__((vector_size(ByteRanges::kLanes)));
using Signed = signed char __attribute__((vector_size(ByteRanges::kLanes)));
constexpr std::size_t kLanes = sizeof(Vec);
constexpr std::size_t kVecs = kBlock / kLanes;

Vec Splat(Byte b) { return Vec{} + b; }

// Bit k: lane k of t, all ones or zero, is set.
std::uint64_t Bits(Vec t) {
#if defined(__SSE2__)
  return static_cast<std::uint32_t>(_mm_movemask_epi8(reinterpret_cast<__m128i&>(t)));
#else
  std::uint64_t bits = 0;
  for (std::size_t k = 0; k < kLanes; ++k) bits |= static_cast<std::uint64_t>(t[k] >> 7) << k;
  return bits;
#endif
}

// The 64 bytes of a block in vectors of 16, as case_block_body.h asks of a block.
struct Block {
  const Byte* s;
  Vec v[kVecs];

  explicit Block(const Byte* bytes) : s(bytes) {
    for (std::size_t j = 0; j < kVecs; ++j) std::memcpy(&v[j], s + j * kLanes, kLanes);
  }

  // Bit k: byte k passes test, a function of a vector giving all ones or zero per lane.
  template <class Test>
  std::uint64_t Where(Test test) const {
    std::uint64_t bits = 0;
    for (std::size_t j = 0; j < kVecs; ++j) bits |= Bits(test(v[j])) << (j * kLanes);
    return bits;
  }

  // Bit k: byte k is in one of the ranges.
  std::uint64_t In(const ByteRanges& r) const {
    Vec in[kVecs] = {};
    for (std::size_t i = 0; i < r.count; ++i) {
      const Vec shift = Bound(r.shift[i]);
      const Signed above = (Signed)Bound(r.above[i]);
      for (std::size_t j = 0; j < kVecs; ++j) in[j] |= (Vec)(above > (Signed)(v[j] + shift));
    }
    return BitsOf(in);
  }

  // Bit k: byte k is the lead of a row and byte k of next, the byte after it, is in the
  // row's interval.
  std::uint64_t In(const PairRows& rows, const Block& next) const {
    Vec in[kVecs] = {};
    for (std::size_t i = 0; i < rows.count; ++i) {
      const Vec lead = Bound(rows.lead[i]);
      const Vec shift = Bound(rows.shift[i]);
      const Signed above = (Signed)Bound(rows.above[i]);
      for (std::size_t j = 0; j < kVecs; ++j) {
        in[j] |= (Vec)(v[j] == lead) & (Vec)(above > (Signed)(next.v[j] + shift));
      }
    }
    return BitsOf(in);
  }

  // Bit k: byte k is a letter that changes in the direction, as English has them.
  std::uint64_t Letters(Direction d) const {
    const Vec shift = Splat(static_cast<Byte>(0x80 - (d == Direction::kUpper ? 'a' : 'A')));
    const Signed above = (Signed)Splat('z' - 'a' - 127);
    return Where([&](Vec x) { return (Vec)(above > (Signed)(x + shift)); });
  }

  std::uint64_t High() const {
    return Where([](Vec x) { return (Vec)(x >= Splat(0x80)); });
  }

  std::uint64_t Leading(Byte mask, Byte lead) const {
    return Where([=](Vec x) { return (Vec)((x & Splat(mask)) == Splat(lead)); });
  }

  // The block's bytes with the 0x20 bit flipped in the bytes of flips (ASCII letters).
  void StoreFlipping(Byte* out, std::uint64_t flips) const {
    if (flips == 0) {
      for (std::size_t j = 0; j < kVecs; ++j) std::memcpy(out + j * kLanes, &v[j], kLanes);
      return;
    }
    for (std::size_t w = 0; w < kBlock / 8; ++w) {
      std::uint64_t bytes;
      std::memcpy(&bytes, s + w * 8, 8);
      // Byte j of spread is nonzero exactly when bit j of the eight flips is set; adding 7F
      // to each byte moves that into its top bit without carrying into the next.
      const std::uint64_t spread =
          ((flips >> (w * 8)) & 0xFF) * 0x0101010101010101ull & 0x8040201008040201ull;
      bytes ^= ((spread + 0x7F7F7F7F7F7F7F7Full) & 0x8080808080808080ull) >> 2;
      std::memcpy(out + w * 8, &bytes, 8);
    }
  }

 private:
  static Vec Bound(const std::uint8_t (&lanes)[kLanes]) {
    return *reinterpret_cast<const Vec*>(lanes);
  }
  static std::uint64_t BitsOf(const Vec (&in)[kVecs]) {
    std::uint64_t bits = 0;
    for (std::size_t j = 0; j < kVecs; ++j) bits |= Bits(in[j]) << (j * kLanes);
    return bits;
  }
};

// The vector form of [first, first + span] (see ByteRanges).
void SetInterval(std::uint8_t (&shift)[ByteRanges::kLanes],
                 std::uint8_t (&above)[ByteRanges::kLanes], unsigned first, unsigned span) {
  std::memset(shift, static_cast<int>((0x80 - first) & 0xFF), ByteRanges::kLanes);
  std::memset(above, static_cast<int>((span - 127) & 0xFF), ByteRanges::kLanes);
}

// The ranges of the bytes b with in[b]; false when there are more than ByteRanges::kMax.
bool RangesOf(const std::array<bool, 256>& in, ByteRanges& out) {
  out = ByteRanges{};
  for (unsigned b = 0; b < 256;) {
    if (!in[b]) {
      ++b;
      continue;
    }
    unsigned last = b;
    while (last + 1 < 256 && in[last + 1]) ++last;
    if (out.count == ByteRanges::kMax) return false;
    // Every byte value at once is no set the blocks need, nor one the test can hold.
    if (last - b == 0xFF) return false;
    SetInterval(out.shift[out.count], out.above[out.count], b, last - b);
    ++out.count;
    b = last + 1;
  }
  return true;
}

// The second bytes of a lead's characters as an interval (none: the lead is not watched).
struct Seconds {
  unsigned first = 256;
  unsigned last = 0;
  void Add(unsigned b) {
    first = std::min(first, b);
    last = std::max(last, b);
  }
  bool Any() const { return first <= last; }
};

void Watch(BlockPlan& plan, std::array<bool, 256>& watched, unsigned lead, const Seconds& seconds) {
  watched[lead] = seconds.Any();
  if (!seconds.Any()) return;
  plan.secondFirst[lead] = static_cast<std::uint8_t>(seconds.first);
  plan.secondSpan[lead] = static_cast<std::uint8_t>(seconds.last - seconds.first);
}

// Sorts the watched leads into rows, while they fit and their second bytes are fewer than
// rowSpan, and ranges; false when the ranges do not fit.
bool SortWatched(BlockPlan& plan, const std::array<bool, 256>& watched, unsigned rowSpan) {
  std::array<bool, 256> wholly{};
  PairRows& rows = plan.watchedRows;
  for (unsigned b = 0; b < 256; ++b) {
    if (!watched[b]) continue;
    if (plan.secondSpan[b] >= rowSpan || rows.count == PairRows::kMax) {
      wholly[b] = true;
      continue;
    }
    std::memset(rows.lead[rows.count], static_cast<int>(b), PairRows::kLanes);
    SetInterval(rows.shift[rows.count], rows.above[rows.count], plan.secondFirst[b],
                plan.secondSpan[b]);
    ++rows.count;
  }
  return RangesOf(wholly, plan.watched);
}

bool KeepsCase(const CaseMap& map, UChar32 from, UChar32 to) {
  for (UChar32 c = from; c < to; ++c) {
    if (map.bmp[c] != c) return false;
  }
  return true;
}

bool KeepsCaseBeyondBmp(const CaseMap& map, UChar32 from, UChar32 to) {
  for (UChar32 c = from; c < to; ++c) {
    if (MapCodePoint(c, map.direction, map.turkish) != c) return false;
  }
  return true;
}

BlockPlan PlanUtf8(const CaseMap& map) {
  BlockPlan plan;
  // The characters of three and four bytes a block must look at: those that may change; the
  // second bytes that E0, ED, F0 and F4 do not take; whatever F5-FF start, as they lead
  // nothing; the planes beyond the third, which are not worth tables. The bytes that lead two
  // (C0 and C1 too, whose overlong forms have no place in the table) are looked up by table.
  std::array<bool, 256> watched{};
  const Seconds all{0x00, 0xFF};
  for (unsigned b = 0xE0; b < 0x100; ++b) Watch(plan, watched, b, all);
  for (UChar32 c = 0x80; c < 0x800; ++c) {
    const UChar32 m = map.bmp[c];
    if (U8_LENGTH(m) != 2) continue;
    Byte bytes[2];
    std::int32_t n = 0;
    U8_APPEND_UNSAFE(bytes, n, m);
    std::memcpy(&plan.twoByte[c], bytes, 2);
  }
  for (unsigned b = 0xE0; b <= 0xEF; ++b) {
    Seconds seconds;
    for (unsigned t = 0x80; t <= 0xBF; ++t) {
      const UChar32 c = static_cast<UChar32>((b & 0x0F) << 12 | (t & 0x3F) << 6);
      if (!IsSecondOfThree(static_cast<Byte>(b), static_cast<Byte>(t)) ||
          !KeepsCase(map, c, c + 0x40)) {
        seconds.Add(t);
      }
    }
    Watch(plan, watched, b, seconds);
  }
  Seconds afterF0;
  for (unsigned t = 0x80; t <= 0xBF; ++t) {
    const UChar32 c = static_cast<UChar32>((t & 0x3F) << 12);
    if (!IsSecondOfFour(0xF0, static_cast<Byte>(t)) || !KeepsCaseBeyondBmp(map, c, c + 0x1000)) {
      afterF0.Add(t);
    }
  }
  Watch(plan, watched, 0xF0, afterF0);
  // Rows cost more than they save here: most texts have few leads in them, and the second
  // bytes are soon tested one character at a time.
  plan.usable = map.plainAscii && SortWatched(plan, watched, 0);
  return plan;
}

std::size_t CharLength(const Byte* bytes, std::size_t limit, const lxhnd* h, lxglo* g) {
  NlsCursor c;
  NlsCursorOpen(bytes, limit, &c, h, g, 1);
  return NlsCursorCharLength(&c);
}

// Whether a lead byte, a digit, a lead byte and a digit make a character of four bytes
// whichever they are: tried with every pair of leads, and with every pair of digits.
bool HasFourByteForms(const CaseMap& map, const std::array<bool, 256>& trails, const lxhnd* h,
                      lxglo* g) {
  unsigned firstLead = 0;
  for (unsigned b = 0x30; b <= 0x39; ++b) {
    if (trails[b] || map.lead[b]) return false;
  }
  for (unsigned b1 = 1; b1 < 256; ++b1) {
    if (!map.lead[b1]) continue;
    if (firstLead == 0) firstLead = b1;
    for (unsigned b3 = 1; b3 < 256; ++b3) {
      if (!map.lead[b3]) continue;
      const Byte form[5] = {static_cast<Byte>(b1), '0', static_cast<Byte>(b3), '0', 0};
      if (CharLength(form, 4, h, g) != 4) return false;
    }
  }
  if (firstLead == 0) return false;
  for (unsigned d2 = '0'; d2 <= '9'; ++d2) {
    for (unsigned d4 = '0'; d4 <= '9'; ++d4) {
      const Byte form[5] = {static_cast<Byte>(firstLead), static_cast<Byte>(d2),
                            static_cast<Byte>(firstLead), static_cast<Byte>(d4), 0};
      if (CharLength(form, 4, h, g) != 4) return false;
    }
  }
  return true;
}

BlockPlan PlanDoubleByte(const CaseMap& map, const lxhnd* h, lxglo* g) {
  BlockPlan plan;
  if (!map.plainAscii) return plan;
  std::array<bool, 256> trails{};
  std::array<bool, 256> watched{};
  for (unsigned b = 0; b < 256; ++b) {
    if (!map.lead[b]) {
      // A byte of its own beyond ASCII must keep its case: blocks copy those unseen.
      const Entry& e = map.single[b];
      if (b >= 0x80 && (e.len != 1 || e.bytes[0] != b)) return plan;
      continue;
    }
    Seconds changing;
    for (unsigned t = 0; t < 256; ++t) {
      const std::uint16_t code = map.pair[b << 8 | t];
      trails[t] = trails[t] || code != kNotPair;
      if (code != kNotPair && code != kSamePair) changing.Add(t);
    }
    Watch(plan, watched, b, changing);
  }
  // Blocks tell pairs by their lead and trail bytes alone, so every lead must pair with
  // exactly the trail bytes.
  for (unsigned b = 0; b < 256; ++b) {
    if (!map.lead[b]) continue;
    for (unsigned t = 0; t < 256; ++t) {
      if ((map.pair[b << 8 | t] != kNotPair) != trails[t]) return plan;
    }
  }
  // A row pays where it leaves out much of a lead's characters (Japanese kana beside
  // full-width Latin and Greek in Shift-JIS).
  plan.usable = RangesOf(map.lead, plan.leads) && RangesOf(trails, plan.trails) &&
                SortWatched(plan, watched, 0x60);
  plan.fourByteForms = plan.usable && HasFourByteForms(map, trails, h, g);
  return plan;
}

BlockPlan PlanSingleByte(const CaseMap& map) {
  BlockPlan plan;
  for (unsigned b = 0; b < 256; ++b) plan.singleBytes[b] = map.single[b].bytes[0];
  plan.usable = true;
  return plan;
}

}  // namespace

BlockPlan PlanBlocks(const CaseMap& map, const lxhnd* h, lxglo* g) {
  switch (map.layout) {
    case Layout::kUtf8:
      return PlanUtf8(map);
    case Layout::kMultiByte:
      return PlanDoubleByte(map, h, g);
    case Layout::kSingleByte:
      return PlanSingleByte(map);
  }
  return BlockPlan{};
}

}  // namespace nlscase

// The bodies, built for AVX2 as well where the build holds the vector kernels, and chosen with
// the kernels (the converters below). Not by target_clones: its resolver runs while the
// library is loaded, before a sanitizer's runtime is ready, and crashed under
// ThreadSanitizer.
#define QUOR_CASE_BODY inline __attribute__((always_inline))
#define QUOR_CASE_SPACE vec16
#include "case_block_body.h"

namespace nlscase {
namespace {

using vec16::Blocks;
using vec16::DoubleByteBlock;
using vec16::Utf8Block;

#if QUOR_HAVE_X86_KERNELS
__attribute__((target("avx2"))) BlockResult DoubleByteBlocksAvx2(const CaseMap& map, const Byte* s,
                                                                 std::size_t n, Byte* out,
                                                                 const lxhnd* h, FormCache& cache) {
  return Blocks<Block, DoubleByteBlock<Block>>(map, s, n, out, h, cache);
}

__attribute__((target("avx2"))) BlockResult Utf8BlocksAvx2(const CaseMap& map, const Byte* s,
                                                           std::size_t n, Byte* out, const lxhnd* h,
                                                           FormCache& cache) {
  return Blocks<Block, Utf8Block<Block>>(map, s, n, out, h, cache);
}

#endif

BlockResult DoubleByteBlocksPortable(const CaseMap& map, const Byte* s, std::size_t n, Byte* out,
                                     const lxhnd* h, FormCache& cache) {
  return Blocks<Block, DoubleByteBlock<Block>>(map, s, n, out, h, cache);
}

BlockResult Utf8BlocksPortable(const CaseMap& map, const Byte* s, std::size_t n, Byte* out,
                               const lxhnd* h, FormCache& cache) {
  return Blocks<Block, Utf8Block<Block>>(map, s, n, out, h, cache);
}

}  // namespace

BlockConverter DoubleByteBlockConverter() {
#if QUOR_HAVE_X86_KERNELS
  if (quornls::KernelsRunAvx512()) return avx512::DoubleByteBlocks;
  if (quornls::KernelsRunAvx2()) return DoubleByteBlocksAvx2;
#endif
  return DoubleByteBlocksPortable;
}

BlockConverter Utf8BlockConverter() {
#if QUOR_HAVE_X86_KERNELS
  if (quornls::KernelsRunAvx512()) return avx512::Utf8Blocks;
  if (quornls::KernelsRunAvx2()) return Utf8BlocksAvx2;
#endif
  return Utf8BlocksPortable;
}

SingleByteConverter VectorSingleByteConverter() {
#if QUOR_HAVE_X86_KERNELS
  if (quornls::KernelsRunAvx512()) return avx512::SingleBytes;
#endif
  return nullptr;
}

}  // namespace nlscase
