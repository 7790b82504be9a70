// SPDX-License-Identifier: Apache-2.0
#include <quor/mfc/string_resource.h>

#include <mutex>
#include <new>
#include <string>
#include <unordered_map>

#include <quor/mfc/cstring.h>
#include <quor/mfc/exception.h>

namespace {

// Keeps one process-wide table of texts by id, from which CString::LoadString reads. Table does no
// locking for its callers, so each of them holds g_mutex through its whole use of the map.
std::mutex g_mutex;

// Built on first use and never destroyed, so that strings can be loaded from static
// destructors too.
std::unordered_map<UINT, std::string>& Table() {
  static auto* table = new std::unordered_map<UINT, std::string>;
  return *table;
}

}  // namespace

void AfxSetStringResource(UINT id, LPCTSTR text) {
  const std::lock_guard<std::mutex> lock(g_mutex);
  // Null removes the id, while an empty text stays an entry that LoadString finds.
  if (text == nullptr) {
    Table().erase(id);
    return;
  }
  try {
    Table()[id] = text;
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
}

void AfxClearStringResources() {
  const std::lock_guard<std::mutex> lock(g_mutex);
  Table().clear();
}

BOOL CString::LoadString(UINT id) {
  const std::lock_guard<std::mutex> lock(g_mutex);
  const auto it = Table().find(id);
  // The string keeps its earlier text when the id is unknown.
  if (it == Table().end()) return FALSE;
  *this = CString(it->second.data(), static_cast<int>(it->second.size()));
  return TRUE;
}
