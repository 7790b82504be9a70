// SPDX-License-Identifier: Apache-2.0
#include <quor/mfc/exception.h>

#include <cerrno>
#include <new>

CException::CException() : m_bAutoDelete(TRUE) {}
CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete) {}
CException::~CException() = default;

void CException::Delete() {
  if (m_bAutoDelete > 0) delete this;
}

CMemoryException::CMemoryException() = default;
CMemoryException::CMemoryException(BOOL bAutoDelete) : CException(bAutoDelete) {}

CArchiveException::CArchiveException(int cause, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName) {}

CFileException::CFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName) {}

int CFileException::OsErrorToException(LONG lOsError) {
  switch (lOsError) {
    case 0:
      return none;
    case ENOENT:
      return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return badPath;
    case EMFILE:
    case ENFILE:
      return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
      return accessDenied;
    case EBADF:
      return invalidFile;
    case ESPIPE:
      return badSeek;
    case EIO:
      return hardIO;
    case ETXTBSY:
    case EBUSY:
      return sharingViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return diskFull;
    default:
      return genericException;
  }
}

void AfxThrowMemoryException() {
  // Static storage, not the heap: throwing must not need the memory that just ran out.
  static CMemoryException preallocated(FALSE);
  throw &preallocated;
}

namespace {

// The exception object is built before it is thrown; if even that fails, the memory
// exception is thrown in its place.
template <class E, class... Args>
[[noreturn]] void ThrowNew(Args... args) {
  E* e = nullptr;
  try {
    e = new (std::nothrow) E(args...);
  } catch (CMemoryException* memory) {
    // The file name could not be copied.
    memory->Delete();
  }
  if (e == nullptr) AfxThrowMemoryException();
  throw e;
}

}  // namespace

void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName) {
  ThrowNew<CArchiveException>(cause, lpszArchiveName);
}

void AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName) {
  ThrowNew<CFileException>(cause, lOsError, lpszFileName);
}
