// SPDX-License-Identifier: Apache-2.0
#include "small_blocks.h"

#include <quor/mfc/kept_blocks.h>

namespace quormfc {
namespace {

// Frees what the thread keeps, as the thread's objects are destroyed; a block given back after
// that (by an object destroyed later) goes straight to free.
struct Drain {
  ~Drain() {
    AfxFreeKeptBlocks();
    t_smallBlocks.count = SmallBlocks::kMost;
  }
};

}  // namespace

// The drain is made on the first block kept. A thread's objects are destroyed in the reverse
// order of their making, so those made before the drain, which may hold strings, are
// destroyed after it: hence the full count it leaves.
void DrainAtThreadEnd() {
  thread_local Drain drain;
  static_cast<void>(drain);
  t_smallBlocks.drained = true;
}

}  // namespace quormfc

void AfxFreeKeptBlocks() {
  quormfc::SmallBlocks& kept = quormfc::t_smallBlocks;
  while (kept.first != nullptr) {
    void* block = kept.first;
    kept.first = *static_cast<void**>(block);
    --kept.count;
    std::free(block);
  }
}
