// SPDX-License-Identifier: Apache-2.0
// QuorString's numbered messages: the facility map of open message files and the message
// text, with or without its "XYZ-00042: " prefix.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include <quor/quorstring.h>

#include <quor/text/core_block.h>
#include <quor/text/nls_state.h>
#include <quor/text/work_buffer.h>

namespace {

constexpr const char kProduct[] = "TELMOR";
constexpr int kFacilityMapBlockSize = 10;
constexpr std::size_t kDigitsBufferSize = 256;

// Guards the facility map and the opening of message files: threads that load their first
// messages at once would otherwise grow the map's chains together and open a facility twice.
std::mutex g_facilitiesMutex;

// The open message handle of facility, opening its file when the map has none yet. A failed
// open leaves the map as it was, so the next call tries again. A handle, once in the map, is
// only read (the runtime keeps each thread's lookup outcome apart).
void* FacilityHandle(const char* facility) {
  const std::lock_guard<std::mutex> lock(g_facilitiesMutex);
  CMapStringToPtr* map = QuorNlsState::facilities.load(std::memory_order_relaxed);
  void* handle = nullptr;
  if (map != nullptr && map->Lookup(facility, handle)) return handle;
  if (map == nullptr) {
    map = new (std::nothrow) CMapStringToPtr(kFacilityMapBlockSize);
    if (map == nullptr) return nullptr;
    QuorNlsState::facilities.store(map, std::memory_order_release);
  }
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

// A message's text in a block of its own, and its length: every piece is measured once and
// placed at its offset, so nothing is measured again on the way to the string.
struct MessageBlock {
  QuorCoreBlock bytes;
  std::size_t length = 0;
};

MessageBlock PlainText(const char* text, std::size_t textLength) {
  MessageBlock m{QuorCoreAlloc(textLength + 1), textLength};
  if (m.bytes == nullptr) return m;
  const QuorNls& nls = QuorNlsState::Get();
  NlsCopyBounded(m.bytes.get(), kNlsNoLimit, text, textLength, nls.language, nls.global);
  m.bytes[textLength] = '\0';
  return m;
}

// facility, "-", the number as the runtime writes it five digits wide, ": ", the text.
MessageBlock PrefixedText(unsigned number, const char* facility, const char* text,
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
  MessageBlock m{QuorCoreAllocZeroed(size), 0};
  if (m.bytes == nullptr) return m;
  char* buf = m.bytes.get();
  const struct {
    const char* text;
    std::size_t length;
  } pieces[] = {{facility, facilityLength}, {"-", 1}, {digits, d}, {": ", 2}, {text, textLength}};
  for (const auto& piece : pieces) {
    m.length += NlsCopyBounded(buf + m.length, size - 1 - m.length, piece.text, piece.length, h, g);
  }
  return m;  // the block was zeroed: the NUL follows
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
  const MessageBlock m =
      withPrefix ? PrefixedText(number, facility, text, textLength) : PlainText(text, textLength);
  if (m.bytes == nullptr) return 0;
  m_text = CString(m.bytes.get(), QuorBufferLength(m.length));
  return 1;
}
