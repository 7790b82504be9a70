// SPDX-License-Identifier: Apache-2.0
// What a text's buffer keeps of its positions (the count, where its NUL stands, the last
// position reached, the offsets marked along a long text) always answers as a fresh walk
// would: whatever order the positions are asked in, searches among them, after every kind of
// write, and on copies sharing the buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

using quortest::Text;

// The characters of a text, one at a time from the start of ever shorter fresh texts, so
// that nothing kept by the text under test takes part.
std::vector<std::string> CharactersOf(const std::string& text) {
  std::vector<std::string> chars;
  for (QuorString rest(text.c_str()); !rest.IsEmpty();
       rest = QuorString(Text(rest.Mid(1)).c_str())) {
    chars.push_back(Text(rest.GetAt(0)));
  }
  return chars;
}

std::string Joined(const std::vector<std::string>& chars, std::size_t first, std::size_t count) {
  std::string out;
  for (std::size_t i = first; i < first + count && i < chars.size(); ++i) out += chars[i];
  return out;
}

// Every position of s in three orders (backwards, forwards, strided over the text), with the
// pieces that start or end there, against the characters of a fresh walk.
void ExpectPositions(const QuorString& s, const std::vector<std::string>& chars) {
  const int n = static_cast<int>(chars.size());
  ASSERT_EQ(s.GetLength(), n);
  // Asked twice: the first answer keeps where the text's NUL stands, the second reads it.
  for (int twice = 0; twice < 2; ++twice) {
    ASSERT_EQ(s.GetByteLength(), static_cast<int>(Joined(chars, 0, chars.size()).size()));
  }
  std::vector<int> order;
  // Backwards first, from closer than the marks are apart: a wrong place kept by the last
  // write is used before anything replaces it.
  for (int i = std::min(n, 200); i >= 0; --i) order.push_back(i);
  for (int i = n; i >= 0; --i) order.push_back(i);
  for (int i = 0; i <= n; ++i) order.push_back(i);
  for (int i = 0; i <= n; ++i) order.push_back(static_cast<int>((i * 7919LL) % (n + 1)));
  for (const int i : order) {
    SCOPED_TRACE("position " + std::to_string(i));
    const std::string at = i < n ? chars[i] : "";
    ASSERT_EQ(Text(s.GetAt(i)), at);
    ASSERT_EQ(Text(s.Mid(i, 3)), Joined(chars, i, 3));
    if (i % 97 == 0) {
      ASSERT_EQ(Text(s.Left(i)), Joined(chars, 0, i));
      ASSERT_EQ(Text(s.Right(i)), Joined(chars, n - i, i));
    }
    // A search starts from what is kept and keeps the place it finds, which the positions
    // asked next start from.
    if (i % 97 == 1 && i < n) {
      const QuorString fresh(Text(s).c_str());
      const std::string needle = Joined(chars, i, 2);
      ASSERT_EQ(s.Find(needle.c_str()), fresh.Find(needle.c_str()));
      ASSERT_EQ(s.ReverseFind(needle.c_str()), fresh.ReverseFind(needle.c_str()));
    }
  }
}

// A text long enough to be marked along its length, with characters of every width the set
// has, and the same with its one-byte characters only.
std::string LongText() {
  std::string unit;
  for (const char* c : {"a", "é", "日", "😀", " ", "ß"}) {
    if (auto encoded = quortest::Encode(c)) unit += *encoded;
  }
  std::string text;
  while (text.size() < 3000) text += unit;
  return text;
}

// Bytes that lead, trail, continue or end sequences in some set, long enough to be marked:
// whatever the set of the run makes of them (lone lead bytes, bad trail bytes, four-byte
// forms), a step back from a kept place must find the characters a walk from the start does.
std::string ArbitraryBytes(bool runs) {
  const unsigned char alphabet[] = {0x20, 0x30, 0x39, 0x41, 0x5c, 0x7e, 0x80, 0x81, 0x8e,
                                    0x8f, 0x9f, 0xa1, 0xbf, 0xc3, 0xe0, 0xe6, 0xf0, 0xfe};
  std::uint32_t seed = runs ? 7 : 11;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  std::string text;
  while (text.size() < 1500) {
    text.append(runs ? 1 + next() % 6 : 1,
                static_cast<char>(alphabet[next() % std::size(alphabet)]));
  }
  return text;
}

TEST(KeptPositions, EveryOrderOfPositionsGivesTheCharactersOfAFreshWalk) {
  const std::string wide = LongText();
  const std::string plain(1500, 'q');
  for (const std::string& text :
       {wide, plain, wide.substr(0, 40), ArbitraryBytes(false), ArbitraryBytes(true)}) {
    SCOPED_TRACE(std::to_string(text.size()) + " bytes");
    const std::vector<std::string> chars = CharactersOf(text);
    const QuorString s(text.c_str());
    ExpectPositions(s, chars);
    ExpectPositions(s, chars);  // again, from what the first round kept
  }
}

// Makes the text's buffer its own (no longer shared) and has everything about its positions
// found and kept again, so that a write that follows writes in place where it can.
void KeptInOwnBuffer(QuorString& s) {
  s.SetAt(0, Text(s.GetAt(0)).c_str());
  for (int i = s.GetLength(); i >= 0; --i) s.GetAt(i);
}

TEST(KeptPositions, EveryWriteIsSeenAndSharedCopiesKeepTheirs) {
  const std::string text = LongText();
  // A character of two bytes where the set has them (one in single-byte sets).
  const std::string wide =
      quortest::Encode(quortest::IsUtf8() || quortest::IsSingleByte() ? "é" : "日").value_or("w");
  const struct {
    const char* what;
    void (*write)(QuorString&, const std::string& wide);
  } writes[] = {
      {"SetAt, as many bytes",
       [](QuorString& s, const std::string& w) { s.SetAt(700, w.c_str()); }},
      {"SetAt, one byte", [](QuorString& s, const std::string&) { s.SetAt(5, 'x'); }},
      {"SetAt, a lead byte alone",
       [](QuorString& s, const std::string& w) { s.SetAt(3, std::string(1, w[0]).c_str()); }},
      {"SetAt, a trail byte after a lone lead byte",
       [](QuorString& s, const std::string& w) {
         s.SetAt(3, std::string(1, w[0]).c_str());
         s.SetAt(4, std::string(1, w.back()).c_str());  // may complete the lead before it
       }},
      {"SetAt, two characters", [](QuorString& s, const std::string&) { s.SetAt(900, "yz"); }},
      {"SetAt in place, as many bytes",
       [](QuorString& s, const std::string& w) {
         KeptInOwnBuffer(s);
         s.SetAt(700, w.c_str());
         s.SetAt(701, w.c_str());
       }},
      {"SetAt in place, a lead byte before a lone trail byte, in a text of one-byte "
       "characters",
       [](QuorString& s, const std::string& w) {
         s = ("x" + w.substr(1) + std::string(1500, 'q')).c_str();
         KeptInOwnBuffer(s);
         s.SetAt(0, std::string(1, w[0]).c_str());  // the two bytes may now be one character
       }},
      {"SetAt in place, a lone lead byte of a longer character for one of one byte",
       [](QuorString& s, const std::string& w) {
         KeptInOwnBuffer(s);
         // In UTF-8 the lead byte of three, before a character of two: the text, well-formed
         // before, now holds a byte that stands alone and reads as the start of more.
         s.SetAt(0, quortest::Encode("日").value_or(w).substr(0, 1).c_str());
       }},
      {"SetAt in place, a lead byte alone, then a trail byte after it",
       [](QuorString& s, const std::string& w) {
         KeptInOwnBuffer(s);
         s.SetAt(3, std::string(1, w[0]).c_str());
         KeptInOwnBuffer(s);
         s.SetAt(4, std::string(1, w.back()).c_str());  // may complete the lead before it
       }},
      {"+=", [](QuorString& s, const std::string& w) { s += (w + "tail").c_str(); }},
      {"Mid into itself", [](QuorString& s, const std::string&) { s.Mid(3, 800, s); }},
      {"Right into itself", [](QuorString& s, const std::string&) { s.Right(500, s); }},
      {"MakeUpper", [](QuorString& s, const std::string&) { s.MakeUpper(); }},
      {"TrimLeft", [](QuorString& s, const std::string&) { s.TrimLeft(); }},
      {"RemoveCharacter", [](QuorString& s, const std::string&) { s.RemoveCharacter('a'); }},
      {"held CString cut by a NUL",
       [](QuorString& s, const std::string&) { static_cast<CString&>(s).SetAt(1200, '\0'); }},
      {"held CString +=",
       [](QuorString& s, const std::string& w) { static_cast<CString&>(s) += w.c_str(); }},
      {"GetBuffer, written and released",
       [](QuorString& s, const std::string&) {
         std::memset(s.GetBuffer(0), 'k', 600);
         s.ReleaseBuffer();
       }},
      {"GetBuffer, not yet released",
       [](QuorString& s, const std::string&) { std::strcpy(s.GetBuffer(0) + 10, "cut here"); }},
      {"FreeExtra", [](QuorString& s, const std::string&) { s.FreeExtra(); }},
      {"assignment", [](QuorString& s, const std::string& w) { s = (w + w + "x").c_str(); }},
  };
  const std::vector<std::string> before = CharactersOf(text);
  for (const auto& w : writes) {
    SCOPED_TRACE(w.what);
    QuorString s(text.c_str());
    ExpectPositions(s, before);  // everything is kept before the write
    const QuorString sharer(static_cast<CString&>(s));
    w.write(s, wide);
    ExpectPositions(s, CharactersOf(Text(s)));
    ExpectPositions(sharer, before);
  }
}

// Bytes written behind the string's back, through a cast of its pointer, are not seen: what it
// kept of its characters still stands, and answers may be wrong. But whatever those bytes
// are, no walk over them reads past the string's buffer (as the sanitizers check) nor hands
// out a piece that reaches past its bytes.
TEST(KeptPositions, BytesChangedBehindTheStringsBackAreNeverReadPast) {
  const std::string text = Text(QuorString(LongText().c_str()).Left(90));
  for (const unsigned char lead : {0xc3, 0xe6, 0xf0}) {
    SCOPED_TRACE(int{lead});
    QuorString s(text.c_str());
    const int chars = s.GetLength();  // counted, and kept
    // The first byte of the last character becomes one that leads more bytes than are left.
    const std::size_t last = text.size() - Text(s.Right(1)).size();
    const_cast<char*>(static_cast<const char*>(s))[last] = static_cast<char>(lead);
    for (int from = chars - 20; from < chars; ++from) {
      EXPECT_LE(Text(s.Mid(from, 5)).size(), text.size());
      EXPECT_LE(Text(s.Left(from + 1)).size(), text.size());
    }
  }
}

// A byte written in place may complete a lone lead byte before the character it replaces, even
// over a whole character between them: in EUC-TW, SS2 and a plane byte that pair as a character
// of their own. The texts are raw bytes, read in the set of the run, and whatever they mean
// there, the count kept after the write is the count of a fresh copy.
TEST(KeptPositions, AByteWrittenInPlaceMayCompleteALeadByteBeforeIt) {
  const char* texts[] = {"\x8e\xa9\xa9\x22\x95", "\x81\x30\x81\x22\x41", "\x81\x22\x41",
                         "\xf0\x9f\x98\x22\x41", "\xe3\x81\x22\x41"};
  for (const char* text : texts) {
    const int length = QuorString(text).GetLength();
    for (const unsigned char byte : {0x30, 0x40, 0x80, 0xa1, 0xcd}) {
      for (int pos = 0; pos < length; ++pos) {
        SCOPED_TRACE(testing::Message() << text << " byte " << int{byte} << " at " << pos);
        QuorString s(text);
        s.GetLength();  // the count is kept, and the place by GetAt
        s.GetAt(pos);
        s.SetAt(pos, static_cast<char>(byte));
        EXPECT_EQ(s.GetLength(), QuorString(Text(s).c_str()).GetLength());
      }
    }
  }
}

}  // namespace

// A search in a text that keeps marks along it starts its walk to each occurrence from the
// last mark before it: every needle, whole characters and bytes inside them alike, is found
// where a fresh text finds it.
TEST(KeptPositions, SearchesFromTheMarksFindWhatAFreshTextFinds) {
  const std::string text = LongText() + "tail";
  const std::vector<std::string> chars = CharactersOf(text);
  QuorString marked(text.c_str());
  (void)marked.GetAt(static_cast<int>(chars.size()) - 1);  // walks there, making the marks
  std::vector<std::string> needles = {"tail", "a", " "};
  for (std::size_t i = 0; i + 1 < chars.size(); i += 97) needles.push_back(chars[i] + chars[i + 1]);
  for (const std::string& c : chars) {
    if (c.size() > 1) needles.push_back(c.substr(1));  // bytes that no character starts with
  }
  for (const std::string& n : needles) {
    SCOPED_TRACE("needle of " + std::to_string(n.size()) + " bytes");
    const QuorString fresh(text.c_str());
    EXPECT_EQ(marked.Find(n.c_str()), QuorString(text.c_str()).Find(n.c_str()));
    EXPECT_EQ(marked.ReverseFind(n.c_str()), fresh.ReverseFind(n.c_str()));
    if (n.size() == 1) {
      EXPECT_EQ(marked.Find(n[0]), QuorString(text.c_str()).Find(n[0]));
    }
  }
}

// The search goes along a long text in windows that grow while nothing is found: an
// occurrence is found wherever it stands against their edges, in a fresh text and in one that
// keeps marks (whose end then stands for the text's first NUL).
TEST(KeptPositions, AnOccurrenceIsFoundWhereverItStandsAlongALongText) {
  const std::string unit = Text(QuorString(LongText().c_str()).Left(1000));
  const int unitChars = QuorString(unit.c_str()).GetLength();
  const std::string needle = "#quor#";
  for (const std::size_t edge : {4096u, 12288u, 28672u}) {
    for (std::size_t at = edge - 16; at <= edge + 16; ++at) {
      SCOPED_TRACE("needle at byte " + std::to_string(at));
      std::string text;
      int chars = 0;
      while (text.size() + unit.size() <= at) {
        text += unit;
        chars += unitChars;
      }
      chars += static_cast<int>(at - text.size());
      text.append(at - text.size(), 'a');
      text += needle + unit;
      const QuorString fresh(text.c_str());
      QuorString marked(text.c_str());
      (void)marked.GetAt(marked.GetLength() - 1);
      EXPECT_EQ(fresh.Find(needle.c_str()), chars);
      EXPECT_EQ(marked.Find(needle.c_str()), chars);
      EXPECT_EQ(marked.Find('#'), chars);
      EXPECT_EQ(marked.ReverseFind('#'), chars + 5);
    }
  }
}

// A text cut by a NUL in its stored bytes ends there: neither a fresh one nor one that keeps
// marks is searched past it, and what stands before it is found.
TEST(KeptPositions, ATextCutByANulIsSearchedUpToIt) {
  const std::string text = LongText();
  for (const bool marked : {false, true}) {
    SCOPED_TRACE(marked ? "marked" : "fresh");
    QuorString s((text + "#tail").c_str());
    static_cast<CString&>(s).SetAt(1500, '\0');
    const QuorString before(text.substr(0, 1500).c_str());
    if (marked) (void)s.GetAt(s.GetLength() - 1);
    EXPECT_EQ(s.Find('#'), -1);
    EXPECT_EQ(s.Find("#tail"), -1);
    EXPECT_EQ(s.ReverseFind("tail"), -1);
    EXPECT_EQ(s.ReverseFind(" "), before.ReverseFind(" "));
  }
}
