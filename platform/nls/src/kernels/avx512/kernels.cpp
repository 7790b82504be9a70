// SPDX-License-Identifier: Apache-2.0
#include "kernels/avx512/avx512.h"

namespace quornls::avx512 {

const BlockKernels kKernels = {"avx512", Utf8Kernels, DoubleByteKernels, Gb18030Kernels};

}  // namespace quornls::avx512
