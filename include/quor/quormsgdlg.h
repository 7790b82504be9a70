// SPDX-License-Identifier: Apache-2.0
// QuorMsgDlg: a message box whose text is a loaded message or a format, filled in with
// arguments.
#pragma once

#include <quor/quorstring.h>

class QuorMsgDlg : public CObject {
 public:
  QuorMsgDlg(unsigned long number, char* facility, int withPrefix, ...);
  QuorMsgDlg(QuorString format, ...);
  ~QuorMsgDlg() override;

  unsigned int DoModal(unsigned int type);

  // ---- Texts checked against their arguments ----------------------------------------------
  // Chosen over the `...` forms above whenever an argument follows the named ones. The text
  // (the loaded message, or format) is filled in only when its conversions fit the arguments,
  // in number and kind (PrintfArgumentsFit; a CString or QuorString counts as its text); a
  // text that does not fit is shown as written, with one trace line. The `...` forms,
  // reached with no argument, take the text as having none: only "%%" may stand in it, else
  // it too is shown as written. %n never fits. Either way the box shows at most 255 bytes,
  // cut after the last whole character that fits.
  template <class Arg, class... Args>
  QuorMsgDlg(unsigned long number, char* facility, int withPrefix, Arg&& arg, Args&&... args)
      : QuorMsgDlg(quor_format::kKinds<Arg, Args...>, 1 + sizeof...(Args), number, facility,
                   withPrefix, quor_format::Passed(std::forward<Arg>(arg)),
                   quor_format::Passed(std::forward<Args>(args))...) {}
  template <class Arg, class... Args>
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
