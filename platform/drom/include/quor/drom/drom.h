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

using DromTraceSink = void (*)(const char* text);
using DromAssertSink = void (*)(const char* file, int line);
// Each returns the previous sink; nullptr installs the default.
DromTraceSink DromSetTraceSink(DromTraceSink sink);
DromAssertSink DromSetAssertSink(DromAssertSink sink);

// printf-style trace line: to the trace sink. Default sink: the file named by DROM_TRACE
// (standard error for the value "stderr"), nowhere when DROM_TRACE is unset.
int OraTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Reports a failed assertion to the assertion sink and returns. Default sink: standard error,
// "file(line): assertion failed".
int OraAssertFailedLine(const char* file, int line);
