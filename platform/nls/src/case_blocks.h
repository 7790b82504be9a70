// SPDX-License-Identifier: Apache-2.0
// Case conversion of long texts 64 bytes at a time, for UTF-8 and the double-byte sets.
//
// A block's character boundaries and the bytes worth a look are found with byte-range tests
// over vectors; the block is then copied whole with its ASCII letters flipped on the way, and
// only the characters whose lead byte can start a cased character are looked up and written
// over in the copy; UTF-8's two-byte characters are all written from a table. A block stops
// before the first character it cannot convert in place (a malformed or longer form, a
// partner of another length), which the caller then converts one character at a time, so the
// result is the one the per-character loop gives. Single-byte sets are converted by a table
// of their 256 bytes, 64 bytes at a time where the processor can look them up in vectors.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include <quor/nls/nls.h>

namespace nlscase {

struct CaseMap;

// A block covers kBlock bytes and reads kBlockAfter more: a pair's trail byte, the rest of a
// UTF-8 sequence.
inline constexpr std::size_t kBlock = 64;
inline constexpr std::size_t kBlockAfter = 3;

// A set of byte values as a few ranges, which a vector tests with two operations each: a
// byte b is in [first, first + span] (span below 255) when b + shift, shift being
// 0x80 - first, is below above = span - 127, both taken as signed bytes. Each value is
// repeated over a vector's 16 bytes, ready to load.
struct ByteRanges {
  static constexpr std::size_t kMax = 8;
  static constexpr std::size_t kLanes = 16;
  std::size_t count = 0;
  alignas(kLanes) std::uint8_t shift[kMax][kLanes] = {};
  alignas(kLanes) std::uint8_t above[kMax][kLanes] = {};
};

// Lead bytes each with an interval of second bytes, held as in ByteRanges, which a vector
// tests with four operations each.
struct PairRows {
  static constexpr std::size_t kMax = 8;
  static constexpr std::size_t kLanes = ByteRanges::kLanes;
  std::size_t count = 0;
  alignas(kLanes) std::uint8_t lead[kMax][kLanes] = {};
  alignas(kLanes) std::uint8_t shift[kMax][kLanes] = {};
  alignas(kLanes) std::uint8_t above[kMax][kLanes] = {};
};

// What the block loops need of a map; usable is false where they would not give the result of
// the per-character loop, which then converts the whole text.
struct BlockPlan {
  bool usable = false;
  ByteRanges leads;   // double-byte: the bytes that start a character of two or more bytes
  ByteRanges trails;  // double-byte: the second bytes of two-byte characters
  // The characters that may change or that the block cannot judge: their leads, and for each
  // such lead the second bytes worth a look, from secondFirst[lead] to secondFirst[lead] +
  // secondSpan[lead] (a character outside them keeps its bytes). Blocks find them by the
  // rows, a few leads whose second bytes are narrow, and by the ranges, the other leads.
  ByteRanges watched;
  PairRows watchedRows;
  std::array<std::uint8_t, 256> secondFirst{};
  std::array<std::uint8_t, 256> secondSpan{};
  // Double-byte: a lead byte, a digit, a lead byte and a digit always make a character of
  // four bytes (GB18030).
  bool fourByteForms = false;
  // UTF-8: for each code point below 0x800, the two bytes its partner (or itself) is written
  // in, as they lie in memory; 0 where the partner has another length or the index comes of
  // an overlong form.
  std::array<std::uint16_t, 0x800> twoByte{};
  // Single-byte: what each byte becomes.
  alignas(64) std::array<std::uint8_t, 256> singleBytes{};
};

// The plan for map, whose tables are complete; h is the handle of its set.
BlockPlan PlanBlocks(const CaseMap& map, const lxhnd* h, lxglo* g);

// What the four-byte forms met last in one conversion become, so that the few a text repeats
// (Hangul in GB18030, say) cost a look-up in the thread's cache (see LongEntry) once each.
// Cleared before its first use: a conversion that takes no block never pays for it.
struct FormCache {
  static constexpr std::size_t kSlots = 64;
  void Clear() { std::fill(std::begin(form), std::end(form), 0u); }
  std::uint32_t form[kSlots];   // the form's bytes, first byte lowest; 0: none (no NUL in a form)
  std::uint32_t bytes[kSlots];  // what it becomes, likewise
  std::uint8_t length[kSlots];  // of what it becomes
};

struct BlockResult {
  std::size_t took;  // source bytes converted, as many written
  bool stopped;      // the character at took must go the per-character way
  // Stopped: blocks may go on right after that character (it only has a partner of another
  // length); otherwise a few more bytes go the per-character way first.
  bool resume;
};

// Converts the characters that start in blocks from s (a character boundary) into out, block
// after block while a block and the kBlockAfter bytes it reads beyond fit in the n bytes
// (readable at s, room at out), up to the first character a block cannot convert in place.
using BlockConverter = BlockResult (*)(const CaseMap& map, const unsigned char* s, std::size_t n,
                                       unsigned char* out, const lxhnd* h, FormCache& forms);

// The block conversions of the double-byte sets (GB18030 included) and of UTF-8, as built for
// the widest instruction set that this processor runs.
BlockConverter DoubleByteBlockConverter();
BlockConverter Utf8BlockConverter();

// Converts the bytes of a single-byte set at s into out (room for n) by table, 64 at a time,
// the bytes of the last part block left alone; returns the bytes converted.
using SingleByteConverter = std::size_t (*)(const std::uint8_t* table, const unsigned char* s,
                                            std::size_t n, unsigned char* out);

// The vector form where this processor has one, else null.
SingleByteConverter VectorSingleByteConverter();

#if QUOR_HAVE_X86_KERNELS
// The builds for AVX-512 (F, BW and VBMI for the byte look-ups), which the converters above
// hand out.
namespace avx512 {
BlockResult DoubleByteBlocks(const CaseMap& map, const unsigned char* s, std::size_t n,
                             unsigned char* out, const lxhnd* h, FormCache& forms);
BlockResult Utf8Blocks(const CaseMap& map, const unsigned char* s, std::size_t n,
                       unsigned char* out, const lxhnd* h, FormCache& forms);
std::size_t SingleBytes(const std::uint8_t* table, const unsigned char* s, std::size_t n,
                        unsigned char* out);
}  // namespace avx512
#endif

}  // namespace nlscase
