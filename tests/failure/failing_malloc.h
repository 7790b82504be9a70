// SPDX-License-Identifier: Apache-2.0
// A test-only interposer of malloc, calloc, realloc and the global operator new: it can make
// the n-th allocation from now on fail, and it counts the blocks the process holds.
#pragma once

#include <cstddef>

namespace quortest {

// Makes the n-th following allocation of the calling thread (1 = the next one) return null
// (operator new: throw std::bad_alloc); 0 turns the switch off.
void FailMallocAfter(unsigned n);
// Whether the allocation the switch named has been failed since it was set.
bool MallocFailed();
// Blocks allocated and not yet freed, by every thread.
long LiveBlocks();

}  // namespace quortest
