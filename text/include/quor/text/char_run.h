// SPDX-License-Identifier: Apache-2.0
// A set of characters, and the leading run of a text's characters that do, or do not, occur
// in it: the common walk of SpanIncluding, SpanExcluding and FindOneOf; the splitter asks the
// set of every character of its text.
//
// Membership is decided for whole characters. Single-byte characters of the set go into a
// table of 256 flags, so a long set costs one pass over it; a multi-byte character of the text
// is asked of the NLS runtime only when its first byte starts one of the set's multi-byte
// characters.
#pragma once

#include <cstddef>
#include <cstring>

#include <quor/text/char_walk.h>

struct QuorCharRun {
  std::size_t bytes;  // bytes of the run
  std::size_t chars;  // characters of the run
  bool reachedEnd;    // the run ends at the text's NUL
};

class QuorCharSet {
 public:
  explicit QuorCharSet(const char* set) : setBytes_(std::strlen(set)) {
    const QuorNls& nls = QuorNlsState::Get();
    global_ = nls.global;
    NlsCursorOpen(set, kNlsNoLimit, &set_, nls.language, nls.global, 1);
    for (QuorCharWalk w(set); !w.AtEnd(); w.Next()) {
      (w.Bytes() == 1 ? single_ : multiLead_)[w.FirstByte()] = true;
    }
  }

  // Whether the character under the walk is one of the set's.
  bool Contains(QuorCharWalk& w) const {
    if (w.Bytes() == 1) return single_[w.FirstByte()];
    if (!multiLead_[w.FirstByte()]) return false;
    NlsCursor set = set_;  // each question starts at the set's first character
    return NlsCursorFindAnyOf(&set, setBytes_, w.Cursor(), global_) != -1;
  }

  // Whether the set holds the one-byte character b: in a single-byte set, any byte of a text.
  bool ContainsByte(unsigned char b) const { return single_[b]; }

  // Whether a character of the set may begin with byte b: the set's one-byte characters and
  // the first bytes of its longer ones. A character whose first byte is not one of these is not
  // in the set.
  bool MayStartWith(unsigned char b) const { return single_[b] || multiLead_[b]; }

 private:
  NlsCursor set_;
  lxglo* global_;
  std::size_t setBytes_;
  bool single_[256] = {};
  bool multiLead_[256] = {};
};

// The leading run of text whose characters' membership in set equals `members`.
inline QuorCharRun QuorLeadingRun(const char* text, const char* set, bool members) {
  if (QuorNlsState::Get().SingleByte()) {
    const std::size_t n = members ? std::strspn(text, set) : std::strcspn(text, set);
    return {n, n, text[n] == '\0'};
  }
  const QuorCharSet lookup(set);
  QuorCharWalk w(text);
  while (!w.AtEnd() && lookup.Contains(w) == members) w.Next();
  return {w.Offset(), w.Index(), w.AtEnd()};
}
