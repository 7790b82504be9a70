// SPDX-License-Identifier: Apache-2.0
// The tour's lines and samples: labels aligned by the width they take on a terminal, samples
// in the language of NLS_LANG that its character set can hold.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "streams.h"

namespace quortool {

// A heading line of the tour.
void TourHeading(Output& out, const std::string& text);
// A label, padded to a column, and a value (texts of the client set).
void TourLine(Output& out, const Encodings& encodings, const std::string& label,
              const std::string& value);
// The UTF-8 text in the client set, when the set holds every character of it.
std::optional<std::string> Held(const char* utf8);
// The first of the UTF-8 samples that the client set holds; the last must be plain ASCII,
// which every set holds.
std::string FirstHeld(std::initializer_list<const char*> utf8);
// Whether the language of NLS_LANG is `name` (AMERICAN, JAPANESE, TURKISH...).
bool LanguageIs(const char* name);
// A text quoted for a tour line.
std::string Quoted(const std::string& text);

}  // namespace quortool
