// SPDX-License-Identifier: Apache-2.0
// What the AVX-512 kernels share. Only the functions marked QUOR_TARGET are built for
// AVX-512, and Kernels() calls them only where the processor has it. They ask for the
// instructions of the processors whose 512-bit vectors run at full speed (VBMI2 marks them),
// since on the first processors with AVX-512 its use lowered the clock for everything else.
#pragma once

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "kernels/kernels.h"

#define QUOR_TARGET                                                                \
  __attribute__((                                                                  \
      target("avx512f,avx512bw,avx512vbmi,avx512vbmi2,avx512vpopcntdq,popcnt,bmi," \
             "bmi2")))

namespace quornls::avx512 {

SetKernels Utf8Kernels(const Charset& cs);
SetKernels DoubleByteKernels(const Charset& cs);
SetKernels Gb18030Kernels(const Charset& cs);

QUOR_TARGET inline __m512i Load(const unsigned char* p) { return _mm512_loadu_si512(p); }

// The first `bytes` bytes at p (at most 64), blanks after them: nothing past them is read.
QUOR_TARGET inline __m512i LoadFirst(const unsigned char* p, std::size_t bytes) {
  const __mmask64 valid = bytes >= 64 ? ~0ull : (1ull << bytes) - 1;
  return _mm512_mask_loadu_epi8(_mm512_set1_epi8(' '), valid, p);
}

}  // namespace quornls::avx512
