// SPDX-License-Identifier: Apache-2.0
#include <quor/text/char_offsets.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <quor/text/kept_length.h>

namespace {

std::size_t Count(const char* text, std::size_t bytes) {
  return NlsBytesToChars(text, bytes, QuorNlsState::Get().language, QuorNlsState::Get().global);
}

// The text's marks, made in one walk over the text, which counts it on the way, and kept;
// none when they cannot be kept (then positions are walked to from the start).
QuorMarks MarksOf(const CString& text) {
  if (const QuorMarks kept = QuorMarks::Kept(text)) return kept;
  const char* p = text;
  const std::size_t stored = static_cast<std::size_t>(text.GetLength());
  // Bytes written through GetBuffer may reach past the stored length: the walk stops within
  // it only when the NUL after it is still there (and then the buffer keeps nothing anyway).
  if (p[stored] != '\0') return QuorMarks(nullptr);
  auto* block = static_cast<std::uint32_t*>(
      std::malloc(QuorMarks::BlockWords(stored) * sizeof(std::uint32_t)));
  if (block == nullptr) return QuorMarks(nullptr);
  std::size_t n = 0;
  std::size_t at = 0;
  for (;;) {
    const std::size_t step = QuorCharsToBytes(text, at, kMarkStride);
    if (p[at + step] == '\0') {
      QuorKeepLength(text, n * kMarkStride + Count(p + at, step));
      block[1] = static_cast<std::uint32_t>(at + step);
      break;
    }
    at += step;
    block[++n + 1] = static_cast<std::uint32_t>(at);
  }
  block[0] = static_cast<std::uint32_t>(n);
  return QuorMarks(static_cast<const std::uint32_t*>(text.KeepMarks(block)));
}

}  // namespace

// No walk goes further back than the kept mark before pos.
std::size_t QuorCharOffsetBack(const CString& text, QuorPlace from, std::size_t pos) {
  std::size_t floor = 0;
  if (const QuorMarks marks = QuorMarks::Kept(text)) {
    if (const std::size_t j = std::min(pos / kMarkStride, marks.Count()); j > 0) {
      floor = marks.Offset(j);
    }
  }
  const QuorNls& nls = QuorNlsState::Get();
  std::size_t offset = from.bytes;
  for (std::size_t at = from.chars; at > pos; --at) {
    offset = NlsCharStartBefore(text, floor, offset, nls.language, nls.global);
  }
  QuorKeepCharOffset(text, pos, offset);
  return offset;
}

std::size_t QuorMarks::LastAtOrBefore(std::size_t q) const {
  const std::uint32_t* first = block_ + 2;
  return static_cast<std::size_t>(std::upper_bound(first, first + Count(), q) - first);
}

std::size_t QuorCharCount(const CString& text) {
  if (const long long kept = QuorKeptLength(text); kept >= 0) return static_cast<std::size_t>(kept);
  // The count stops at the first NUL. When the byte after the stored length is the NUL, the
  // first NUL lies within the stored length, so the count needs no strlen beforehand; bytes
  // written through GetBuffer and not yet released may have moved it, and then it is sought.
  const int stored = text.GetLength();
  const char* p = text;
  const QuorNls& nls = QuorNlsState::Get();
  const NlsCharCount count = NlsBytesToCharsWellFormed(
      p, p[stored] == '\0' ? static_cast<std::size_t>(stored) : kNlsNoLimit, nls.language,
      nls.global);
  QuorKeepLength(text, count.chars, count.wellFormed);
  return count.chars;
}

std::size_t QuorCharOffsetWalked(const CString& text, std::size_t pos) {
  const std::size_t stored = static_cast<std::size_t>(text.GetLength());
  if (QuorOneByteEach(text)) return std::min(pos, stored);
  // In a single-byte set a position is its offset, if the text reaches it.
  const bool singleByte = QuorNlsState::Get().SingleByte();
  if (const long long kept = QuorKeptLength(text); singleByte && kept >= 0) {
    return std::min(pos, static_cast<std::size_t>(kept));
  }
  if (pos == 0) return 0;
  const char* p = text;
  // The walk starts from the nearest known offset before pos: the start, the kept place or
  // the last mark before it.
  QuorPlace from{0, 0};
  if (const QuorPlace kept = QuorKeptPlace(text); kept.chars <= pos) from = kept;
  if (!singleByte && pos - from.chars > kMarkStride && stored >= kMarkedBytes) {
    if (const QuorMarks marks = MarksOf(text)) {
      const std::size_t j = std::min(pos / kMarkStride, marks.Count());
      if (j * kMarkStride > from.chars) from = {j * kMarkStride, marks.Offset(j)};
    }
  }
  const std::size_t offset = from.bytes + QuorCharsToBytes(text, from.bytes, pos - from.chars);
  if (p[offset] != '\0') QuorKeepCharOffset(text, pos, offset);
  return offset;
}
