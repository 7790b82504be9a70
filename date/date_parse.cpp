// SPDX-License-Identifier: Apache-2.0
// QuorDate built by parsing a text: in a format of the caller's, in the NLS formats, and
// from MFC's date values through a fixed numeric format.
#include <ctime>

#include <quor/drom/drom.h>
#include <quor/quordate.h>

#include "compiled_buffer.h"
#include "trapped_calls.h"

namespace {

// The text that the MFC value constructors build matches this format.
constexpr char kPartsFormat[] = "MM DD YYYY HH24 MI SS";

QuorString PartsText(int month, int day, int year, int hour, int minute, int second) {
  QuorString text;
  text.Format("%d %d %d %d %d %d", month, day, year, hour, minute, second);
  return text;
}

QuorString NlsFormat(int withTime) {
  QuorString format;
  if (withTime != 0)
    QuorDate::GetDateTimeFormat(format);
  else
    QuorDate::GetDateFormat(format);
  return format;
}

}  // namespace

QuorDate::QuorDate(const QuorString& text, const QuorString& format)
    : QuorDate(static_cast<const ldxg*>(nullptr)) {
  const std::size_t formatBytes = static_cast<std::size_t>(format.GetByteLength());
  const std::size_t textBytes = static_cast<std::size_t>(text.GetByteLength());
  // An empty format reads no field, so parsing would only hand back the reference's defaults
  // (the first of the current month), whatever the text says. The same happens before the
  // NLS state can measure the texts, when both come out empty.
  if (formatBytes == 0) return;
  const quordate::CompiledBuffer compiled(formatBytes);
  if (compiled.data() == nullptr) return;
  const int parsed = quordate::TrappedParse(
      DromCoreUtility::GetJmpContext(), m_dateContext, &m_date, format.GetString(), formatBytes,
      compiled.data(), compiled.size(), text.GetString(), textBytes);
  DromCoreUtility::ReleaseJmpContext();
  // A failure part way through must never leave a half-written record behind.
  if (!parsed) m_date = ldxg{};
}

QuorDate::QuorDate(const QuorString& text, int withTime) : QuorDate(text, NlsFormat(withTime)) {}

QuorDate::QuorDate(const COleDateTime& value)
    : QuorDate(PartsText(value.GetMonth(), value.GetDay(), value.GetYear(), value.GetHour(),
                         value.GetMinute(), value.GetSecond()),
               QuorString(kPartsFormat)) {}

// A local broken-down time that cannot be formed leaves the unset date. The breakdown goes
// into a buffer of this frame rather than a shared static one.
QuorDate::QuorDate(const CTime& value) : QuorDate(static_cast<const ldxg*>(nullptr)) {
  std::tm local{};
  if (value.GetLocalTm(&local) == nullptr) return;
  *this = QuorDate(PartsText(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900, local.tm_hour,
                             local.tm_min, local.tm_sec),
                   QuorString(kPartsFormat));
}
