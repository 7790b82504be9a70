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

class BoundsWriter {
 public:
  BoundsWriter(int* bounds, int capacity, std::vector<std::uint32_t>* byteBounds)
      : bounds_(bounds), capacity_(capacity), byteBounds_(byteBounds) {
    if (byteBounds_) byteBounds_->clear();
  }
  void Add(int position, std::size_t byteOffset) {
    if (written_ >= capacity_) return;
    bounds_[written_++] = position;
    if (byteBounds_) byteBounds_->push_back(static_cast<std::uint32_t>(byteOffset));
  }
  // Ends the entries with -1 -1 and returns the count up to and including the first -1.
  int Finish(std::size_t byteLength) {
    Add(-1, byteLength);
    const int count = written_;
    Add(-1, byteLength);
    return count;
  }

 private:
  int* bounds_;
  int capacity_;
  std::vector<std::uint32_t>* byteBounds_;
  int written_ = 0;
};

// Every byte is a character: a switch between words and delimiters lies wherever a byte's
// membership differs from the one before it, the text's start counting as a delimiter.
void SplitBytes(const unsigned char* bytes, std::size_t length, const DelimiterBytes& delimiters,
                BoundsWriter& out) {
  std::uint64_t before = 1;  // the membership of the byte before the block, in bit 0
  for (std::size_t block = 0; block < length; block += 64) {
    const std::uint64_t members = delimiters.MasksUpTo(bytes + block, bytes + length).members;
    std::uint64_t switches = members ^ ((members << 1) | before);
    before = members >> 63;
    if (length - block < 64) switches &= (std::uint64_t{1} << (length - block)) - 1;
    for (; switches != 0; switches &= switches - 1) {
      const std::size_t at = block + static_cast<std::size_t>(__builtin_ctzll(switches));
      out.Add(static_cast<int>(at), at);
    }
  }
}

// Multi-byte characters: a delimiter byte inside a character is none, so the walk is taken on
// to each delimiter byte in turn, and a byte that does not start a character there is passed.
// From a character boundary, bytes below 0x80 are characters of one byte each in every set, so
// a stretch of them is passed without a walk, and only a character that may be a delimiter of
// more than one byte is asked of the NLS runtime.
void SplitChars(const char* text, std::size_t length, const DelimiterLookup& delimiters,
                BoundsWriter& out) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  DelimiterHits hits(delimiters.firstBytes, bytes, length);
  QuorCharWalk w(text);
  bool inDelimiters = true;
  // pos is a character boundary and index the position of the character there.
  for (std::size_t pos = 0, index = 0; pos < length;) {
    const unsigned char b = bytes[pos];
    if (delimiters.firstBytes.Has(b)) {
      bool isDelimiter = true;
      std::size_t bytesOfChar = 1;
      if (b >= 0x80) {
        w.Resume(index, pos);
        isDelimiter = delimiters.chars.Contains(w);
        bytesOfChar = w.Bytes();
      }
      if (isDelimiter) {
        if (!inDelimiters) out.Add(static_cast<int>(index), pos);
        inDelimiters = true;
        pos += bytesOfChar;
        ++index;
        continue;
      }
    }
    if (inDelimiters) out.Add(static_cast<int>(index), pos);
    inDelimiters = false;
    // A word character: on to the next delimiter byte after its first byte.
    const std::size_t hit = hits.From(pos + 1);
    if (hits.Ascii(pos, hit)) {
      index += hit - pos;
      pos = hit;
    } else {
      w.MoveTo(index, pos, hit);
      index = w.Index();
      pos = w.Offset();
    }
  }
}

}  // namespace

int Split(const QuorString& text, const DelimiterLookup* delimiters, int* bounds, int capacity,
          std::vector<std::uint32_t>* byteBounds) {
  const int length = text.GetLength();
  QUORSPL_CHECK(capacity >= length + 2);
  if (bounds == nullptr) capacity = 0;
  if (delimiters == nullptr || !QuorNlsState::Ready()) {
    // The length check above has reported it; the text then counts as empty.
    return BoundsWriter(bounds, capacity, byteBounds).Finish(0);
  }

  const char* bytes = text.GetString();
  const std::size_t byteLength = std::strlen(bytes);
  BoundsWriter out(bounds, capacity, byteBounds);
  // Room for every entry the split can write (two more than the characters at most), so
  // that a long split never moves the offsets written so far.
  if (byteBounds) {
    byteBounds->reserve(static_cast<std::size_t>(std::max(0, std::min(capacity, length + 2))));
  }
  if (QuorNlsState::Get().SingleByte()) {
    SplitBytes(reinterpret_cast<const unsigned char*>(bytes), byteLength, delimiters->firstBytes,
               out);
  } else {
    SplitChars(bytes, byteLength, *delimiters, out);
  }
  return out.Finish(byteLength);
}

}  // namespace quorspl
