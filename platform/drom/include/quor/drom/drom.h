// SPDX-License-Identifier: Apache-2.0
// The sibling utility library: the process's Oracle contexts, the error trap, trace lines and
// assertion reports.
#pragma once

/// @file
/// @brief The process's Oracle contexts, the language settings in effect, trace lines and
/// assertion reports.
///
/// Apart from the default assertion sink and the default message box, the library never
/// writes to standard error: what it has to say goes to these two sinks, which an
/// application may replace.

#include <csetjmp>

#include <quor/core/ldxg.h>
#include <quor/export.h>

struct lxhnd;
struct lxglo;
class QuorDate;

// Creates the process contexts (language handle, global context, date context, core context)
// once, from NLS_LANG, the first time any of them is asked for.
/// @brief The process-wide Oracle contexts, made once from NLS_LANG and NLS_SORT the first
/// time any of them is asked for.
///
/// QuorString::InitializeCoreAndNls() makes one of these; an application needs it only to
/// reach the contexts itself. The contexts live until the process ends and are never freed.
class QUOR_API DromCoreUtility {
 public:
  /// Makes the process contexts if they are not made yet; `flags` is not used. Safe from any
  /// thread.
  explicit DromCoreUtility(int flags);
  /// Leaves the contexts as they are.
  virtual ~DromCoreUtility();

  /// Returns the core context (made on first use); never null.
  static lslmc* GetCoreContext();
  /// Returns the language handle (made on first use); never null.
  static lxhnd* GetOracleLanguageID();
  /// Returns the NLS global context (made on first use); never null.
  static lxglo* GetGlobalContextPtr();

 protected:
  friend class QuorDate;
  /// The date context (month and day names of the language); null when it cannot be had.
  static ldxx* GetDateContext();
  /// Arms the calling thread's error trap around core date calls and returns its buffer.
  static std::jmp_buf* GetJmpContext();
  /// Disarms the calling thread's error trap.
  static void ReleaseJmpContext();
};

/// @brief The language settings in effect for the process, as the contexts were made from
/// NLS_LANG and NLS_SORT.
///
/// Every name is upper case, as Oracle spells it; the texts belong to the library and live
/// until the process ends.
struct DromNlsSetting {
  const char* language;   ///< The language, "AMERICAN".
  const char* territory;  ///< The territory, "AMERICA".
  const char* charset;    ///< The client character set, "AL32UTF8".
  const char* sort;       ///< The sort, "BINARY", "GERMAN", ...
  /// "" when both settings were understood; otherwise one line (each ending in '\n') for
  /// every unknown part, naming it, the names that are known and the default taken instead:
  /// the lines that went to the trace sink when the contexts were made.
  const char* problems;
};
/// Makes the process contexts if they are not made yet (as InitializeCoreAndNls() would)
/// and returns their settings. Safe from any thread.
QUOR_API DromNlsSetting DromGetNlsSetting();

/// Receives one trace line, NUL-terminated, usually ending in '\n'. May be called from any
/// thread the library runs on, during process start and exit too.
using DromTraceSink = void (*)(const char* text);
/// Receives the source file ("quorstr", "quorspl", ...) and line of a failed check. Must
/// return: the operation goes on with its neutral result.
using DromAssertSink = void (*)(const char* file, int line);
/// Installs `sink` for trace lines and returns the previous one (null for the default);
/// null installs the default, which appends to the file named by DROM_TRACE ("stderr":
/// standard error) and writes nothing when DROM_TRACE is unset. Safe from any thread.
QUOR_API DromTraceSink DromSetTraceSink(DromTraceSink sink);
/// Installs `sink` for assertion reports and returns the previous one (null for the
/// default); null installs the default, which writes "file(line): assertion failed" to
/// standard error. Safe from any thread.
QUOR_API DromAssertSink DromSetAssertSink(DromAssertSink sink);

/// Formats a trace line printf-style and hands it to the trace sink. Returns the number of
/// bytes of the line, or a negative value when the format fails.
QUOR_API int OraTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// Reports a failed check to the assertion sink and returns 0. The default sink's line is
/// "file(line): assertion failed", followed, before QuorString::InitializeCoreAndNls() has
/// been called, by ": call QuorString::InitializeCoreAndNls() before using the library".
QUOR_API int OraAssertFailedLine(const char* file, int line);
