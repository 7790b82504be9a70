// SPDX-License-Identifier: Apache-2.0
// Cuts to a byte budget that never leave part of a character at the end.
#pragma once

#include <cstddef>

// The bytes of the longest start of text that holds only whole characters of the process's
// character set and at most budget bytes: length itself when it is within budget. text holds
// length bytes followed by a NUL; a malformed sequence is a character of one byte, as the
// cursors read it.
std::size_t QuorWholeCharactersWithin(const char* text, std::size_t length, std::size_t budget);
