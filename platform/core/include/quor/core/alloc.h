// SPDX-License-Identifier: Apache-2.0
// The core library's allocator: malloc underneath, with a switch for tests that makes the
// n-th allocation from now on fail.
#pragma once

#include <cstddef>

void* CoreAlloc(std::size_t bytes);
void* CoreAllocZeroed(std::size_t count, std::size_t size);
void CoreFree(void* block);

// Makes the n-th following CoreAlloc/CoreAllocZeroed call (1 = the next one) return null;
// 0 turns the switch off. The count is kept per thread. Returns the calls that were still
// to come before the one named: 0 when none was named or it has failed.
unsigned CoreFailAllocationAfter(unsigned n);
