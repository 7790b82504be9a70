// SPDX-License-Identifier: Apache-2.0
#include "large_block.h"

#include <sys/mman.h>

#include <cstdint>

namespace quormfc {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t Rounded(std::size_t bytes) { return (bytes + kHugePage - 1) & ~(kHugePage - 1); }

}  // namespace

// The mapping is taken one huge page larger and trimmed to an aligned start, as the kernel
// backs only aligned stretches with huge pages.
void* MapLargeBlock(std::size_t bytes) {
  const std::size_t size = Rounded(bytes);
  void* raw =
      mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (start + kHugePage - 1) & ~(std::uintptr_t{kHugePage} - 1);
  if (aligned > start) munmap(raw, aligned - start);
  const std::size_t tail = kHugePage - (aligned - start);
  if (tail > 0) munmap(reinterpret_cast<void*>(aligned + size), tail);
  void* block = reinterpret_cast<void*>(aligned);
  madvise(block, size, MADV_HUGEPAGE);  // a hint: without it the block still works
  return block;
}

void UnmapLargeBlock(void* block, std::size_t bytes) { munmap(block, Rounded(bytes)); }

}  // namespace quormfc
