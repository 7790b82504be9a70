// SPDX-License-Identifier: Apache-2.0
// The one-pass split shared by the static SplitString and the cached split of a
// QuorSplitString: the byte offsets of its words and delimiter runs, and their character
// positions for the callers that ask for positions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <quor/drom/drom.h>

class QuorString;

namespace quorspl {

struct DelimiterLookup;

inline constexpr const char* kSourceFile = "quorspl";

// Reports an assertion, with the line of the check, when ok is false. The check only reports:
// the caller goes on as the operation prescribes.
#define QUORSPL_CHECK(ok) \
  ((ok) ? void(0) : void(OraAssertFailedLine(quorspl::kSourceFile, __LINE__)))

// Makes byteBounds the byte offsets of the switches between words and delimiter runs of the
// `length` bytes at text (up to its NUL), the text's start counting as a delimiter, followed by
// `length` twice, which stand for the split's two -1 entries. Needs the NLS state.
void SplitBytes(const char* text, std::size_t length, const DelimiterLookup& delimiters,
                std::vector<std::uint32_t>& byteBounds);

// Writes to positions the character position of each of the n offsets at byteBounds,
// character boundaries of text in increasing order. Needs the NLS state.
void CharPositions(const char* text, const std::uint32_t* byteBounds, std::size_t n,
                   int* positions);

// Fills bounds (capacity entries) with the character positions of the switches between words
// and delimiter runs of text, followed by -1 -1, and returns the count (entries up to and
// including the first -1). Never writes beyond capacity; when the entries do not fit, the
// count is that of the entries written. Without delimiters (null: the NLS state is not made)
// the text counts as empty.
int Split(const QuorString& text, const DelimiterLookup* delimiters, int* bounds, int capacity);

}  // namespace quorspl
