// SPDX-License-Identifier: Apache-2.0
#include "kernels/avx2/avx2.h"
// Each set's header defines the attribute for its own kernels.
#undef QUOR_TARGET
#include "kernels/avx512/avx512.h"

namespace quornls::avx512 {

// The double-byte counts stay with AVX2: their time goes to the bit work on the masks, which
// 512-bit vectors leave as it is, and GCC then keeps those 64-bit values in mask registers,
// which made them slower.
const BlockKernels kKernels = {CountUtf8Blocks, avx2::CountDoubleByteBlocks,
                               avx2::CountGb18030Blocks};

}  // namespace quornls::avx512
