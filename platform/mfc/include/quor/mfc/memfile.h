// SPDX-License-Identifier: Apache-2.0
// CMemFile: a file held in memory, growing as it is written; or a caller's buffer read (and
// written in place) as a file.
#pragma once

#include <cstddef>

#include <quor/export.h>
#include <quor/mfc/file.h>

class QUOR_API CMemFile : public CFile {
 public:
  explicit CMemFile(UINT nGrowBytes = 1024);
  // The caller's buffer is the file, of nBufferSize bytes when nGrowBytes is 0 (then it
  // cannot grow) and empty otherwise. It stays the caller's: when the file outgrows it, the
  // contents move to memory of the file's own.
  CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
  ~CMemFile() override;

  void Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
  // Hands the bytes to the caller and leaves the file empty. Memory the file allocated
  // itself is released with free(); GetLength() before the call gives the byte count.
  BYTE* Detach();

  BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
  UINT Read(void* lpBuf, UINT nCount) override;
  void Write(const void* lpBuf, UINT nCount) override;
  ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
  ULONGLONG GetPosition() const override;
  ULONGLONG GetLength() const override;
  void SetLength(ULONGLONG dwNewLen) override;
  void Flush() override;
  void Close() override;
  void Abort() override;

 private:
  void Grow(std::size_t needed);
  void FreeOwned();

  BYTE* m_lpBuffer = nullptr;
  std::size_t m_nBufferSize = 0;  // bytes the buffer holds
  std::size_t m_nFileSize = 0;
  std::size_t m_nPosition = 0;
  UINT m_nGrowBytes;
  bool m_bOwned = false;  // the buffer is the file's own
};
