// SPDX-License-Identifier: Apache-2.0
// CArchive: values and CString records streamed through a buffer to or from a CFile, in the
// byte layout of MFC archives (numbers little-endian), so archives move between builds.
//
// A loading archive throws CArchiveException* endOfFile when a value runs past the end of
// the file, and badIndex for a record it cannot hold; the target of a failed extraction
// keeps its value.
#pragma once

#include <cstddef>

#include <quor/export.h>
#include <quor/mfc/cstring.h>
#include <quor/mfc/file.h>

class QUOR_API CArchive {
 public:
  enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

  // lpBuf, when given, is used as the buffer of nBufSize bytes; otherwise one is allocated.
  CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;
  // A storing archive that was not closed writes out its buffer (errors are dropped)
  // unless it was made with bNoFlushOnDelete.
  ~CArchive();

  BOOL IsLoading() const;
  BOOL IsStoring() const;
  BOOL IsBufferEmpty() const;
  CFile* GetFile() const;

  // Storing: writes the buffer to the file. Loading: drops the buffer and moves the file
  // back to the first byte not yet read.
  void Flush();
  void Close();  // Flush, then detach from the file (which stays open)
  void Abort();  // detach without writing the buffer

  UINT Read(void* lpBuf, UINT nMax);  // fewer bytes only at the end of the file
  void Write(const void* lpBuf, UINT nMax);

  CArchive& operator<<(BYTE by);
  CArchive& operator<<(char ch);
  CArchive& operator<<(short w);
  CArchive& operator<<(WORD w);
  CArchive& operator<<(int l);  // also LONG
  CArchive& operator<<(DWORD dw);
  CArchive& operator<<(LONGLONG ll);
  CArchive& operator<<(ULONGLONG ull);
  CArchive& operator<<(float f);
  CArchive& operator<<(double d);

  CArchive& operator>>(BYTE& by);
  CArchive& operator>>(char& ch);
  CArchive& operator>>(short& w);
  CArchive& operator>>(WORD& w);
  CArchive& operator>>(int& l);
  CArchive& operator>>(DWORD& dw);
  CArchive& operator>>(LONGLONG& ll);
  CArchive& operator>>(ULONGLONG& ull);
  CArchive& operator>>(float& f);
  CArchive& operator>>(double& d);

  // Reads exactly nCount bytes or throws endOfFile.
  void ReadExact(void* lpBuf, std::size_t nCount);

 private:
  template <class T>
  CArchive& StoreLE(T value);
  template <class T>
  T LoadLE();
  void CheckOpen() const;
  void WriteBuffer();
  [[noreturn]] void Throw(int cause) const;

  CFile* m_pFile;
  UINT m_nMode;
  BYTE* m_lpBufStart;
  std::size_t m_nBufSize;
  std::size_t m_nBufUsed = 0;  // storing: bytes waiting; loading: bytes read into the buffer
  std::size_t m_nBufNext = 0;  // loading: the next byte of the buffer to hand out
  bool m_bUserBuf;
};

// A CString record: its stored length in 1, 3 or 7 bytes (below 255; FF and a WORD up to
// 0xFFFD; FF FFFF and a DWORD), then its bytes. Loading also reads the UTF-16 records of
// Unicode builds (marker FF FEFF), converted to bytes through the installed text conversion
// (quor/mfc/text_conversion.h). Storing always writes the bytes as they are.
QUOR_API CArchive& operator<<(CArchive& ar, const CString& s);
QUOR_API CArchive& operator>>(CArchive& ar, CString& s);
