// SPDX-License-Identifier: Apache-2.0
// The one-pass split shared by the static SplitString and the cached split of a
// QuorSplitString.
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

// Fills bounds (capacity entries) with the switches between words and delimiter runs of text,
// followed by -1 -1, and returns the count (entries up to and including the first -1). Never
// writes beyond capacity; when the entries do not fit, the count is that of the entries
// written. byteBounds, when given, receives the byte offset of every entry written. Without
// delimiters (null: the NLS state is not made) the text counts as empty.
int Split(const QuorString& text, const DelimiterLookup* delimiters, int* bounds, int capacity,
          std::vector<std::uint32_t>* byteBounds);

}  // namespace quorspl
