// SPDX-License-Identifier: Apache-2.0
// What the AVX2 kernels share. Only the functions marked QUOR_TARGET are built for AVX2, so
// nothing else in the library (inline functions of the standard headers included) ever holds
// an instruction that a processor without AVX2 would fault on; Kernels() calls them only where
// the processor has it.
#pragma once

#include <immintrin.h>

#include <cstddef>

#include "kernels/kernels.h"

#define QUOR_TARGET __attribute__((target("avx2,popcnt,bmi")))

namespace quornls::avx2 {

SetKernels Utf8Kernels(const Charset& cs);
SetKernels DoubleByteKernels(const Charset& cs);
SetKernels Gb18030Kernels(const Charset& cs);

QUOR_TARGET inline __m256i Load(const unsigned char* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

}  // namespace quornls::avx2
