// SPDX-License-Identifier: Apache-2.0
// The buffer a format is compiled into for one parse or rendering: twice the format's bytes,
// at least 10, from the core allocator. It is freed when it goes out of scope, which at every
// call site comes after the error trap has been given back.
#pragma once

#include <cstddef>

#include <quor/text/core_block.h>

namespace quordate {

class CompiledBuffer {
 public:
  // extra bytes beyond the compiled form's room hold what the caller keeps beside it.
  explicit CompiledBuffer(std::size_t formatBytes, std::size_t extra = 0)
      : size_(formatBytes > 5 ? 2 * formatBytes : 10), block_(QuorCoreAlloc(size_ + extra)) {}
  // No buffer: the default rendering compiles nothing.
  CompiledBuffer() : size_(0) {}

  // Null when the allocation failed or nothing was asked for.
  void* data() const { return block_.get(); }
  std::size_t size() const { return size_; }
  // The extra bytes.
  char* extra() const { return block_.get() + size_; }

 private:
  std::size_t size_;
  QuorCoreBlock block_;
};

}  // namespace quordate
