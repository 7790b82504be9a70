// SPDX-License-Identifier: Apache-2.0
#include <quor/core/alloc.h>

#include <cstdlib>

namespace {
// Allocations left before the one that is made to fail; 0 means none is.
thread_local unsigned t_failCountdown = 0;

bool ShouldFail() {
  if (t_failCountdown == 0) return false;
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

unsigned CoreFailAllocationAfter(unsigned n) {
  const unsigned left = t_failCountdown;
  t_failCountdown = n;
  return left;
}
