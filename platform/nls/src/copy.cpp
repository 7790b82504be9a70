// SPDX-License-Identifier: Apache-2.0
// Copying and appending texts. Source and destination may overlap (a text appended to
// itself): every length is taken before the first byte is written.
#include <algorithm>
#include <cstring>

#include "language_internal.h"

using namespace quornls;

char* NlsCopy(char* dst, const char* src, const lxhnd*, lxglo*) {
  if (dst == nullptr || src == nullptr) return dst;
  std::memmove(dst, src, std::strlen(src) + 1);
  return dst;
}

char* NlsConcat(char* dst, const char* src, const lxhnd*, lxglo*) {
  if (dst == nullptr || src == nullptr) return dst;
  const std::size_t used = std::strlen(dst);
  const std::size_t add = std::strlen(src);
  std::memmove(dst + used, src, add);
  dst[used + add] = '\0';
  return dst;
}

// Bytes, up to the source's NUL: may end inside a character.
std::size_t NlsCopyBounded(char* dst, std::size_t cap, const char* src, std::size_t n, const lxhnd*,
                           lxglo*) {
  if (dst == nullptr || src == nullptr) return 0;
  const std::size_t k = strnlen(src, std::min(n, cap));
  std::memmove(dst, src, k);
  return k;
}

// Whole characters only: a character that does not fit in the bytes allowed is left out. The
// text is NUL-terminated, so the character at the cut can be read to its end to tell.
std::size_t NlsCopyPrefix(char* dst, std::size_t cap, const char* src, std::size_t n,
                          const lxhnd* h, lxglo*) {
  if (dst == nullptr || src == nullptr) return 0;
  const std::size_t m = std::min(n, cap);
  const Charset& cs = CharsetOf(h);
  const auto* p = reinterpret_cast<const unsigned char*>(src);
  std::size_t k = 0;
  if (cs.SingleByte()) {
    k = strnlen(src, m);
  } else {
    while (k < m && p[k] != 0) {
      const std::size_t len = p[k] < 0x80 ? 1 : cs.Length(p + k, kNlsNoLimit - k);
      if (len > m - k) break;
      k += len;
    }
  }
  std::memmove(dst, src, k);
  return k;
}
