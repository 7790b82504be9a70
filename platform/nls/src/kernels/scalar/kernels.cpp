// SPDX-License-Identifier: Apache-2.0
#include "kernels/scalar/scalar.h"

namespace quornls::scalar {

const BlockKernels kKernels = {"scalar", Utf8Kernels, DoubleByteKernels, Gb18030Kernels};

}  // namespace quornls::scalar
