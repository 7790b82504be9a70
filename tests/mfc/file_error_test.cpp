// SPDX-License-Identifier: Apache-2.0
// CFile over descriptors that fail on demand: each error of the system is a CFileException*
// with its cause, a write cut short by the system is reported rather than taken as done, and
// an archive that cannot write its records says so when it is closed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

#include "mfc_test_util.h"

namespace {

using mfctest::CauseOf;

// A file in /tmp, removed when it goes; fd() opens it again with the flags given.
class TempFile {
 public:
  TempFile() {
    const int fd = mkstemp(path_);
    EXPECT_GE(fd, 0);
    close(fd);
  }
  ~TempFile() { unlink(path_); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  int fd(int flags) const { return open(path_, flags); }
  off_t Size() const {
    struct stat st {};
    return stat(path_, &st) == 0 ? st.st_size : -1;
  }

 private:
  char path_[32] = "/tmp/quor_file_error_XXXXXX";
};

struct ErrorCase {
  const char* name;
  int cause;    // CFileException::m_cause expected
  int osError;  // m_lOsError expected
  void (*run)(const TempFile& temp);
};

const ErrorCase kErrors[] = {
    {"read from a descriptor open for writing only", CFileException::invalidFile, EBADF,
     [](const TempFile& t) {
       CFile f(t.fd(O_WRONLY));
       char buf[4];
       f.Read(buf, sizeof buf);
     }},
    {"write to a descriptor open for reading only", CFileException::invalidFile, EBADF,
     [](const TempFile& t) {
       CFile f(t.fd(O_RDONLY));
       f.Write("abcd", 4);
     }},
    {"write to a full device", CFileException::diskFull, ENOSPC,
     [](const TempFile&) {
       CFile f(open("/dev/full", O_WRONLY));
       f.Write("abcd", 4);
     }},
    {"seek on a pipe", CFileException::badSeek, ESPIPE,
     [](const TempFile&) {
       int fds[2];
       ASSERT_EQ(pipe(fds), 0);
       CFile reader(fds[0]);
       CFile writer(fds[1]);
       writer.Seek(1, CFile::begin);
     }},
    {"close of a descriptor closed behind the file's back", CFileException::invalidFile, EBADF,
     [](const TempFile& t) {
       CFile f(t.fd(O_RDONLY));
       close(f.m_hFile);
       f.Close();
     }},
};

TEST(CFileErrors, EachSystemErrorIsAFileExceptionWithItsCause) {
  for (const ErrorCase& c : kErrors) {
    SCOPED_TRACE(c.name);
    const TempFile temp;
    int osError = 0;
    int cause = -1;
    try {
      c.run(temp);
    } catch (CFileException* e) {
      cause = e->m_cause;
      osError = static_cast<int>(e->m_lOsError);
      e->Delete();
    }
    EXPECT_EQ(cause, c.cause);
    EXPECT_EQ(osError, c.osError);
  }
}

// The file size limit cuts a write short after 10 bytes and refuses the rest: the write
// reports the refusal, and the file holds exactly the 10 bytes the system took.
TEST(CFileErrors, AWriteCutShortIsReportedAndKeepsWhatWasWritten) {
  const TempFile temp;
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 10;
  void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int cause = CauseOf<CFileException>([&] {
    CFile f(temp.fd(O_WRONLY));
    f.Write("0123456789abcdefghij", 20);
  });
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(cause, CFileException::OsErrorToException(EFBIG));
  EXPECT_NE(cause, CFileException::none);
  EXPECT_EQ(temp.Size(), 10);
}

TEST(CFileErrors, AnArchiveThatCannotWriteSaysSoWhenClosed) {
  CFile full(open("/dev/full", O_WRONLY));
  CArchive ar(&full, CArchive::store);
  ar << CString("records that stay in the archive's buffer until it is closed");
  EXPECT_EQ(CauseOf<CFileException>([&] { ar.Close(); }), CFileException::diskFull);
}

}  // namespace
