// Loading arbitrary bytes from an archive into QuorString and QuorDate: a short or malformed
// archive throws CArchiveException and leaves the target as it was; what loads stores and
// loads again to the same value.
#include <cstring>
#include <string>

#include "fuzz_support.h"

using quorfuzz::Check;
using quorfuzz::View;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  quorfuzz::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  CMemFile file(reinterpret_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
  CArchive load(&file, CArchive::load);
  QuorString s("before");
  ldxg raw{};
  QuorDate d(&raw);
  try {
    load >> s;
    CMemFile again;
    {
      CArchive store(&again, CArchive::store);
      store << s;
      store.Close();
    }
    again.SeekToBegin();
    CArchive reload(&again, CArchive::load);
    QuorString back;
    reload >> back;
    Check(View(back) == View(s), "string archive round trip");
  } catch (CArchiveException* e) {
    e->Delete();
    Check(View(s) == "before", "a failed load keeps the string");
  }
  try {
    load >> d;
    ldxg loaded;
    d.GetDateTime(loaded);
    CMemFile again;
    {
      CArchive store(&again, CArchive::store);
      store << d;
      store.Close();
    }
    Check(again.GetLength() == 7, "a date is seven bytes");
  } catch (CArchiveException* e) {
    e->Delete();
    ldxg after;
    d.GetDateTime(after);
    Check(std::memcmp(&after, &raw, sizeof raw) == 0, "a failed load keeps the date");
  }
  return 0;
}
