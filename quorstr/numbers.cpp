// SPDX-License-Identifier: Apache-2.0
// QuorString numeric conversion: the text read as an integer by the NLS runtime, as a long or
// a double by the C library, and hexadecimal digits read as raw bytes.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

#include <quor/quorstring.h>

#include <quor/text/char_walk.h>
#include <quor/text/nls_state.h>

namespace {

// The value of a hexadecimal digit; every other byte counts as 0.
unsigned char HexValue(unsigned char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned char>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<unsigned char>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<unsigned char>(c - 'A' + 10);
  return 0;
}

// ORs the digit at character position j into its half of raw: the high half for even j.
void PutNibble(unsigned char* raw, std::size_t j, unsigned char value) {
  raw[j / 2] |= static_cast<unsigned char>(j % 2 == 0 ? value << 4 : value);
}

}  // namespace

// The whole text must be used. A number the runtime reports as overflowing, or one that
// does not fit in an int, is no integer: the result is 0 and value 0.
int QuorString::ConvertToInteger(int& value) const {
  value = 0;
  if (IsEmpty()) return 0;
  QUORSTR_REQUIRE_NLS(0);
  const auto [h, g] = QuorNlsState::Get();
  const char* text = m_text;
  const std::size_t bytes = std::strlen(text);
  NlsCursor c;
  NlsCursorOpen(text, bytes, &c, h, g, 1);
  int& error = NlsErrorWord(g);
  error = 0;  // only this read may decide the answer
  const long read = NlsCursorToInteger(&c, bytes, 0, g);
  if (error != 0 || read < INT_MIN || read > INT_MAX) return 0;
  value = static_cast<int>(read);
  return c.pos == bytes ? 1 : 0;
}

void QuorString::HexToRaw(int* length, unsigned char** raw) {
  QUORSTR_REQUIRE_NLS();
  const char* text = m_text;
  const std::size_t bytes = std::strlen(text);
  const QuorNls& nls = QuorNlsState::Get();
  const bool singleByte = nls.SingleByte();
  const std::size_t chars =
      singleByte ? bytes : NlsBytesToChars(text, bytes, nls.language, nls.global);
  *length = static_cast<int>(chars / 2);
  // The four spare bytes hold the high half of a last, odd digit; all of them start at 0.
  const std::size_t size = chars / 2 + 4;
  // The caller releases the buffer with the global operator delete; running out of memory is
  // MFC's memory exception, as everywhere else in the library.
  auto* buffer = static_cast<unsigned char*>(::operator new(size, std::nothrow));
  if (buffer == nullptr) AfxThrowMemoryException();
  std::memset(buffer, 0, size);
  *raw = buffer;
  if (singleByte) {
    for (std::size_t j = 0; j < bytes; ++j)
      PutNibble(buffer, j, HexValue(static_cast<unsigned char>(text[j])));
    return;
  }
  std::size_t j = 0;
  for (QuorCharWalk w(text); !w.AtEnd(); w.Next(), ++j) {
    if (w.Bytes() == 1) PutNibble(buffer, j, HexValue(w.FirstByte()));
  }
}

double QuorString::GetDouble() const {
  QuorString digits(*this);
  StripCharacter(',', digits);
  return std::strtod(digits.GetString(), nullptr);
}

// strtol rather than atoi: the same value for every number atoi can return, and for a number
// outside long the nearest of LONG_MIN and LONG_MAX instead of undefined behaviour.
long QuorString::GetLong() const {
  QuorString digits(*this);
  StripCharacter(',', digits);
  return std::strtol(digits.GetString(), nullptr, 10);
}
