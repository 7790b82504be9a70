// SPDX-License-Identifier: Apache-2.0
// The default message box: the text and the buttons on the terminal, or, with no terminal
// to answer, the text on standard error and the default button.
#include <unistd.h>
#include <cctype>
#include <cstdio>
#include <cstring>

#include <quor/mfc/msgbox.h>

namespace {

struct Button {
  int id;
  const char* label;
};

struct ButtonSet {
  Button buttons[4];
  int count;
};

// The buttons of the style, in the order they are shown.
ButtonSet ButtonsOf(UINT type) {
  static const ButtonSet kSets[] = {
      {{{IDOK, "OK"}}, 1},
      {{{IDOK, "OK"}, {IDCANCEL, "Cancel"}}, 2},
      {{{IDABORT, "Abort"}, {IDRETRY, "Retry"}, {IDIGNORE, "Ignore"}}, 3},
      {{{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}}, 3},
      {{{IDYES, "Yes"}, {IDNO, "No"}}, 2},
      {{{IDRETRY, "Retry"}, {IDCANCEL, "Cancel"}}, 2},
      {{{IDCANCEL, "Cancel"}, {IDTRYAGAIN, "Try Again"}, {IDCONTINUE, "Continue"}}, 3},
  };
  const UINT kind = type & MB_TYPEMASK;
  ButtonSet set = kind < sizeof kSets / sizeof kSets[0] ? kSets[kind] : kSets[0];
  if (type & MB_HELP) set.buttons[set.count++] = {IDHELP, "Help"};
  return set;
}

bool HasButton(const ButtonSet& set, int id) {
  for (int i = 0; i < set.count; ++i) {
    if (set.buttons[i].id == id) return true;
  }
  return false;
}

// The button an answer names: its number, or the first letter of one button only. 0 for
// none.
int ButtonOfAnswer(const ButtonSet& set, const char* answer, int defaultButton) {
  if (*answer == '\0') return defaultButton;
  if (answer[1] == '\0' && answer[0] >= '1' && answer[0] < '1' + set.count) {
    return set.buttons[answer[0] - '1'].id;
  }
  int found = 0;
  for (int i = 0; i < set.count; ++i) {
    const int letter = std::tolower(static_cast<unsigned char>(set.buttons[i].label[0]));
    if (letter != std::tolower(static_cast<unsigned char>(answer[0]))) continue;
    if (found != 0) return 0;
    found = set.buttons[i].id;
  }
  return found;
}

// Reads one line of standard input without its line end; false at the end of the input.
bool ReadAnswer(char* answer, std::size_t size) {
  if (std::fgets(answer, static_cast<int>(size), stdin) == nullptr) return false;
  const std::size_t n = std::strcspn(answer, "\r\n");
  if (answer[n] == '\0') {
    // The line was longer than the buffer: the rest of it is dropped.
    int c;
    while ((c = std::getchar()) != EOF && c != '\n') {
    }
  }
  answer[n] = '\0';
  return true;
}

int AskOnTerminal(const char* text, const ButtonSet& set, int defaultButton, UINT helpId) {
  std::printf("%s\n", text);
  for (;;) {
    for (int i = 0; i < set.count; ++i) {
      const Button& b = set.buttons[i];
      std::printf("%s%d) %s%s", i ? "  " : "", i + 1, b.label, b.id == defaultButton ? " *" : "");
    }
    std::printf(": ");
    std::fflush(stdout);
    char answer[64];
    if (!ReadAnswer(answer, sizeof answer)) {
      // The end of the input is the Escape key: Cancel if the box has it.
      std::printf("\n");
      return HasButton(set, IDCANCEL) ? IDCANCEL : defaultButton;
    }
    const int chosen = ButtonOfAnswer(set, answer, defaultButton);
    if (chosen == IDHELP) {
      std::printf("(help context %u)\n", helpId);
    } else if (chosen != 0) {
      return chosen;
    }
  }
}

}  // namespace

int AfxMessageBoxDefaultButton(UINT type) {
  const ButtonSet set = ButtonsOf(type);
  const UINT index = (type & MB_DEFMASK) >> 8;
  if (index < static_cast<UINT>(set.count) && set.buttons[index].id != IDHELP) {
    return set.buttons[index].id;
  }
  return set.buttons[0].id;
}

int AfxDefaultMessageBox(const char* text, UINT type, UINT helpId) {
  if (text == nullptr) text = "";
  const int defaultButton = AfxMessageBoxDefaultButton(type);
  if (!isatty(STDIN_FILENO)) {
    std::fprintf(stderr, "%s\n", text);
    return defaultButton;
  }
  return AskOnTerminal(text, ButtonsOf(type), defaultButton, helpId);
}
