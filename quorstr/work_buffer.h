// Scratch buffers for the in-place editors: taken from the core allocator, given back when
// they go out of scope, so that an exception between the two leaks nothing.
#pragma once

#include <climits>
#include <cstddef>

#include <quor/core/alloc.h>
#include <quor/mfc/afx.h>

class QuorWorkBuffer {
 public:
  // A null block from the allocator raises MFC's memory exception.
  explicit QuorWorkBuffer(std::size_t bytes) : data_(static_cast<char*>(CoreAlloc(bytes))) {
    if (data_ == nullptr) AfxThrowMemoryException();
  }
  ~QuorWorkBuffer() { CoreFree(data_); }
  QuorWorkBuffer(const QuorWorkBuffer&) = delete;
  QuorWorkBuffer& operator=(const QuorWorkBuffer&) = delete;

  char* data() { return data_; }

 private:
  char* data_;
};

// The byte count to hand to CString::GetBuffer for a result of `bytes` bytes. CString counts
// in int, so a result it cannot hold is reported as memory exhaustion rather than wrapped.
inline int QuorBufferLength(std::size_t bytes) {
  if (bytes > static_cast<std::size_t>(INT_MAX)) AfxThrowMemoryException();
  return static_cast<int>(bytes);
}
