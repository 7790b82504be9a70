// SPDX-License-Identifier: Apache-2.0
// CString::Format and FormatV: vsnprintf into a buffer of the exact size, with formats that
// would store through an argument refused before the C library sees them.
#include <cstdio>
#include <cstring>
#include <utility>

#include <quor/mfc/cstring.h>

namespace {

// True when a conversion of the format is %n in any of the spellings the C library reads:
// flags, width, precision, a positional index and length modifiers (including C23's wN and
// wfN) may stand between the '%' and the 'n'.
bool WritesThroughArgument(const char* format) {
  const char* p = std::strchr(format, '%');
  while (p != nullptr) {
    ++p;
    p += std::strspn(p, "0123456789$*.-+ #'IhlLqjzZtw");
    if (*p == 'f' && p[-1] == 'w') {
      ++p;
      p += std::strspn(p, "0123456789");
    }
    if (*p == 'n') return true;
    if (*p == '\0') return false;
    p = std::strchr(p + 1, '%');
  }
  return false;
}

}  // namespace

void CString::FormatV(LPCTSTR format, std::va_list args) {
  if (format == nullptr || WritesThroughArgument(format)) {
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
