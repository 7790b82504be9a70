// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>
#include <cstdio>
#include <string>

#include "mfc_test_util.h"

namespace {

// Checks that AfxMessageBox hands its text, style and help id to the installed handler, and what
// the built-in box does without one. The MessageBox fixture installs Recording, which copies each
// call into the shared g_last, so a test makes a call and then reads the record. The
// RedirectedStdin tests swap descriptor 0 for a null device or a pseudo-terminal and capture the
// output streams instead.
struct Call {
  std::string text;
  UINT type = 0;
  UINT helpId = 0;
};
Call g_last;

// Answers IDRETRY whatever the style, so even an MB_OK box returns Retry when this handler ran.
// The text must not be null, since it is copied into a std::string.
int Recording(const char* text, UINT type, UINT helpId) {
  g_last = {text, type, helpId};
  return IDRETRY;
}

int Other(const char*, UINT, UINT) { return IDABORT; }

class MessageBox : public testing::Test {
 protected:
  void SetUp() override {
    g_last = {};
    // The setter returns the handler it replaces; TearDown needs it, because the installed handler
    // outlasts the test.
    previous_ = AfxSetMessageBoxHandler(Recording);
  }
  void TearDown() override {
    AfxSetMessageBoxHandler(previous_);
    AfxClearStringResources();
  }

 private:
  AfxMessageBoxHandler previous_ = nullptr;
};

TEST_F(MessageBox, TheInstalledHandlerShowsTheBox) {
  EXPECT_EQ(AfxMessageBox("Disk full", MB_RETRYCANCEL | MB_ICONSTOP, 12), IDRETRY);
  EXPECT_EQ(g_last.text, "Disk full");
  EXPECT_EQ(g_last.type, MB_RETRYCANCEL | MB_ICONSTOP);
  EXPECT_EQ(g_last.helpId, 12u);

  // The cast selects the overload that takes text rather than a prompt id. A null text reaches the
  // handler as an empty string.
  EXPECT_EQ(AfxMessageBox(static_cast<LPCTSTR>(nullptr)), IDRETRY);
  EXPECT_EQ(g_last.text, "");
  EXPECT_EQ(g_last.type, MB_OK);
  EXPECT_EQ(g_last.helpId, 0u);

  EXPECT_EQ(AfxSetMessageBoxHandler(Other), &Recording);
  EXPECT_EQ(AfxMessageBox("x"), IDABORT);
  EXPECT_EQ(AfxSetMessageBoxHandler(Recording), &Other);
}

TEST_F(MessageBox, PromptFromTheStringTable) {
  AfxSetStringResource(40, "Save changes?");
  AfxMessageBox(40u, MB_YESNOCANCEL);
  EXPECT_EQ(g_last.text, "Save changes?");
  EXPECT_EQ(g_last.type, MB_YESNOCANCEL);
  EXPECT_EQ(g_last.helpId, 40u);  // the prompt id stands in for the help id
  // An explicit 0 is passed on as it is, so 0 cannot be the value that asks for the prompt id.
  AfxMessageBox(40u, MB_OK, 0);
  EXPECT_EQ(g_last.helpId, 0u);
  // No string has id 41, yet the handler is still called: the recorded text changes from "Save
  // changes?" to empty.
  AfxMessageBox(41u);
  EXPECT_EQ(g_last.text, "");
}

// MB_DEFBUTTON picks by position: the second of Abort, Retry, Ignore is Retry. Where that position
// is empty or holds Help, the first button is the default.
TEST(MessageBoxDefaultButton, FromTheStyle) {
  const struct {
    UINT type;
    int button;
  } cases[] = {
      {MB_OK, IDOK},
      {MB_OKCANCEL, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION | MB_SYSTEMMODAL, IDNO},
      {MB_YESNO | MB_DEFBUTTON3, IDYES},  // no third button
      {MB_RETRYCANCEL, IDRETRY},
      {MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, IDCONTINUE},
      {MB_OK | MB_HELP | MB_DEFBUTTON2, IDOK},  // Help does not close a box
      {MB_YESNO | MB_HELP | MB_DEFBUTTON4, IDYES},
      {0x7, IDOK},
      {0xF | MB_DEFBUTTON2, IDOK},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AfxMessageBoxDefaultButton(c.type), c.button) << std::hex << c.type;
  }
}

// Standard input replaced for one test, and put back after it.
class RedirectedStdin : public testing::Test {
 protected:
  void SetUp() override { saved_ = dup(STDIN_FILENO); }
  void TearDown() override {
    // dup2 closes the replacement as it restores the original; the saved copy then has to be
    // closed separately.
    dup2(saved_, STDIN_FILENO);
    close(saved_);
    clearerr(stdin);
  }
  void Use(int fd) {
    dup2(fd, STDIN_FILENO);
    // The stream remembers end of input apart from the descriptor, so a mark left by the old input
    // would stop reads from the new one.
    clearerr(stdin);
  }

 private:
  int saved_ = -1;
};

TEST_F(RedirectedStdin, WithoutATerminalTheTextGoesToStandardErrorAndTheDefaultIsReturned) {
  const int devnull = open("/dev/null", O_RDONLY);
  ASSERT_GE(devnull, 0);
  Use(devnull);
  close(devnull);
  const AfxMessageBoxHandler previous = AfxSetMessageBoxHandler(nullptr);
  testing::internal::CaptureStderr();
  const int result = AfxMessageBox("Disk full", MB_RETRYCANCEL | MB_DEFBUTTON2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Disk full\n");
  EXPECT_EQ(result, IDCANCEL);
  AfxSetMessageBoxHandler(previous);
}

TEST_F(RedirectedStdin, OnATerminalTheAnswerChoosesTheButton) {
  int master = -1, slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
    GTEST_SKIP() << "no pseudo-terminal";
  }
  Use(slave);
  // A digit picks by position, a letter by the button's initial in either case, and an empty line
  // takes the default.
  const struct {
    const char* typed;
    UINT type;
    int button;
  } cases[] = {
      {"2\n", MB_YESNO, IDNO},
      {"y\n", MB_YESNO, IDYES},
      {"N\n", MB_YESNOCANCEL, IDNO},
      {"\n", MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {"x\n9\nc\n", MB_OKCANCEL, IDCANCEL},          // asks again until it fits
      {"c\n3\n", MB_CANCELTRYCONTINUE, IDCONTINUE},  // 'c' names two buttons
      {"2\n1\n", MB_OK | MB_HELP, IDOK},             // Help keeps the box open
      {"\x04", MB_YESNOCANCEL, IDCANCEL},            // end of input: Cancel
      {"\x04", MB_YESNO | MB_DEFBUTTON2, IDNO},      // or the default without one
  };
  for (const auto& c : cases) {
    // The answers are written before the box asks; the terminal holds them until they are read.
    ASSERT_EQ(write(master, c.typed, std::char_traits<char>::length(c.typed)),
              static_cast<ssize_t>(std::char_traits<char>::length(c.typed)));
    testing::internal::CaptureStdout();
    const int result = AfxDefaultMessageBox("Question?", c.type, 3);
    const std::string shown = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, c.button) << c.typed;
    EXPECT_EQ(shown.rfind("Question?\n", 0), 0u) << shown;
    // The \x04 cases leave the end-of-input mark set, which would spoil the next read.
    clearerr(stdin);
  }
  close(slave);
  close(master);
}

}  // namespace
