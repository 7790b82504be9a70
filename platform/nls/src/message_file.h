// SPDX-License-Identifier: Apache-2.0
// Message files: the Oracle text layout read into numbered texts, and the error words that a
// message block carries.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include <quor/nls/nls.h>

// Error words of a message block (0: the last open or lookup succeeded).
inline constexpr int kNlsMessageErrNoFile = 1;    // no file for the facility, or not readable
inline constexpr int kNlsMessageErrBadName = 2;   // product or facility is not a plain name
inline constexpr int kNlsMessageErrNotOpen = 3;   // the block holds no open file
inline constexpr int kNlsMessageErrNoNumber = 4;  // the file has no message of that number

using NlsMessageTexts = std::unordered_map<unsigned, std::string>;

// Reads the lines of a message file, `00042, 00000, "Disk full"`: number, a second number
// (read and not kept), then the text between the first and the last double quote of the line,
// where \" \\ \n and \t stand for a quote, a backslash, a line end and a tab (backslashes only
// as whole characters of the set, never as trail bytes). Blank lines, lines starting with '/'
// or '#' and lines not in this layout are skipped; of two lines with one number the first
// counts.
NlsMessageTexts NlsParseMessageFile(std::string_view bytes, const lxhnd* h, lxglo* g);
