// SPDX-License-Identifier: Apache-2.0
#include "kernels/scalar/scalar.h"

namespace quornls::scalar {

const BlockKernels kKernels = {"scalar", CountUtf8Blocks, CountDoubleByteBlocks,
                               CountGb18030Blocks};

}  // namespace quornls::scalar
