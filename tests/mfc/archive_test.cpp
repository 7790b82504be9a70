// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <string>
#include <string_view>

#include <quor/mfc/text_conversion.h>

#include "mfc_test_util.h"
#include "test_support.h"

namespace {

using mfctest::CauseOf;
using mfctest::Contents;
using mfctest::Str;
using quortest::Bytes;

// What a storing archive writes when f stores into it.
template <class F>
std::string Stored(F&& f) {
  // The archive buffers what is stored, so it is closed before the file's contents are taken.
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  f(ar);
  ar.Close();
  return Contents(file);
}

// A loading archive over bytes, which it reads in place.
struct Loading {
  explicit Loading(const std::string& bytes)
      : data(bytes),
        file(reinterpret_cast<BYTE*>(data.data()), static_cast<UINT>(data.size())),
        ar(&file, CArchive::load) {}
  // The order of the members matters: file points into data and ar works on file, so they must be
  // built in this order and destroyed in reverse.
  std::string data;
  CMemFile file;
  CArchive ar;
};

// Lengths up to 254 take one byte. From 255 an ff is followed by 16 bits, and from 0xFFFE by ffff
// and 32 bits: 70000 is 0x00011170, stored as 70110100. 0xFFFE already needs the long form because
// ff followed by feff is the mark of a Unicode record.
TEST(CArchive, StringRecordLayout) {
  const struct {
    int length;
    std::string prefix;
  } cases[] = {
      {0, "00"},
      {4, "04"},
      {254, "fe"},
      {255, "ff ff00"},
      {256, "ff 0001"},
      {0xFFFD, "ff fdff"},
      {0xFFFE, "ff ffff feff0000"},
      {0xFFFF, "ff ffff ffff0000"},
      {70000, "ff ffff 70110100"},
  };
  for (const auto& c : cases) {
    const std::string text(static_cast<std::size_t>(c.length), 'x');
    const std::string bytes = Stored([&](CArchive& ar) { ar << CString(text.c_str()); });
    EXPECT_EQ(bytes, Bytes(c.prefix) + text) << c.length;

    Loading in(bytes);
    CString back;
    in.ar >> back;
    EXPECT_EQ(Str(back), text) << c.length;
    // Nothing may be left over, which shows that the reader took exactly the prefix and the text.
    EXPECT_TRUE(in.ar.IsBufferEmpty());
  }
  EXPECT_EQ(Stored([](CArchive& ar) { ar << CString("name"); }), Bytes("04 6e616d65"));
  // The length, not a NUL, ends the text, so the embedded NUL is stored and counted.
  EXPECT_EQ(Stored([](CArchive& ar) { ar << CString("a\0b", 3); }), Bytes("03 610062"));
}

TEST(CArchive, NumbersAreLittleEndian) {
  // Values are written back to back with no type tags, so a reader must extract the same types in
  // the same order. A LONG takes four bytes here, and 1.5, with the bits 0x3FF8000000000000, ends
  // in f83f.
  const std::string bytes = Stored([](CArchive& ar) {
    ar << BYTE{0xAB} << 'c' << WORD{0x1234} << DWORD{0x89ABCDEF} << int{-2} << LONG{0x01020304}
       << short{-3} << LONGLONG{0x0102030405060708} << 1.5 << 2.0f;
  });
  EXPECT_EQ(bytes, Bytes("ab 63 3412 efcdab89 feffffff 04030201 fdff 0807060504030201"
                         "000000000000f83f 00000040"));
  Loading in(bytes);
  BYTE by;
  char ch;
  WORD w;
  DWORD dw;
  int i;
  LONG l;
  short sh;
  LONGLONG ll;
  double d;
  float f;
  in.ar >> by >> ch >> w >> dw >> i >> l >> sh >> ll >> d >> f;
  EXPECT_EQ(by, 0xAB);
  EXPECT_EQ(ch, 'c');
  EXPECT_EQ(w, 0x1234);
  EXPECT_EQ(dw, 0x89ABCDEFu);
  EXPECT_EQ(i, -2);
  EXPECT_EQ(l, 0x01020304);
  EXPECT_EQ(sh, -3);
  EXPECT_EQ(ll, 0x0102030405060708);
  EXPECT_EQ(d, 1.5);
  EXPECT_EQ(f, 2.0f);
}

// With no conversion installed only ASCII is known.
TEST(CArchive, UnicodeRecordsBeforeAConversionKeepAscii) {
  // After the mark fffeff comes a count of UTF-16 units, not bytes: 04 is followed by the eight
  // bytes of "name". Each character outside ASCII becomes one question mark, and a NUL unit is
  // kept.
  const struct {
    std::string bytes;
    std::string expected;
  } cases[] = {
      {"fffeff 04 6e00 6100 6d00 6500", "name"},
      {"fffeff 03 e900 ac20 0000", std::string("??\0", 3)},
      {"fffeff 02 3dd8 00de", "?"},  // a surrogate pair is one character
      {"fffeff 01 3dd8", "?"},       // a lone surrogate
      {"fffeff 00", ""},
  };
  for (const auto& c : cases) {
    Loading in(Bytes(c.bytes));
    CString s;
    in.ar >> s;
    EXPECT_EQ(Str(s), c.expected) << c.bytes;
  }
  // 300 is 0x012C, too large for the one-byte count, so the count is written as ff 2c01.
  std::string longRecord = Bytes("fffeff ff 2c01");
  for (int i = 0; i < 300; ++i) longRecord += Bytes("4100");
  Loading in(longRecord);
  CString s;
  in.ar >> s;
  EXPECT_EQ(Str(s), std::string(300, 'A'));
}

// A conversion that takes every byte for the character 0x100 above it, and back.
std::u16string Shifted(const void* context, std::string_view bytes) {
  std::u16string units;
  for (unsigned char b : bytes) units.push_back(static_cast<char16_t>(b + 0x100));
  // Appending the string behind context makes it visible in the result that the installed context
  // pointer was passed through.
  return units + *static_cast<const std::u16string*>(context);
}
std::string Unshifted(const void*, std::u16string_view units) {
  std::string bytes;
  for (char16_t u : units) bytes.push_back(static_cast<char>(u - 0x100));
  return bytes;
}

// Takes over the BSTR: copies its units by the stored length, so embedded NULs survive, and then
// frees it.
std::u16string Units(BSTR b) {
  std::u16string units(b, b + SysStringLen(b));
  SysFreeString(b);
  return units;
}

TEST(TextConversion, AnInstalledOneServesAllocSysStringAndUnicodeRecords) {
  static const std::u16string mark = u"!";
  // Installed by address, and the setter later returns that same address, so both objects are
  // static and outlive the installation.
  static const AfxTextConversion shifted{Shifted, Unshifted, &mark};
  ASSERT_EQ(AfxSetTextConversion(&shifted), nullptr);
  // 'a' is 0x61 and becomes U+0161, 'b' becomes U+0162, and the exclamation mark comes from the
  // context. In the other direction the unit 0x0141 becomes 0x41, 'A'.
  EXPECT_EQ(Units(CString("ab").AllocSysString()), u"\u0161\u0162!");
  Loading in(Bytes("fffeff 02 4101 4201"));
  CString s;
  in.ar >> s;
  EXPECT_EQ(Str(s), "AB");
  // Storing writes the bytes as they are.
  EXPECT_EQ(Stored([](CArchive& ar) { ar << CString("\xe9"); }), Bytes("01 e9"));
  // The conversion applies to the whole process, so it is removed again; the tests that expect
  // only ASCII to be known depend on that.
  EXPECT_EQ(AfxSetTextConversion(nullptr), &shifted);
  EXPECT_EQ(Units(CString("a\xe9").AllocSysString()), u"a\uFFFD");
}

TEST(CArchive, ShortOrMalformedRecordsThrowAndKeepTheTarget) {
  // A believable length with too few bytes behind it gives endOfFile: f0ffff7f is 0x7FFFFFF0, just
  // under 2 GiB. A length no string can hold gives badIndex whatever follows, and so does a
  // Unicode mark that is repeated.
  const struct {
    const char* bytes;
    int cause;
  } cases[] = {
      {"", CArchiveException::endOfFile},
      {"05 6162", CArchiveException::endOfFile},
      {"ff", CArchiveException::endOfFile},
      {"ff 00", CArchiveException::endOfFile},
      {"ff 0001 61", CArchiveException::endOfFile},
      {"ff ffff 1000", CArchiveException::endOfFile},
      {"ff ffff f0ffff7f 616263", CArchiveException::endOfFile},  // claims 2 GiB
      {"ff ffff f0ffffff 616263", CArchiveException::badIndex},   // more than a string holds
      {"ff ffff ffffffff 0100000000000000 61", CArchiveException::badIndex},
      {"fffeff 03 6100", CArchiveException::endOfFile},
      {"fffeff ff ffff ffffff7f 6100", CArchiveException::badIndex},
      {"fffeff fffeff 01 6100", CArchiveException::badIndex},
  };
  for (const auto& c : cases) {
    Loading in(Bytes(c.bytes));
    // The target starts with a text of its own, so a read that changes it before failing is
    // noticed.
    CString s("kept");
    EXPECT_EQ(CauseOf<CArchiveException>([&] { in.ar >> s; }), c.cause) << c.bytes;
    EXPECT_EQ(Str(s), "kept") << c.bytes;
  }
}

TEST(CArchive, ShortNumbersThrowEndOfFile) {
  Loading in(Bytes("0102 03"));
  WORD w = 0;
  in.ar >> w;
  EXPECT_EQ(w, 0x0201);
  DWORD dw = 7;
  EXPECT_EQ(CauseOf<CArchiveException>([&] { in.ar >> dw; }), CArchiveException::endOfFile);
  BYTE b = 0;
  // One byte, 03, was left when the DWORD failed for want of four. It is not handed out
  // afterwards: even a single byte now ends in endOfFile.
  EXPECT_EQ(CauseOf<CArchiveException>([&] { in.ar >> b; }), CArchiveException::endOfFile);
}

// Unlike the extraction operators, Read does not throw at the end. It returns the count it could
// deliver, here 2, then 1, then 0.
TEST(CArchive, ReadReturnsWhatIsThere) {
  Loading in(Bytes("010203"));
  char buffer[8];
  EXPECT_EQ(in.ar.Read(buffer, 2), 2u);
  EXPECT_EQ(in.ar.Read(buffer, 8), 1u);
  EXPECT_EQ(buffer[0], 3);
  EXPECT_EQ(in.ar.Read(buffer, 8), 0u);
}

TEST(CArchive, WrongDirection) {
  CMemFile file;
  CArchive store(&file, CArchive::store);
  EXPECT_TRUE(store.IsStoring());
  EXPECT_FALSE(store.IsLoading());
  CString s;
  BYTE b;
  EXPECT_EQ(CauseOf<CArchiveException>([&] { store >> s; }), CArchiveException::writeOnly);
  EXPECT_EQ(CauseOf<CArchiveException>([&] { store >> b; }), CArchiveException::writeOnly);

  Loading in(Bytes("00"));
  EXPECT_TRUE(in.ar.IsLoading());
  EXPECT_EQ(CauseOf<CArchiveException>([&] { in.ar << CString("x"); }),
            CArchiveException::readOnly);
  EXPECT_EQ(CauseOf<CArchiveException>([&] { in.ar << BYTE{1}; }), CArchiveException::readOnly);
}

TEST(CArchive, ClosedArchiveRefusesWork) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  ar << BYTE{1};
  ar.Close();
  // Close detaches the archive from its file, so a later store has nowhere to go; it throws, and
  // the file keeps only the 01 written before.
  EXPECT_EQ(ar.GetFile(), nullptr);
  EXPECT_EQ(CauseOf<CArchiveException>([&] { ar << BYTE{2}; }),
            CArchiveException::genericException);
  EXPECT_EQ(Contents(file), Bytes("01"));
}

TEST(CArchive, SmallBufferRoundTrip) {
  CMemFile file;
  const std::string big(100000, 'b');
  {
    // Asks for a buffer of one byte, so nearly every value is larger than the requested buffer.
    // Lengths 0 to 299 also cross the change of prefix at 255.
    CArchive ar(&file, CArchive::store, 1);
    for (int i = 0; i < 300; ++i) ar << CString('x', i) << DWORD(i);
    ar << CString(big.c_str());
    ar.Close();
  }
  // Storing left the position at the end, where a loading archive would find nothing.
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load, 1);
  for (int i = 0; i < 300; ++i) {
    CString s;
    DWORD n;
    ar >> s >> n;
    ASSERT_EQ(s.GetLength(), i);
    ASSERT_EQ(n, static_cast<DWORD>(i));
  }
  CString s;
  ar >> s;
  EXPECT_EQ(Str(s), big);
}

TEST(CArchive, DestructorWritesAnUnclosedStoringArchive) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar << CString("kept");
  }
  EXPECT_EQ(Contents(file), Bytes("04 6b657074"));

  CMemFile dropped;
  {
    // With bNoFlushOnDelete the destructor drops what is still buffered, so the file stays empty;
    // without it the destructor writes, as in the block above.
    CArchive ar(&dropped, CArchive::store | CArchive::bNoFlushOnDelete);
    ar << CString("x");
  }
  EXPECT_EQ(dropped.GetLength(), 0u);
}

TEST(CArchive, FlushOfALoadingArchiveReturnsTheFileToItsPosition) {
  CMemFile file;
  file.Write("\x02hi rest", 8);
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  CString s;
  ar >> s;
  EXPECT_EQ(Str(s), "hi");
  ar.Flush();
  // The record takes one length byte and two of text, so 3 is where the archive's reader stands;
  // anything read ahead is given back to the file.
  EXPECT_EQ(file.GetPosition(), 3u);
}

TEST(CArchive, RoundTripThroughARealFile) {
  char dir[] = "/tmp/quor_mfc_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string path = std::string(dir) + "/archive.bin";
  const std::string long_text(70000, 'L');
  {
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    CArchive ar(&file, CArchive::store);
    ar << CString("name") << WORD{0xBEEF} << CString(long_text.c_str()) << DWORD{7};
    // The archive is closed before the file because closing it writes out its buffer.
    ar.Close();
    file.Close();
  }
  {
    CFile file(path.c_str(), CFile::modeRead | CFile::typeBinary);
    // "name" takes 1 + 4 bytes, the WORD 2, the long text a prefix of 7 (ff, ffff and 32 bits)
    // before its 70000, and the DWORD 4.
    EXPECT_EQ(file.GetLength(), 5u + 2u + 7u + 70000u + 4u);
    CArchive ar(&file, CArchive::load);
    CString a, b;
    WORD w;
    DWORD dw;
    ar >> a >> w >> b >> dw;
    EXPECT_EQ(Str(a), "name");
    EXPECT_EQ(w, 0xBEEF);
    EXPECT_EQ(Str(b), long_text);
    EXPECT_EQ(dw, 7u);
    EXPECT_EQ(CauseOf<CArchiveException>([&] { ar >> dw; }), CArchiveException::endOfFile);
  }
  // The file goes first, as rmdir removes only an empty directory.
  unlink(path.c_str());
  rmdir(dir);
}

}  // namespace
