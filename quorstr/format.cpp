// SPDX-License-Identifier: Apache-2.0
// QuorString's formatting: through MFC, through the language formatter of the core library's
// "LSF" service, and from string resources.
#include <cstdarg>

#include <quor/core/context.h>
#include <quor/quorstring.h>

#include <quor/text/nls_state.h>
#include <quor/text/work_buffer.h>

namespace {

// The language formatter, asking the core context for its service and the service for a
// formatter only until each has been had once; a missing service is asked for again next time.
void* LanguageFormatter() {
  if (QuorNlsState::formatService == nullptr) {
    lslmc* core = DromCoreUtility::GetCoreContext();
    auto* ops = reinterpret_cast<CoreOp* const*>(core)[1];
    auto lookup = reinterpret_cast<CoreServiceLookup>(ops[kCoreServiceLookupOp]);
    QuorNlsState::formatService = lookup(core, "LSF");
    if (QuorNlsState::formatService == nullptr) return nullptr;
  }
  if (QuorNlsState::languageFormatter == nullptr) {
    auto* service = static_cast<CoreOp*>(QuorNlsState::formatService);
    auto make = reinterpret_cast<CoreFormatterFactory>(service[kCoreServiceFactoryWord]);
    QuorNlsState::languageFormatter =
        make(QuorNlsState::formatService, DromCoreUtility::GetOracleLanguageID());
  }
  return QuorNlsState::languageFormatter;
}

}  // namespace

void QuorString::Format(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  CString text;
  text.FormatV(format, args);
  va_end(args);
  m_text = text;
}

void QuorString::Format(unsigned int formatId, ...) {
  QuorString format;
  format.LoadString(formatId);
  std::va_list args;
  va_start(args, formatId);
  CString text;
  text.FormatV(format.GetString(), args);
  va_end(args);
  m_text = text;
}

// A buffer size of 0 leaves no room even for the NUL, so the text stays as it is.
void QuorString::NLSFormat(const char* format, ...) {
  void* formatter = LanguageFormatter();
  if (formatter == nullptr || m_formatBufSize == 0) return;
  const QuorCoreBlock buf = QuorWorkBuffer(m_formatBufSize);
  auto* ops = *static_cast<CoreOp**>(formatter);
  auto formatOp = reinterpret_cast<CoreFormatOp>(ops[kCoreFormatOp]);
  std::va_list args;
  va_start(args, format);
  formatOp(formatter, buf.get(), m_formatBufSize, format, args);
  va_end(args);
  buf[m_formatBufSize - 1] = '\0';  // the text ends within the buffer whatever the formatter did
  m_text = buf.get();
}

void QuorString::SetFormatBufSize(unsigned int size) { m_formatBufSize = size; }
unsigned int QuorString::GetFormatBufSize() { return m_formatBufSize; }

int QuorString::LoadString(unsigned int id) { return m_text.LoadString(id); }
