// SPDX-License-Identifier: Apache-2.0
#include <quor/core/alloc.h>

#include <cstdlib>

#include "switch_state.h"

// Wraps malloc and calloc with a per-thread countdown that both allocators step through the same
// check.
thread_local unsigned quorcore::t_failCountdown = 0;

namespace {
bool ShouldFail() {
  using quorcore::t_failCountdown;
  if (t_failCountdown == 0) return false;
  // Set to 2, the first call leaves 1 and succeeds; the second reaches 0 and fails.
  return --t_failCountdown == 0;
}
}  // namespace

void* CoreAlloc(std::size_t bytes) {
  if (ShouldFail()) return nullptr;
  return std::malloc(bytes == 0 ? 1 : bytes);
}

void* CoreAllocZeroed(std::size_t count, std::size_t size) {
  if (ShouldFail()) return nullptr;
  return std::calloc(count == 0 ? 1 : count, size == 0 ? 1 : size);
}

void CoreFree(void* block) { std::free(block); }
