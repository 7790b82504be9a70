// SPDX-License-Identifier: Apache-2.0
// The process-wide NLS state of the classes and the check that every character-aware operation
// makes before it uses it.
#pragma once

#include <atomic>

#include <quor/drom/drom.h>
#include <quor/mfc/afx.h>
#include <quor/nls/nls.h>

// The language of the process and its global context. Every NLS call takes the two side by
// side, so they are handed out together, as InitializeCoreAndNls read them.
struct QuorNls {
  lxhnd* language;
  lxglo* global;

  // Whether every character of the language's set is one byte.
  bool SingleByte() const;
};

class QuorNlsState {
 public:
  // Whether the contexts are made. Once true, true for the rest of the process.
  static bool Ready() { return current_.load(std::memory_order_acquire) != &kUnset; }

  // The language and global context: both null until Ready(), then the pair read once from
  // the sibling library, for the rest of the process.
  static const QuorNls& Get() { return *current_.load(std::memory_order_acquire); }

  // Makes the contexts once, however many threads call at the same time: every call returns
  // with Ready() true and the same pair handed out.
  static void Initialize();

  // The message path's share of the state: the open message files by facility, the core's
  // formatting service and its formatter for the language. Made on first use by whichever
  // thread comes first, under the lock of its maker (the message loader, the formatter
  // lookup); the pointer is published once the object is whole.
  static inline std::atomic<CMapStringToPtr*> facilities = nullptr;
  static inline std::atomic<void*> formatService = nullptr;
  static inline std::atomic<void*> languageFormatter = nullptr;

 private:
  static constexpr QuorNls kUnset{nullptr, nullptr};
  // Points at kUnset until the contexts are made; published only once the pair is complete.
  static inline std::atomic<const QuorNls*> current_{&kUnset};
  // Learnt with the handle before the pair is published, rather than asked of it per call.
  static inline bool singleByte_ = false;
  friend struct QuorNls;
};

inline bool QuorNls::SingleByte() const { return QuorNlsState::singleByte_; }

// Reports an operation called before InitializeCoreAndNls, with the source file and the line
// of the check, and leaves the calling function with the given result.
#define QUOR_REQUIRE_NLS(file, ...)        \
  do {                                     \
    if (!QuorNlsState::Ready()) {          \
      OraAssertFailedLine(file, __LINE__); \
      return __VA_ARGS__;                  \
    }                                      \
  } while (0)
#define QUORSTR_REQUIRE_NLS(...) QUOR_REQUIRE_NLS("quorstr", __VA_ARGS__)
