// SPDX-License-Identifier: Apache-2.0
#include <quor/text/format_fit.h>

#include <quor/drom/drom.h>

// Leaves the judgement to PrintfArgumentsFit and traces only a misfit, giving entry and the
// argument count but not the text.
bool QuorFormatFits(const char* entry, const char* format, const PrintfArgument* kinds,
                    std::size_t count) {
  if (PrintfArgumentsFit(format, kinds, count)) return true;
  OraTrace("%s: a text whose conversions do not fit its %zu arguments is shown unformatted\n",
           entry, count);
  return false;
}
