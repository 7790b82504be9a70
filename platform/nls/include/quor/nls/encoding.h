// SPDX-License-Identifier: Apache-2.0
// Texts between the client character set and another encoding, such as a terminal's, named
// as the C library names it (`nl_langinfo(CODESET)`: "UTF-8", "ISO-8859-1", "EUC-JP"), and
// the width a text takes on a terminal.
//
// These serve programs that show texts of the client set to a person; the library's own
// operations never go through them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct lxhnd;

// Whether `encoding` is plain ASCII (the C and POSIX locales: "ANSI_X3.4-1968", "ASCII"...),
// in which bytes are best passed through as they are.
bool NlsEncodingIsAscii(const char* encoding);

// Whether texts in `encoding` need no conversion to or from H's character set: the two name
// the same ICU converter. An encoding ICU does not know is never the same.
bool NlsEncodingIsClientSet(const lxhnd* h, const char* encoding);

// Converts `bytes`, in `encoding`, into H's character set, replacing `out`. Returns false,
// with `out` unspecified, when `encoding` is unknown, when `bytes` is not well formed in it,
// or when a character has no form in H's set: nothing is replaced silently.
bool NlsDecodeFrom(const lxhnd* h, const char* encoding, std::string_view bytes, std::string& out);

// `text`, in H's character set, as `encoding` writes it for display. A byte sequence that is
// not a character of H's set, a character that `encoding` cannot hold, and a control
// character other than the tab (C0, DEL, C1: a terminal would act on it) are written as
// `\xNN` escapes of their bytes in H's set, so what is shown is never another character nor
// a command. An unknown `encoding` escapes every byte above 0x7F.
std::string NlsEncodeForDisplay(const lxhnd* h, const char* encoding, std::string_view text);

// Columns `text`, in H's character set, takes on a terminal: two for wide and full-width
// characters (East Asian width W and F), none for combining marks and format characters, one
// for the others; four for each byte that is not part of a character (its `\xNN` escape).
std::size_t NlsDisplayWidth(const lxhnd* h, std::string_view text);
