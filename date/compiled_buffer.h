// The buffer a format is compiled into for one parse or rendering: twice the format's bytes,
// at least 10, from the core allocator. It is freed when it goes out of scope, which at every
// call site comes after the error trap has been given back.
#pragma once

#include <cstddef>

#include <quor/core/alloc.h>

namespace quordate {

class CompiledBuffer {
 public:
  explicit CompiledBuffer(std::size_t formatBytes)
      : size_(formatBytes > 5 ? 2 * formatBytes : 10), data_(CoreAlloc(size_)) {}
  // No buffer: the default rendering compiles nothing.
  CompiledBuffer() : size_(0), data_(nullptr) {}
  ~CompiledBuffer() { CoreFree(data_); }
  CompiledBuffer(const CompiledBuffer&) = delete;
  CompiledBuffer& operator=(const CompiledBuffer&) = delete;

  // Null when the allocation failed or nothing was asked for.
  void* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  std::size_t size_;
  void* data_;
};

}  // namespace quordate
