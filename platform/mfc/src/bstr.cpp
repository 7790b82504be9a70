// SPDX-License-Identifier: Apache-2.0
#include <quor/mfc/bstr.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <quor/mfc/cstring.h>
#include <quor/mfc/exception.h>

namespace {

constexpr std::size_t kPrefixBytes = sizeof(std::uint32_t);

char* Block(BSTR text) { return reinterpret_cast<char*>(text) - kPrefixBytes; }

}  // namespace

// The library has no character-set converter at this level, so each byte becomes the
// character of the same value (Latin-1); a stored NUL stays a 0x0000 unit.
BSTR CString::AllocSysString() const {
  const auto units = static_cast<std::size_t>(GetLength());
  const std::uint32_t bytes = static_cast<std::uint32_t>(units * sizeof(OLECHAR));
  void* raw = std::malloc(kPrefixBytes + bytes + sizeof(OLECHAR));
  if (raw == nullptr) AfxThrowMemoryException();
  std::memcpy(raw, &bytes, kPrefixBytes);
  BSTR text = reinterpret_cast<BSTR>(static_cast<char*>(raw) + kPrefixBytes);
  const auto* source = reinterpret_cast<const unsigned char*>(m_pchData);
  for (std::size_t i = 0; i < units; ++i) text[i] = source[i];
  text[units] = 0;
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
