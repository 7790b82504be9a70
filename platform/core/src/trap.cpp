// SPDX-License-Identifier: Apache-2.0
// The per-thread error trap. A raise disarms the trap before jumping, so that a failure on
// the caller's failure path can never jump back into the same set-jump point a second time.
#include <quor/core/trap.h>

namespace {

thread_local std::jmp_buf t_buffer;
thread_local bool t_armed = false;
thread_local unsigned t_injected = 0;  // one bit per CoreEntry

unsigned Bit(CoreEntry entry) { return 1u << static_cast<unsigned>(entry); }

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

void CoreFailNextCall(CoreEntry entry) { t_injected |= Bit(entry); }

bool CoreInjectedFailure(CoreEntry entry) {
  if ((t_injected & Bit(entry)) == 0) return false;
  t_injected &= ~Bit(entry);
  return true;
}
