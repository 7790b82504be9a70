// SPDX-License-Identifier: Apache-2.0
// Language texts: the territory's date format and time format.
#include <algorithm>
#include <cstring>

#include "language_internal.h"

std::size_t NlsLangText(const lxhnd* h, int item, char* buf, std::size_t size, lxglo*) {
  if (buf == nullptr || size == 0) return 0;
  const char* text = item == kNlsDateFormat   ? h->territory->dateFormat
                     : item == kNlsTimeFormat ? h->territory->timeFormat
                                              : "";
  // One byte is kept for the NUL, and size is at least 1 here, so size - 1 cannot wrap.
  // "DD-MON-RR" with size 5 leaves "DD-M" and returns 4.
  const std::size_t n = std::min(std::strlen(text), size - 1);
  std::memcpy(buf, text, n);
  buf[n] = '\0';
  return n;
}
