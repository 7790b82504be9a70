// SPDX-License-Identifier: Apache-2.0
// The one place that chooses between the instruction sets the build holds.
#include <cstdlib>
#include <cstring>

#include "kernels/kernels.h"

namespace quornls {
namespace {

#if QUOR_HAVE_X86_KERNELS
// Whether QUOR_KERNELS leaves `name` to be chosen: unset, or naming it or a wider set.
bool Allowed(const char* name) {
  static constexpr const char* kNarrowToWide[] = {"scalar", "avx2", "avx512"};
  const char* asked = std::getenv("QUOR_KERNELS");
  if (asked == nullptr || *asked == '\0') return true;
  // The set's own name is tested before the limit, so a set that is itself asked for is allowed.
  // With "avx2" asked, "avx2" passes, while "avx512" meets the limit first and is refused. A value
  // that names no set limits nothing.
  for (const char* set : kNarrowToWide) {
    if (std::strcmp(set, name) == 0) return true;
    if (std::strcmp(set, asked) == 0) return false;
  }
  return true;
}
#endif

const BlockKernels& Choose() {
#if QUOR_HAVE_X86_KERNELS
  // These are the features QUOR_TARGET lists; the two must stay in step, as the compiler may use
  // any of them in the marked functions.
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
      __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512vbmi2") &&
      __builtin_cpu_supports("avx512vpopcntdq") && __builtin_cpu_supports("popcnt") &&
      __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") && Allowed("avx512")) {
    return avx512::kKernels;
  }
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") &&
      __builtin_cpu_supports("bmi") && Allowed("avx2")) {
    return avx2::kKernels;
  }
#endif
  return scalar::kKernels;
}

}  // namespace

const BlockKernels& Kernels() {
  // Chosen once, at the first call: later changes to QUOR_KERNELS have no effect. Binding a
  // reference keeps the table's address, which the comparisons below rely on.
  static const BlockKernels& chosen = Choose();
  return chosen;
}

SetKernels KernelsFor(BlockFamily family, const Charset& cs) {
  const BlockKernels& kernels = Kernels();
  switch (family) {
    case BlockFamily::kUtf8:
      return kernels.utf8(cs);
    case BlockFamily::kDoubleByte:
      return kernels.doubleByte(cs);
    case BlockFamily::kGb18030:
      return kernels.gb18030(cs);
    case BlockFamily::kNone:
      break;
  }
  return {};
}

bool KernelsRunAvx2() {
#if QUOR_HAVE_X86_KERNELS
  // Anything but the scalar table counts, so this holds for the AVX-512 kernels too.
  return &Kernels() != &scalar::kKernels;
#else
  return false;
#endif
}

bool KernelsRunAvx512() {
#if QUOR_HAVE_X86_KERNELS
  return &Kernels() == &avx512::kKernels;
#else
  return false;
#endif
}

}  // namespace quornls
