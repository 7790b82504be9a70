// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "mfc_test_util.h"

namespace {

using mfctest::CauseOf;
using mfctest::Contents;

// Exercises CFile on real files in a temporary directory, and CMemFile on memory that it owns or
// borrows. The fixture makes a fresh directory for each test, and its tests build their paths with
// Path. TearDown unlinks "f" first because rmdir refuses a directory that is not empty, so a test
// that creates a file under another name must remove it itself. Failures are checked through
// CauseOf, which turns a thrown exception into its cause.
class TempDir : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(mkdtemp(dir_), nullptr); }
  void TearDown() override {
    unlink(Path("f").c_str());
    rmdir(dir_);
  }
  std::string Path(const char* name) const { return std::string(dir_) + "/" + name; }

 private:
  char dir_[32] = "/tmp/quor_mfc_file_XXXXXX";
};

TEST_F(TempDir, WriteSeekReadAndLength) {
  const std::string path = Path("f");
  CFile out(path.c_str(), CFile::modeCreate | CFile::modeReadWrite);
  out.Write("hello world", 11);
  EXPECT_EQ(out.GetLength(), 11u);
  EXPECT_EQ(out.GetPosition(), 11u);
  // Five back from the end of 11 bytes is offset 6, where "world" starts. The buffer is zeroed, so
  // the five bytes read are followed by a terminator.
  EXPECT_EQ(out.Seek(-5, CFile::end), 6u);
  char buffer[16] = {};
  EXPECT_EQ(out.Read(buffer, sizeof buffer), 5u);
  EXPECT_STREQ(buffer, "world");
  EXPECT_EQ(out.Read(buffer, sizeof buffer), 0u);
  out.SeekToBegin();
  EXPECT_EQ(out.Seek(2, CFile::current), 2u);
  // Cuts the file to 4 bytes, the length that the modeNoTruncate reopening below must still find.
  out.SetLength(4);
  EXPECT_EQ(out.SeekToEnd(), 4u);
  EXPECT_EQ(out.GetFilePath(), CString(path.c_str()));
  out.Close();
  out.Close();  // a second close does nothing

  // modeNoTruncate keeps the contents; modeCreate alone empties the file.
  CFile keep(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeRead);
  EXPECT_EQ(keep.GetLength(), 4u);
  keep.Close();
  CFile empty(path.c_str(), CFile::modeCreate | CFile::modeWrite);
  EXPECT_EQ(empty.GetLength(), 0u);
}

TEST_F(TempDir, OpenFailuresReportTheirCause) {
  const std::string missing = Path("missing");
  const struct {
    std::string name;
    UINT flags;
    int cause;
  } cases[] = {
      {missing, CFile::modeRead, CFileException::fileNotFound},
      {Path("no/such/dir"), CFile::modeCreate | CFile::modeWrite, CFileException::fileNotFound},
      {Path(""), CFile::modeRead, CFileException::accessDenied},  // a directory
      {"", CFile::modeRead, CFileException::fileNotFound},
      {Path("f"), 0x3, CFileException::genericException},  // no such access mode
  };
  for (const auto& c : cases) {
    CFile file;
    CFileException error;
    // With an error object, Open returns FALSE and stores the cause there. The later call without
    // one must also just return FALSE.
    EXPECT_FALSE(file.Open(c.name.c_str(), c.flags, &error)) << c.name;
    EXPECT_EQ(error.m_cause, c.cause) << c.name;
    EXPECT_EQ(file.m_hFile, CFile::hFileNull);
    EXPECT_FALSE(file.Open(c.name.c_str(), c.flags));
  }
  // A constructor has no result to return, so the same failure arrives as an exception.
  EXPECT_EQ(CauseOf<CFileException>([&] { CFile file(missing.c_str(), CFile::modeRead); }),
            CFileException::fileNotFound);
}

TEST(CFile, OperationsOnAClosedFileThrow) {
  // A default-constructed file has no descriptor, so each call must fail with invalidFile.
  CFile file;
  char buffer[4];
  EXPECT_EQ(CauseOf<CFileException>([&] { file.Read(buffer, 4); }), CFileException::invalidFile);
  EXPECT_EQ(CauseOf<CFileException>([&] { file.Write("x", 1); }), CFileException::invalidFile);
  EXPECT_EQ(CauseOf<CFileException>([&] { file.GetLength(); }), CFileException::invalidFile);
}

TEST(CFileException, CausesOfErrnoValues) {
  const struct {
    int error;
    int cause;
  } cases[] = {
      {0, CFileException::none},
      {ENOENT, CFileException::fileNotFound},
      {EACCES, CFileException::accessDenied},
      {ENOSPC, CFileException::diskFull},
      {EMFILE, CFileException::tooManyOpenFiles},
      {EIO, CFileException::hardIO},
      {ENOTDIR, CFileException::badPath},
      {EXDEV, CFileException::genericException},
  };
  for (const auto& c : cases) {
    // An errno without a cause of its own, such as EXDEV, maps to genericException.
    EXPECT_EQ(CFileException::OsErrorToException(c.error), c.cause) << c.error;
  }
}

TEST(CMemFile, GrowsAndReadsBack) {
  // Growing by 1 byte at a time makes the buffer move or extend often. The numbers 0 to 1999 come
  // to 6890 bytes, which must survive that.
  CMemFile file(1);
  std::string written;
  for (int i = 0; i < 2000; ++i) {
    const std::string piece = std::to_string(i);
    file.Write(piece.data(), static_cast<UINT>(piece.size()));
    written += piece;
  }
  EXPECT_EQ(Contents(file), written);

  // A write after a seek past the end leaves zeros in the gap.
  file.SetLength(2);
  // Two bytes remain, "01", so writing at offset 4 leaves offsets 2 and 3 as the gap and makes the
  // length 5. The expected string needs an explicit length because it contains zero bytes.
  file.Seek(4, CFile::begin);
  file.Write("z", 1);
  EXPECT_EQ(Contents(file), std::string("01\0\0z", 5));
  EXPECT_EQ(CauseOf<CFileException>([&] { file.Seek(-10, CFile::current); }),
            CFileException::badSeek);
  // Going back 10 from position 5 would give -5, so the seek is refused and the position stays.
  EXPECT_EQ(file.GetPosition(), 5u);
}

TEST(CMemFile, CallersBufferIsReadInPlaceAndNeverGrown) {
  BYTE bytes[4] = {'a', 'b', 'c', 'd'};
  // Without a growth size the four bytes count as contents at once, and a write past them throws
  // instead of reallocating.
  CMemFile file(bytes, sizeof bytes);
  EXPECT_EQ(file.GetLength(), 4u);
  char buffer[8] = {};
  EXPECT_EQ(file.Read(buffer, 8), 4u);
  EXPECT_STREQ(buffer, "abcd");
  file.SeekToBegin();
  file.Write("AB", 2);
  EXPECT_EQ(bytes[1], 'B');
  file.SeekToEnd();
  EXPECT_THROW(file.Write("e", 1), CMemoryException*);
  EXPECT_EQ(file.Detach(), bytes);
  EXPECT_EQ(file.GetLength(), 0u);
}

TEST(CMemFile, AGrowableCallersBufferMovesWhenOutgrown) {
  BYTE bytes[2] = {'x', 'y'};
  // With a growth size the buffer is just spare room, so the length starts at 0. Six bytes do not
  // fit in two, which forces a move to new memory.
  CMemFile file(bytes, sizeof bytes, 16);
  EXPECT_EQ(file.GetLength(), 0u);
  file.Write("abcdef", 6);
  EXPECT_EQ(Contents(file), "abcdef");
  EXPECT_EQ(bytes[0], 'x');  // the contents moved before the first byte was written
  // Detach passes the block to the caller, who must free it.
  BYTE* own = file.Detach();
  EXPECT_NE(own, bytes);
  EXPECT_EQ(std::memcmp(own, "abcdef", 6), 0);
  std::free(own);
}

}  // namespace
