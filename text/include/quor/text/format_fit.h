// SPDX-License-Identifier: Apache-2.0
// The check that every formatting entry point makes before it formats a text: a message from
// a file or a caller's format is data until its conversions fit the arguments given.
#pragma once

#include <cstddef>

#include <quor/printf/printf_scan.h>

// True when format fits count arguments of these kinds (PrintfArgumentsFit). Otherwise writes
// one trace line naming entry, the operation that keeps the text unformatted, and is false.
bool QuorFormatFits(const char* entry, const char* format, const PrintfArgument* kinds,
                    std::size_t count);
