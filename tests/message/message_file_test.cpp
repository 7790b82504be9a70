// SPDX-License-Identifier: Apache-2.0
// The NLS runtime's message files: layout, lookup under ORACLE_HOME and the message block.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <quor/nls/nls.h>
#include <quor/quor.h>

#include "temp_oracle_home.h"

namespace {

// A message block as its callers hold it: calloc'd, freed with free().
class Block {
 public:
  // calloc hands out the block zeroed, so even a Block on which Open is never called has defined
  // bytes when a test looks something up in it.
  Block() : bytes_(static_cast<char*>(std::calloc(1, kNlsMessageBlockSize))) {}
  ~Block() { std::free(bytes_); }
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;

  // The outcome of the open, then of this thread's last lookup.
  int error() const { return NlsMessageError(bytes_); }
  // The outcome comes back twice, through the status argument and as the block's error word, and
  // both must agree. Starting status at -1 exposes an open that never sets it, since the
  // comparison with a zero error word would then fail.
  bool Open(const char* facility, const char* product = "TELMOR") {
    int status = -1;
    NlsMessageOpen(bytes_, product, facility, 0, DromCoreUtility::GetOracleLanguageID(),
                   DromCoreUtility::GetGlobalContextPtr(), &status);
    EXPECT_EQ(status, error());
    return error() == 0;
  }
  // The text, or "<missing>" when the lookup says the number is not there.
  std::string Text(unsigned number) {
    // The pointer is expected to be non-null even for an absent number, so only the error word
    // tells a missing text from an empty one. It has to be read after the lookup, because it then
    // describes that lookup.
    const char* text = NlsMessageText(bytes_, number, 0, 0);
    EXPECT_NE(text, nullptr);
    return error() == 0 ? std::string(text) : "<missing>";
  }

 private:
  // Owned by this object. Copying is deleted because two Blocks with the same pointer would free
  // it twice.
  char* bytes_;
};

// The part of the file name after the facility: with "us", facility LAYOUT is read from
// layoutus.msg.
std::string Language() { return NlsMessageLanguage(DromCoreUtility::GetOracleLanguageID()); }

// Each case is a file of one line. The open is expected to succeed even when that line is
// malformed, so a bad line costs only its own message and shows up at the lookup.
TEST(MessageFile, Layout) {
  const struct {
    const char* name;
    const char* line;
    // Chosen to catch a lax parse: "0004x" is looked up as 4, where reading would end if it merely
    // stopped at the letter, and 4294967296 (2 to the 32nd) as 0, the value it would wrap to in 32
    // bits.
    unsigned number;
    // The closing quote is the last one on the line, so quotes inside need no escape. Backslash
    // escapes for quote, backslash, n and t are decoded, while an unknown one such as \q keeps its
    // backslash.
    const char* text;
  } cases[] = {
      {"usual", "00042, 00000, \"Disk full\"", 42, "Disk full"},
      {"no spaces", "00042,00000,\"Disk full\"", 42, "Disk full"},
      {"wide spacing", "  00042 ,\t00003 ,   \"Disk full\"  ", 42, "Disk full"},
      {"short number", "42, 0, \"Disk full\"", 42, "Disk full"},
      {"carriage return", "00042, 00000, \"Disk full\"\r", 42, "Disk full"},
      {"after the quote", "00042, 00000, \"Disk full\" // cause", 42, "Disk full"},
      {"inner quotes", "00042, 00000, \"Say \"hi\"\"", 42, "Say \"hi\""},
      {"escapes", "00042, 00000, \"a\\\"b\\\\c\\nd\\te\\qf\"", 42, "a\"b\\c\nd\te\\qf"},
      {"empty", "00042, 00000, \"\"", 42, ""},
      {"large number", "4294967295, 00000, \"top\"", 4294967295u, "top"},
      {"comment", "/ 00042, 00000, \"no\"", 42, "<missing>"},
      {"double slash", "// 00042, 00000, \"no\"", 42, "<missing>"},
      {"tag line", "# 00042, 00000, \"no\"", 42, "<missing>"},
      {"no quote", "00042, 00000, Disk full", 42, "<missing>"},
      {"one quote", "00042, 00000, \"Disk full", 42, "<missing>"},
      {"no second number", "00042, \"Disk full\"", 42, "<missing>"},
      {"letters", "0004x, 00000, \"Disk full\"", 4, "<missing>"},
      {"number too large", "4294967296, 00000, \"big\"", 0, "<missing>"},
  };
  for (const auto& c : cases) {
    // A fresh folder and block for each case, so that number 42 cannot be answered from the file
    // of the case before.
    TempOracleHome home;
    home.Write("layout" + Language() + ".msg", std::string(c.line) + "\n");
    Block block;
    ASSERT_TRUE(block.Open("LAYOUT")) << c.name;
    EXPECT_EQ(block.Text(c.number), c.text) << c.name;
  }
}

// The first of two lines with the same number wins: 1 stays "one", not "one again". Blank and
// comment lines in between do not end the reading.
TEST(MessageFile, ManyLinesCommentsAndDuplicates) {
  TempOracleHome home;
  // Written under the "us" name, which is also found when the run has another language, through
  // the fallback to English.
  home.Write("manyus.msg",
             "/ header\n\n"
             "00001, 00000, \"one\"\n"
             "// *Cause: none\n"
             "//         at all\n"
             "   \t\n"
             "00002, 00000, \"two\"\n"
             "00001, 00000, \"one again\"\n"
             "00003, 00000, \"three\"");  // no line end after the last line
  Block block;
  ASSERT_TRUE(block.Open("MANY"));
  EXPECT_EQ(block.Text(1), "one");
  EXPECT_EQ(block.Text(2), "two");
  EXPECT_EQ(block.Text(3), "three");
  EXPECT_EQ(block.Text(4), "<missing>");
  EXPECT_EQ(block.Text(2), "two");  // the error word clears on the next success
}

TEST(MessageFile, LanguageFileFirstThenEnglish) {
  if (Language() == "us") GTEST_SKIP() << "the run's language is the fallback itself";
  TempOracleHome home;
  home.Write("bothus.msg", "00001, 00000, \"english\"\n");
  home.Write("both" + Language() + ".msg", "00001, 00000, \"own\"\n");
  home.Write("onlyus.msg", "00001, 00000, \"english\"\n");
  // With language "ja", for example, BOTH finds bothja.msg and never shows the English text, while
  // ONLY has no onlyja.msg and falls back to onlyus.msg.
  Block both, only;
  ASSERT_TRUE(both.Open("BOTH"));
  ASSERT_TRUE(only.Open("ONLY"));
  EXPECT_EQ(both.Text(1), "own");
  EXPECT_EQ(only.Text(1), "english");
}

TEST(MessageFile, NamesAreFoldedToLowerCaseForTheFile) {
  TempOracleHome home;
  home.Write("mixedus.msg", "00001, 00000, \"found\"\n");
  for (const char* facility : {"MIXED", "mixed", "MiXeD"}) {
    Block block;
    ASSERT_TRUE(block.Open(facility)) << facility;
    EXPECT_EQ(block.Text(1), "found");
  }
  // The product is folded as well: "telmor" reaches the same folder as the "TELMOR" that Open uses
  // by default.
  Block product;
  EXPECT_TRUE(product.Open("MIXED", "telmor"));
}

TEST(MessageFile, OpensNothingOutsideTheMessageFolder) {
  TempOracleHome home;
  // The file has to exist: "./safe" and "../mesg/safe" would lead to it if they were simply joined
  // to the path, so a failed open shows that the name itself was refused.
  home.Write("safeus.msg", "00001, 00000, \"found\"\n");
  const char* names[] = {"../mesg/safe", "./safe", "safe/",  "sa fe",   "",
                         "safe\n",       "s\\afe", "safe%s", "\xC3\x84"};
  for (const char* facility : names) {
    Block block;
    EXPECT_FALSE(block.Open(facility)) << facility;
    EXPECT_EQ(block.Text(1), "<missing>") << facility;
  }
  for (const char* product : {"../telmor", "telmor/..", ""}) {
    Block block;
    EXPECT_FALSE(block.Open("SAFE", product)) << product;
  }
}

TEST(MessageFile, NoFileNoHomeAndUnopenedBlocks) {
  {
    TempOracleHome home;
    Block block;
    EXPECT_FALSE(block.Open("ABSENT"));
    EXPECT_EQ(block.Text(1), "<missing>");
  }
  {
    const quortest::ScopedEnv noHomeSetting("ORACLE_HOME", std::nullopt);
    Block noHome;
    EXPECT_FALSE(noHome.Open("QTA"));
  }

  Block neverOpened;
  EXPECT_EQ(neverOpened.Text(1), "<missing>");
  EXPECT_NE(neverOpened.error(), 0);
}

TEST(MessageFile, AChangedFileIsReadAgainAndOldBlocksKeepTheirTexts) {
  TempOracleHome home;
  home.Write("editus.msg", "00001, 00000, \"first\"\n");
  Block before;
  ASSERT_TRUE(before.Open("EDIT"));
  // The new text also differs in length, so the two files can be told apart by size even if both
  // writes get the same time stamp.
  home.Write("editus.msg", "00001, 00000, \"second, longer\"\n");
  Block after;
  ASSERT_TRUE(after.Open("EDIT"));
  EXPECT_EQ(after.Text(1), "second, longer");
  EXPECT_EQ(before.Text(1), "first");
}

// A NUL inside the quotes is a byte of the text like any other: the reader steps past it.
TEST(MessageFile, EmbeddedNulInTheText) {
  TempOracleHome home;
  // The length 45 is given because the literal holds a NUL, at which the constructor without a
  // length would stop. It must be adjusted whenever the literal changes.
  home.Write("nulus.msg",
             std::string("00001, 00000, \"a\\\\\0\\\\d\"\n00002, 00000, \"next\"\n", 45));
  Block block;
  ASSERT_TRUE(block.Open("NUL"));
  // Text() builds its string from a C string and so ends at the NUL: the file's a, two
  // backslashes, NUL gives "a" and one backslash. Finding message 2 next shows that the reader
  // itself did not stop there.
  EXPECT_EQ(block.Text(1), "a\\");
  EXPECT_EQ(block.Text(2), "next");
}

TEST(MessageFile, ArbitraryBytesInTheTextAreKept) {
  std::string text;
  // The counter is an int because an unsigned char could never exceed 0xFF and the loop would not
  // end.
  for (int b = 0x80; b <= 0xFF; ++b) text.push_back(static_cast<char>(b));
  TempOracleHome home;
  home.Write("bytesus.msg", "00001, 00000, \"" + text + "\"\n");
  Block block;
  ASSERT_TRUE(block.Open("BYTES"));
  EXPECT_EQ(block.Text(1).size(), text.size());
}

}  // namespace
