// SPDX-License-Identifier: Apache-2.0
// Counting characters in blocks with AVX2 (64 bytes for the double-byte sets, 128 for UTF-8),
// for the kinds whose texts are long in practice. Each kernel counts whole blocks of the n
// bytes it is given, from a character boundary, and stops before a block holding a NUL, a
// block it cannot vouch for, or the last bytes; it returns where it stopped (a character
// boundary, never past a character that ends beyond the n bytes) so that the one-at-a-time
// walk carries on from there with the same result.
#pragma once

#include <cstddef>

#include "charset_internal.h"

namespace quornls {

bool HaveAvx2();

// Well-formed UTF-8 only: a block with a malformed sequence is left to the walk.
Counted CountUtf8Blocks(const unsigned char* p, std::size_t n);
// Double-byte sets, from the set's lead and trail ranges.
Counted CountDoubleByteBlocks(const Charset& cs, const unsigned char* p, std::size_t n);

}  // namespace quornls
