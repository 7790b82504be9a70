// SPDX-License-Identifier: Apache-2.0
// QuorString's formatting: through MFC, through the language formatter of the core library's
// "LSF" service, and from string resources. Every format is checked against its arguments
// first; the `...` forms are reached with none.
#include <cstdarg>
#include <cstring>
#include <mutex>

#include <quor/core/context.h>
#include <quor/nls/nls.h>
#include <quor/quorstring.h>

#include <quor/text/format_fit.h>
#include <quor/text/nls_state.h>
#include <quor/text/whole_characters.h>
#include <quor/text/work_buffer.h>

namespace {

// The language formatter, asking the core context for its service and the service for a
// formatter only until each has been had once; a missing service is asked for again next time.
// Once had, the formatter is read without the lock.
void* LanguageFormatter() {
  void* formatter = QuorNlsState::languageFormatter.load(std::memory_order_acquire);
  if (formatter != nullptr) return formatter;
  static std::mutex mutex;
  const std::lock_guard<std::mutex> lock(mutex);
  void* service = QuorNlsState::formatService.load(std::memory_order_relaxed);
  if (service == nullptr) {
    lslmc* core = DromCoreUtility::GetCoreContext();
    auto* ops = reinterpret_cast<CoreOp* const*>(core)[1];
    auto lookup = reinterpret_cast<CoreServiceLookup>(ops[kCoreServiceLookupOp]);
    service = lookup(core, "LSF");
    if (service == nullptr) return nullptr;
    QuorNlsState::formatService.store(service, std::memory_order_relaxed);
  }
  formatter = QuorNlsState::languageFormatter.load(std::memory_order_relaxed);
  if (formatter == nullptr) {
    auto make = reinterpret_cast<CoreFormatterFactory>(
        static_cast<CoreOp*>(service)[kCoreServiceFactoryWord]);
    formatter = make(service, DromCoreUtility::GetOracleLanguageID());
    QuorNlsState::languageFormatter.store(formatter, std::memory_order_release);
  }
  return formatter;
}

// format filled in by MFC when it fits the arguments, else format as written.
CString MfcFormatted(const char* entry, const char* format, const PrintfArgument* kinds,
                     std::size_t count, std::va_list args) {
  CString text;
  if (QuorFormatFits(entry, format, kinds, count)) {
    text.FormatV(format, args);
  } else {
    text = format;
  }
  return text;
}

// A text of at most size - 1 bytes of whole characters, through the language formatter; true
// when a formatter could be had and size leaves room for the NUL, the text is then in out.
bool LanguageFormatted(unsigned int size, const char* format, const PrintfArgument* kinds,
                       std::size_t count, std::va_list args, CString& out) {
  void* formatter = LanguageFormatter();
  if (formatter == nullptr || size == 0) return false;
  const std::size_t budget = size - 1;
  if (!QuorFormatFits("QuorString::NLSFormat", format, kinds, count)) {
    const char* text = format == nullptr ? "" : format;
    out =
        CString(text, QuorBufferLength(QuorWholeCharactersWithin(text, std::strlen(text), budget)));
    return true;
  }
  // Room for the bytes of a character that straddles the budget, so that the cut can tell
  // whether it is whole.
  const std::size_t room = budget + kNlsMaxCharBytes;
  const QuorCoreBlock buf = QuorWorkBuffer(room);
  auto* ops = *static_cast<CoreOp**>(formatter);
  auto formatOp = reinterpret_cast<CoreFormatOp>(ops[kCoreFormatOp]);
  formatOp(formatter, buf.get(), room, format, args);
  buf[room - 1] = '\0';  // the text ends within the buffer whatever the formatter did
  const std::size_t length = std::strlen(buf.get());
  out = CString(buf.get(), QuorBufferLength(QuorWholeCharactersWithin(buf.get(), length, budget)));
  return true;
}

}  // namespace

void QuorString::Format(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const CString text = MfcFormatted("QuorString::Format", format, nullptr, 0, args);
  va_end(args);
  m_text = text;
}

void QuorString::Format(unsigned int formatId, ...) {
  QuorString format;
  format.LoadString(formatId);
  std::va_list args;
  va_start(args, formatId);
  const CString text = MfcFormatted("QuorString::Format", format.GetString(), nullptr, 0, args);
  va_end(args);
  m_text = text;
}

void QuorString::FormatChecked(const char* format, const PrintfArgument* kinds, std::size_t count,
                               ...) {
  std::va_list args;
  va_start(args, count);
  const CString text = MfcFormatted("QuorString::Format", format, kinds, count, args);
  va_end(args);
  m_text = text;
}

void QuorString::FormatResourceChecked(unsigned int formatId, const PrintfArgument* kinds,
                                       std::size_t count, ...) {
  QuorString format;
  format.LoadString(formatId);
  std::va_list args;
  va_start(args, count);
  const CString text = MfcFormatted("QuorString::Format", format.GetString(), kinds, count, args);
  va_end(args);
  m_text = text;
}

// A buffer size of 0 leaves no room even for the NUL, so the text stays as it is.
void QuorString::NLSFormat(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  CString text;
  const bool made = LanguageFormatted(m_formatBufSize, format, nullptr, 0, args, text);
  va_end(args);
  if (made) m_text = text;
}

void QuorString::NLSFormatChecked(const char* format, const PrintfArgument* kinds,
                                  std::size_t count, ...) {
  std::va_list args;
  va_start(args, count);
  CString text;
  const bool made = LanguageFormatted(m_formatBufSize, format, kinds, count, args, text);
  va_end(args);
  if (made) m_text = text;
}

void QuorString::SetFormatBufSize(unsigned int size) { m_formatBufSize = size; }
unsigned int QuorString::GetFormatBufSize() { return m_formatBufSize; }

int QuorString::LoadString(unsigned int id) { return m_text.LoadString(id); }
