// SPDX-License-Identifier: Apache-2.0
// Stores a value in a memory archive and loads it back into a new object: for the tests and
// the fuzz targets that check what an archive gives back.
#pragma once

#include <quor/quor.h>

namespace quortest {

template <class T>
T ArchiveRoundTrip(const T& value) {
  CMemFile file;
  {
    CArchive store(&file, CArchive::store);
    store << value;
    store.Close();
  }
  file.SeekToBegin();
  CArchive load(&file, CArchive::load);
  T back;
  load >> back;
  return back;
}

}  // namespace quortest
