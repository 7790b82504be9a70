// SPDX-License-Identifier: Apache-2.0
// The set-jump points of the date calls. Nothing here has a destructor, and nothing that
// changes between the set-jump and a jump is read after the jump.
#include "trapped_calls.h"

#include <quor/core/date.h>

namespace quordate {

int TrappedSysDate(std::jmp_buf* trap, ldxx* d, ldxg* out) {
  *out = ldxg{};
  int flags = 0;
  if (setjmp(*trap) != 0) return 0;
  CoreSysDate(d, out, &flags);
  return 1;
}

int TrappedParse(std::jmp_buf* trap, ldxx* d, ldxg* target, const char* format,
                 std::size_t formatBytes, void* compiled, std::size_t compiledSize,
                 const char* text, std::size_t textBytes) {
  ldxg reference{};
  int flags = 0;
  if (setjmp(*trap) != 0) return 0;
  CoreSysDate(d, &reference, &flags);
  CoreCompileInputFormat(d, format, formatBytes, compiled, compiledSize);
  CoreTextToDate(d, target, &reference, text, textBytes, compiled);
  return 1;
}

int TrappedRender(std::jmp_buf* trap, ldxx* d, const ldxg* date, const char* format,
                  std::size_t formatBytes, void* compiled, std::size_t compiledSize, char* out,
                  std::size_t outSize) {
  if (setjmp(*trap) != 0) return 0;
  if (format != nullptr) CoreCompileOutputFormat(d, format, formatBytes, compiled, compiledSize);
  CoreDateToText(d, out, outSize, date, compiled);
  return 1;
}

}  // namespace quordate
