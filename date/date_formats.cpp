// SPDX-License-Identifier: Apache-2.0
// The process's NLS date formats: the setting NLS_DATE_FORMAT or the language's own date
// format, with the language's time format after it for the date-and-time form.
#include <cstdint>
#include <cstring>

#include <quor/client/setting.h>
#include <quor/drom/drom.h>
#include <quor/nls/nls.h>
#include <quor/quordate.h>

namespace {

// Format lookups write into the target's own buffer: 127 bytes of text and the NUL.
constexpr int kFormatBuffer = 128;
constexpr char kSettingName[] = "%NLS_DATE_FORMAT%";

void LookupDateFormat(char* buf) {
  // Neither lookup may leave the target's previous text behind as a format.
  buf[0] = '\0';
  std::uint32_t status[3] = {0, 0, 0};
  std::uint32_t length = 0;
  OraLookupSetting(status, kSettingName, sizeof kSettingName - 1, buf, kFormatBuffer, &length);
  if (status[0] != 0)
    NlsLangText(DromCoreUtility::GetOracleLanguageID(), kNlsDateFormat, buf, kFormatBuffer,
                DromCoreUtility::GetGlobalContextPtr());
}

// Appends a space and the language's time format, whole: the date format may fill its 127
// bytes, and a time format cut to the room left would be a different format, which the
// rendering it makes could not be read back with.
void AppendTimeFormat(QuorString& format) {
  char time[kFormatBuffer] = {};
  NlsLangText(DromCoreUtility::GetOracleLanguageID(), kNlsTimeFormat, time, kFormatBuffer,
              DromCoreUtility::GetGlobalContextPtr());
  format += " ";
  format += time;
}

// A two-digit year becomes a four-digit one (DD-MON-YY -> DD-MON-YYYY): the first "YY" of a
// format without "YYYY" gains two more letters. Nothing else in the format changes.
void WidenYear(QuorString& format) {
  if (format.Find("YYYY") >= 0) return;
  const int at = format.Find("YY");
  if (at >= 0) format.SetAt(at, "YYY");
}

}  // namespace

void QuorDate::GetDateFormat(QuorString& out) {
  char* buf = out.GetBuffer(kFormatBuffer);
  LookupDateFormat(buf);
  out.ReleaseBuffer(-1);
  WidenYear(out);
}

void QuorDate::GetDateTimeFormat(QuorString& out) {
  char* buf = out.GetBuffer(kFormatBuffer);
  LookupDateFormat(buf);
  out.ReleaseBuffer(-1);
  AppendTimeFormat(out);
  WidenYear(out);
}
