// SPDX-License-Identifier: Apache-2.0
// The delimiters of a split and what a split asks of them, made once: which characters are
// delimiters, and which bytes may start one.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include <quor/quorstring.h>
#include <quor/text/char_run.h>
#include "delimiter_bytes.h"

namespace quorspl {

// The lookups over a delimiter string, which must stay alive and unchanged while they are used.
// Needs the NLS state.
struct DelimiterLookup {
  explicit DelimiterLookup(const char* delimiters);

  QuorCharSet chars;
  // The bytes a delimiter may start with; unsure among them all but the one-byte delimiters
  // that no character holds after its first byte, which are delimiters wherever they stand.
  DelimiterBytes firstBytes;
  // Bytes of the longest character each byte may lead (1: none longer than the byte).
  std::array<std::uint8_t, 256> reach;
};

// A delimiter string kept with its lookup, made on first use, so that every split with the
// same delimiters shares one. Reading it is safe from any number of threads at once.
class Delimiters {
 public:
  explicit Delimiters(const char* text) : text_(text) {}

  // A set of `text`'s own; an allocation failure is a CMemoryException.
  static std::unique_ptr<Delimiters> Make(const char* text);

  // The default delimiters of the process, made on first use and never freed.
  static const Delimiters& Default();

  const QuorString& Text() const { return text_; }

  // Made on the first call; needs the NLS state.
  const DelimiterLookup& Lookup() const {
    std::call_once(made_, [this] { lookup_.emplace(text_.GetString()); });
    return *lookup_;
  }

 private:
  QuorString text_;
  mutable std::once_flag made_;
  mutable std::optional<DelimiterLookup> lookup_;
};

}  // namespace quorspl
