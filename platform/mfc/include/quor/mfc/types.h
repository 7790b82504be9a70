// SPDX-License-Identifier: Apache-2.0
// The Windows data types that MFC code is written in, for an ANSI (MBCS) build on Linux:
// TCHAR is char, and the fixed-width types keep their Windows widths (DWORD and LONG are
// 32 bits even where long is 64).
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using PUINT = UINT*;
using BOOL = int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;

using TCHAR = char;
using LPSTR = char*;
using LPCSTR = const char*;
using LPTSTR = TCHAR*;
using LPCTSTR = const TCHAR*;
using LPVOID = void*;
using LPCVOID = const void*;

// OLE strings are UTF-16 whatever the width of wchar_t.
using OLECHAR = std::uint16_t;
using BSTR = OLECHAR*;

// Days since 30 December 1899; the time of day is the absolute value of the fraction.
using DATE = double;

// An opaque iteration cursor of the MFC collections.
struct MfcPosition;
using POSITION = MfcPosition*;

#ifndef FALSE
#define FALSE 0
#endif
#ifndef TRUE
#define TRUE 1
#endif

#ifndef _T
#define _T(text) text
#endif
