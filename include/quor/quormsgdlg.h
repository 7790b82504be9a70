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

 private:
  QuorString m_text;
};
