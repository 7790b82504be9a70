// SPDX-License-Identifier: Apache-2.0
// Blocks of the core allocator owned by a scope: given back however the scope is left, so
// that an exception between taking and freeing one leaks nothing.
#pragma once

#include <cstddef>
#include <memory>

#include <quor/core/alloc.h>

struct QuorCoreFree {
  void operator()(char* block) const { CoreFree(block); }
};

using QuorCoreBlock = std::unique_ptr<char[], QuorCoreFree>;

// Null when the allocator has no block of that size.
inline QuorCoreBlock QuorCoreAlloc(std::size_t bytes) {
  return QuorCoreBlock(static_cast<char*>(CoreAlloc(bytes)));
}

inline QuorCoreBlock QuorCoreAllocZeroed(std::size_t bytes) {
  return QuorCoreBlock(static_cast<char*>(CoreAllocZeroed(1, bytes)));
}
