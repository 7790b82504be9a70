// SPDX-License-Identifier: Apache-2.0
// The small string buffers a thread keeps for reuse (a few, freed with the thread): the
// library's own, not installed.
#pragma once

// Frees the blocks the calling thread keeps, as if none had been freed on it: for a count of
// the blocks the process holds that should see only those in use.
void AfxFreeKeptBlocks();
