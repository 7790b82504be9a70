// SPDX-License-Identifier: Apache-2.0
// Helpers of the MFC stand-in's tests: catching MFC's pointer exceptions and building bytes.
#pragma once

#include <string>
#include <string_view>

#include <quor/mfc/afx.h>

namespace mfctest {

// Runs f and returns the m_cause of the E* it throws (deleting it), or -1 when it throws none.
template <class E, class F>
int CauseOf(F&& f) {
  try {
    f();
  } catch (E* e) {
    const int cause = e->m_cause;
    e->Delete();
    return cause;
  }
  return -1;
}

inline std::string Str(const CString& s) {
  return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength()));
}

// The bytes of a memory file, which keeps them.
inline std::string Contents(CMemFile& file) {
  const ULONGLONG at = file.GetPosition();
  std::string bytes(static_cast<std::size_t>(file.GetLength()), '\0');
  file.SeekToBegin();
  file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  file.Seek(static_cast<LONGLONG>(at), CFile::begin);
  return bytes;
}

}  // namespace mfctest
