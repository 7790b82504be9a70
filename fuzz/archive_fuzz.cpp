// SPDX-License-Identifier: Apache-2.0
// Loading arbitrary bytes from an archive into QuorString and QuorDate: a short or malformed
// archive throws CArchiveException and leaves the target as it was; what loads stores and
// loads again to the same value.
#include <cstring>
#include <string>

#include "fuzz_support.h"

using quorfuzz::Check;
using quorfuzz::View;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  CMemFile file(reinterpret_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
  CArchive load(&file, CArchive::load);
  QuorString s("before");
  ldxg raw{};
  QuorDate d(&raw);
  try {
    load >> s;
    Check(View(quortest::ArchiveRoundTrip(s)) == View(s), "string archive round trip");
  } catch (CArchiveException* e) {
    e->Delete();
    Check(View(s) == "before", "a failed load keeps the string");
  }
  try {
    load >> d;
    Check(quortest::ArchiveRoundTrip(d) == d, "date archive round trip");
  } catch (CArchiveException* e) {
    e->Delete();
    ldxg after;
    d.GetDateTime(after);
    Check(std::memcmp(&after, &raw, sizeof raw) == 0, "a failed load keeps the date");
  }
  return 0;
}
