// SPDX-License-Identifier: Apache-2.0
// QuorMsgDlg: a message box whose text is a loaded message or a format, filled in with
// arguments.
#pragma once

/// @file
/// @brief QuorMsgDlg: a message box of a loaded message or a format.

#include <quor/export.h>
#include <quor/quorstring.h>

/// @brief A message box whose text is a numbered message or a format, filled in with
/// arguments, shown by AfxMessageBox() through the application's handler
/// (AfxSetMessageBoxHandler()). One thread at a time per object.
class QUOR_API QuorMsgDlg : public CObject {
 public:
  /// The text is message `number` of `facility`, loaded as QuorString::LoadMessage() does
  /// (with the "FACILITY-00042: " prefix when `withPrefix` is nonzero), with no argument: its
  /// "%%" become "%", and a message holding another conversion is shown as written. A message
  /// that cannot be loaded (before initialisation too) gives an empty text, still shown by
  /// DoModal(). The box shows at most 255 bytes, cut after the last whole character. A call
  /// with arguments takes the checked form below.
  QuorMsgDlg(unsigned long number, char* facility, int withPrefix, ...);
  /// As QuorMsgDlg(unsigned long, char*, int, ...), with the text `format`. Needs no
  /// initialisation.
  QuorMsgDlg(QuorString format, ...);
  /// Destroys the text.
  ~QuorMsgDlg() override;

  /// Shows the text in a message box of style `type` (MB_OK, MB_YESNO | MB_ICONQUESTION, ...)
  /// and returns the button chosen (IDOK, IDYES, ...), as the handler answers.
  unsigned int DoModal(unsigned int type);

  // ---- Texts checked against their arguments ----------------------------------------------
  // Chosen over the `...` forms above whenever an argument follows the named ones. The text
  // (the loaded message, or format) is filled in only when its conversions fit the arguments,
  // in number and kind (PrintfArgumentsFit; a CString or QuorString counts as its text); a
  // text that does not fit is shown as written, with one trace line. The `...` forms,
  // reached with no argument, take the text as having none: only "%%" may stand in it, else
  // it too is shown as written. %n never fits. Either way the box shows at most 255 bytes,
  // cut after the last whole character that fits.
  /// The box text is message `number` of `facility`, checked against the arguments.
  template <class Arg, class... Args>
  /// The text is message `number` of `facility` (see QuorMsgDlg(unsigned long, char*, int,
  /// ...)) filled in printf-style with the arguments when its conversions fit them in number
  /// and kind (a CString or QuorString counts as its text); a message that does not fit, or
  /// holds `%n`, is shown as written, with one trace line. At most 255 bytes, cut after the last
  /// whole character.
  QuorMsgDlg(unsigned long number, char* facility, int withPrefix, Arg&& arg, Args&&... args)
      : QuorMsgDlg(quor_format::kKinds<Arg, Args...>, 1 + sizeof...(Args), number, facility,
                   withPrefix, quor_format::Passed(std::forward<Arg>(arg)),
                   quor_format::Passed(std::forward<Args>(args))...) {}
  /// The box text is `format`, checked against the arguments.
  template <class Arg, class... Args>
  /// As QuorMsgDlg(unsigned long, char*, int, Arg&&, Args&&...), with the text `format`.
  /// Needs no initialisation.
  QuorMsgDlg(QuorString format, Arg&& arg, Args&&... args)
      : QuorMsgDlg(quor_format::kKinds<Arg, Args...>, 1 + sizeof...(Args), format.GetString(),
                   quor_format::Passed(std::forward<Arg>(arg)),
                   quor_format::Passed(std::forward<Args>(args))...) {}

 private:
  QuorMsgDlg(const PrintfArgument* kinds, std::size_t count, unsigned long number, char* facility,
             int withPrefix, ...);
  QuorMsgDlg(const PrintfArgument* kinds, std::size_t count, const char* format, ...);

  QuorString m_text;
};
