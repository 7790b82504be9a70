// SPDX-License-Identifier: Apache-2.0
// The process-wide NLS state of QuorString and the check that every character-aware operation
// makes before it uses it.
#pragma once

#include <quor/drom/drom.h>
#include <quor/mfc/afx.h>
#include <quor/nls/nls.h>

struct QuorNlsState {
  static inline lxhnd* language = nullptr;
  static inline lxglo* global = nullptr;
  static inline CMapStringToPtr* facilities = nullptr;
  static inline int initialized = 0;
  static inline void* formatService = nullptr;
  static inline void* languageFormatter = nullptr;
  // Whether every character of the language's set is one byte, learnt with the handle.
  static inline bool singleByte = false;

  static bool SingleByte() { return singleByte; }
};

// Reports an operation called before InitializeCoreAndNls, with the source file and the line
// of the check, and leaves the calling function with the given result.
#define QUOR_REQUIRE_NLS(file, ...)        \
  do {                                     \
    if (!QuorNlsState::initialized) {      \
      OraAssertFailedLine(file, __LINE__); \
      return __VA_ARGS__;                  \
    }                                      \
  } while (0)
#define QUORSTR_REQUIRE_NLS(...) QUOR_REQUIRE_NLS("quorstr", __VA_ARGS__)
