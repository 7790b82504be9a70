// SPDX-License-Identifier: Apache-2.0
// The per-thread error trap. A raise disarms the trap before jumping, so that a failure on
// the caller's failure path can never jump back into the same set-jump point a second time.
#include <quor/core/trap.h>

#include "switch_state.h"

thread_local unsigned quorcore::t_injected = 0;

namespace {

thread_local std::jmp_buf t_buffer;
thread_local bool t_armed = false;

}  // namespace

std::jmp_buf* CoreArmTrap() {
  t_armed = true;
  return &t_buffer;
}

void CoreDisarmTrap() { t_armed = false; }

bool CoreTrapArmed() { return t_armed; }

void CoreRaise(int code) {
  if (!t_armed) return;
  t_armed = false;
  std::longjmp(t_buffer, code != 0 ? code : 1);
}

bool CoreInjectedFailure(CoreEntry entry) {
  using quorcore::t_injected;
  const unsigned bit = quorcore::EntryBit(entry);
  if ((t_injected & bit) == 0) return false;
  t_injected &= ~bit;
  return true;
}
