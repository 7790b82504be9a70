// SPDX-License-Identifier: Apache-2.0
#include <quor/mfc/msgbox.h>

#include <atomic>

#include <quor/mfc/cstring.h>

namespace {

// Sends message boxes to the installed handler or, while none is set, to the default one; the
// overload taking an id loads its text first.
std::atomic<AfxMessageBoxHandler> g_handler{nullptr};

}  // namespace

AfxMessageBoxHandler AfxSetMessageBoxHandler(AfxMessageBoxHandler handler) {
  return g_handler.exchange(handler);
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp) {
  const AfxMessageBoxHandler handler = g_handler.load();
  const char* text = lpszText ? lpszText : "";
  return handler ? handler(text, nType, nIDHelp) : AfxDefaultMessageBox(text, nType, nIDHelp);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
  CString prompt;
  prompt.LoadString(nIDPrompt);
  // An unknown id leaves prompt empty, and the box is still shown.
  if (nIDHelp == static_cast<UINT>(-1)) nIDHelp = nIDPrompt;
  return AfxMessageBox(prompt, nType, nIDHelp);
}
