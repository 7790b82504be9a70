// SPDX-License-Identifier: Apache-2.0
// AfxMessageBox and the message-box style and result values of Windows.
//
// The box is shown by a handler the application may install. The default one uses the
// terminal: with a terminal on standard input it shows the text and the buttons of the style
// and returns the button chosen; otherwise it writes the text to standard error and returns
// the style's default button at once.
#pragma once

/// @file
/// @brief AfxMessageBox(), its handler, and the MB_* style and ID* result values, which are
/// those of Windows (MB_OK = 0, MB_YESNO = 4, IDOK = 1, IDYES = 6, ...).

#include <quor/export.h>
#include <quor/mfc/types.h>

/// @cond windows_values

// Buttons (low nibble).
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
constexpr UINT MB_CANCELTRYCONTINUE = 0x00000006;
// Icons.
constexpr UINT MB_ICONHAND = 0x00000010;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_USERICON = 0x00000080;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
// Default button.
constexpr UINT MB_DEFBUTTON1 = 0x00000000;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_DEFBUTTON3 = 0x00000200;
constexpr UINT MB_DEFBUTTON4 = 0x00000300;
// Modality and options.
constexpr UINT MB_APPLMODAL = 0x00000000;
constexpr UINT MB_SYSTEMMODAL = 0x00001000;
constexpr UINT MB_TASKMODAL = 0x00002000;
constexpr UINT MB_HELP = 0x00004000;  // adds a Help button after the others
constexpr UINT MB_SETFOREGROUND = 0x00010000;
constexpr UINT MB_TOPMOST = 0x00040000;
// Masks.
constexpr UINT MB_TYPEMASK = 0x0000000F;
constexpr UINT MB_ICONMASK = 0x000000F0;
constexpr UINT MB_DEFMASK = 0x00000F00;
constexpr UINT MB_MODEMASK = 0x00003000;

// Results.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDCLOSE = 8;
constexpr int IDHELP = 9;
constexpr int IDTRYAGAIN = 10;
constexpr int IDCONTINUE = 11;
/// @endcond

/// Shows a box: gets the text (NUL-terminated, in the client character set), the MB_* style
/// and the help id, and returns the ID* value of the button chosen. Called on the thread
/// that asked for the box.
using AfxMessageBoxHandler = int (*)(const char* text, UINT type, UINT helpId);

/// Installs the handler that shows every box and returns the previous one; null restores
/// the default (AfxDefaultMessageBox()). Safe from any thread.
QUOR_API AfxMessageBoxHandler AfxSetMessageBoxHandler(AfxMessageBoxHandler handler);

/// Shows `lpszText` in a box of style `nType` through the installed handler and returns
/// the button chosen (IDOK, IDYES, ...).
QUOR_API int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
/// As AfxMessageBox(LPCTSTR, UINT, UINT), with the text of the string resource `nIDPrompt`
/// (empty when there is none); a help id of -1 stands for `nIDPrompt`.
QUOR_API int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK,
                           UINT nIDHelp = static_cast<UINT>(-1));

/// The default handler. With a terminal on standard input it shows the text and the buttons
/// of the style there and returns the one chosen; otherwise it writes the text to standard
/// error and returns AfxMessageBoxDefaultButton() at once: it never blocks a process
/// without a terminal.
QUOR_API int AfxDefaultMessageBox(const char* text, UINT type, UINT helpId);
/// Returns the default button of a style: the one MB_DEFBUTTONn names among the buttons of
/// the style, MB_HELP's Help counting as the last. Help never closes a box, so when it, or a
/// button the style lacks, is named, the first button is the default. An unknown button set
/// is MB_OK's.
QUOR_API int AfxMessageBoxDefaultButton(UINT type);
