// SPDX-License-Identifier: Apache-2.0
// What the AVX2 kernels share. Only the functions marked QUOR_TARGET are built for AVX2, so
// nothing else in the library (inline functions of the standard headers included) ever holds
// an instruction that a processor without AVX2 would fault on; Kernels() calls them only where
// the processor has it.
#pragma once

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "kernels/kernels.h"

#define QUOR_TARGET __attribute__((target("avx2,popcnt,bmi")))

namespace quornls::avx2 {

SetKernels Utf8Kernels(const Charset& cs);
SetKernels DoubleByteKernels(const Charset& cs);
SetKernels Gb18030Kernels(const Charset& cs);

QUOR_TARGET inline __m256i Load(const unsigned char* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// The constant byte b in every lane. Written as a broadcast of four, GCC loads it in one
// instruction rather than building it in a general register, moving it over and broadcasting
// it (three, which a short text pays for each constant).
QUOR_TARGET inline __m256i Splat(std::uint8_t b) {
  return _mm256_broadcastd_epi32(_mm_cvtsi32_si128(static_cast<int>(b * 0x01010101u)));
}

}  // namespace quornls::avx2
