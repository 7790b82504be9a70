// SPDX-License-Identifier: Apache-2.0
// QuorMsgDlg: the text it builds from a message or a format, and DoModal through the
// application's message box handler.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include <quor/nls/nls.h>
#include <quor/quor.h>
#include <test_support.h>

namespace {

// One box as the handler received it. The text is copied, so it can be checked after the dialog
// that showed it is gone.
struct Shown {
  std::string text;
  unsigned type;
  unsigned help;
};
// Global because the handler is a plain function and cannot carry a fixture pointer. SetUp empties
// it before each test of the fixture.
std::vector<Shown> g_shown;
// What the next box returns. SetUp does not reset it, so a test that changes it must put IDOK back
// for those that follow.
int g_answer = IDOK;

int RecordingHandler(const char* text, unsigned type, unsigned help) {
  g_shown.push_back({text, type, help});
  return g_answer;
}

// Installs the recording handler for the test's life and tells what each box showed.
class MsgDlg : public testing::Test {
 protected:
  void SetUp() override {
    g_shown.clear();
    previous_ = AfxSetMessageBoxHandler(RecordingHandler);
  }
  void TearDown() override { AfxSetMessageBoxHandler(previous_); }

  // Shows the dialog and takes the newest record, so several dialogs can be checked one after
  // another within a test.
  static std::string TextOf(QuorMsgDlg& dlg) {
    dlg.DoModal(MB_OK);
    return g_shown.empty() ? "<not shown>" : g_shown.back().text;
  }
  static bool Japanese() {
    return std::strcmp(NlsMessageLanguage(DromCoreUtility::GetOracleLanguageID()), "ja") == 0;
  }

 private:
  AfxMessageBoxHandler previous_ = nullptr;
};

// The expected texts depend on the run's language, so Japanese has a branch of its own. With the
// prefix asked for, number 42 is padded to five digits, "QTA-00042: ", and a number that is not in
// the file gives an empty text.
TEST_F(MsgDlg, LoadedMessagesFilledIn) {
  if (Japanese()) {
    QUOR_ENCODE_OR_SKIP(want, "ファイル a.txt がありません");
    QuorMsgDlg dlg(1, const_cast<char*>("QTA"), 0, "a.txt");
    EXPECT_EQ(TextOf(dlg), want);
    return;
  }
  const struct {
    unsigned long number;
    int withPrefix;
    const char* text;
  } cases[] = {
      {1, 0, "File a.txt not found"},
      {47, 0, "Fifty % done"},
      {42, 1, "QTA-00042: Disk full"},
      {999, 0, ""},
  };
  for (const auto& c : cases) {
    // "a.txt" is passed every time, also to messages that show no argument; they must come out
    // unchanged by it.
    QuorMsgDlg dlg(c.number, const_cast<char*>("QTA"), c.withPrefix, "a.txt");
    EXPECT_EQ(TextOf(dlg), c.text) << c.number;
  }
}

// A failed open does not suppress the box: it is shown once with an empty text, without even the
// prefix that was asked for, and the button still comes back.
TEST_F(MsgDlg, FacilityThatCannotBeOpenedGivesAnEmptyBox) {
  QuorMsgDlg dlg(42, const_cast<char*>("NOSUCH"), 1);
  EXPECT_EQ(dlg.DoModal(MB_OKCANCEL), static_cast<unsigned>(IDOK));
  ASSERT_EQ(g_shown.size(), 1u);
  EXPECT_EQ(g_shown[0].text, "");
}

TEST_F(MsgDlg, FormatsFilledIn) {
  // The lambdas run while the table is being initialized, so all boxes have been shown before the
  // first comparison; made holds a copy of each text.
  const struct {
    std::string made;
    std::string want;
  } cases[] = {
      {[] {
         QuorMsgDlg d(QuorString("%d of %d"), 3, 7);
         return TextOf(d);
       }(),
       "3 of 7"},
      {[] {
         QuorMsgDlg d(QuorString("no conversions"));
         return TextOf(d);
       }(),
       "no conversions"},
      {[] {
         // 2.25 is exact in binary and lies midway between 2.2 and 2.3, so it rounds to the even
         // digit, 2.2, and is then padded to a width of 5.
         QuorMsgDlg d(QuorString("%s|%5.1f"), "x", 2.25);
         return TextOf(d);
       }(),
       "x|  2.2"},
      {[] {
         QuorMsgDlg d(QuorString(""));
         return TextOf(d);
       }(),
       ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.made, c.want);
}

TEST_F(MsgDlg, TextsAreCutTo255Bytes) {
  // One below the limit, the limit, one above, and lengths far past it. Each text goes in once as
  // the format itself and once through %s, since both ways must be cut alike.
  for (std::size_t length : {254u, 255u, 256u, 300u, 70000u}) {
    const std::string text(length, 'a');
    const std::string want(length < 255 ? length : 255, 'a');
    QuorMsgDlg plain{QuorString(text.c_str())};
    EXPECT_EQ(TextOf(plain), want) << length;
    QuorMsgDlg filled(QuorString("%s"), text.c_str());
    EXPECT_EQ(TextOf(filled), want) << length;
  }
}

TEST_F(MsgDlg, DoModalPassesStyleAndResultThrough) {
  QuorMsgDlg dlg(QuorString("Continue?"));
  g_answer = IDNO;
  EXPECT_EQ(dlg.DoModal(MB_YESNO | MB_ICONQUESTION), static_cast<unsigned>(IDNO));
  g_answer = IDRETRY;
  EXPECT_EQ(dlg.DoModal(MB_RETRYCANCEL), static_cast<unsigned>(IDRETRY));
  g_answer = IDOK;
  ASSERT_EQ(g_shown.size(), 2u);
  for (const Shown& s : g_shown) {
    EXPECT_EQ(s.text, "Continue?");
    EXPECT_EQ(s.help, 0u);
  }
  EXPECT_EQ(g_shown[0].type, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
  EXPECT_EQ(g_shown[1].type, static_cast<unsigned>(MB_RETRYCANCEL));
}

// The default box on a terminal: the child shows it on a pseudo-terminal, the test reads the
// prompt there, answers, and gets the button as the child's exit status.
struct TerminalRun {
  // The child's exit status, or -1 when the fork failed or the child did not exit normally.
  int status;
  std::string screen;
};

TerminalRun AnswerOnTerminal(unsigned type, const std::string& answer) {
  int master = -1;
  // The child gets the pseudo-terminal as its standard input, output and error; the parent talks
  // to it through master.
  const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
  if (child == 0) {
    // Without a handler the default box is used, which is what this test is about.
    AfxSetMessageBoxHandler(nullptr);
    QuorMsgDlg dlg(QuorString("Delete %s?"), "a.txt");
    // _exit leaves out the exit handlers and the flushing of stdio buffers that the child
    // inherited from the test process. The button fits, as an exit status carries 8 bits.
    _exit(static_cast<int>(dlg.DoModal(type)));
  }
  TerminalRun run{-1, ""};
  if (child < 0) return run;
  bool answered = false;
  for (;;) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 30000) <= 0) break;  // a safeguard against a hung child, not a measure
    char buf[256];
    const ssize_t n = read(master, buf, sizeof buf);
    // The usual way out: on Linux, reading the master fails once the child has exited and its side
    // of the terminal is closed.
    if (n <= 0) break;
    run.screen.append(buf, static_cast<std::size_t>(n));
    // The search covers everything read so far because the prompt may arrive in pieces. The flag
    // keeps the answer from being sent again when more output follows.
    if (!answered && run.screen.find(": ") != std::string::npos) {
      answered = write(master, answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  close(master);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Covers a letter, an empty line that takes the default button (the second one, No), a button's
// number ("2" is Cancel in OK/Cancel), and Ctrl-D, which the terminal turns into end of input and
// the box into Cancel.
TEST(MsgDlgTerminal, TheAnswerIsTheResult) {
  const struct {
    unsigned type;
    const char* answer;
    int button;
  } cases[] = {
      {MB_YESNO, "n\n", IDNO},
      {MB_YESNO | MB_DEFBUTTON2, "\n", IDNO},
      {MB_OKCANCEL, "2\n", IDCANCEL},
      {MB_YESNOCANCEL, "\x04", IDCANCEL},  // the end of the input
  };
  for (const auto& c : cases) {
    const TerminalRun run = AnswerOnTerminal(c.type, c.answer);
    EXPECT_EQ(run.status, c.button) << c.type;
    EXPECT_NE(run.screen.find("Delete a.txt?"), std::string::npos) << run.screen;
  }
}

}  // namespace
