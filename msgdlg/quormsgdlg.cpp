// SPDX-License-Identifier: Apache-2.0
// QuorMsgDlg: a loaded message or a caller's format, filled in with arguments, shown in a
// message box.
#include <quor/quormsgdlg.h>

#include <cstdarg>
#include <cstdio>

#include <quor/printf/printf_scan.h>

namespace {

constexpr std::size_t kFormattingBufferSize = 256;

// At most 255 bytes of the formatted text and its NUL. The format comes from a message file
// or a caller, so one that would write through an argument (%n) is refused: the text is empty.
void FormatInto(QuorString& text, const char* format, std::va_list args) {
  char buf[kFormattingBufferSize] = {};
  if (!PrintfWritesMemory(format) && std::vsnprintf(buf, sizeof buf, format, args) < 0) {
    buf[0] = '\0';  // an output error leaves the buffer's contents undefined
  }
  text = buf;
}

}  // namespace

QuorMsgDlg::QuorMsgDlg(unsigned long number, char* facility, int withPrefix, ...) {
  m_text.LoadMessage(static_cast<unsigned int>(number), facility, withPrefix);
  std::va_list args;
  va_start(args, withPrefix);
  FormatInto(m_text, m_text.GetString(), args);
  va_end(args);
}

QuorMsgDlg::QuorMsgDlg(QuorString format, ...) {
  std::va_list args;
  va_start(args, format);
  FormatInto(m_text, format.GetString(), args);
  va_end(args);
}

QuorMsgDlg::~QuorMsgDlg() = default;

unsigned int QuorMsgDlg::DoModal(unsigned int type) {
  return static_cast<unsigned int>(AfxMessageBox(m_text.GetString(), type, 0));
}
