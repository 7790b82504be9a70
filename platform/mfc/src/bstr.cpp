// SPDX-License-Identifier: Apache-2.0
#include <quor/mfc/bstr.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include <quor/mfc/cstring.h>
#include <quor/mfc/exception.h>

#include "text_conversion_internal.h"

namespace {

// Builds, measures and frees UTF-16 strings laid out as a byte count, the units and a zero unit. A
// BSTR points at the units, just past the count, and the other functions step back through Block
// to reach it. Lengths come from the count, so embedded NULs are included.
constexpr std::size_t kPrefixBytes = sizeof(std::uint32_t);

// Also the address malloc returned, which is what free needs; text must not be null.
char* Block(BSTR text) { return reinterpret_cast<char*>(text) - kPrefixBytes; }

}  // namespace

BSTR CString::AllocSysString() const {
  std::u16string units;
  try {
    units = AfxBytesToUtf16(std::string_view(m_pchData, static_cast<std::size_t>(GetLength())));
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  // No set gives more units than bytes, so the byte count of the units fits the prefix.
  const std::uint32_t bytes = static_cast<std::uint32_t>(units.size() * sizeof(OLECHAR));
  void* raw = std::malloc(kPrefixBytes + bytes + sizeof(OLECHAR));
  if (raw == nullptr) AfxThrowMemoryException();
  std::memcpy(raw, &bytes, kPrefixBytes);
  BSTR text = reinterpret_cast<BSTR>(static_cast<char*>(raw) + kPrefixBytes);
  for (std::size_t i = 0; i < units.size(); ++i) text[i] = units[i];
  // The terminator is left out of the count: two units give a count of 4 in a block of 10 bytes.
  text[units.size()] = 0;
  return text;
}

void SysFreeString(BSTR text) {
  if (text != nullptr) std::free(Block(text));
}

UINT SysStringByteLen(BSTR text) {
  if (text == nullptr) return 0;
  std::uint32_t bytes;
  std::memcpy(&bytes, Block(text), kPrefixBytes);
  return bytes;
}

UINT SysStringLen(BSTR text) { return SysStringByteLen(text) / sizeof(OLECHAR); }
