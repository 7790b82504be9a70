// SPDX-License-Identifier: Apache-2.0
// The core context: a table of operations through which services are found by name. The
// "LSF" formatting service makes language formatters, whose operation 11 formats printf-style
// text with the language's decimal character.
//
// Layout, as its callers expect (one pointer-sized word each):
//   core context:  word 0 reserved, word 1 -> table of operations; entry 7 is
//                  void* (*)(lslmc* ctx, const char* serviceName)
//   service:       word 2 is void* (*)(void* service, lxhnd* h) giving a formatter
//   formatter:     word 0 -> table of operations; entry 11 is
//                  int (*)(void* formatter, char* buf, std::size_t size, const char* format,
//                          std::va_list args)
#pragma once

#include <cstdarg>
#include <cstddef>

#include <quor/core/ldxg.h>

struct lxhnd;

using CoreOp = void (*)();  // an entry of a table of operations, cast to its real type
using CoreServiceLookup = void* (*)(lslmc* ctx, const char* serviceName);
using CoreFormatterFactory = void* (*)(void* service, lxhnd* h);
using CoreFormatOp = int (*)(void* formatter, char* buf, std::size_t size, const char* format,
                             std::va_list args);

inline constexpr int kCoreServiceLookupOp = 7;
inline constexpr int kCoreServiceFactoryWord = 2;
inline constexpr int kCoreFormatOp = 11;

// The process's core context for the language h. Lives until the process ends.
lslmc* CoreCreateContext(lxhnd* h);
// Test switch: withdraws (or restores) the "LSF" service, so that lookups return null.
void CoreWithdrawFormattingService(bool withdrawn);
