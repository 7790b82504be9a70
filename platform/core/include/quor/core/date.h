// SPDX-License-Identifier: Apache-2.0
// The core date library: the clock, format models (Oracle's DATE elements) for parsing and
// rendering, comparison and checking of ldxg records. A failing call that can fail jumps to
// the armed error trap (trap.h) after cleaning up its own frame.
#pragma once

#include <cstddef>

#include <quor/core/ldxg.h>

struct lxhnd;
struct lxglo;

// The date context of a language: its month and day names, AM/PM and era texts in the
// language's character set. Lives until the process ends.
ldxx* CoreCreateDateContext(lxhnd* h, lxglo* g);

// Writes the current local date and time. flags must point to an int cleared to 0.
void CoreSysDate(ldxx* d, ldxg* out, int* flags);
// Compile a format model for parsing or for rendering into buf (size bytes). An unknown
// element or a compiled form that does not fit raises.
void CoreCompileInputFormat(ldxx* d, const char* format, std::size_t formatBytes, void* buf,
                            std::size_t size);
void CoreCompileOutputFormat(ldxx* d, const char* format, std::size_t formatBytes, void* buf,
                             std::size_t size);
// Parses text with a compiled input format; missing fields come from ref as Oracle takes
// them (current year and month, day 1, midnight). target is written only when the whole text
// parses; a text that does not parse raises.
void CoreTextToDate(ldxx* d, ldxg* target, const ldxg* ref, const char* text, std::size_t textBytes,
                    const void* compiled);
// Renders date into buf (size bytes, NUL-terminated, never more than size - 1 bytes of text)
// with a compiled output format, or in the default form (DD-MON-RR) when compiled is null.
// An invalid record raises.
void CoreDateToText(ldxx* d, char* buf, std::size_t size, const ldxg* date, const void* compiled);
// Negative, 0, positive: a earlier than, equal to, later than b.
int CoreDateCompare(const ldxg* a, const ldxg* b);
// 0 when the record is a valid date.
int CoreDateCheck(ldxx* d, const ldxg* date, int flags);
