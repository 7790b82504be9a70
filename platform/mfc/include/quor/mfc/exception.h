// SPDX-License-Identifier: Apache-2.0
// MFC's exceptions. They are thrown as pointers and caught as pointers; a handler releases
// one with Delete(), which frees only those that live on the heap.
#pragma once

#include <quor/export.h>
#include <quor/mfc/cstring.h>
#include <quor/mfc/object.h>

class QUOR_API CException : public CObject {
 public:
  CException();
  explicit CException(BOOL bAutoDelete);
  ~CException() override;

  // Frees the exception if it was allocated on the heap (m_bAutoDelete); otherwise nothing.
  void Delete();

  BOOL m_bAutoDelete;
};

class QUOR_API CMemoryException : public CException {
 public:
  CMemoryException();
  explicit CMemoryException(BOOL bAutoDelete);
};

class QUOR_API CArchiveException : public CException {
 public:
  enum {
    none,
    genericException,
    readOnly,   // a write to a loading archive
    endOfFile,  // the archive ended inside a value
    writeOnly,  // a read from a storing archive
    badIndex,   // malformed data
    badClass,
    badSchema,
  };

  explicit CArchiveException(int cause = none, LPCTSTR lpszArchiveName = nullptr);

  int m_cause;
  CString m_strFileName;
};

class QUOR_API CFileException : public CException {
 public:
  enum {
    none,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile,
  };

  explicit CFileException(int cause = none, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr);

  // The cause that an errno value stands for.
  static int OsErrorToException(LONG lOsError);

  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
};

// Throws a preallocated CMemoryException, so that it works when memory is exhausted; its
// Delete() does nothing.
[[noreturn]] QUOR_API void AfxThrowMemoryException();
[[noreturn]] QUOR_API void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = nullptr);
[[noreturn]] QUOR_API void AfxThrowFileException(int cause, LONG lOsError = -1,
                                                 LPCTSTR lpszFileName = nullptr);
