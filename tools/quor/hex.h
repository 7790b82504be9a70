// SPDX-License-Identifier: Apache-2.0
// Hexadecimal bytes, the one form the tool reads them in (--hex and `quor hex`) and writes
// them in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quortool {

// The bytes of `text`: two hexadecimal digits a byte, in either case, with blanks (spaces or
// tabs) allowed between bytes, never inside one. Empty text is no bytes. nullopt for anything
// else: another character, an odd digit, a blank splitting a byte.
std::optional<std::string> ParseHex(std::string_view text);

// The bytes as hexadecimal digits, two a byte, in lower case.
std::string Hex(std::string_view bytes);

}  // namespace quortool
