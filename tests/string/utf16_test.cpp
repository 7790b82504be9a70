// SPDX-License-Identifier: Apache-2.0
// UTF-16 through the client's character set: AllocSysString converts from it, a Unicode
// archive record loads into it (a character the set lacks becomes '?'), and storing writes
// the text's bytes as they are.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "archive_round_trip.h"
#include "test_support.h"

namespace {

using quortest::Bytes;

std::u16string Units(const QuorString& s) {
  unsigned short* b = s.AllocSysString();
  std::u16string units(b, b + SysStringLen(b));
  SysFreeString(b);
  return units;
}

std::string Loaded(const std::string& archive) {
  CMemFile file(reinterpret_cast<BYTE*>(const_cast<char*>(archive.data())),
                static_cast<UINT>(archive.size()));
  CArchive ar(&file, CArchive::load);
  QuorString s;
  ar >> s;
  return quortest::Text(s);
}

// Texts any set may hold, with their UTF-16 units.
const struct {
  const char* utf8;
  std::u16string utf16;
} kTexts[] = {
    {"abc", u"abc"},         {"é€", u"\u00E9\u20AC"}, {"表示", u"\u8868\u793A"},
    {"Ölçü ığ", u"Ölçü ığ"}, {"😀x", u"\U0001F600x"},  {"Жя", u"\u0416\u044F"},
};

TEST(Utf16, AllocSysStringConvertsFromTheClientSet) {
  for (const auto& t : kTexts) {
    const std::optional<std::string> bytes = quortest::Encode(t.utf8);
    if (!bytes) continue;
    SCOPED_TRACE(t.utf8);
    EXPECT_EQ(Units(QuorString(bytes->c_str())), t.utf16);
  }
}

// The bytes of one set, where a byte-wise conversion goes wrong.
TEST(Utf16, AllocSysStringReadsTheSetsBytes) {
  const struct {
    const char* charset;
    const char* bytes;
    std::u16string units;
  } cases[] = {
      {"AL32UTF8", "c3 a9 e2 82 ac", u"\u00E9\u20AC"},
      {"AL32UTF8", "41 ff c3", u"A\uFFFD\uFFFD"},  // bytes that are no character
      {"JA16SJIS", "95 5c", u"\u8868"},            // a trail byte that looks like '\'
      {"JA16SJIS", "5c 7e b1", u"\\~\uFF71"},
      {"ZHS16GBK", "d6 d0 5c", u"\u4E2D\\"},
      {"ZHS32GB18030", "81 30 81 30 94 39 fc 36", u"\u0080\U0001F600"},
      {"WE8MSWIN1252", "e9 80", u"\u00E9\u20AC"},
      {"WE8ISO8859P9", "dd fd", u"\u0130\u0131"},
      {"US7ASCII", "41 e9", u"A\uFFFD"},
  };
  for (const auto& c : cases) {
    if (quortest::Charset() != c.charset) continue;
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(Units(QuorString(Bytes(c.bytes).c_str())), c.units);
  }
  // All the stored bytes are converted, a NUL among them.
  EXPECT_EQ(Units(QuorString("a\0b", 3)), std::u16string(u"a\0b", 3));
}

TEST(Utf16, UnicodeRecordsLoadIntoTheClientSet) {
  // é € 表 😀 (a surrogate pair), then the empty second record.
  std::string expected;
  for (const char* c : {"é", "€", "表", "😀"}) expected += quortest::Encode(c).value_or("?");
  EXPECT_EQ(Loaded(Bytes("fffeff 05 e900 ac20 6888 3dd8 00de 00")), expected);
  EXPECT_EQ(Loaded(Bytes("fffeff 03 6100 3dd8 6200 00")), "a?b");  // a lone surrogate
  EXPECT_EQ(Loaded(Bytes("fffeff 00 00")), "");
}

TEST(Utf16, StoringKeepsTheBytes) {
  for (const auto& t : kTexts) {
    const std::optional<std::string> bytes = quortest::Encode(t.utf8);
    if (!bytes) continue;
    SCOPED_TRACE(t.utf8);
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store);
      ar << QuorString(bytes->c_str());
      ar.Close();
    }
    std::string written(static_cast<std::size_t>(file.GetLength()), '\0');
    file.SeekToBegin();
    file.Read(written.data(), static_cast<UINT>(written.size()));
    EXPECT_EQ(written, std::string(1, static_cast<char>(bytes->size())) + *bytes + '\0');
    EXPECT_EQ(quortest::Text(quortest::ArchiveRoundTrip(QuorString(bytes->c_str()))), *bytes);
  }
}

}  // namespace
