// SPDX-License-Identifier: Apache-2.0
// The one place that chooses between the instruction sets the build holds.
#include "kernels/kernels.h"

namespace quornls {
namespace {

const BlockKernels& Choose() {
#if QUOR_HAVE_AVX2
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt")) return avx2::kKernels;
#endif
  return scalar::kKernels;
}

}  // namespace

const BlockKernels& Kernels() {
  static const BlockKernels& chosen = Choose();
  return chosen;
}

}  // namespace quornls
