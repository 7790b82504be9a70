// SPDX-License-Identifier: Apache-2.0
// The tail of every core date entry point that can fail: the work runs, and its error is
// raised from the entry point's own frame once the work's objects are gone, so that the jump
// to the trap never skips a destructor. An allocation that fails inside the work is error
// 4030 (out of memory) like any other failure: no exception leaves the core library.
#pragma once

#include <exception>
#include <new>

#include <quor/core/trap.h>

namespace coredate {

inline constexpr int kOutOfMemory = 4030;
inline constexpr int kInternalError = 600;

// work() returns 0 or the number of the error that stops it.
template <typename Work>
void RunOrRaise(Work&& work) {
  int error = 0;
  try {
    error = work();
  } catch (const std::bad_alloc&) {
    error = kOutOfMemory;
  } catch (const std::exception&) {
    error = kInternalError;
  }
  if (error != 0) CoreRaise(error);
}

}  // namespace coredate
