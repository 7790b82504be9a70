// SPDX-License-Identifier: Apache-2.0
// QuorDate rendered as text, and the current date and time.
#include <cstring>

#include <quor/drom/drom.h>
#include <quor/quordate.h>

#include "compiled_buffer.h"
#include "trapped_calls.h"

namespace {

// Renderings write into the target's own buffer: 127 bytes of text and the NUL.
constexpr int kTextBuffer = 128;

}  // namespace

int QuorDate::Format(const char* format, QuorString& out) const {
  const std::size_t formatBytes = format != nullptr ? std::strlen(format) : 0;
  const quordate::CompiledBuffer compiled =
      format != nullptr ? quordate::CompiledBuffer(formatBytes) : quordate::CompiledBuffer();
  if (format != nullptr) {
    if (compiled.data() == nullptr) return 0;
    // The format is read whole before the target is written: it may be the target's text.
    const int compiledOk =
        quordate::TrappedCompileOutput(DromCoreUtility::GetJmpContext(), m_dateContext, format,
                                       formatBytes, compiled.data(), compiled.size());
    DromCoreUtility::ReleaseJmpContext();
    if (!compiledOk) return 0;
  }
  char* buf = out.GetBuffer(kTextBuffer);
  const int rendered = quordate::TrappedRender(DromCoreUtility::GetJmpContext(), m_dateContext,
                                               &m_date, compiled.data(), buf, kTextBuffer);
  DromCoreUtility::ReleaseJmpContext();
  out.ReleaseBuffer(-1);
  return rendered;
}

int QuorDate::GetDateTime(QuorString& out) const {
  QuorString format;
  GetDateTimeFormat(format);
  return Format(format.GetString(), out);
}

int QuorDate::GetDate(QuorString& out) const {
  QuorString format;
  GetDateFormat(format);
  return Format(format.GetString(), out);
}

int QuorDate::GetCurrentDateTime(QuorString& out) { return QuorDate().GetDateTime(out); }

QuorString QuorDate::GetCurrentDateTime() {
  QuorString text;
  GetCurrentDateTime(text);
  return text;
}

int QuorDate::GetCurrentDateTime(ldxg& out) {
  const int read = quordate::TrappedSysDate(DromCoreUtility::GetJmpContext(),
                                            DromCoreUtility::GetDateContext(), &out);
  DromCoreUtility::ReleaseJmpContext();
  return read;
}

int QuorDate::GetCurrentDate(QuorString& out) { return QuorDate().GetDate(out); }

QuorString QuorDate::GetCurrentDate() {
  QuorString text;
  GetCurrentDate(text);
  return text;
}
