// SPDX-License-Identifier: Apache-2.0
// The text a message box shows, through a handler that records it instead of asking anyone.
#pragma once

#include <string>

#include <quor/quor.h>

// Installs the recording handler while it lives.
class BoxRecorder {
 public:
  BoxRecorder() : previous_(AfxSetMessageBoxHandler(Record)) {}
  ~BoxRecorder() { AfxSetMessageBoxHandler(previous_); }
  BoxRecorder(const BoxRecorder&) = delete;
  BoxRecorder& operator=(const BoxRecorder&) = delete;

  // What DoModal shows, or "<not shown>".
  static std::string Shown(QuorMsgDlg& box) {
    Last() = "<not shown>";
    box.DoModal(MB_OK);
    return Last();
  }

 private:
  static std::string& Last() {
    static std::string text;
    return text;
  }
  static int Record(const char* text, unsigned, unsigned) {
    Last() = text;
    return IDOK;
  }

  AfxMessageBoxHandler previous_;
};
