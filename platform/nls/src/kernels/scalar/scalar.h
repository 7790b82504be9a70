// SPDX-License-Identifier: Apache-2.0
// The portable kernels: the generic algorithms one byte at a time, plain ASCII eight bytes at
// a time. Built for every target.
#pragma once

#include <cstddef>

#include "kernels/kernels.h"

// Portable code needs no attribute.
#define QUOR_TARGET

namespace quornls::scalar {

SetKernels Utf8Kernels(const Charset& cs);
SetKernels DoubleByteKernels(const Charset& cs);
SetKernels Gb18030Kernels(const Charset& cs);

}  // namespace quornls::scalar
