// SPDX-License-Identifier: Apache-2.0
// QuorMsgDlg: a message box whose text is a loaded message or a format, filled in with
// arguments.
#pragma once

/// @file
/// @brief QuorMsgDlg: a message box of a loaded message or a format.

#include <quor/quorstring.h>

/// @brief A message box whose text is a numbered message or a format, filled in with
/// arguments, shown by AfxMessageBox() through the application's handler
/// (AfxSetMessageBoxHandler()). One thread at a time per object.
class QuorMsgDlg : public CObject {
 public:
  /// The text is message `number` of `facility`, loaded as QuorString::LoadMessage() does
  /// (with the "FACILITY-00042: " prefix when `withPrefix` is nonzero), filled in printf-style
  /// with the arguments. A message that cannot be loaded (before initialisation too) gives an
  /// empty text, still shown by DoModal(). The filled-in text is at most 255 bytes.
  QuorMsgDlg(unsigned long number, char* facility, int withPrefix, ...);
  /// The text is `format` filled in printf-style with the arguments, at most 255 bytes. Needs
  /// no initialisation.
  QuorMsgDlg(QuorString format, ...);
  /// Destroys the text.
  ~QuorMsgDlg() override;

  /// Shows the text in a message box of style `type` (MB_OK, MB_YESNO | MB_ICONQUESTION, ...)
  /// and returns the button chosen (IDOK, IDYES, ...), as the handler answers.
  unsigned int DoModal(unsigned int type);

 private:
  QuorString m_text;
};
