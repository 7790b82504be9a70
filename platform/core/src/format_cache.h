// SPDX-License-Identifier: Apache-2.0
// Compiled formats kept per thread, so that a format used again is not compiled again.
#pragma once

#include <cstddef>
#include <string_view>

#include <quor/core/ldxg.h>

namespace coredate {

// Copies the compiled form of format (for d, for input or output) into out and answers its
// size, when the calling thread compiled it lately and it fits in size bytes; else 0.
std::size_t FindCompiled(const ldxx* d, bool input, std::string_view format, unsigned char* out,
                         std::size_t size);
// Keeps the compiled form (form bytes) of format for the calling thread. Long formats are
// not kept.
void KeepCompiled(const ldxx* d, bool input, std::string_view format, const unsigned char* form,
                  std::size_t bytes);

}  // namespace coredate
