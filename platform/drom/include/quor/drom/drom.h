// SPDX-License-Identifier: Apache-2.0
// The sibling utility library: the process's Oracle contexts, the error trap, trace lines and
// assertion reports.
#pragma once

#include <csetjmp>

#include <quor/core/ldxg.h>

struct lxhnd;
struct lxglo;
class QuorDate;

// Creates the process contexts (language handle, global context, date context, core context)
// once, from NLS_LANG, the first time any of them is asked for.
class DromCoreUtility {
 public:
  explicit DromCoreUtility(int flags);
  virtual ~DromCoreUtility();

  static lslmc* GetCoreContext();
  static lxhnd* GetOracleLanguageID();
  static lxglo* GetGlobalContextPtr();

  // How many DromCoreUtility objects were ever constructed (for tests of single
  // initialisation).
  static int ConstructionCount();
  // Test switch: while withdrawn, GetDateContext answers null, as when the date context
  // could not be made.
  static void WithdrawDateContext(bool withdrawn);

 protected:
  friend class QuorDate;
  static ldxx* GetDateContext();
  static std::jmp_buf* GetJmpContext();
  static void ReleaseJmpContext();
};

// The language settings in effect for the process, as the contexts were made from NLS_LANG
// and NLS_SORT. Every name is upper case, as Oracle spells it; the texts live until the
// process ends. problems is "" when both settings were understood, otherwise one line (each
// ending in '\n') for every unknown part, naming it, the known names and the default taken
// instead: the lines that went to the trace sink when the contexts were made.
struct DromNlsSetting {
  const char* language;   // "AMERICAN"
  const char* territory;  // "AMERICA"
  const char* charset;    // "AL32UTF8"
  const char* sort;       // "BINARY", "GERMAN", ...
  const char* problems;
};
// Makes the process contexts if they are not made yet (as InitializeCoreAndNls would) and
// returns their settings. Safe from any thread.
DromNlsSetting DromGetNlsSetting();

using DromTraceSink = void (*)(const char* text);
using DromAssertSink = void (*)(const char* file, int line);
// Each returns the previous sink; nullptr installs the default.
DromTraceSink DromSetTraceSink(DromTraceSink sink);
DromAssertSink DromSetAssertSink(DromAssertSink sink);

// printf-style trace line: to the trace sink. Default sink: the file named by DROM_TRACE
// (standard error for the value "stderr"), nowhere when DROM_TRACE is unset.
int OraTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Reports a failed assertion to the assertion sink and returns. Default sink: standard error,
// "file(line): assertion failed", followed, before QuorString::InitializeCoreAndNls has been
// called, by ": call QuorString::InitializeCoreAndNls() before using the library".
int OraAssertFailedLine(const char* file, int line);
