// SPDX-License-Identifier: Apache-2.0
// Conversion between a character set and Unicode through the set's ICU converter. Bytes
// 00-7F standing alone are ASCII in every set, whatever the converter's table says.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "charset_internal.h"

namespace quornls {

// The code point of the one character of len bytes at p, or -1 when the converter does not
// map it to exactly one code point.
std::int32_t DecodeChar(const Charset& cs, const unsigned char* p, std::size_t len);

// The class flags (kNlsDigit, kNlsSpace, kNlsLetter) of a code point, from ICU's properties;
// none for -1.
std::uint16_t UnicodeClasses(std::int32_t cp);

std::string ToUtf8(const Charset& cs, std::string_view bytes);
bool FromUtf8(const Charset& cs, std::string_view utf8, std::string& out);
std::u16string ToUtf16(const Charset& cs, std::string_view bytes);
bool FromUtf16(const Charset& cs, std::u16string_view units, std::string& out);

}  // namespace quornls
