// SPDX-License-Identifier: Apache-2.0
#include "kernels/avx512/avx512.h"

namespace quornls::avx512 {

const BlockKernels kKernels = {"avx512", CountUtf8Blocks, CountDoubleByteBlocks,
                               CountGb18030Blocks};

}  // namespace quornls::avx512
