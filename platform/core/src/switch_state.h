// SPDX-License-Identifier: Apache-2.0
// The state the core's test switches set. The library reads it; only the internal library
// that tests and the tool link holds the switches that change it (switches/), so the
// installed library can never be made to fail on purpose.
#pragma once

#include <atomic>

#include <quor/core/trap.h>

namespace quorcore {

// Allocations left before the one that is made to fail; 0 means none is.
extern thread_local unsigned t_failCountdown;
// Entry points whose next call fails, one bit per CoreEntry.
extern thread_local unsigned t_injected;
// While set, the "LSF" service is not found.
extern std::atomic<bool> g_serviceWithdrawn;

inline unsigned EntryBit(CoreEntry entry) { return 1u << static_cast<unsigned>(entry); }

}  // namespace quorcore
