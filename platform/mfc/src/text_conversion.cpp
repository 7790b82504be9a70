// SPDX-License-Identifier: Apache-2.0
#include <quor/mfc/text_conversion.h>

#include <atomic>

#include "text_conversion_internal.h"

namespace {

// Converts between bytes and UTF-16 through the installed conversion, or by an ASCII-only fallback
// while none is set. The release on exchange and the acquire on load let a thread that sees a new
// conversion also see the fields written before it was installed. Just the pointer is kept, so the
// object must outlive its use.
std::atomic<const AfxTextConversion*> g_conversion{nullptr};

bool IsLeadSurrogate(char16_t u) { return u >= 0xD800 && u < 0xDC00; }
bool IsTrailSurrogate(char16_t u) { return u >= 0xDC00 && u < 0xE000; }

}  // namespace

const AfxTextConversion* AfxSetTextConversion(const AfxTextConversion* conversion) {
  return g_conversion.exchange(conversion, std::memory_order_acq_rel);
}

std::u16string AfxBytesToUtf16(std::string_view bytes) {
  if (const AfxTextConversion* c = g_conversion.load(std::memory_order_acquire)) {
    return c->toUtf16(c->context, bytes);
  }
  std::u16string units(bytes.size(), u'\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    // One unit per byte: a three-byte UTF-8 character becomes three U+FFFD.
    units[i] = b < 0x80 ? b : u'\xFFFD';
  }
  return units;
}

std::string AfxUtf16ToBytes(std::u16string_view units) {
  if (const AfxTextConversion* c = g_conversion.load(std::memory_order_acquire)) {
    return c->fromUtf16(c->context, units);
  }
  std::string bytes;
  bytes.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    // A surrogate pair is one character.
    if (IsLeadSurrogate(u) && i + 1 < units.size() && IsTrailSurrogate(units[i + 1])) ++i;
    bytes.push_back(u < 0x80 ? static_cast<char>(u) : '?');
  }
  return bytes;
}
