// SPDX-License-Identifier: Apache-2.0
// QuorMsgDlg: a loaded message or a caller's format, filled in with arguments, shown in a
// message box.
#include <quor/quormsgdlg.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include <quor/nls/nls.h>
#include <quor/text/format_fit.h>
#include <quor/text/whole_characters.h>

namespace {

constexpr std::size_t kTextBudget = 255;  // bytes of the box's text, its NUL apart

// The box's text: format filled in when it fits its arguments, else format as written; at
// most kTextBudget bytes of whole characters either way. The buffer holds the bytes of the
// character that may straddle the budget, so that the cut can tell whether it is whole.
void FormatInto(QuorString& text, const char* format, const PrintfArgument* kinds,
                std::size_t count, std::va_list args) {
  char buf[kTextBudget + kNlsMaxCharBytes] = {};
  const char* shown = format;
  if (QuorFormatFits("QuorMsgDlg", format, kinds, count)) {
    if (std::vsnprintf(buf, sizeof buf, format, args) < 0) {
      buf[0] = '\0';  // an output error leaves the buffer's contents undefined
    }
    shown = buf;
  } else if (format == nullptr) {
    shown = "";
  }
  const std::size_t length = std::strlen(shown);
  text = QuorString(shown, static_cast<int>(QuorWholeCharactersWithin(shown, length, kTextBudget)));
}

}  // namespace

QuorMsgDlg::QuorMsgDlg(unsigned long number, char* facility, int withPrefix, ...) {
  m_text.LoadMessage(static_cast<unsigned int>(number), facility, withPrefix);
  std::va_list args;
  va_start(args, withPrefix);
  FormatInto(m_text, m_text.GetString(), nullptr, 0, args);
  va_end(args);
}

QuorMsgDlg::QuorMsgDlg(QuorString format, ...) {
  std::va_list args;
  va_start(args, format);
  FormatInto(m_text, format.GetString(), nullptr, 0, args);
  va_end(args);
}

QuorMsgDlg::QuorMsgDlg(const PrintfArgument* kinds, std::size_t count, unsigned long number,
                       char* facility, int withPrefix, ...) {
  m_text.LoadMessage(static_cast<unsigned int>(number), facility, withPrefix);
  std::va_list args;
  va_start(args, withPrefix);
  FormatInto(m_text, m_text.GetString(), kinds, count, args);
  va_end(args);
}

QuorMsgDlg::QuorMsgDlg(const PrintfArgument* kinds, std::size_t count, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  FormatInto(m_text, format, kinds, count, args);
  va_end(args);
}

QuorMsgDlg::~QuorMsgDlg() = default;

unsigned int QuorMsgDlg::DoModal(unsigned int type) {
  return static_cast<unsigned int>(AfxMessageBox(m_text.GetString(), type, 0));
}
