// SPDX-License-Identifier: Apache-2.0
// Texts cut to a byte budget (the message box's 255 bytes, NLSFormat's buffer) end after the
// last whole character that fits, never inside one.
#include <gtest/gtest.h>

#include <string>

#include <quor/quor.h>

#include "box_recorder.h"
#include "test_support.h"

namespace {

TEST(WholeCharacters, CutsEndAfterTheLastWholeCharacter) {
  const BoxRecorder boxes;
  int tried = 0;
  for (const char* utf8 : {"é", "日", "😀"}) {
    const auto ch = quortest::Encode(utf8);
    if (!ch || ch->size() == 1) continue;
    ++tried;
    // Every offset of the character at the cut: 0 to 3 one-byte characters before the run.
    for (std::size_t lead = 0; lead < 4; ++lead) {
      std::string text(lead, 'a');
      while (text.size() < 300) text += *ch;
      auto want = [&](std::size_t budget) {
        if (budget <= lead) return text.substr(0, budget);
        return text.substr(0, lead + (budget - lead) / ch->size() * ch->size());
      };
      SCOPED_TRACE(std::string(utf8) + " after " + std::to_string(lead) + " bytes");
      QuorMsgDlg formatted(QuorString("%s"), text.c_str());
      EXPECT_EQ(BoxRecorder::Shown(formatted), want(255));
      QuorMsgDlg asWritten{QuorString(text.c_str())};
      EXPECT_EQ(BoxRecorder::Shown(asWritten), want(255));
      for (const unsigned size : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 256u}) {
        SCOPED_TRACE("buffer of " + std::to_string(size));
        QuorString s;
        s.SetFormatBufSize(size);
        s.NLSFormat("%s", text.c_str());
        EXPECT_EQ(quortest::Text(s), want(size - 1));
        s.NLSFormat(text.c_str());
        EXPECT_EQ(quortest::Text(s), want(size - 1));
      }
    }
  }
  if (tried == 0) GTEST_SKIP() << "no multi-byte character in " << quortest::Charset();
}

}  // namespace
