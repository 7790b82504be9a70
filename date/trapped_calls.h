// SPDX-License-Identifier: Apache-2.0
// The core date calls that can fail, each run under the error trap.
//
// The caller takes the trap's buffer from DromCoreUtility::GetJmpContext() and passes it in;
// the function marks it, makes its calls and answers 1, or 0 when the core library failed
// and jumped back. The caller then gives the trap back (ReleaseJmpContext) on both paths,
// before it frees anything. The set-jump point lives in these plain frames so that no object
// with a destructor is ever skipped by the jump.
#pragma once

#include <csetjmp>
#include <cstddef>

#include <quor/core/ldxg.h>

namespace quordate {

// The current date and time into out (cleared first).
int TrappedSysDate(std::jmp_buf* trap, ldxx* d, ldxg* out);

// Compiles the input format into compiled (compiledSize bytes) and parses text into
// target, with the current date as reference. target is written only when the text parses.
int TrappedParse(std::jmp_buf* trap, ldxx* d, ldxg* target, const char* format,
                 std::size_t formatBytes, void* compiled, std::size_t compiledSize,
                 const char* text, std::size_t textBytes);

// Renders date into out (outSize bytes, NUL-terminated): with the output format compiled
// into compiled, or in the core library's default form when format and compiled are null.
int TrappedRender(std::jmp_buf* trap, ldxx* d, const ldxg* date, const char* format,
                  std::size_t formatBytes, void* compiled, std::size_t compiledSize, char* out,
                  std::size_t outSize);

}  // namespace quordate
