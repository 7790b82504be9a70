// SPDX-License-Identifier: Apache-2.0
// The string object core: construction, lengths, assignment, concatenation, archiving.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "test_support.h"

namespace {

using quortest::Recorder;
using quortest::Text;

// A null pointer of either character type gives an empty string, and so does a repeat count of
// zero or below. The number after a pointer is a count of bytes to take, not a position.
TEST(QuorStringCore, ConstructorsCountBytesAndTreatNullAsEmpty) {
  EXPECT_EQ(QuorString().IsEmpty(), 1);
  EXPECT_EQ(QuorString(static_cast<const char*>(nullptr)).IsEmpty(), 1);
  EXPECT_EQ(QuorString(static_cast<const unsigned char*>(nullptr)).GetLength(), 0);
  EXPECT_EQ(Text(QuorString('x', 3)), "xxx");
  EXPECT_EQ(QuorString('x', 0).IsEmpty(), 1);
  EXPECT_EQ(QuorString('x', -2).IsEmpty(), 1);
  EXPECT_EQ(Text(QuorString("abcdef", 3)), "abc");
  EXPECT_EQ(QuorString("abcdef", 0).IsEmpty(), 1);
  const unsigned char bytes[] = "uv";
  EXPECT_EQ(Text(QuorString(bytes)), "uv");
}

TEST(QuorStringCore, EmbeddedNulEndsTheLengthsButNotTheStoredText) {
  // The explicit count stores all five bytes; without it the text would end at the NUL.
  QuorString s("ab\0cd", 5);
  EXPECT_EQ(s.IsEmpty(), 0);
  EXPECT_EQ(s.GetByteLength(), 2);
  EXPECT_EQ(s.GetLength(), 2);
  EXPECT_EQ(s.GetByteLength(), 2);  // with the count kept
  // The held CString still knows the stored length of 5, while the lengths of the string itself
  // stop at 2.
  EXPECT_EQ(static_cast<CString&>(s).GetLength(), 5);
  // Positions end at the NUL, the length being known or not.
  EXPECT_EQ(Text(s.GetAt(1)), "b");
  // Index 3 is the stored 'c', but it lies behind the NUL, so the result is empty.
  EXPECT_EQ(Text(s.GetAt(3)), "");
  EXPECT_EQ(Text(s.Mid(1)), "b");
  // Right counts back from the NUL, not from the stored end, so asking for 3 of the 2 characters
  // gives both.
  EXPECT_EQ(Text(s.Right(3)), "ab");
  EXPECT_EQ(Text(s.Left(4)), "ab");
  QuorString copy(s);  // a copy takes the bytes up to the first NUL
  EXPECT_EQ(static_cast<CString&>(copy).GetLength(), 2);
}

TEST(QuorStringCore, LengthsCountCharactersOfTheSet) {
  QUOR_ENCODE_OR_SKIP(text, "aéb");  // é takes two bytes in UTF-8, one in 1252
  QuorString s(text.c_str());
  EXPECT_EQ(s.GetLength(), 3);
  // The expected size comes from the encoded text because it depends on the set: 4 bytes in UTF-8,
  // 3 in 1252.
  EXPECT_EQ(s.GetByteLength(), static_cast<int>(text.size()));
}

TEST(QuorStringCore, ShiftJisTrailBytesThatLookLikeAsciiStayInsideTheirCharacter) {
  if (quortest::Charset() != "JA16SJIS") GTEST_SKIP() << "Shift-JIS only";
  // 0x95 0x5C and 0x83 0x7C: second bytes equal to '\' and '|'.
  QuorString s(quortest::Bytes("955c 837c 41").c_str());
  EXPECT_EQ(s.GetByteLength(), 5);
  // Two double-byte characters and the single byte 41 make 3. Taking 5c and 7c for characters of
  // their own would make 5.
  EXPECT_EQ(s.GetLength(), 3);
}

// Null operands count as empty on either side, in the joining constructor and in operator+ alike.
// The CString operands are tried on both sides too.
TEST(QuorStringCore, JoiningConstructorAndPlus) {
  struct Case {
    const char* first;
    const char* second;
    const char* expected;
  } cases[] = {{"ab", "cd", "abcd"},
               {nullptr, "cd", "cd"},
               {"ab", nullptr, "ab"},
               {nullptr, nullptr, ""},
               {"", "", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(Text(QuorString(c.first, c.second)), c.expected);
  }
  const QuorString ab("ab"), cd("cd");
  const CString cs("cd");
  EXPECT_EQ(Text(ab + "cd"), "abcd");
  EXPECT_EQ(Text("ab" + cd), "abcd");
  EXPECT_EQ(Text(ab + cd), "abcd");
  EXPECT_EQ(Text(ab + cs), "abcd");
  EXPECT_EQ(Text(CString("ab") + cd), "abcd");
  EXPECT_EQ(Text(ab + static_cast<const char*>(nullptr)), "ab");
  EXPECT_EQ(Text(static_cast<const char*>(nullptr) + cd), "cd");
}

TEST(QuorStringCore, AppendingKeepsTheRulesForEmptyOperands) {
  QuorString s("ab");
  s += QuorString();
  s += CString();
  s += static_cast<const char*>(nullptr);
  s += "";
  EXPECT_EQ(Text(s), "ab");

  // An empty target is a case of its own: the result must be exactly the appended text, for a
  // QuorString and for a CString operand.
  QuorString empty;
  empty += QuorString("xy");
  EXPECT_EQ(Text(empty), "xy");
  QuorString fromCString;
  fromCString += CString("zz");
  EXPECT_EQ(Text(fromCString), "zz");

  s += "cd";
  s += CString("ef");
  s += QuorString("gh");
  EXPECT_EQ(Text(s), "abcdefgh");
}

TEST(QuorStringCore, AppendingAStringToItselfDoublesIt) {
  QUOR_ENCODE_OR_SKIP(text, "日本a");
  QuorString s(text.c_str());
  // The operand is the target, so its bytes and length must still be readable when the buffer has
  // to grow for the doubled text.
  s += s;
  EXPECT_EQ(Text(s), text + text);
  // A shared CString buffer must not be changed through the copy.
  CString shared(text.c_str());
  QuorString t(shared);
  t += shared;
  EXPECT_EQ(Text(t), text + text);
  // CString copies can share one counted buffer, so this shows that appending to t left the
  // original's bytes alone.
  EXPECT_EQ(std::string(static_cast<const char*>(shared)), text);
}

// The size belongs to the object, not to its text. A copy starts at 1024 in spite of the 4096 of
// its source, and assignment brings over the text "a" while the target keeps its own 77.
TEST(QuorStringCore, FormatBufferSizeIsNeverCopied) {
  QuorString a("a");
  a.SetFormatBufSize(4096);
  QuorString copy(a);
  EXPECT_EQ(copy.GetFormatBufSize(), 1024u);
  QuorString target("t");
  target.SetFormatBufSize(77);
  target = a;
  EXPECT_EQ(target.GetFormatBufSize(), 77u);
  EXPECT_EQ(Text(target), "a");
}

TEST(QuorStringCore, AssignmentForms) {
  QuorString s("old");
  s = 'x';
  EXPECT_EQ(Text(s), "x");
  s = static_cast<const char*>(nullptr);
  EXPECT_EQ(s.IsEmpty(), 1);
  const unsigned char u[] = "uu";
  s = u;
  EXPECT_EQ(Text(s), "uu");
  s = CString("cs");
  EXPECT_EQ(Text(s), "cs");
  // Self-assignment must leave the text as it is; releasing the old text before reading the
  // operand would lose it.
  s = s;
  EXPECT_EQ(Text(s), "cs");
}

TEST(QuorStringCore, ChangesThroughTheHeldCStringAreChangesOfTheString) {
  QuorString s("abc");
  // This reference is the string's own CString, not a copy, so the string must not rely on seeing
  // each change itself.
  CString& held = s;
  held += "def";
  EXPECT_EQ(Text(s), "abcdef");
  char* buf = s.GetBuffer(10);
  std::strcpy(buf, "xyz");
  // With -1 the new length is taken from the terminator that strcpy wrote, here 3; until then the
  // stored length is still that of the old text.
  s.ReleaseBuffer(-1);
  EXPECT_EQ(s.GetByteLength(), 3);
}

// The length is counted once per text and kept with it; whatever changes the text, through
// the string or through the CString it holds, is seen by the next GetLength.
TEST(QuorStringCore, LengthFollowsEveryChangeOfTheText) {
  // A character of two bytes where the set has one.
  std::string wide = "w";
  // The first character the set can encode is taken; if it has neither, "w" stays and the test
  // still runs with single bytes.
  for (const char* c : {"é", "日"}) {
    if (auto encoded = quortest::Encode(c)) {
      wide = *encoded;
      break;
    }
  }
  // Seven characters in any set: a, b, the two wide ones and three spaces. The spaces give
  // RemoveCharacter and TrimRight something to remove.
  const std::string text = "ab " + wide + " " + wide + " ";
  const struct {
    const char* what;
    void (*change)(QuorString&, const std::string& wide);
  } changes[] = {
      {"SetAt", [](QuorString& s, const std::string& w) { s.SetAt(0, w.c_str()); }},
      {"+=", [](QuorString& s, const std::string& w) { s += w.c_str(); }},
      {"RemoveCharacter", [](QuorString& s, const std::string&) { s.RemoveCharacter(' '); }},
      {"AddCR", [](QuorString& s, const std::string&) { s.AddCR(); }},
      {"TrimRight", [](QuorString& s, const std::string&) { s.TrimRight(); }},
      {"Format",
       [](QuorString& s, const std::string& w) { s.Format("%s%s", w.c_str(), w.c_str()); }},
      {"held CString",
       [](QuorString& s, const std::string& w) { static_cast<CString&>(s) += w.c_str(); }},
      {"held CString SetAt",
       [](QuorString& s, const std::string&) { static_cast<CString&>(s).SetAt(0, '\0'); }},
      {"GetBuffer, not yet released",
       [](QuorString& s, const std::string&) {
         // The 30 characters and their NUL fit the 40 asked for. No ReleaseBuffer follows, so the
         // stored length is out of date and GetLength has to go by the bytes.
         std::strcpy(s.GetBuffer(40), "written past the stored length");
       }},
      {"GetBuffer, cut short", [](QuorString& s, const std::string&) { s.GetBuffer(0)[1] = '\0'; }},
      {"archive load",
       [](QuorString& s, const std::string& w) {
         // The storing archive lives in its own block and is closed there, so that its buffered
         // bytes reach the file before it is rewound and read.
         CMemFile file;
         {
           CArchive store(&file, CArchive::store);
           store << QuorString((w + w + w).c_str());
           store.Close();
         }
         file.SeekToBegin();
         CArchive load(&file, CArchive::load);
         load >> s;
       }},
  };
  for (const auto& c : changes) {
    QuorString s(text.c_str());
    // A second string made from the first, which may share storage with it; its text and length
    // must survive every change made to s.
    const QuorString sharer(s);
    // Measuring here is part of the test: it makes s keep a count that the change must then
    // invalidate. Without this call a stale count could not show up.
    ASSERT_EQ(s.GetLength(), 7) << c.what;
    c.change(s, wide);
    // A fresh string made from the same bytes has no earlier count to fall back on, so it serves
    // as the reference. GetString ends at the first NUL, so after SetAt(0, '\0') both sides give
    // 0.
    EXPECT_EQ(s.GetLength(), QuorString(s.GetString()).GetLength()) << c.what;
    EXPECT_EQ(sharer.GetLength(), 7) << c.what;
  }
}

TEST(QuorStringCore, ArchiveRoundTripWritesTwoRecordsAndDropsTheSecond) {
  CMemFile file;
  {
    CArchive store(&file, CArchive::store);
    // 70000 bytes are too many for a 16-bit length, so the second text also exercises the longest
    // length form of the archive.
    store << QuorString("hello") << QuorString(std::string(70000, 'q').c_str());
    store.Close();
  }
  file.SeekToBegin();
  QuorString a, b;
  a.SetFormatBufSize(99);
  {
    CArchive load(&file, CArchive::load);
    // Chained loads work only if each takes both of its records. If the first left its empty
    // second record behind, b would be read from that and come out empty.
    load >> a >> b;
  }
  EXPECT_EQ(Text(a), "hello");
  EXPECT_EQ(b.GetByteLength(), 70000);
  // Loading replaces the text only; the format buffer size set before stays.
  EXPECT_EQ(a.GetFormatBufSize(), 99u);
}

TEST(QuorStringCore, ArchiveRecordLayoutAndANonEmptySecondRecord) {
  CMemFile file;
  {
    CArchive store(&file, CArchive::store);
    store << QuorString("name");
    store.Close();
  }
  // One length byte, the four bytes of "name", then the empty second record, which is just a zero
  // length.
  const std::string expected = quortest::Bytes("04 6e616d65 00");
  file.SeekToBegin();
  std::string written(static_cast<std::size_t>(file.GetLength()), '\0');
  file.Read(written.data(), static_cast<UINT>(written.size()));
  EXPECT_EQ(written, expected);

  const std::string twoTexts = quortest::Bytes("02 6869 03 787878");
  // CMemFile works directly on the given bytes, so twoTexts must outlive it. The cast only
  // satisfies the parameter type, since loading does not write.
  CMemFile in(reinterpret_cast<BYTE*>(const_cast<char*>(twoTexts.data())),
              static_cast<UINT>(twoTexts.size()));
  CArchive load(&in, CArchive::load);
  QuorString s;
  load >> s;
  // The second record, "xxx", is read and dropped without reaching the text.
  EXPECT_EQ(Text(s), "hi");
}

// The target may change only after both records are read. In the second case "hi" arrives
// complete, yet the string must still be "kept" because the record after it is missing.
TEST(QuorStringCore, TruncatedArchiveThrowsAndKeepsTheTarget) {
  const std::string cases[] = {
      quortest::Bytes("05 6162"),                 // text shorter than its length
      quortest::Bytes("02 6869"),                 // second record missing
      quortest::Bytes("ff ffff f0ffffff 616263")  // claims almost 4 GiB
  };
  for (const std::string& bytes : cases) {
    CMemFile in(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                static_cast<UINT>(bytes.size()));
    CArchive load(&in, CArchive::load);
    QuorString s("kept");
    bool thrown = false;
    try {
      load >> s;
    } catch (CArchiveException* e) {
      thrown = true;
      // MFC throws its exceptions as pointers, and the handler that ends one has to release it
      // with Delete.
      e->Delete();
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ(Text(s), "kept");
  }
}

TEST(QuorStringCore, AllocSysStringIsLengthPrefixedUtf16) {
  QuorString s("abc");
  unsigned short* bstr = s.AllocSysString();
  ASSERT_NE(bstr, nullptr);
  std::uint32_t bytes;
  // The byte count sits in the four bytes before the pointer and leaves out the terminator: 3
  // units of 2 bytes give 6.
  std::memcpy(&bytes, reinterpret_cast<const char*>(bstr) - 4, 4);
  EXPECT_EQ(bytes, 6u);
  EXPECT_EQ(bstr[0], 'a');
  EXPECT_EQ(bstr[3], 0);
  // The caller owns the result and must free it with SysFreeString, as the allocation begins
  // before the pointer.
  SysFreeString(bstr);
}

TEST(QuorStringCore, LongTextsKeepTheirLength) {
  QUOR_ENCODE_OR_SKIP(unit, "aé日");
  std::string text;
  while (text.size() < (1u << 20)) text += unit;
  QuorString s(text.c_str());
  // Only whole units were appended, so the division is exact. In UTF-8 a unit has 6 bytes and 3
  // characters: 174763 units pass 1 MiB with 1048578 bytes and give 524289 characters.
  const int units = static_cast<int>(text.size() / unit.size());
  const int perUnit = QuorString(unit.c_str()).GetLength();
  EXPECT_EQ(s.GetLength(), units * perUnit);
  s += s;
  // Appending after the length was counted must not leave the old size behind; the sum is in
  // bytes, twice the encoded text.
  EXPECT_EQ(s.GetByteLength(), static_cast<int>(2 * text.size()));
}

TEST(QuorStringCore, NoAssertionOnceInitialised) {
  // Created first, so that construction, measuring, appending and joining are all recorded.
  Recorder rec;
  QuorString s("abc");
  s.GetLength();
  s += "d";
  (void)(s + "e");
  EXPECT_TRUE(rec.asserts().empty());
}

}  // namespace
