// SPDX-License-Identifier: Apache-2.0
#include "splitter.h"

#include <algorithm>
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

// Each byte is a delimiter of its own or no delimiter's first byte (bytesDecide): a switch
// between words and delimiters lies wherever a byte's membership differs from the one before
// it, the text's start counting as a delimiter.
void SplitAtBytes(const unsigned char* bytes, std::size_t length, const DelimiterBytes& delimiters,
                  Offsets& out) {
  std::uint64_t before = 1;  // the membership of the byte before the block, in bit 0
  for (std::size_t block = 0; block < length; block += 64) {
    const std::uint64_t members = delimiters.MasksUpTo(bytes + block, bytes + length).members;
    std::uint64_t switches = members ^ ((members << 1) | before);
    before = members >> 63;
    if (length - block < 64) switches &= (std::uint64_t{1} << (length - block)) - 1;
    for (; switches != 0; switches &= switches - 1) {
      Add(out, block + static_cast<std::size_t>(__builtin_ctzll(switches)));
    }
  }
}

// Multi-byte characters where some delimiter byte may also stand inside a character, where it
// is no delimiter. From a character boundary the search goes on to the next delimiter byte,
// and that is a character boundary too when the byte stands alone or when only bytes below
// 0x80 (characters of one byte each in every set) come before it; otherwise the walk is taken
// there, and a byte that does not start a character is passed. Only a character that may be a
// delimiter of more than one byte is asked of the NLS runtime.
void SplitAtCharacters(const char* text, std::size_t length, const DelimiterLookup& delimiters,
                       Offsets& out) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  DelimiterHits hits(delimiters.firstBytes, bytes, length);
  QuorCharWalk w(text);
  bool inDelimiters = true;
  for (std::size_t pos = 0; pos < length;) {  // pos is a character boundary
    const unsigned char b = bytes[pos];
    if (delimiters.firstBytes.Has(b)) {
      bool isDelimiter = true;
      std::size_t bytesOfChar = 1;
      if (b >= 0x80) {
        w.Resume(0, pos);
        isDelimiter = delimiters.chars.Contains(w);
        bytesOfChar = w.Bytes();
      }
      if (isDelimiter) {
        if (!inDelimiters) Add(out, pos);
        inDelimiters = true;
        pos += bytesOfChar;
        continue;
      }
    }
    if (inDelimiters) Add(out, pos);
    inDelimiters = false;
    // A word character: on to the next delimiter byte after its first byte.
    const std::size_t hit = hits.From(pos + 1);
    if (hit == length || delimiters.standAlone[bytes[hit]] || hits.Ascii(pos, hit)) {
      pos = hit;
    } else {
      w.MoveTo(0, pos, hit);
      pos = w.Offset();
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
  if (delimiters.bytesDecide) {
    SplitAtBytes(reinterpret_cast<const unsigned char*>(text), length, delimiters.firstBytes,
                 byteBounds);
  } else {
    SplitAtCharacters(text, length, delimiters, byteBounds);
  }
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
