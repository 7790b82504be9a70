// SPDX-License-Identifier: Apache-2.0
// Memory for the smallest string buffers: blocks of one size, a few of those a thread frees
// kept for its next ones, so that a text cut into many short pieces (the words of a split, a
// Mid of each value) costs no call to the allocator per piece. Each thread keeps its own, so
// taking and giving back need no lock; a block may be given back on any thread, whichever
// took it, as they all come from malloc. What a thread keeps is freed when it ends.
#pragma once

#include <cstddef>
#include <cstdlib>

#include "own_blocks.h"

namespace quormfc {

// Blocks of at most this many bytes are small ones, each taken with room for this many: a
// header and up to 31 bytes of text, which covers most words and short values. glibc's malloc
// gives as much room for a request of 64 bytes (its chunks are multiples of 16 bytes, 8 of
// them its own), so a small string takes no more memory than it would from malloc itself.
inline constexpr std::size_t kSmallBlockBytes = 72;

struct SmallBlocks {
  // Kept at most per thread: enough for the pieces a loop holds at once, little memory.
  static constexpr int kMost = 32;

  void* first;   // the blocks kept, each holding the next one's address in its first bytes
  int count;     // kMost once the thread ends, so that no block is kept from then on
  bool drained;  // whether the thread frees what it keeps when it ends
};

inline constinit thread_local SmallBlocks t_smallBlocks{nullptr, 0, false};

// Makes the calling thread free the blocks it keeps when it ends.
void DrainAtThreadEnd();

// A small block the thread kept, or null when it keeps none.
inline void* TakeKeptSmallBlock() {
  SmallBlocks& kept = t_smallBlocks;
  void* block = kept.first;
  if (QUOR_EVERY_STRING_OWN_BLOCK || block == nullptr) return nullptr;
  kept.first = *static_cast<void**>(block);
  --kept.count;
  return block;
}

// A small block: one the thread kept, or a new one from malloc; null when malloc gives none.
inline void* TakeSmallBlock() {
  if (void* block = TakeKeptSmallBlock()) return block;
  return std::malloc(kSmallBlockBytes);
}

// Keeps a block of TakeSmallBlock, taken on any thread, for the thread's next one, without a
// call: false, the block left to the caller, when the thread keeps enough already, has ended,
// or has not yet made the drain that frees what it keeps.
inline bool KeepSmallBlock(void* block) {
  SmallBlocks& kept = t_smallBlocks;
  if (QUOR_EVERY_STRING_OWN_BLOCK || kept.count >= SmallBlocks::kMost || !kept.drained) {
    return false;
  }
  *static_cast<void**>(block) = kept.first;
  kept.first = block;
  ++kept.count;
  return true;
}

// Gives back a block of TakeSmallBlock, taken on any thread.
inline void GiveSmallBlock(void* block) {
  SmallBlocks& kept = t_smallBlocks;
  if (!QUOR_EVERY_STRING_OWN_BLOCK && kept.count < SmallBlocks::kMost && !kept.drained) {
    DrainAtThreadEnd();
  }
  if (!KeepSmallBlock(block)) std::free(block);
}

}  // namespace quormfc
