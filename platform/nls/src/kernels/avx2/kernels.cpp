// SPDX-License-Identifier: Apache-2.0
#include "kernels/avx2/avx2.h"

namespace quornls::avx2 {

const BlockKernels kKernels = {"avx2", Utf8Kernels, DoubleByteKernels, Gb18030Kernels};

}  // namespace quornls::avx2
