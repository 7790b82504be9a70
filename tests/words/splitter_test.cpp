// SPDX-License-Identifier: Apache-2.0
// QuorSplitString: the cached split, words, integers, delimiter runs and GetNextWord.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

using quortest::Recorder;

// Collects the words through the object's own split rather than the static one, so a stale cache
// shows up as wrong words. The bytes are copied out, which keeps the result independent of later
// changes to s.
std::vector<std::string> Words(const QuorSplitString& s) {
  std::vector<std::string> words;
  for (int i = 0; i < s.NumWords(); ++i) words.emplace_back(s.GetWord(i).GetString());
  return words;
}

TEST(Splitter, DefaultDelimitersSplitWords) {
  QuorSplitString s(QuorString("a,b-c/d:e\\f"));
  EXPECT_EQ(Words(s), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
  EXPECT_STREQ(s.GetDelim().GetString(), " ,-/:\\");

  QuorSplitString two(QuorString("x  y"));
  EXPECT_EQ(two.NumWords(), 2);
  // Substrings number words and delimiter runs alternately: 0 is "x", 1 the run of two blanks, 2
  // is "y". Word k is therefore substring 2k.
  EXPECT_STREQ(two.GetSubString(1).GetString(), "  ");
}

TEST(Splitter, EmptyAndDelimiterOnlyTextsHaveNoWords) {
  for (const char* text : {"", " ,-"}) {
    QuorSplitString s{QuorString(text)};
    EXPECT_EQ(s.NumWords(), 0) << text;
    EXPECT_STREQ(s.GetWord(0).GetString(), "") << text;
  }
}

TEST(Splitter, BadIndexesWarnAndNeverTouchMemoryOutside) {
  Recorder rec;
  QuorSplitString s(QuorString("ab cd"));
  // Two words have indexes 0 and 1. Word 2 is looked up as substring 2 * 2, which is why the first
  // warning names position 4.
  EXPECT_STREQ(s.GetWord(2).GetString(), "");
  EXPECT_STREQ(s.GetSubString(-1).GetString(), "");
  ASSERT_EQ(rec.traces().size(), 2u);
  EXPECT_EQ(rec.traces()[0], "WARNING: called QuorSplitString::GetSubString with a bad nPos (4)\n");
  EXPECT_EQ(rec.traces()[1],
            "WARNING: called QuorSplitString::GetSubString with a bad nPos (-1)\n");
  // Reading at a bad index only leaves a trace, while writing at one raises an assert; the text
  // stays as it was.
  s.SetWord(7, QuorString("x"));
  s.SetSubString(-3, QuorString("x"));
  EXPECT_EQ(rec.asserts().size(), 2u);
  EXPECT_EQ(rec.asserts()[0].first, "quorspl");
  EXPECT_STREQ(s.GetString(), "ab cd");
}

TEST(Splitter, SetWordChangesTheNumberOfWords) {
  QuorSplitString s(QuorString("ab cd ef"));
  // Emptying a word leaves the blanks on both sides, which then form one run, so "ef" moves from
  // word 2 to word 1.
  s.SetWord(1, QuorString());
  EXPECT_STREQ(s.GetString(), "ab  ef");
  EXPECT_EQ(Words(s), (std::vector<std::string>{"ab", "ef"}));
  // The new word holds a delimiter itself, so it counts as two words from the next split on.
  s.SetWord(0, QuorString("x y"));
  EXPECT_EQ(Words(s), (std::vector<std::string>{"x", "y", "ef"}));

  QuorSplitString trailing(QuorString("ab "));
  // The index one past the last word may be written only if the text ends in delimiters: "z" then
  // becomes a new word. In "ab" there is no run to put it behind, so the call asserts and changes
  // nothing.
  trailing.SetWord(trailing.NumWords(), QuorString("z"));
  EXPECT_STREQ(trailing.GetString(), "ab z");
  Recorder rec;
  QuorSplitString noTrailing(QuorString("ab"));
  noTrailing.SetWord(noTrailing.NumWords(), QuorString("z"));
  EXPECT_EQ(rec.asserts().size(), 1u);
  EXPECT_STREQ(noTrailing.GetString(), "ab");
}

TEST(Splitter, Integers) {
  QuorSplitString s(QuorString("a 7 12a"));
  int flag = -1;
  s.SetInt(1, 42);
  EXPECT_EQ(s.GetInt(1, &flag), 42);
  EXPECT_EQ(flag, 1);
  // "12a" is not taken as 12: a word that is not a number throughout gives 0, and the flag tells
  // this from a real 0.
  EXPECT_EQ(s.GetInt(2, &flag), 0);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(s.GetInt(9, nullptr), 0);

  s.SetInt(1, -5);  // the hyphen joins the delimiter run before the word
  EXPECT_STREQ(s.GetString(), "a -5 12a");
  EXPECT_EQ(s.GetInt(1, &flag), 5);
  EXPECT_EQ(flag, 1);
  // With the blank as the only delimiter the word is "-5" again, and GetInt does not accept the
  // sign.
  s.SetDelim(QuorString(" "));
  EXPECT_EQ(s.GetInt(1, &flag), 0);
  EXPECT_EQ(flag, 0);
}

TEST(Splitter, DelimiterChanges) {
  QuorSplitString s(QuorString("a;b c"));
  EXPECT_EQ(s.NumWords(), 2);
  s.AddDelim(QuorString(";"));
  EXPECT_EQ(s.NumWords(), 3);
  s.AddDelim(QuorString(";"));  // already there
  EXPECT_STREQ(s.GetDelim().GetString(), " ,-/:\\;");
  // SetDelim replaces the whole set, so the blank stops separating and "b c" becomes one word.
  s.SetDelim(QuorString(";"));
  EXPECT_EQ(Words(s), (std::vector<std::string>{"a", "b c"}));
}

// Delimiters are compared as bytes: under a sort that ignores case, x and X are still two
// different delimiter sets.
TEST(Splitter, SetDelimTakesDelimitersWhoseBytesDiffer) {
  QuorSplitString s(QuorString("axbXc"));
  s.SetDelim(QuorString("x"));
  EXPECT_EQ(Words(s), (std::vector<std::string>{"a", "bXc"}));
  s.SetDelim(QuorString("X"));
  EXPECT_STREQ(s.GetDelim().GetString(), "X");
  EXPECT_EQ(Words(s), (std::vector<std::string>{"axb", "c"}));
}

// The split is made again whenever the delimiters changed, even when the text then becomes
// the empty text, which has no words.
TEST(Splitter, TextEmptiedAfterADelimiterChangeHasNoWords) {
  struct Case {
    const char* name;
    void (*empty)(QuorSplitString&);
  };
  const Case empties[] = {
      {"Empty", [](QuorSplitString& s) { s.Empty(); }},
      {"assign \"\"", [](QuorSplitString& s) { static_cast<CString&>(s) = ""; }},
      {"TrimLeft", [](QuorSplitString& s) { s.TrimLeft(); }},
  };
  struct Change {
    const char* name;
    void (*change)(QuorSplitString&);
  };
  const Change changes[] = {
      {"SetDelim", [](QuorSplitString& s) { s.SetDelim(QuorString(";")); }},
      {"AddDelim", [](QuorSplitString& s) { s.AddDelim(QuorString(";")); }},
  };
  for (const Change& change : changes) {
    for (const Case& c : empties) {
      SCOPED_TRACE(std::string(change.name) + ", then " + c.name);
      QuorSplitString s(QuorString("ab cd ef"));
      // Fills the cache with three words; an answer taken from it after the text is emptied would
      // be 3 instead of 0.
      ASSERT_EQ(s.NumWords(), 3);
      change.change(s);
      static_cast<CString&>(s) = "   ";  // blanks only: TrimLeft empties it
      c.empty(s);
      ASSERT_STREQ(s.GetString(), "");
      EXPECT_EQ(s.NumWords(), 0);
      EXPECT_STREQ(s.GetWord(0).GetString(), "");
    }
  }
}

TEST(Splitter, AnyChangeOfTheTextIsSeen) {
  QuorSplitString s(QuorString("ab cd"));
  EXPECT_EQ(s.NumWords(), 2);
  s += " ef";
  EXPECT_EQ(s.NumWords(), 3);
  // The assignment goes through the base class, so the new text has to be noticed at the next
  // question about words.
  static_cast<CString&>(s) = "one";
  EXPECT_EQ(s.NumWords(), 1);
  // The bytes are written straight into the buffer, and ReleaseBuffer(-1) takes the new length
  // from the NUL that strcpy stored.
  char* buf = s.GetBuffer(16);
  std::strcpy(buf, "x y z w");
  s.ReleaseBuffer(-1);
  EXPECT_EQ(s.NumWords(), 4);
  // The word positions stay the same here, but the word returned must come from the changed bytes.
  s.MakeUpper();
  EXPECT_STREQ(s.GetWord(3).GetString(), "W");
}

// The split ends at the text's first NUL, whether its byte length was measured and kept
// before (by a split of its own or by GetByteLength) or a NUL was written into it since.
TEST(Splitter, TheSplitEndsAtTheFirstNulWhateverWasKeptOfIt) {
  const struct {
    const char* what;
    void (*before)(QuorSplitString& s);
    std::vector<std::string> words;
  } cases[] = {
      {"fresh", [](QuorSplitString&) {}, {"ab", "cd", "ef"}},
      {"measured", [](QuorSplitString& s) { s.GetByteLength(); }, {"ab", "cd", "ef"}},
      {"measured, then a NUL written",
       [](QuorSplitString& s) {
         // Position 5 is the blank after "cd", so the NUL cuts "ef" off and leaves two words.
         s.GetByteLength();
         static_cast<CString&>(s).SetAt(5, '\0');
       },
       {"ab", "cd"}},
      {"split, then a NUL written",
       [](QuorSplitString& s) {
         s.NumWords();
         static_cast<CString&>(s).SetAt(5, '\0');
       },
       {"ab", "cd"}},
      {"split, then the NUL overwritten",
       [](QuorSplitString& s) {
         // The split made here ends at the NUL and finds two words. Writing the blank back must
         // bring "ef" into view again, so neither that split nor a length measured up to the NUL
         // may be reused.
         static_cast<CString&>(s).SetAt(5, '\0');
         s.NumWords();
         static_cast<CString&>(s).SetAt(5, ' ');
       },
       {"ab", "cd", "ef"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QuorSplitString s(QuorString("ab cd ef"));
    c.before(s);
    EXPECT_EQ(Words(s), c.words);
    // A split of a copy shares the measured buffer.
    const QuorSplitString copy(static_cast<const QuorString&>(s));
    // The cast picks the constructor that takes a plain text, so the copy makes a split of its
    // own.
    EXPECT_EQ(Words(copy), c.words);
  }
}

TEST(Splitter, CopiesAndSelfAssignment) {
  QuorSplitString s(QuorString("a;b"));
  s.SetDelim(QuorString(";"));
  // The copy must take the delimiters along: with the default set "a;b" would be a single word.
  QuorSplitString copy(s);
  EXPECT_EQ(Words(copy), (std::vector<std::string>{"a", "b"}));
  s = s;
  EXPECT_STREQ(s.GetString(), "a;b");
  EXPECT_EQ(s.NumWords(), 2);
  // Clear empties the text only and leaves the delimiters set above in force.
  s.Clear();
  EXPECT_STREQ(s.GetString(), "");
  EXPECT_STREQ(s.GetDelim().GetString(), ";");
}

// The object shares the buffer of the text it is made of; a change of either is its own.
TEST(Splitter, KeepsItsWordsWhenTheTextItWasMadeOfChanges) {
  QuorString text("a b");
  QuorSplitString words(text);
  text.SetAt(0, 'x');
  EXPECT_EQ(Words(words), (std::vector<std::string>{"a", "b"}));
  words.SetWord(1, QuorString("c"));
  EXPECT_STREQ(text.GetString(), "x b");
}

TEST(Splitter, GetNextWordTable) {
  QuorSplitString s(QuorString("ab cd ef"));
  // The words lie at 0..2, 3..5 and 6..8, the last with -1 as its end. Direction 0 asks for the
  // word at the selection, 1 for the next and -1 for the previous one. A caret at 2 still belongs
  // to "ab", so its next word is "cd"; the blank 5..6 belongs to no word, so both 0 and 1 give
  // "ef". With everything selected, 1 gives the first word and -1 the last.
  struct Case {
    int start, end, direction;
    int word, wordStart, wordEnd;  // word -1: none
  } cases[] = {
      {0, 8, 0, 0, 0, 2},   {0, 8, 1, 0, 0, 2},  {0, 8, -1, 2, 6, -1}, {3, 5, 0, 1, 3, 5},
      {3, 5, 1, 2, 6, -1},  {3, 5, -1, 0, 0, 2}, {2, 2, 0, 0, 0, 2},   {2, 2, 1, 1, 3, 5},
      {2, 2, -1, -1, 0, 0}, {5, 6, 0, 2, 6, -1}, {5, 6, 1, 2, 6, -1},  {5, 6, -1, 1, 3, 5},
      {8, 8, 0, 2, 6, -1},  {8, 8, 1, -1, 0, 0}, {8, 8, -1, 1, 3, 5},
  };
  for (const Case& c : cases) {
    int start = c.start, end = c.end;
    const int word = s.GetNextWord(&start, &end, c.direction);
    EXPECT_EQ(word, c.word) << c.start << ".." << c.end << " dir " << c.direction;
    if (c.word >= 0) {
      EXPECT_EQ(start, c.wordStart);
      EXPECT_EQ(end, c.wordEnd);
    } else {
      // When no word is found, the caller's selection must come back unchanged.
      EXPECT_EQ(start, c.start);
      EXPECT_EQ(end, c.end);
    }
  }
  // The selection lies in the delimiters before the first word: there is a word to find forwards,
  // but none backwards.
  QuorSplitString lead(QuorString("  ab"));
  for (int direction : {0, 1, -1}) {
    int start = 0, end = 1;
    EXPECT_EQ(lead.GetNextWord(&start, &end, direction), direction == -1 ? -1 : 0);
  }
}

TEST(Splitter, GetNextWordWithNullPointersStoresNothing) {
  Recorder rec;
  QuorSplitString s(QuorString("ab cd"));
  int end = 1;
  EXPECT_EQ(s.GetNextWord(nullptr, &end, 0), -1);
  EXPECT_EQ(end, 1);
  int start = 0;
  // Two arguments are wrong here, the null end and the direction 5, which together with the null
  // start above makes three asserts.
  EXPECT_EQ(s.GetNextWord(&start, nullptr, 5), -1);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(rec.asserts().size(), 3u);
}

TEST(Splitter, LongTextsSplitAndIterateEveryWord) {
  QUOR_ENCODE_OR_SKIP(word, "wörd日");
  std::string text;
  const int n = 100000;
  // Every third word is followed by two delimiter characters instead of one, so word positions
  // cannot be worked out from a fixed step.
  for (int i = 0; i < n; ++i) text += word + (i % 3 ? " " : ", ");
  QuorSplitString s(QuorString(text.c_str()));
  ASSERT_EQ(s.NumWords(), n);
  // Measured on a separate string, as the word has more bytes than characters; each word returned
  // must report both lengths correctly.
  const int chars = QuorString(word.c_str()).GetLength();
  for (int i = 0; i < n; ++i) {
    const QuorString got = s.GetWord(i);
    ASSERT_EQ(word, got.GetString()) << i;
    ASSERT_EQ(got.GetByteLength(), static_cast<int>(word.size())) << i;
    ASSERT_EQ(got.GetLength(), chars) << i;
  }
}

}  // namespace
