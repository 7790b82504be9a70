// The per-thread error trap. A raise disarms the trap before jumping, so that a failure on
// the caller's failure path can never jump back into the same set-jump point a second time.
#include <quor/core/trap.h>

namespace {

thread_local std::jmp_buf t_buffer;
thread_local bool t_armed = false;

}  // namespace

std::jmp_buf* CoreArmTrap() {
  t_armed = true;
  return &t_buffer;
}

void CoreDisarmTrap() { t_armed = false; }

void CoreRaise(int code) {
  if (!t_armed) return;
  t_armed = false;
  std::longjmp(t_buffer, code != 0 ? code : 1);
}
