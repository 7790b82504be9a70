// SPDX-License-Identifier: Apache-2.0
// Building the names of a date context from the language's locale data.
#pragma once

#include <string>
#include <string_view>

#include "date_context.h"

namespace coredate {

// The UTF-8 text in the given case (simple, one-for-one mapping; kInitial capitalises the
// first letter of each word).
std::string ApplyCase(std::string_view utf8, LetterCase letterCase);
// The UTF-8 text with simple case folding, for case-insensitive matching; the dotted and
// dotless i (İ, ı) fold to i with I.
std::string FoldCase(std::string_view utf8);

// Fills every name of d from h's locale (English for English languages and for character
// sets that cannot hold the locale's names).
void LoadDateNames(ldxx* d);

}  // namespace coredate
