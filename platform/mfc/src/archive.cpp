// SPDX-License-Identifier: Apache-2.0
#include <quor/mfc/archive.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

#include <quor/mfc/exception.h>

namespace {

// Moves values between a CFile and its callers through one buffer, as little-endian bytes whatever
// the byte order of the host. The stream operators go through StoreLE and LoadLE, which end in
// Write and, by way of ReadExact, in Read. When storing, m_nBufUsed counts the bytes still to be
// written; when loading, the bytes from m_nBufNext up to m_nBufUsed are read from the file but not
// yet handed out. Close and Abort drop the file pointer, after which CheckOpen makes further
// transfers throw.
constexpr std::size_t kMinBufSize = 128;

// The unsigned integer of T's size, so that signed and floating-point values can be shifted as
// plain bits.
template <class T>
using Unsigned = std::conditional_t<
    sizeof(T) == 8, std::uint64_t,
    std::conditional_t<sizeof(T) == 4, std::uint32_t,
                       std::conditional_t<sizeof(T) == 2, std::uint16_t, std::uint8_t>>>;

// The largest piece handed to one CFile call, which counts in UINT.
constexpr std::size_t kMaxPiece = std::numeric_limits<UINT>::max();

}  // namespace

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_pFile(pFile), m_nMode(nMode), m_bUserBuf(lpBuf != nullptr && nBufSize > 0) {
  if (m_bUserBuf) {
    m_lpBufStart = static_cast<BYTE*>(lpBuf);
    m_nBufSize = static_cast<std::size_t>(nBufSize);
  } else {
    // The inner max turns a negative size into 0 before the cast, which would otherwise make it
    // huge: -1 gives 128 bytes, 4096 stays 4096.
    m_nBufSize = std::max(kMinBufSize, static_cast<std::size_t>(std::max(nBufSize, 0)));
    m_lpBufStart = static_cast<BYTE*>(std::malloc(m_nBufSize));
    if (m_lpBufStart == nullptr) AfxThrowMemoryException();
  }
}

CArchive::~CArchive() {
  if (m_pFile != nullptr && IsStoring() && !(m_nMode & bNoFlushOnDelete)) {
    try {
      WriteBuffer();
    } catch (CException* e) {
      // No exception may leave a destructor, so a failed write goes unreported here; a caller who
      // must know of it calls Close first.
      e->Delete();
    }
  }
  if (!m_bUserBuf) std::free(m_lpBufStart);
}

BOOL CArchive::IsLoading() const { return (m_nMode & load) ? TRUE : FALSE; }
BOOL CArchive::IsStoring() const { return (m_nMode & load) ? FALSE : TRUE; }
BOOL CArchive::IsBufferEmpty() const { return m_nBufNext == m_nBufUsed ? TRUE : FALSE; }
CFile* CArchive::GetFile() const { return m_pFile; }

void CArchive::Throw(int cause) const {
  // Without a file there is no path to report; this call must not return, since the next line uses
  // m_pFile.
  if (m_pFile == nullptr) AfxThrowArchiveException(cause);
  const CString name = m_pFile->GetFilePath();
  AfxThrowArchiveException(cause, name);
}

void CArchive::CheckOpen() const {
  if (m_pFile == nullptr) Throw(CArchiveException::genericException);
}

void CArchive::WriteBuffer() {
  if (m_nBufUsed == 0) return;
  const auto used = static_cast<UINT>(m_nBufUsed);
  // Cleared before the write, so that if it throws, the destructor does not send the same bytes
  // again.
  m_nBufUsed = 0;
  m_pFile->Write(m_lpBufStart, used);
}

void CArchive::Flush() {
  CheckOpen();
  if (IsStoring()) {
    WriteBuffer();
    m_pFile->Flush();
    return;
  }
  const std::size_t unread = m_nBufUsed - m_nBufNext;
  m_nBufUsed = m_nBufNext = 0;
  // Moves the file back to where the caller stopped reading: with 128 bytes buffered and 28
  // consumed, it seeks by -100. The cast comes before the minus because the count is unsigned.
  if (unread > 0) m_pFile->Seek(-static_cast<LONGLONG>(unread), CFile::current);
}

void CArchive::Close() {
  CheckOpen();
  // If this throws, m_pFile stays set and the archive is still open. The CFile itself is not
  // closed.
  Flush();
  m_pFile = nullptr;
}

// Drops buffered bytes unwritten; the null file also keeps the destructor from writing.
void CArchive::Abort() {
  m_nBufUsed = m_nBufNext = 0;
  m_pFile = nullptr;
}

void CArchive::Write(const void* lpBuf, UINT nMax) {
  CheckOpen();
  if (IsLoading()) Throw(CArchiveException::readOnly);
  const auto* in = static_cast<const BYTE*>(lpBuf);
  std::size_t left = nMax;
  while (left > 0) {
    // Only an empty buffer may be bypassed, or later bytes would overtake earlier ones. With 100
    // of 128 bytes waiting, a write of 300 first fills the buffer with 28 and writes it out, then
    // sends 272 directly.
    if (m_nBufUsed == 0 && left >= m_nBufSize) {
      // A large piece goes straight to the file.
      m_pFile->Write(in, static_cast<UINT>(left));
      return;
    }
    const std::size_t n = std::min(left, m_nBufSize - m_nBufUsed);
    std::memcpy(m_lpBufStart + m_nBufUsed, in, n);
    m_nBufUsed += n;
    in += n;
    left -= n;
    // Emptying a full buffer at once leaves room for at least one byte on the next pass, so the
    // loop always advances.
    if (m_nBufUsed == m_nBufSize) WriteBuffer();
  }
}

UINT CArchive::Read(void* lpBuf, UINT nMax) {
  CheckOpen();
  if (IsStoring()) Throw(CArchiveException::writeOnly);
  auto* out = static_cast<BYTE*>(lpBuf);
  std::size_t done = 0;
  while (done < nMax) {
    if (m_nBufNext == m_nBufUsed) {
      const std::size_t left = nMax - done;
      if (left >= m_nBufSize) {
        // A large piece comes straight from the file.
        return static_cast<UINT>(done + m_pFile->Read(out + done, static_cast<UINT>(left)));
      }
      m_nBufNext = 0;
      m_nBufUsed = m_pFile->Read(m_lpBufStart, static_cast<UINT>(m_nBufSize));
      // End of file: the caller gets the count so far, which may be less than nMax.
      if (m_nBufUsed == 0) break;
    }
    const std::size_t n = std::min<std::size_t>(nMax - done, m_nBufUsed - m_nBufNext);
    std::memcpy(out + done, m_lpBufStart + m_nBufNext, n);
    m_nBufNext += n;
    done += n;
  }
  return static_cast<UINT>(done);
}

void CArchive::ReadExact(void* lpBuf, std::size_t nCount) {
  auto* out = static_cast<BYTE*>(lpBuf);
  while (nCount > 0) {
    const auto piece = static_cast<UINT>(std::min(nCount, kMaxPiece));
    // Bytes read before the shortfall have already been consumed and copied to lpBuf.
    if (Read(out, piece) != piece) Throw(CArchiveException::endOfFile);
    out += piece;
    nCount -= piece;
  }
}

template <class T>
CArchive& CArchive::StoreLE(T value) {
  Unsigned<T> bits;
  // Copies the bit pattern without converting the value: 1.0f becomes 0x3F800000 and is stored as
  // 00 00 80 3F.
  std::memcpy(&bits, &value, sizeof bits);
  BYTE bytes[sizeof(T)];
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<BYTE>(bits >> (8 * i));
  Write(bytes, sizeof bytes);
  return *this;
}

template <class T>
T CArchive::LoadLE() {
  BYTE bytes[sizeof(T)];
  ReadExact(bytes, sizeof bytes);
  Unsigned<T> bits = 0;
  // The cast widens each byte before the shift; the upper bytes of a 64-bit value would not fit an
  // int.
  for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<Unsigned<T>>(bytes[i]) << (8 * i);
  T value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

CArchive& CArchive::operator<<(BYTE by) { return StoreLE(by); }
CArchive& CArchive::operator<<(char ch) { return StoreLE(ch); }
CArchive& CArchive::operator<<(short w) { return StoreLE(w); }
CArchive& CArchive::operator<<(WORD w) { return StoreLE(w); }
// Fixes the record at four bytes, matching the read into int.
CArchive& CArchive::operator<<(int l) { return StoreLE(static_cast<std::int32_t>(l)); }
CArchive& CArchive::operator<<(DWORD dw) { return StoreLE(dw); }
CArchive& CArchive::operator<<(LONGLONG ll) { return StoreLE(ll); }
CArchive& CArchive::operator<<(ULONGLONG ull) { return StoreLE(ull); }
CArchive& CArchive::operator<<(float f) { return StoreLE(f); }
CArchive& CArchive::operator<<(double d) { return StoreLE(d); }

CArchive& CArchive::operator>>(BYTE& by) {
  by = LoadLE<BYTE>();
  return *this;
}
CArchive& CArchive::operator>>(char& ch) {
  ch = LoadLE<char>();
  return *this;
}
CArchive& CArchive::operator>>(short& w) {
  w = LoadLE<short>();
  return *this;
}
CArchive& CArchive::operator>>(WORD& w) {
  w = LoadLE<WORD>();
  return *this;
}
CArchive& CArchive::operator>>(int& l) {
  l = LoadLE<std::int32_t>();
  return *this;
}
CArchive& CArchive::operator>>(DWORD& dw) {
  dw = LoadLE<DWORD>();
  return *this;
}
CArchive& CArchive::operator>>(LONGLONG& ll) {
  ll = LoadLE<LONGLONG>();
  return *this;
}
CArchive& CArchive::operator>>(ULONGLONG& ull) {
  ull = LoadLE<ULONGLONG>();
  return *this;
}
CArchive& CArchive::operator>>(float& f) {
  f = LoadLE<float>();
  return *this;
}
CArchive& CArchive::operator>>(double& d) {
  d = LoadLE<double>();
  return *this;
}
