// SPDX-License-Identifier: Apache-2.0
// Scratch buffers for the in-place editors: a result is built apart and then assigned, so
// that a failure on the way leaves the text as it was.
#pragma once

#include <climits>
#include <cstddef>
#include <new>

#include <quor/mfc/afx.h>

#include <quor/text/core_block.h>

// A null block from the allocator raises MFC's memory exception.
inline QuorCoreBlock QuorWorkBuffer(std::size_t bytes) {
  QuorCoreBlock block = QuorCoreAlloc(bytes);
  if (block == nullptr) AfxThrowMemoryException();
  return block;
}

// The byte count to hand to CString for a result of `bytes` bytes: every count the class
// layer gives CString passes here. CString counts in int, so a result it cannot hold is
// reported as memory exhaustion rather than wrapped; sums are taken in size_t beforehand.
inline int QuorBufferLength(std::size_t bytes) {
  if (bytes > static_cast<std::size_t>(INT_MAX)) AfxThrowMemoryException();
  return static_cast<int>(bytes);
}

// Runs call, which reaches code that reports exhaustion as std::bad_alloc (the standard
// containers inside the platform layers), and reports it as MFC's memory exception instead,
// the one every public operation raises.
template <class Call>
decltype(auto) QuorMfcMemory(Call&& call) {
  try {
    return call();
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
}
