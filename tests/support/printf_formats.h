// SPDX-License-Identifier: Apache-2.0
// The formats every formatter of the library is tried with for %n: every spelling some printf
// reads as a conversion that writes through its argument, and texts that only look like one.
#pragma once

struct PrintfFormatCase {
  const char* format;
  bool writesMemory;
};

inline constexpr PrintfFormatCase kPrintfFormats[] = {
    {"%n", true},        {"abc%n", true},   {"%hhn", true},    {"%hn", true},     {"%ln", true},
    {"%lln", true},      {"%jn", true},     {"%zn", true},     {"%tn", true},     {"%Ln", true},
    {"%qn", true},       {"%Zn", true},     {"%5n", true},     {"%-08.3n", true}, {"%05n", true},
    {"%*n", true},       {"%.*n", true},    {"%1$n", true},    {"%*1$n", true},   {"%'n", true},
    {"%In", true},       {"%I64n", true},   {"%d%n", true},    {"%%%n", true},    {"%w8n", true},
    {"%w32n", true},     {"%w64n", true},   {"%wf8n", true},   {"%wf64n", true},  {"%wf8.2n", true},
    {"%wf64ln", true},   {"%w16hn", true},  {"%2$*1$n", true}, {"%%n", false},    {"100%%", false},
    {"%s and n", false}, {"n%", false},     {"%%%%n", false},  {"", false},       {"%d", false},
    {"%w32d", false},    {"%wf16u", false}, {"%sn", false},    {"%5.2fn", false}, {"%ls n", false},
    {"%%%s", false},
};
