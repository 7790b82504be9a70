// SPDX-License-Identifier: Apache-2.0
// Case conversion of long texts 64 bytes at a time, for UTF-8 and the double-byte sets.
//
// A block's character boundaries and the bytes worth a look are found with byte-range tests
// over vectors; the block is then copied whole with its ASCII letters flipped on the way, and
// only the characters whose lead byte can start a cased character are looked up and written
// over in the copy. A block stops before the first character it cannot convert in place (a
// malformed or longer form, a partner of another length), which the caller then converts one
// character at a time, so the result is the one the per-character loop gives.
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
  std::size_t took;  // source bytes converted, as many written: at most kBlock + kBlockAfter
  bool stopped;      // the character at took must go the per-character way
};

// Convert the characters that start in the block at s (a character boundary, with
// kBlock + kBlockAfter bytes readable) into out (room for as many), up to the first one the
// block cannot convert in place.
BlockResult ConvertDoubleByteBlock(const CaseMap& map, const unsigned char* s, unsigned char* out,
                                   const lxhnd* h, FormCache& forms);
BlockResult ConvertUtf8Block(const CaseMap& map, const unsigned char* s, unsigned char* out,
                             const lxhnd* h, FormCache& forms);

}  // namespace nlscase
