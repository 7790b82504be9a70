// SPDX-License-Identifier: Apache-2.0
#include <quor/mfc/memfile.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <quor/mfc/exception.h>

// Keeps a file's contents in memory behind calls for reading, writing and seeking. The buffer is
// either allocated here, marked by m_bOwned, or lent by the caller through Attach; Grow replaces a
// lent buffer with an owned copy. The file size stays within the buffer size, but Seek may put the
// position beyond both. Write and SetLength call Grow when they need room, which fails if the grow
// size is zero.
CMemFile::CMemFile(UINT nGrowBytes) : m_nGrowBytes(nGrowBytes) {}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) : m_nGrowBytes(0) {
  Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile() { FreeOwned(); }

// A lent buffer is only forgotten, not freed. m_nGrowBytes is kept, so a file that can grow may be
// written again after Close.
void CMemFile::FreeOwned() {
  if (m_bOwned) std::free(m_lpBuffer);
  m_lpBuffer = nullptr;
  m_bOwned = false;
  m_nBufferSize = m_nFileSize = m_nPosition = 0;
}

void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) {
  FreeOwned();
  if (lpBuffer == nullptr) nBufferSize = 0;
  m_lpBuffer = lpBuffer;
  m_nBufferSize = nBufferSize;
  // With grow size 0 a lent buffer of 100 bytes is a file of length 100; otherwise it is empty
  // room for writing and the length starts at 0.
  m_nFileSize = nGrowBytes == 0 ? nBufferSize : 0;
  m_nGrowBytes = nGrowBytes;
}

BYTE* CMemFile::Detach() {
  BYTE* bytes = m_lpBuffer;
  // Cleared first, so that FreeOwned resets the fields without freeing the buffer. The caller must
  // release with free a buffer that was allocated here. The length is reset too, so read it before
  // detaching.
  m_bOwned = false;
  FreeOwned();
  return bytes;
}

// A memory file has no name to open.
BOOL CMemFile::Open(LPCTSTR lpszFileName, UINT, CFileException* pError) {
  if (pError != nullptr) {
    pError->m_cause = CFileException::genericException;
    pError->m_lOsError = EINVAL;
    pError->m_strFileName = lpszFileName;
  }
  return FALSE;
}

// The buffer grows geometrically (at least by the grow size), so that writing a file in
// small pieces copies it a bounded number of times. A caller's buffer is copied, never
// reallocated.
void CMemFile::Grow(std::size_t needed) {
  if (m_nGrowBytes == 0) AfxThrowMemoryException();
  std::size_t size = std::max(needed, m_nBufferSize + m_nBufferSize / 2);
  // With a buffer of 1000 bytes, a grow size of 1024 and 1001 bytes needed, half as much again
  // gives 1500 and this raises it to 2024.
  size = std::max(size, m_nBufferSize + m_nGrowBytes);
  BYTE* bytes = nullptr;
  if (m_bOwned) {
    // A failed realloc leaves the old block valid, so m_lpBuffer is replaced only after the null
    // check.
    bytes = static_cast<BYTE*>(std::realloc(m_lpBuffer, size));
  } else {
    bytes = static_cast<BYTE*>(std::malloc(size));
    if (bytes != nullptr && m_nFileSize > 0) std::memcpy(bytes, m_lpBuffer, m_nFileSize);
  }
  if (bytes == nullptr) AfxThrowMemoryException();
  m_lpBuffer = bytes;
  m_nBufferSize = size;
  m_bOwned = true;
}

// At or past the end this returns 0; near it, only the bytes that remain.
UINT CMemFile::Read(void* lpBuf, UINT nCount) {
  if (nCount == 0 || m_nPosition >= m_nFileSize) return 0;
  const std::size_t n = std::min<std::size_t>(nCount, m_nFileSize - m_nPosition);
  std::memcpy(lpBuf, m_lpBuffer + m_nPosition, n);
  m_nPosition += n;
  return static_cast<UINT>(n);
}

// Writing after a seek past the end fills the gap with zero bytes.
void CMemFile::Write(const void* lpBuf, UINT nCount) {
  if (nCount == 0) return;
  // Keeps the sum below from wrapping to a small end that would pass the size check.
  if (nCount > SIZE_MAX - m_nPosition) AfxThrowMemoryException();
  const std::size_t end = m_nPosition + nCount;
  if (end > m_nBufferSize) Grow(end);
  if (m_nPosition > m_nFileSize) {
    // Needed because new memory is not cleared, and bytes past the length may be left from before
    // SetLength shortened the file.
    std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
  }
  std::memcpy(m_lpBuffer + m_nPosition, lpBuf, nCount);
  m_nPosition = end;
  m_nFileSize = std::max(m_nFileSize, end);
}

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom) {
  LONGLONG base;
  switch (nFrom) {
    case begin:
      base = 0;
      break;
    case current:
      base = static_cast<LONGLONG>(m_nPosition);
      break;
    case end:
      base = static_cast<LONGLONG>(m_nFileSize);
      break;
    default:
      AfxThrowFileException(CFileException::badSeek, EINVAL);
  }
  LONGLONG at;
  // Refuses overflow and positions before the start: from position 10, an offset of -20 gives -10
  // and throws with m_nPosition unchanged. A position past the end is accepted and takes no memory
  // until a write.
  if (__builtin_add_overflow(base, lOff, &at) || at < 0) {
    AfxThrowFileException(CFileException::badSeek, EINVAL);
  }
  m_nPosition = static_cast<std::size_t>(at);
  return static_cast<ULONGLONG>(at);
}

ULONGLONG CMemFile::GetPosition() const { return m_nPosition; }
ULONGLONG CMemFile::GetLength() const { return m_nFileSize; }

void CMemFile::SetLength(ULONGLONG dwNewLen) {
  if (dwNewLen > SIZE_MAX) AfxThrowMemoryException();
  const auto length = static_cast<std::size_t>(dwNewLen);
  if (length > m_nBufferSize) Grow(length);
  if (length > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, length - m_nFileSize);
  m_nFileSize = length;
  // Shortening keeps the buffer but pulls the position back: at position 80, a new length of 50
  // moves it to 50.
  m_nPosition = std::min(m_nPosition, length);
}

void CMemFile::Flush() {}
// Closing discards the contents; call Detach first to keep them.
void CMemFile::Close() { FreeOwned(); }
void CMemFile::Abort() { FreeOwned(); }
