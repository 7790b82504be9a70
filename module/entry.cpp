// SPDX-License-Identifier: Apache-2.0
#include "entry.h"

#include <cstdlib>
#include <new>

#include <quor/quorstring.h>
#include <quor/text/nls_state.h>

namespace {

// Storage for the default delimiters. The string is built and destroyed explicitly around
// the attach and detach notifications, so its lifetime does not depend on the order in
// which the linker lays out static initialisers.
alignas(QuorString) unsigned char g_delimiterStorage[sizeof(QuorString)];
QuorString* g_delimiters = nullptr;

void ReleaseFacilities() {
  CMapStringToPtr* map = QuorString::GetFacilityList();
  if (map == nullptr) return;
  CString key;
  void* handle = nullptr;
  for (POSITION pos = map->GetStartPosition(); pos != nullptr;) {
    map->GetNextAssoc(pos, key, handle);
    if (handle != nullptr) std::free(handle);
  }
  map->RemoveAll();
  delete map;
  QuorNlsState::facilities = nullptr;
}

// Priority 200 runs after the constant-initialised data of the platform layers and before
// any ordinary static constructor of the library.
__attribute__((constructor(200))) void ProcessAttach() {
  g_delimiters = new (g_delimiterStorage) QuorString(" ,-/:\\");
  QuorDllMain(nullptr, kQuorProcessAttach, nullptr);
}

__attribute__((destructor(200))) void ProcessDetach() {
  QuorDllMain(nullptr, kQuorProcessDetach, nullptr);
  g_delimiters->~QuorString();
  g_delimiters = nullptr;
}

}  // namespace

const QuorString& QuorDefaultDelimiters() { return *g_delimiters; }

extern "C" int QuorDllMain(void* /*instance*/, unsigned long reason, void* /*reserved*/) {
  switch (reason) {
    case kQuorProcessAttach:
      OraTrace("QUOR.DLL Initializing!\n");
      break;
    case kQuorProcessDetach:
      ReleaseFacilities();
      OraTrace("QUOR.DLL Terminating!\n");
      break;
    default:
      break;
  }
  return 1;
}
