// SPDX-License-Identifier: Apache-2.0
// The portable kernels: the generic algorithms one byte at a time, plain ASCII eight bytes at
// a time. Built for every target.
#pragma once

#include <cstddef>

#include "kernels/kernels.h"

// Portable code needs no attribute.
#define QUOR_TARGET

namespace quornls::scalar {

Counted CountUtf8Blocks(const Charset& cs, const unsigned char* p, std::size_t n);
Counted CountDoubleByteBlocks(const Charset& cs, const unsigned char* p, std::size_t n);
Counted CountGb18030Blocks(const Charset& cs, const unsigned char* p, std::size_t n);

}  // namespace quornls::scalar
