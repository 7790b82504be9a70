// SPDX-License-Identifier: Apache-2.0
// The process contexts, created once from NLS_LANG the first time any of them is needed.
// What was wrong with the settings goes to the trace sink, a line for each bad part, and is
// kept for the application to ask.
#include <atomic>
#include <cstdlib>
#include <string>
#include <string_view>

#include <quor/core/context.h>
#include <quor/core/date.h>
#include <quor/core/trap.h>
#include <quor/drom/drom.h>
#include <quor/drom/internal.h>
#include <quor/nls/nls.h>

#include "switch_state.h"

namespace {

struct Contexts {
  lxhnd* language;
  lxglo* global;
  ldxx* date;
  lslmc* core;
  std::string problems;
};

const Contexts& Process() {
  static const Contexts contexts = [] {
    Contexts c{};
    c.language = NlsLoadLanguage(std::getenv("NLS_LANG"), &c.problems);
    for (std::string_view rest = c.problems; !rest.empty();) {
      const std::size_t end = rest.find('\n') + 1;
      OraTrace("%.*s", static_cast<int>(end), rest.data());
      rest.remove_prefix(end);
    }
    c.global = NlsCreateGlobal(c.language);
    c.date = CoreCreateDateContext(c.language, c.global);
    c.core = CoreCreateContext(c.language);
    return c;
  }();
  return contexts;
}

std::atomic<int> g_constructions{0};

}  // namespace

DromCoreUtility::DromCoreUtility(int /*flags*/) {
  g_constructions.fetch_add(1, std::memory_order_relaxed);
  Process();
}

DromCoreUtility::~DromCoreUtility() = default;

int DromConstructionCount() { return g_constructions.load(std::memory_order_relaxed); }

lslmc* DromCoreUtility::GetCoreContext() { return Process().core; }
lxhnd* DromCoreUtility::GetOracleLanguageID() { return Process().language; }
lxglo* DromCoreUtility::GetGlobalContextPtr() { return Process().global; }
ldxx* DromCoreUtility::GetDateContext() {
  return quordrom::g_dateContextWithdrawn.load() ? nullptr : Process().date;
}

DromNlsSetting DromGetNlsSetting() {
  const Contexts& c = Process();
  return {NlsLanguageName(c.language), NlsTerritoryName(c.language), NlsCharsetName(c.language),
          NlsSortName(c.language), c.problems.c_str()};
}

std::jmp_buf* DromCoreUtility::GetJmpContext() { return CoreArmTrap(); }
void DromCoreUtility::ReleaseJmpContext() { CoreDisarmTrap(); }

std::atomic<bool> quordrom::g_dateContextWithdrawn{false};
