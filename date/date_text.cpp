// SPDX-License-Identifier: Apache-2.0
// QuorDate rendered as text, and the current date and time.
#include <cstring>
#include <functional>

#include <quor/drom/drom.h>
#include <quor/quordate.h>

#include "compiled_buffer.h"
#include "trapped_calls.h"

namespace {

// Renderings write into the target's own buffer: 127 bytes of text and the NUL.
constexpr int kTextBuffer = 128;

// True when p points into the NUL-terminated text (its NUL included).
bool PointsInto(const char* p, const char* text) {
  const std::less<const char*> before;
  return !before(p, text) && !before(text + std::strlen(text), p);
}

}  // namespace

int QuorDate::Format(const char* format, QuorString& out) const {
  const std::size_t formatBytes = format != nullptr ? std::strlen(format) : 0;
  // Taking the target's buffer may move or free its text: a format that is that text, or a
  // part of it, is copied first, beside the compiled form.
  const bool inTarget = format != nullptr && PointsInto(format, out.GetString());
  const quordate::CompiledBuffer compiled =
      format != nullptr ? quordate::CompiledBuffer(formatBytes, inTarget ? formatBytes + 1 : 0)
                        : quordate::CompiledBuffer();
  if (format != nullptr && compiled.data() == nullptr) return 0;
  if (inTarget)
    format = static_cast<const char*>(std::memcpy(compiled.extra(), format, formatBytes + 1));
  char* buf = out.GetBuffer(kTextBuffer);
  const int rendered =
      quordate::TrappedRender(DromCoreUtility::GetJmpContext(), m_dateContext, &m_date, format,
                              formatBytes, compiled.data(), compiled.size(), buf, kTextBuffer);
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
