// SPDX-License-Identifier: Apache-2.0
#include "splitter.h"

#include <algorithm>
#include <cstring>

#include <quor/quorstring.h>
#include <quor/text/char_run.h>
#include <quor/text/nls_state.h>

namespace quorspl {
namespace {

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
  if (!QuorNlsState::Ready()) {
    // The length check above has reported it; the text then counts as empty.
    return BoundsWriter(bounds, capacity, byteBounds).Finish(0);
  }

  const char* bytes = text.GetString();
  const std::size_t byteLength = std::strlen(bytes);
  const QuorCharSet delimiters(delim.GetString());
  BoundsWriter out(bounds, capacity, byteBounds);
  // Room for every entry the split can write (two more than the characters at most), so
  // that a long split never moves the offsets written so far.
  if (byteBounds) {
    byteBounds->reserve(static_cast<std::size_t>(std::max(0, std::min(capacity, length + 2))));
  }

  bool inDelimiters = true;
  auto visit = [&](std::size_t position, std::size_t offset, bool isDelimiter) {
    if (isDelimiter != inDelimiters) {
      out.Add(static_cast<int>(position), offset);
      inDelimiters = isDelimiter;
    }
  };
  if (QuorNlsState::Get().SingleByte()) {
    for (std::size_t i = 0; i < byteLength; ++i) {
      visit(i, i, delimiters.ContainsByte(static_cast<unsigned char>(bytes[i])));
    }
  } else {
    for (QuorCharWalk w(bytes); !w.AtEnd(); w.Next()) {
      visit(w.Index(), w.Offset(), delimiters.Contains(w));
    }
  }
  return out.Finish(byteLength);
}

}  // namespace quorspl
