// SPDX-License-Identifier: Apache-2.0
#include "splitter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include <quor/quorstring.h>
#include <quor/text/char_run.h>
#include <quor/text/nls_state.h>
#include "delimiters.h"

namespace quorspl {
namespace {

using Offsets = std::vector<std::uint32_t>;

void Add(Offsets& out, std::size_t offset) { out.push_back(static_cast<std::uint32_t>(offset)); }

// Whether no character that starts from `boundary` (a character boundary) on and before `at`
// can reach as far as `at`, so that a character starts there: none is longer than
// kNlsMaxCharBytes, and none longer than its first byte may lead.
bool NoneReaches(const unsigned char* bytes, std::size_t boundary, std::size_t at,
                 const std::array<std::uint8_t, 256>& reach) {
  for (std::size_t s = std::max(boundary, at - std::min(at, kNlsMaxCharBytes - 1)); s < at; ++s) {
    if (reach[bytes[s]] > at - s) return false;
  }
  return true;
}

// The switches of a text of `length` bytes at text, 64 bytes at a time. A switch between words
// and delimiters lies wherever a byte's membership differs from the one before it, the text's
// start counting as a delimiter: as the masks find them, where no delimiter byte may stand
// inside a character (in every single-byte set, and for bytes below 0x80 that no character
// holds after its first byte). The unsure bytes of a block are settled first, in order. From
// the last character boundary known before one (the start, the byte after a sure delimiter,
// the end of a character settled before) it is a boundary when none of the bytes just before
// it leads a character that long, and otherwise the walk goes there. A byte inside a character is
// no member; a character from 0x80 up at a boundary is asked of the set, and when it is a delimiter
// all its bytes are members, in the next block too.
void SplitInBlocks(const char* text, std::size_t length, const DelimiterLookup& delimiters,
                   Offsets& out) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  const DelimiterBytes& first = delimiters.firstBytes;
  QuorCharWalk w(text);
  std::uint64_t before = 1;  // the membership of the byte before the block, in bit 0
  std::uint64_t carry = 0;   // the bytes of the block that end a delimiter begun before it
  std::size_t boundary = 0;  // a character boundary at or before every unsure byte to come
  for (std::size_t block = 0; block < length; block += 64) {
    const BlockMasks masks = first.MasksUpTo(bytes + block, bytes + length);
    std::uint64_t members = masks.members | carry;
    std::uint64_t unsure = masks.unsure & ~carry;
    carry = 0;
    if (first.AnyUnsure()) {
      const std::uint64_t sure = masks.members & ~masks.unsure;
      for (; unsure != 0; unsure &= unsure - 1) {
        const unsigned bit = static_cast<unsigned>(__builtin_ctzll(unsure));
        const std::size_t at = block + bit;
        const std::uint64_t self = std::uint64_t{1} << bit;
        if (const std::uint64_t sureBefore = sure & (self - 1); sureBefore != 0) {
          boundary = std::max(boundary, block + 64 - __builtin_clzll(sureBefore));
        }
        if (at < boundary) {  // inside a character settled before
          members &= ~self;
          continue;
        }
        if (!NoneReaches(bytes, boundary, at, delimiters.reach)) {
          w.MoveTo(0, boundary, at);
          if (w.Offset() != at) {
            boundary = w.Offset();
            members &= ~self;
            continue;
          }
        }
        if (bytes[at] < 0x80) {  // a delimiter of one byte
          boundary = at + 1;
          continue;
        }
        w.Resume(0, at);
        const unsigned n = static_cast<unsigned>(w.Bytes());
        boundary = at + n;
        if (!delimiters.chars.Contains(w)) {
          members &= ~self;
          continue;
        }
        for (unsigned k = bit + 1; k < bit + n; ++k) {
          if (k < 64) {
            members |= std::uint64_t{1} << k;
            unsure &= ~(std::uint64_t{1} << k);
          } else {
            carry |= std::uint64_t{1} << (k - 64);
          }
        }
      }
      if (sure != 0) boundary = std::max(boundary, block + 64 - __builtin_clzll(sure));
    }
    std::uint64_t switches = members ^ ((members << 1) | before);
    before = members >> 63;
    if (length - block < 64) switches &= (std::uint64_t{1} << (length - block)) - 1;
    for (; switches != 0; switches &= switches - 1) {
      Add(out, block + static_cast<std::size_t>(__builtin_ctzll(switches)));
    }
  }
}

}  // namespace

void SplitBytes(const char* text, std::size_t length, const DelimiterLookup& delimiters,
                Offsets& byteBounds) {
  byteBounds.clear();
  // Room for every entry the split can write (each at a byte of its own, and the two ends), so
  // that a long split never moves the offsets written so far.
  byteBounds.reserve(length + 2);
  SplitInBlocks(text, length, delimiters, byteBounds);
  Add(byteBounds, length);
  Add(byteBounds, length);
}

// In a single-byte set an offset is a position. Otherwise one walk goes along the offsets, and
// passes a stretch of bytes below 0x80 by their number.
void CharPositions(const char* text, const std::uint32_t* byteBounds, std::size_t n,
                   int* positions) {
  if (QuorNlsState::Get().SingleByte()) {
    for (std::size_t k = 0; k < n; ++k) positions[k] = static_cast<int>(byteBounds[k]);
    return;
  }
  QuorCharWalk w(text);
  std::size_t index = 0;
  std::size_t offset = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t to = byteBounds[k];
    std::size_t ascii = offset;
    while (ascii < to && static_cast<unsigned char>(text[ascii]) < 0x80) ++ascii;
    if (ascii == to) {
      index += to - offset;
    } else {
      w.MoveTo(index + (ascii - offset), ascii, to);
      index = w.Index();
    }
    offset = to;
    positions[k] = static_cast<int>(index);
  }
}

int Split(const QuorString& text, const DelimiterLookup* delimiters, int* bounds, int capacity) {
  const int length = text.GetLength();
  QUORSPL_CHECK(capacity >= length + 2);
  if (bounds == nullptr) capacity = 0;
  // Without delimiters the length check above has reported it; the text then counts as empty.
  Offsets byteBounds{0, 0};
  const char* bytes = text.GetString();
  if (delimiters != nullptr && QuorNlsState::Ready()) {
    SplitBytes(bytes, std::strlen(bytes), *delimiters, byteBounds);
  }
  const std::size_t switches = byteBounds.size() - 2;
  const std::size_t room = static_cast<std::size_t>(std::max(capacity, 0));
  const std::size_t written = std::min(switches, room);
  if (written > 0) CharPositions(bytes, byteBounds.data(), written, bounds);
  for (std::size_t k = written; k < std::min(switches + 2, room); ++k) bounds[k] = -1;
  return static_cast<int>(std::min(switches + 1, room));
}

}  // namespace quorspl
