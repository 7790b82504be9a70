// SPDX-License-Identifier: Apache-2.0
// Case tables of a character set: for every character the set holds in one or two bytes (the
// whole BMP in UTF-8), the bytes of its simple upper- or lower-case partner. Built once per
// set, direction and Turkish rule from ICU's case data, then shared by every thread.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <unicode/umachine.h>

#include <quor/nls/nls.h>

#include "case_blocks.h"

namespace nlscase {

enum class Direction { kUpper, kLower };

// How the set's bytes are laid out, which picks the conversion loop.
enum class Layout {
  kSingleByte,  // every byte is a character
  kUtf8,        // UTF-8 (AL32UTF8) or CESU-8 (UTF8): decoded directly, BMP by table
  kMultiByte,   // lead bytes start two-byte characters (and longer ones in a few sets)
};

// The bytes one character becomes; a character that keeps its case carries its own bytes.
struct Entry {
  std::uint8_t len = 0;
  std::uint8_t bytes[4] = {};
};

// The entry of at most four bytes.
inline Entry EntryOf(std::string_view bytes) {
  Entry e;
  e.len = static_cast<std::uint8_t>(bytes.size());
  std::memcpy(e.bytes, bytes.data(), bytes.size());
  return e;
}

// Codes of the two-byte table. Partner indexes stay below kNotPair: lead and trail bytes are
// never 0, so a set has fewer than 0xFFFF pairs.
inline constexpr std::uint16_t kSamePair = 0;
inline constexpr std::uint16_t kNotPair = 0xFFFF;

struct CaseMap {
  Layout layout = Layout::kSingleByte;
  Direction direction = Direction::kUpper;
  bool turkish = false;             // dotted and dotless i rules
  bool fourByteUtf8 = false;        // kUtf8: supplementary characters are 4-byte UTF-8
  std::array<bool, 256> lead{};     // kMultiByte: the byte starts a longer character
  std::array<Entry, 256> single{};  // one-byte characters (kUtf8: ASCII only)
  // kMultiByte: every two bytes, by lead << 8 | trail: kNotPair, kSamePair (a character
  // that keeps its case), or 1 + the index of its partner's bytes in partners. Two bytes a
  // pair keep the table small enough to stay in cache.
  std::vector<std::uint16_t> pair;
  std::vector<Entry> partners;
  std::vector<std::uint16_t> bmp;  // kUtf8: the partner of every BMP code point
  // No character's bytes grow by more than this factor (at least 1). The conversion's slow
  // path keeps to it as well, so it bounds every conversion.
  int growth = 1;
  // ASCII bytes are characters of their own and change case as in English (not so under
  // the Turkish rules), which lets runs of them be converted eight at a time.
  bool plainAscii = false;
  BlockPlan blocks;  // how long texts are converted a block at a time
};

// The map of H's character set in direction d; the Turkish rules apply under XTURKISH.
const CaseMap& CaseMapFor(const lxhnd* h, lxglo* g, Direction d);

// Simple (one code point for one) case mapping, with the Turkish i rules when asked.
UChar32 MapCodePoint(UChar32 c, Direction d, bool turkish);

// The bytes a character outside the tables (a longer form of the set) becomes, through the
// set's converter; false when it keeps its own bytes, also when its partner would grow past
// the map's growth factor or the set cannot hold it.
bool MapLongCharacter(const CaseMap& map, std::string_view chars, const lxhnd* h, std::string& out);

}  // namespace nlscase
