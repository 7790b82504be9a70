// SPDX-License-Identifier: Apache-2.0
// CFile: a file of the operating system, read and written as raw bytes. Failures throw
// CFileException*, except in the Open form, which reports them through its result.
#pragma once

#include <quor/export.h>
#include <quor/mfc/cstring.h>
#include <quor/mfc/object.h>

class CFileException;

class QUOR_API CFile : public CObject {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,  // accepted; Linux files have no text mode
    typeBinary = 0x8000,
  };
  enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };
  static constexpr int hFileNull = -1;

  CFile();
  explicit CFile(int hFile);  // adopts an open descriptor, which Close then closes
  CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;
  ~CFile() override;  // closes the file, ignoring errors

  // FALSE on failure, with the cause in *pError when one is given. Share modes are not
  // enforced. The descriptor is never inherited by child processes.
  virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
  virtual UINT Read(void* lpBuf, UINT nCount);  // fewer bytes only at the end of the file
  virtual void Write(const void* lpBuf, UINT nCount);
  virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
  void SeekToBegin();
  ULONGLONG SeekToEnd();
  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG GetLength() const;
  virtual void SetLength(ULONGLONG dwNewLen);
  virtual void Flush();
  virtual void Close();
  virtual void Abort();  // closes, ignoring errors
  CString GetFilePath() const;

  int m_hFile;

 protected:
  // Throws the CFileException of the errno value.
  [[noreturn]] void ThrowErrno(int error) const;

 private:
  CString m_strFileName;
};
