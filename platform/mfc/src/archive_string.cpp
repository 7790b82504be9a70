// SPDX-License-Identifier: Apache-2.0
// CString records of MFC archives.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <new>
#include <string>

#include <quor/mfc/archive.h>
#include <quor/mfc/exception.h>

#include "text_conversion_internal.h"

namespace {

constexpr BYTE kEscapeByte = 0xFF;
constexpr WORD kUnicodeMarker = 0xFFFE;
constexpr WORD kEscapeWord = 0xFFFF;
constexpr DWORD kEscapeDword = 0xFFFFFFFF;

// The first piece of a record's bytes. Later pieces double, so a record is read with a few
// reallocations, and no more memory is taken than twice the bytes the file really holds:
// a record that claims more than the file holds fails at its end, never by its claim.
constexpr std::size_t kFirstPiece = 64 * 1024;

[[noreturn]] void ThrowBadIndex(CArchive& ar) {
  const CFile* file = ar.GetFile();
  const CString name = file ? file->GetFilePath() : CString();
  AfxThrowArchiveException(CArchiveException::badIndex, name);
}

// The length of a record, after its Unicode marker if it has one.
std::uint32_t ReadLength(CArchive& ar, bool& unicode) {
  unicode = false;
  for (;;) {
    BYTE b;
    ar >> b;
    if (b != kEscapeByte) return b;
    WORD w;
    ar >> w;
    if (w == kUnicodeMarker) {
      if (unicode) ThrowBadIndex(ar);  // a second marker
      unicode = true;
      continue;
    }
    if (w != kEscapeWord) return w;
    DWORD dw;
    ar >> dw;
    // The 64-bit length that follows FFFFFFFF is not read: no string here can be that long.
    if (dw == kEscapeDword) ThrowBadIndex(ar);
    return dw;
  }
}

// Reads bytes record bytes into the stored bytes of out.
void ReadBytes(CArchive& ar, std::size_t bytes, CString& out) {
  std::size_t done = 0;
  while (done < bytes) {
    const std::size_t piece = std::min(bytes - done, std::max(done, kFirstPiece));
    char* buffer = out.GetBuffer(static_cast<int>(done + piece));
    ar.ReadExact(buffer + done, piece);
    done += piece;
    out.ReleaseBuffer(static_cast<int>(done));
  }
}

// UTF-16 units, low byte first, to bytes of the client's set.
CString FromUtf16(const CString& record) {
  const auto* in = reinterpret_cast<const unsigned char*>(record.GetString());
  std::string bytes;
  try {
    std::u16string units(static_cast<std::size_t>(record.GetLength()) / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
      units[i] = static_cast<char16_t>(in[2 * i] | (in[2 * i + 1] << 8));
    }
    bytes = AfxUtf16ToBytes(units);
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  // A set may take three bytes for a unit: more than a CString holds is more than memory.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) AfxThrowMemoryException();
  return CString(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

CArchive& operator<<(CArchive& ar, const CString& s) {
  const int length = s.GetLength();
  if (length < kEscapeByte) {
    ar << static_cast<BYTE>(length);
  } else if (length < kUnicodeMarker) {
    ar << kEscapeByte << static_cast<WORD>(length);
  } else {
    ar << kEscapeByte << kEscapeWord << static_cast<DWORD>(length);
  }
  ar.Write(s.GetString(), static_cast<UINT>(length));
  return ar;
}

CArchive& operator>>(CArchive& ar, CString& s) {
  bool unicode = false;
  const std::uint32_t length = ReadLength(ar, unicode);
  const std::uint64_t bytes = unicode ? 2 * static_cast<std::uint64_t>(length) : length;
  if (bytes > static_cast<std::uint64_t>(INT_MAX)) ThrowBadIndex(ar);
  CString text;
  ReadBytes(ar, static_cast<std::size_t>(bytes), text);
  s = unicode ? FromUtf16(text) : text;
  return ar;
}
