// SPDX-License-Identifier: Apache-2.0
// Memory for the largest string buffers: a mapping of their own, backed by transparent huge
// pages where the system offers them. The allocator maps a block this large afresh on every
// call, and every 4 KiB page of a fresh mapping faults on its first write, which holds a copy
// into it to about a seventh of memcpy's speed; a huge page faults once per 2 MiB.
#pragma once

#include <cstddef>

namespace quormfc {

// Blocks of at least this many bytes are mapped.
inline constexpr std::size_t kLargeBlockBytes = std::size_t{64} << 20;

// A mapping of at least `bytes` bytes (kLargeBlockBytes or more) aligned for huge pages, or
// null when the system gives none.
void* MapLargeBlock(std::size_t bytes);
// Gives back a block of MapLargeBlock, with the byte count it was asked for.
void UnmapLargeBlock(void* block, std::size_t bytes);

}  // namespace quormfc
