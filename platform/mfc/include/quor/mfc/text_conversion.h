// SPDX-License-Identifier: Apache-2.0
// The conversion between a CString's bytes and UTF-16 that AllocSysString and the loading of
// Unicode archive records go through. This layer knows no character set: the layer that
// knows the client's set installs a conversion for it. Until one is installed, ASCII is the
// only character converted (every client set is ASCII-based): any other byte becomes
// U+FFFD, and any other UTF-16 character '?'.
#pragma once

#include <string>
#include <string_view>

struct AfxTextConversion {
  // The UTF-16 units of all the bytes (NULs included); bytes that are no character of the
  // set become U+FFFD.
  std::u16string (*toUtf16)(const void* context, std::string_view bytes);
  // The set's bytes of the units (NULs included); a character the set lacks, and an unpaired
  // surrogate, becomes the set's replacement character.
  std::string (*fromUtf16)(const void* context, std::u16string_view units);
  const void* context;
};

// Makes conversion the one every later conversion uses, on every thread, and returns the
// one before (null: none was installed). conversion must stay valid until the process ends,
// since a conversion already under way on another thread may still use it; null puts back
// the ASCII-only conversion. Either function may throw std::bad_alloc.
const AfxTextConversion* AfxSetTextConversion(const AfxTextConversion* conversion);
