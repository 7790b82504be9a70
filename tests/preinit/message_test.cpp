// SPDX-License-Identifier: Apache-2.0
// Messages and formatting before InitializeCoreAndNls: LoadMessage reports and does nothing;
// the formatting operations make no check.
#include <gtest/gtest.h>

#include <string>

#include <quor/quor.h>
#include <test_support.h>

namespace {

// Starts with a text no message has, so finding "" later proves that the handler really ran.
std::string g_shownText = "<not shown>";
// Replaces the message box: it keeps the text and answers at once, so DoModal cannot wait for a
// user. The text must not be null, because it is assigned to a std::string.
int ShowNothing(const char* text, unsigned, unsigned) {
  g_shownText = text;
  return IDCANCEL;
}

TEST(MessagesBeforeInit, LoadMessageReportsAndLeavesEverything) {
  quortest::Recorder recorder;
  QuorString s("kept");
  EXPECT_EQ(s.LoadMessage(42, "QTA", 1), 0);
  EXPECT_STREQ(s, "kept");
  ASSERT_EQ(recorder.asserts().size(), 1u);
  EXPECT_EQ(recorder.asserts()[0].first, "quorstr");
  EXPECT_EQ(QuorString::GetFacilityList(), nullptr);
}

TEST(MessagesBeforeInit, MessageBoxIsEmptyAndStillShown) {
  quortest::Recorder recorder;
  // The handler outlives this test unless it is put back. The check in between is an EXPECT, which
  // does not return early, so the restoring call is reached even on failure.
  AfxMessageBoxHandler previous = AfxSetMessageBoxHandler(ShowNothing);
  QuorMsgDlg dlg(42, const_cast<char*>("QTA"), 1);
  EXPECT_EQ(dlg.DoModal(MB_OKCANCEL), static_cast<unsigned>(IDCANCEL));
  AfxSetMessageBoxHandler(previous);
  EXPECT_EQ(g_shownText, "");
  EXPECT_EQ(recorder.asserts().size(), 1u);
}

TEST(MessagesBeforeInit, FormattingNeedsNoInit) {
  quortest::Recorder recorder;
  QuorString s;
  s.Format("%d/%s", 7, "x");
  EXPECT_STREQ(s, "7/x");
  s.NLSFormat("%d", 8);
  EXPECT_STREQ(s, "8");
  s.SetFormatBufSize(10);
  EXPECT_EQ(s.GetFormatBufSize(), 10u);
  EXPECT_TRUE(recorder.asserts().empty());
}

}  // namespace
