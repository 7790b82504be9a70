// SPDX-License-Identifier: Apache-2.0
// Cursors: stepping, skipping, seeking, copying and writing, never past the limit or the NUL.
// Texts sit at the very end of their heap block, so that a read past them is caught.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "nls_test_util.h"

namespace {

using nlstest::Hex;

struct StepCase {
  const char* charset;
  const char* bytes;
  std::vector<std::size_t> lengths;  // of the characters, in order
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.charset << " [" << c.bytes << "]"; }

const StepCase kStepCases[] = {
    {"JA16SJIS", "83 5c 41 b1 81", {2, 1, 1, 1}},
    {"JA16SJIS", "95 7c 81 40", {2, 2}},
    {"AL32UTF8", "e6 97 a5 c3", {3, 1}},
    {"AL32UTF8", "f0 9f 98 80 f0 9f 98", {4, 1, 1, 1}},
    {"UTF8", "ed a0 bd ed b8 80", {3, 3}},
    {"ZHS32GB18030", "81 30 81 30 81 30 81", {4, 1, 1, 1}},
    {"ZHS32GB18030", "d6 d0 81", {2, 1}},
    {"JA16EUC", "8f a1 a1 8e b1 8f a1", {3, 2, 1, 1}},
    {"ZHT16BIG5", "b3 5c a4", {2, 1}},
    {"KO16KSC5601", "b0 a1 b0", {2, 1}},
    {"WE8MSWIN1252", "e9 80", {1, 1}},
};

class StepTest : public testing::TestWithParam<StepCase> {};

TEST_P(StepTest, StepsWholeCharactersUpToTheLimit) {
  const StepCase& c = GetParam();
  lxhnd* h = nlstest::Lang(c.charset);
  lxglo* g = nlstest::Global(h);
  // Without a NUL, limited by the block's end; and NUL-terminated without a limit.
  for (bool withNul : {false, true}) {
    const std::string bytes = Hex(c.bytes);
    nlstest::TailText text(bytes, withNul);
    NlsCursor cur;
    NlsCursorOpen(text.data(), withNul ? kNlsNoLimit : text.size(), &cur, h, g, 1);
    for (std::size_t len : c.lengths) {
      EXPECT_EQ(NlsCursorCharLength(&cur), len) << cur.pos;
      EXPECT_EQ(NlsCursorIsSingleByte(&cur), len == 1);
      NlsCursorNext(&cur, g);
    }
    EXPECT_EQ(cur.pos, bytes.size());
    EXPECT_EQ(NlsCursorCharLength(&cur), 0u);
    EXPECT_FALSE(NlsCursorIsSingleByte(&cur));
  }
}

TEST_P(StepTest, SkipAndSeekStopShortOfTheEnd) {
  const StepCase& c = GetParam();
  lxhnd* h = nlstest::Lang(c.charset);
  lxglo* g = nlstest::Global(h);
  const std::string bytes = Hex(c.bytes);
  nlstest::TailText text(bytes);
  NlsCursor cur;
  NlsCursorOpen(text.data(), text.size(), &cur, h, g, 1);
  const std::size_t n = c.lengths.size();
  NlsErrorWord(g) = 0;
  NlsCursorSkip(&cur, n, g);  // onto the end: allowed
  EXPECT_EQ(NlsErrorWord(g), 0);
  EXPECT_EQ(cur.pos, bytes.size());
  NlsCursorSeek(&cur, 1, g);
  EXPECT_EQ(cur.pos, c.lengths[0]);
  NlsCursorSkip(&cur, n, g);  // one past the end: refused, cursor kept
  EXPECT_EQ(NlsErrorWord(g), kNlsErrLimit);
  EXPECT_EQ(cur.pos, c.lengths[0]);
  NlsErrorWord(g) = 0;
  NlsCursorSeek(&cur, n + 1, g);
  EXPECT_EQ(NlsErrorWord(g), kNlsErrLimit);
  EXPECT_EQ(cur.pos, c.lengths[0]);
  NlsErrorWord(g) = 0;
  NlsCursorSeek(&cur, 0, g);
  EXPECT_EQ(cur.pos, 0u);
  EXPECT_EQ(NlsErrorWord(g), 0);
}

INSTANTIATE_TEST_SUITE_P(Sequences, StepTest, testing::ValuesIn(kStepCases));

class CursorInSet : public testing::TestWithParam<std::string> {};

TEST_P(CursorInSet, SkipNeverPassesTheNul) {
  lxhnd* h = nlstest::Lang(GetParam());
  lxglo* g = nlstest::Global(h);
  nlstest::TailText text("ab", true);
  NlsCursor cur;
  NlsCursorOpen(text.data(), kNlsNoLimit, &cur, h, g, 1);
  NlsErrorWord(g) = 0;
  NlsCursorSkip(&cur, 3, g);
  EXPECT_EQ(NlsErrorWord(g), kNlsErrLimit);
  EXPECT_EQ(cur.pos, 0u);
  NlsErrorWord(g) = 0;
  NlsCursorSkip(&cur, 2, g);
  EXPECT_EQ(NlsErrorWord(g), 0);
  EXPECT_EQ(cur.pos, 2u);
}

TEST_P(CursorInSet, CopiesWholeCharactersOrNothing) {
  lxhnd* h = nlstest::Lang(GetParam());
  lxglo* g = nlstest::Global(h);
  std::string src;
  if (!NlsFromUtf8(h, "x日", src)) src = "xy";
  NlsCursor s, d;
  NlsCursorOpen(src.c_str(), kNlsNoLimit, &s, h, g, 1);
  char buf[8];
  std::memset(buf, '.', sizeof buf);
  NlsCursorOpen(buf, 2, &d, h, g, 1);
  NlsErrorWord(g) = 0;
  NlsCursorCopyChar(&d, &s, g);
  EXPECT_EQ(d.pos, 1u);
  const std::size_t second = NlsCursorCharLength(&s);
  NlsCursorCopyChar(&d, &s, g);
  if (second == 1) {
    EXPECT_EQ(NlsErrorWord(g), 0);
    EXPECT_EQ(d.pos, 2u);
  } else {
    // The character does not fit before the limit: nothing of it is written.
    EXPECT_EQ(NlsErrorWord(g), kNlsErrLimit);
    EXPECT_EQ(d.pos, 1u);
    EXPECT_EQ(s.pos, 1u);
    EXPECT_EQ(buf[1], '.');
  }
  EXPECT_EQ(buf[0], 'x');
  EXPECT_EQ(buf[2], '.');
}

TEST_P(CursorInSet, PutByteAndCloseRespectTheLimit) {
  lxhnd* h = nlstest::Lang(GetParam());
  lxglo* g = nlstest::Global(h);
  char buf[4] = {'.', '.', '.', '.'};
  NlsCursor d;
  NlsCursorOpen(buf, 2, &d, h, g, 1);
  NlsErrorWord(g) = 0;
  NlsCursorPutByte(&d, 'a', g);
  NlsCursorClose(&d, g);
  EXPECT_STREQ(buf, "a");
  EXPECT_EQ(NlsErrorWord(g), 0);
  NlsCursorPutByte(&d, 'b', g);
  EXPECT_EQ(NlsErrorWord(g), 0);
  NlsCursorPutByte(&d, 'c', g);
  EXPECT_EQ(NlsErrorWord(g), kNlsErrLimit);
  NlsErrorWord(g) = 0;
  NlsCursorClose(&d, g);
  EXPECT_EQ(NlsErrorWord(g), kNlsErrLimit);
  EXPECT_EQ(buf[2], '.');
  NlsErrorWord(g) = 0;
}

// A text whose NUL is the last readable byte before a page that cannot be read, so that any
// read past the NUL faults.
class GuardedText {
 public:
  explicit GuardedText(std::string_view bytes) {
    page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    map_ = static_cast<char*>(
        mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    EXPECT_NE(map_, MAP_FAILED);
    EXPECT_EQ(mprotect(map_ + page_, page_, PROT_NONE), 0);
    text_ = map_ + page_ - bytes.size() - 1;
    std::memcpy(text_, bytes.data(), bytes.size());
    text_[bytes.size()] = '\0';
  }
  ~GuardedText() { munmap(map_, 2 * page_); }
  GuardedText(const GuardedText&) = delete;
  GuardedText& operator=(const GuardedText&) = delete;
  const char* text() const { return text_; }

 private:
  std::size_t page_;
  char* map_;
  char* text_;
};

TEST_P(CursorInSet, ACursorAtTheNulStaysThereAndReadsNothingMore) {
  lxhnd* h = nlstest::Lang(GetParam());
  lxglo* g = nlstest::Global(h);
  const GuardedText text("ab");
  NlsCursor c;
  NlsCursorOpen(text.text(), kNlsNoLimit, &c, h, g, 1);
  NlsCursorNext(&c, g);
  NlsCursorNext(&c, g);
  ASSERT_EQ(c.pos, 2u);
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    NlsCursorNext(&c, g);
    EXPECT_EQ(c.pos, 2u);
    EXPECT_EQ(NlsCursorCharLength(&c), 0u);
    EXPECT_FALSE(NlsCursorIsSingleByte(&c));
    EXPECT_EQ(NlsIsDigit(&c, g), 0);
  }
}

// Arbitrary bytes at the very end of their block, with no NUL after them: every cursor
// operation stays inside, whatever sequences the bytes seem to begin.
TEST_P(CursorInSet, ArbitraryBytesAreNeverReadPastTheLimit) {
  lxhnd* h = nlstest::Lang(GetParam());
  lxglo* g = nlstest::Global(h);
  std::uint32_t seed = 7;
  auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 24; };
  for (int round = 0; round < 200; ++round) {
    std::string bytes(1 + round % 9, '\0');
    for (char& b : bytes) b = static_cast<char>(next() | (next() & 1 ? 0x80 : 0x01));
    nlstest::TailText text(bytes);
    nlstest::TailText needle(bytes.substr(bytes.size() / 2));
    NlsCursor c, n, d;
    NlsCursorOpen(text.data(), text.size(), &c, h, g, 1);
    NlsCursorOpen(needle.data(), needle.size(), &n, h, g, 1);
    char out[16];
    NlsCursorOpen(out, sizeof out, &d, h, g, 1);
    while (NlsCursorCharLength(&c) != 0) {
      NlsIsAlnum(&c, g);
      NlsIsSpace(&c, g);
      NlsCursorFindAnyOf(&n, needle.size(), &c, g);
      NlsCursor probe = c;
      NlsCursorToInteger(&probe, kNlsNoLimit, 0, g);
      probe = c;
      EXPECT_GE(NlsCursorFind(&probe, kNlsNoLimit, &n, kNlsNoLimit, g), -1);
      NlsCursorCopyChar(&d, &c, g);
    }
    EXPECT_EQ(c.pos, text.size());
    NlsCursorSkip(&c, 1, g);
    NlsCursorSeek(&c, bytes.size() + 1, g);
    EXPECT_EQ(c.pos, text.size());
    NlsErrorWord(g) = 0;
    // A prefix of a text (NUL-terminated) is whole characters: one that runs past the bytes
    // allowed is read to its end, but no further.
    nlstest::TailText terminated(bytes, true);
    EXPECT_LE(NlsCopyPrefix(out, sizeof out, terminated.c_str(), bytes.size() - 1, h, g),
              bytes.size() - 1);
  }
}

// Advancing to a byte offset lands on the first character boundary stepping finds at or after
// it, having passed the characters stepping passes, from any boundary; at the limit it stops.
// The text is long enough for the block kernels and ends at its block's end, without a NUL.
TEST_P(CursorInSet, AdvanceLandsWhereSteppingDoes) {
  lxhnd* h = nlstest::Lang(GetParam());
  lxglo* g = nlstest::Global(h);
  std::uint32_t seed = 11;
  auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 24; };
  std::string bytes;
  while (bytes.size() < 700) {
    // Runs of plain text and of high bytes, so that both well-formed and broken stretches
    // reach the kernels.
    const bool high = next() % 2 == 0;
    for (std::uint32_t k = 0, run = 1 + next() % 40; k < run; ++k) {
      bytes += static_cast<char>(high ? 0x80 | next() : 0x20 + next() % 0x5f);
    }
  }
  nlstest::TailText text(bytes);
  std::vector<std::size_t> starts;  // of every character, by stepping, and the end
  NlsCursor step;
  NlsCursorOpen(text.data(), text.size(), &step, h, g, 1);
  for (; NlsCursorCharLength(&step) != 0; NlsCursorNext(&step, g)) starts.push_back(step.pos);
  starts.push_back(step.pos);
  for (std::size_t from : {std::size_t{0}, std::size_t{1}, starts.size() / 3}) {
    for (std::size_t offset = starts[from]; offset <= text.size() + 2; ++offset) {
      NlsCursor c;
      NlsCursorOpen(text.data(), text.size(), &c, h, g, 1);
      c.pos = starts[from];
      const std::size_t passed = NlsCursorAdvance(&c, offset, g);
      const std::size_t k =
          std::lower_bound(starts.begin(), starts.end(), std::min(offset, text.size())) -
          starts.begin();
      ASSERT_EQ(c.pos, starts[k]) << "offset " << offset << " from " << starts[from];
      ASSERT_EQ(passed, k - from) << "offset " << offset << " from " << starts[from];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Charsets, CursorInSet, testing::ValuesIn(nlstest::AllCharsets()),
                         [](const auto& info) { return info.param; });

// Past 64 KiB nothing changes: a seek to a character beyond the old cursor limit lands where
// the count says.
TEST(Cursor, LongTexts) {
  lxhnd* h = nlstest::Lang("JA16SJIS");
  lxglo* g = nlstest::Global(h);
  std::string text;
  while (text.size() < (1u << 20)) text += Hex("83 5c 41 b1");
  nlstest::TailText t(text);
  NlsCursor c;
  NlsCursorOpen(t.data(), t.size(), &c, h, g, 1);
  NlsErrorWord(g) = 0;
  const std::size_t chars = NlsBytesToChars(t.c_str(), t.size(), h, g);
  EXPECT_EQ(chars, text.size() / 4 * 3);
  NlsCursorSeek(&c, chars - 1, g);
  EXPECT_EQ(NlsErrorWord(g), 0);
  EXPECT_EQ(c.pos, text.size() - 1);
  EXPECT_EQ(NlsCharsToBytes(t.c_str(), chars - 1, h, g), text.size() - 1);
}

}  // namespace
