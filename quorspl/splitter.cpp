// SPDX-License-Identifier: Apache-2.0
#include "splitter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include <quor/quorstring.h>
#include <quor/text/nls_state.h>

namespace quorspl {
namespace {

// Answers "does the delimiter string contain this character?" as a search of the character's
// bytes in the delimiter string does: a match must start on a character of the delimiter
// string. Single-byte characters are answered from a table.
class DelimiterSet {
 public:
  DelimiterSet(const char* delim, lxhnd* h, lxglo* g) : delim_(delim) {
    NlsCursor c;
    NlsCursorOpen(delim, delim_.size(), &c, h, g, 1);
    for (std::size_t n; (n = NlsCursorCharLength(&c)) != 0; NlsCursorNext(&c, g)) {
      (n == 1 ? single_ : multiFirst_)[static_cast<unsigned char>(delim[c.pos])] = true;
      starts_.push_back(c.pos);
    }
  }

  bool Contains(const char* ch, std::size_t n) const {
    const auto first = static_cast<unsigned char>(*ch);
    if (n == 1) return single_[first];
    if (!multiFirst_[first]) return false;  // no delimiter character starts with this byte
    for (std::size_t start : starts_) {
      if (delim_.size() - start >= n && std::memcmp(delim_.data() + start, ch, n) == 0) return true;
    }
    return false;
  }

 private:
  std::string_view delim_;
  std::array<bool, 256> single_{};      // single-byte delimiter characters
  std::array<bool, 256> multiFirst_{};  // first bytes of multi-byte delimiter characters
  std::vector<std::size_t> starts_;
};

class BoundsWriter {
 public:
  BoundsWriter(int* bounds, int capacity, std::vector<std::size_t>* byteBounds)
      : bounds_(bounds), capacity_(capacity), byteBounds_(byteBounds) {
    if (byteBounds_) byteBounds_->clear();
  }
  void Add(int position, std::size_t byteOffset) {
    if (written_ >= capacity_) return;
    bounds_[written_++] = position;
    if (byteBounds_) byteBounds_->push_back(byteOffset);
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
  std::vector<std::size_t>* byteBounds_;
  int written_ = 0;
};

}  // namespace

int Split(const QuorString& text, const QuorString& delim, int* bounds, int capacity,
          std::vector<std::size_t>* byteBounds) {
  const int length = text.GetLength();
  QUORSPL_CHECK(capacity >= length + 2);
  if (bounds == nullptr) capacity = 0;
  if (!QuorNlsState::initialized) {
    // The length check above has reported it; the text then counts as empty.
    return BoundsWriter(bounds, capacity, byteBounds).Finish(0);
  }

  lxhnd* h = QuorNlsState::language;
  lxglo* g = QuorNlsState::global;
  const char* bytes = text.GetString();
  const std::size_t byteLength = std::strlen(bytes);
  const DelimiterSet delimiters(delim.GetString(), h, g);
  BoundsWriter out(bounds, capacity, byteBounds);
  // Room for every entry the split can write (two more than the characters at most), so
  // that a long split never moves the offsets written so far.
  if (byteBounds) {
    byteBounds->reserve(static_cast<std::size_t>(std::max(0, std::min(capacity, length + 2))));
  }

  bool inDelimiters = true;
  auto visit = [&](int position, std::size_t offset, std::size_t n) {
    const bool isDelimiter = delimiters.Contains(bytes + offset, n);
    if (isDelimiter != inDelimiters) {
      out.Add(position, offset);
      inDelimiters = isDelimiter;
    }
  };
  if (QuorNlsState::SingleByte()) {
    for (std::size_t i = 0; i < byteLength; ++i) visit(static_cast<int>(i), i, 1);
  } else {
    NlsCursor c;
    NlsCursorOpen(bytes, byteLength, &c, h, g, 1);
    int position = 0;
    // Stepping by the measured length is what NlsCursorNext does before the NUL; a byte
    // below 0x80 is a character of its own in every set.
    for (std::size_t i = 0; i < byteLength; ++position) {
      const auto b = static_cast<unsigned char>(bytes[i]);
      c.pos = i;
      const std::size_t n = b < 0x80 ? 1 : NlsCursorCharLength(&c);
      visit(position, i, n);
      i += n;
    }
  }
  return out.Finish(byteLength);
}

}  // namespace quorspl
