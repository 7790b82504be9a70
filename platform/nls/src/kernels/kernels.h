// SPDX-License-Identifier: Apache-2.0
// Block kernels: counting characters many bytes at a time, for the kinds whose texts are long
// in practice. Each algorithm is written once, in generic/, and built once per instruction set
// in a folder of its own: scalar/ (portable C++, built for every target), avx2/ and avx512/
// (x86-64 only, left out when QUOR_SIMD is off). Kernels() hands out the set the processor
// runs, from which each character set takes its own when it loads (KernelsFor).
//
// Every kernel counts the characters of the n bytes at p, p being a character boundary. It
// stops before a NUL, before bytes it does not vouch for (a malformed sequence, which the
// one-at-a-time walk then takes) and before a character that would end past the n bytes; it
// returns where it stopped (a character boundary) and the characters before that point, so
// the walk carries on from there with the result it would have reached alone. It reads no byte
// at or past p + n and none before p except, in UTF-8, the three that precede a block inside
// the n bytes.
#pragma once

#include <cstddef>

#include "charset_internal.h"

namespace quornls {

// A set's kernels come in two: SetKernels::walk is the kernel above, and SetKernels::whole the
// same for a text that ends after its n bytes: it counts the characters that end there as
// the walk with no byte after them does (a lead byte there stands alone), so that only bytes
// it does not vouch for, or a NUL, leave it short of n.
//
// A family's kernels for the set `cs`, chosen among by its range tests where that pays.
using KernelChooser = SetKernels (*)(const Charset& cs);

struct BlockKernels {
  const char* name;          // the instruction set, as QUOR_KERNELS names it
  KernelChooser utf8;        // AL32UTF8, well-formed sequences only
  KernelChooser doubleByte;  // a lead and a trail byte from the set's ranges
  KernelChooser gb18030;     // the same, with four-byte forms
};

namespace scalar {
extern const BlockKernels kKernels;
}  // namespace scalar

#if QUOR_HAVE_X86_KERNELS
namespace avx2 {
extern const BlockKernels kKernels;
}  // namespace avx2
namespace avx512 {
extern const BlockKernels kKernels;
}  // namespace avx512
#endif

// The kernels of the widest instruction set that this processor runs and the build holds,
// chosen on the first call. QUOR_KERNELS in the environment (scalar, avx2, avx512) asks for a
// narrower one, for tests and for comparing them; a set the processor lacks is never chosen.
const BlockKernels& Kernels();

// The kernels of the set `cs` of family `family` from the instruction set Kernels() chose:
// none for BlockFamily::kNone. Called as the set loads, once its range tests are made.
SetKernels KernelsFor(BlockFamily family, const Charset& cs);

// Whether the kernels chosen run AVX2 (the AVX-512 ones do as well): for the other vector code
// of the library, so that one choice, and QUOR_KERNELS, governs it all.
bool KernelsRunAvx2();

// Whether they run AVX-512 (F, BW, VBMI, VBMI2, VPOPCNTDQ), for the same.
bool KernelsRunAvx512();

}  // namespace quornls
