// SPDX-License-Identifier: Apache-2.0
// QUOR_API marks what the library exports to applications. The library is built with hidden
// visibility, so a class or function without the mark stays inside it.
#pragma once

#if defined(__GNUC__)
#define QUOR_API __attribute__((visibility("default")))
#else
#define QUOR_API
#endif
