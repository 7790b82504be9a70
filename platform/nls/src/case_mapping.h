// SPDX-License-Identifier: Apache-2.0
// Case conversion of a text by a case map, shared by NlsToUpper/NlsToLower and the caseless
// binary comparison.
#pragma once

#include <cstddef>

#include "case_tables.h"

namespace nlscase {

// Converts src (srcLen bytes, or up to its NUL) into dst, whole characters only, writing at
// most dstCap bytes including the NUL (nothing when dstCap is 0). Returns the bytes written
// before the NUL. Malformed bytes are copied unchanged.
std::size_t Convert(const CaseMap& map, char* dst, std::size_t dstCap, const char* src,
                    std::size_t srcLen, const lxhnd* h, lxglo* g);

}  // namespace nlscase
