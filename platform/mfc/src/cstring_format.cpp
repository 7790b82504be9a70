// SPDX-License-Identifier: Apache-2.0
// CString::Format and FormatV: vsnprintf into a buffer of the exact size, with formats that
// would store through an argument refused before the C library sees them.
#include <cstdio>
#include <cstring>
#include <utility>

#include <quor/mfc/cstring.h>
#include <quor/printf/printf_scan.h>

void CString::FormatV(LPCTSTR format, std::va_list args) {
  if (format == nullptr || PrintfWritesMemory(format)) {
    Empty();
    return;
  }
  // Most texts fit the local buffer and are formatted once; a longer one is formatted
  // again into a buffer of its exact length. format and the arguments may point into this
  // string, which therefore changes only at the end.
  char local[256];
  std::va_list probe;
  va_copy(probe, args);
  const int length = std::vsnprintf(local, sizeof local, format, probe);
  va_end(probe);
  if (length < 0) {
    Empty();
    return;
  }
  if (static_cast<std::size_t>(length) < sizeof local) {
    *this = CString(local, length);
    return;
  }
  CString result;
  char* buffer = result.GetBuffer(length);
  std::va_list again;
  va_copy(again, args);
  std::vsnprintf(buffer, static_cast<std::size_t>(length) + 1, format, again);
  va_end(again);
  result.ReleaseBuffer(length);
  *this = std::move(result);
}

void CString::Format(LPCTSTR format, ...) {
  std::va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::Format(UINT formatId, ...) {
  CString format;
  format.LoadString(formatId);
  std::va_list args;
  va_start(args, formatId);
  FormatV(format, args);
  va_end(args);
}
