// SPDX-License-Identifier: Apache-2.0
// The core's test switches: part of the internal library only.
#include <quor/core/alloc.h>
#include <quor/core/context.h>
#include <quor/core/trap.h>

#include "switch_state.h"

unsigned CoreFailAllocationAfter(unsigned n) {
  const unsigned left = quorcore::t_failCountdown;
  quorcore::t_failCountdown = n;
  return left;
}

void CoreFailNextCall(CoreEntry entry) { quorcore::t_injected |= quorcore::EntryBit(entry); }

void CoreWithdrawFormattingService(bool withdrawn) {
  quorcore::g_serviceWithdrawn.store(withdrawn, std::memory_order_relaxed);
}
