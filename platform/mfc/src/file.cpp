// SPDX-License-Identifier: Apache-2.0
#include <quor/mfc/file.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <quor/mfc/exception.h>

namespace {

// The low two bits select the access mode; a value that matches none gives -1, which Open reports
// as EINVAL. O_CLOEXEC keeps the descriptor out of programs started with exec.
int OpenFlagsFor(UINT nOpenFlags) {
  int flags = O_CLOEXEC;
  switch (nOpenFlags & 0x3) {
    case CFile::modeRead:
      flags |= O_RDONLY;
      break;
    case CFile::modeWrite:
      flags |= O_WRONLY;
      break;
    case CFile::modeReadWrite:
      flags |= O_RDWR;
      break;
    default:
      return -1;
  }
  // modeCreate alone empties an existing file. With modeNoTruncate a missing file is still
  // created, but an existing one keeps its contents.
  if (nOpenFlags & CFile::modeCreate) {
    flags |= O_CREAT;
    if (!(nOpenFlags & CFile::modeNoTruncate)) flags |= O_TRUNC;
  }
  return flags;
}

// Opens the file, refusing a directory as the Windows file system does.
int OpenDescriptor(LPCTSTR name, int flags) {
  int fd;
  do {
    fd = ::open(name, flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  struct stat st;
  // POSIX lets a directory be opened for reading, so the type is checked on the open descriptor.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    // Set after close, which may itself change errno; Open reads it next.
    errno = EISDIR;
    return -1;
  }
  return fd;
}

}  // namespace

CFile::CFile() : m_hFile(hFileNull) {}

// Takes over the descriptor: the destructor will close it.
CFile::CFile(int hFile) : m_hFile(hFile) {}

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) : m_hFile(hFileNull) {
  CFileException error;
  if (!Open(lpszFileName, nOpenFlags, &error)) {
    AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
  }
}

CFile::~CFile() {
  if (m_hFile != hFileNull) ::close(m_hFile);
}

// A file already open is dropped first, even if the new open then fails. A null or empty name
// reports ENOENT. m_strFileName changes only on success, so after a failure it still holds the
// earlier name.
BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  if (m_hFile != hFileNull) Abort();
  const int flags = OpenFlagsFor(nOpenFlags);
  const bool named = lpszFileName != nullptr && *lpszFileName != '\0';
  int error = named ? EINVAL : ENOENT;
  if (named && flags >= 0) {
    m_hFile = OpenDescriptor(lpszFileName, flags);
    // OpenDescriptor fails with -1, so hFileNull must have that same value.
    if (m_hFile != hFileNull) {
      m_strFileName = lpszFileName;
      return TRUE;
    }
    error = errno;
  }
  if (pError != nullptr) {
    pError->m_cause = CFileException::OsErrorToException(error);
    pError->m_lOsError = error;
    pError->m_strFileName = lpszFileName;
  }
  return FALSE;
}

// Leaves by exception, carrying both the mapped cause and the raw errno: ENOSPC becomes diskFull.
void CFile::ThrowErrno(int error) const {
  AfxThrowFileException(CFileException::OsErrorToException(error), error, m_strFileName);
}

// Loops because one read may give less than asked: for 100 bytes it may get 60, then 40. A result
// below nCount means the end was reached. An error after some bytes throws, and their count is
// lost although the file position has moved.
UINT CFile::Read(void* lpBuf, UINT nCount) {
  if (m_hFile == hFileNull) ThrowErrno(EBADF);
  auto* out = static_cast<char*>(lpBuf);
  UINT done = 0;
  while (done < nCount) {
    const ssize_t n = ::read(m_hFile, out + done, nCount - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowErrno(errno);
    if (n == 0) break;
    done += static_cast<UINT>(n);
  }
  return done;
}

void CFile::Write(const void* lpBuf, UINT nCount) {
  if (m_hFile == hFileNull) ThrowErrno(EBADF);
  const auto* in = static_cast<const char*>(lpBuf);
  UINT done = 0;
  while (done < nCount) {
    const ssize_t n = ::write(m_hFile, in + done, nCount - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowErrno(errno);
    // Without this, a write that takes no bytes would repeat forever.
    if (n == 0) ThrowErrno(ENOSPC);
    done += static_cast<UINT>(n);
  }
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
  if (m_hFile == hFileNull) ThrowErrno(EBADF);
  int whence;
  switch (nFrom) {
    case begin:
      whence = SEEK_SET;
      break;
    case current:
      whence = SEEK_CUR;
      break;
    case end:
      whence = SEEK_END;
      break;
    default:
      AfxThrowFileException(CFileException::badSeek, EINVAL, m_strFileName);
  }
  const off_t at = ::lseek(m_hFile, static_cast<off_t>(lOff), whence);
  // lseek gives EINVAL for a position before the start of the file. OsErrorToException would turn
  // that into genericException, so badSeek is thrown directly.
  if (at < 0 && errno == EINVAL) {
    AfxThrowFileException(CFileException::badSeek, EINVAL, m_strFileName);
  }
  if (at < 0) ThrowErrno(errno);
  return static_cast<ULONGLONG>(at);
}

void CFile::SeekToBegin() { Seek(0, begin); }
ULONGLONG CFile::SeekToEnd() { return Seek(0, end); }

ULONGLONG CFile::GetPosition() const {
  if (m_hFile == hFileNull) ThrowErrno(EBADF);
  const off_t at = ::lseek(m_hFile, 0, SEEK_CUR);
  if (at < 0) ThrowErrno(errno);
  return static_cast<ULONGLONG>(at);
}

ULONGLONG CFile::GetLength() const {
  if (m_hFile == hFileNull) ThrowErrno(EBADF);
  struct stat st;
  if (::fstat(m_hFile, &st) != 0) ThrowErrno(errno);
  return static_cast<ULONGLONG>(st.st_size);
}

// The file position does not move, so after shortening it may lie beyond the new end.
void CFile::SetLength(ULONGLONG dwNewLen) {
  if (m_hFile == hFileNull) ThrowErrno(EBADF);
  if (::ftruncate(m_hFile, static_cast<off_t>(dwNewLen)) != 0) ThrowErrno(errno);
}

// Writes go straight to the system, so no bytes wait in this object.
void CFile::Flush() {
  if (m_hFile == hFileNull) ThrowErrno(EBADF);
}

void CFile::Close() {
  if (m_hFile == hFileNull) return;
  const int fd = m_hFile;
  // Cleared before close, so that a throw leaves the object closed and the destructor cannot close
  // the same number again, which may by then belong to another file.
  m_hFile = hFileNull;
  if (::close(fd) != 0 && errno != EINTR) ThrowErrno(errno);
}

// Unlike Close, ignores an error from close and does not throw.
void CFile::Abort() {
  if (m_hFile == hFileNull) return;
  ::close(m_hFile);
  m_hFile = hFileNull;
}

CString CFile::GetFilePath() const { return m_strFileName; }
