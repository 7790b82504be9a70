// SPDX-License-Identifier: Apache-2.0
// printf-style formatting with a language's decimal character, the work of the "LSF"
// service's language formatters.
#pragma once

#include <cstdarg>
#include <cstddef>

// Formats into buf, writing at most size bytes including the NUL (nothing at all when size is
// 0), with decimal in place of the decimal point of every floating conversion. Returns the
// bytes of the whole text, or -1 with the empty text for a format that holds %n. Conversions
// by argument position ("%1$d") and conversions it does not know are copied as they stand.
int LanguageFormat(char decimal, char* buf, std::size_t size, const char* format,
                   std::va_list args);
