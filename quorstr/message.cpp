// SPDX-License-Identifier: Apache-2.0
// QuorString's numbered messages: the facility map of open message files and the message
// text, with or without its "XYZ-00042: " prefix.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include <quor/quorstring.h>

#include <quor/text/core_block.h>
#include <quor/text/nls_state.h>

namespace {

constexpr const char kProduct[] = "TELMOR";
constexpr int kFacilityMapBlockSize = 10;
constexpr std::size_t kDigitsBufferSize = 256;

// The open message handle of facility, opening its file when the map has none yet. A failed
// open leaves the map as it was, so the next call tries again.
void* FacilityHandle(const char* facility) {
  CMapStringToPtr*& map = QuorNlsState::facilities;
  void* handle = nullptr;
  if (map != nullptr && map->Lookup(facility, handle)) return handle;
  if (map == nullptr) map = new (std::nothrow) CMapStringToPtr(kFacilityMapBlockSize);
  if (map == nullptr) return nullptr;
  handle = std::calloc(1, kNlsMessageBlockSize);
  if (handle == nullptr) return nullptr;
  int status = 0;
  const QuorNls& nls = QuorNlsState::Get();
  NlsMessageOpen(handle, kProduct, facility, 0, nls.language, nls.global, &status);
  if (NlsMessageError(handle) != 0) {
    std::free(handle);
    return nullptr;
  }
  try {
    map->SetAt(facility, handle);
  } catch (...) {
    std::free(handle);  // the map could not take it: nothing else would ever free it
    throw;
  }
  return handle;
}

// The text alone, in a block of its own.
QuorCoreBlock PlainText(const char* text, std::size_t textLength) {
  QuorCoreBlock buf = QuorCoreAlloc(textLength + 1);
  if (buf == nullptr) return buf;
  const QuorNls& nls = QuorNlsState::Get();
  NlsCopyBounded(buf.get(), kNlsNoLimit, text, textLength, nls.language, nls.global);
  buf[textLength] = '\0';
  return buf;
}

// facility, "-", the number as the runtime writes it five digits wide, ": ", the text.
QuorCoreBlock PrefixedText(unsigned number, const char* facility, const char* text,
                           std::size_t textLength) {
  const auto [h, g] = QuorNlsState::Get();
  char digits[kDigitsBufferSize] = {};
  NlsCursor cursor;
  NlsCursorOpen(digits, kDigitsBufferSize, &cursor, h, g, 1);
  std::size_t d = NlsFormatNumber(&cursor, kDigitsBufferSize, number, 5, 0, g);
  if (d >= kDigitsBufferSize) d = kDigitsBufferSize - 1;
  NlsCursorClose(&cursor, g);
  digits[d] = '\0';

  const std::size_t facilityLength = std::strlen(facility);
  const std::size_t size = facilityLength + textLength + d + 31;
  QuorCoreBlock buf = QuorCoreAllocZeroed(size);
  if (buf == nullptr) return buf;
  NlsCopyBounded(buf.get(), kNlsNoLimit, facility, facilityLength, h, g);
  NlsConcat(buf.get(), "-", h, g);
  NlsConcat(buf.get(), digits, h, g);
  NlsConcat(buf.get(), ": ", h, g);
  NlsConcat(buf.get(), text, h, g);
  buf[size - 1] = '\0';
  return buf;
}

}  // namespace

int QuorString::LoadMessage(unsigned int number, const char* facility, int withPrefix) {
  if (facility == nullptr) return 0;
  QUORSTR_REQUIRE_NLS(0);
  void* handle = FacilityHandle(facility);
  if (handle == nullptr) return 0;
  const char* text = NlsMessageText(handle, number, 0, 0);
  if (NlsMessageError(handle) != 0 || text == nullptr) return 0;
  const std::size_t textLength = std::strlen(text);
  const QuorCoreBlock buf =
      withPrefix ? PrefixedText(number, facility, text, textLength) : PlainText(text, textLength);
  if (buf == nullptr) return 0;
  m_text = buf.get();
  return 1;
}
