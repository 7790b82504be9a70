// SPDX-License-Identifier: Apache-2.0
// The error trap: a per-thread jump buffer that a caller arms around core calls that can fail.
// A failing core entry point cleans up its own frame and then jumps back to the armed buffer;
// with no trap armed it returns without effect.
#pragma once

#include <csetjmp>

// Arms the calling thread's trap and returns its buffer, to be marked with setjmp.
std::jmp_buf* CoreArmTrap();
// Disarms the calling thread's trap.
void CoreDisarmTrap();
// True while the calling thread's trap is armed: every caller gives it back, on every path.
bool CoreTrapArmed();
// Test switch: the next call (on this thread) of the named entry point fails as if the core
// had met an error, before doing any work.
enum class CoreEntry { SysDate, CompileInputFormat, CompileOutputFormat, TextToDate, DateToText };
void CoreFailNextCall(CoreEntry entry);
// True once for an entry point that CoreFailNextCall named; the entry point then raises.
bool CoreInjectedFailure(CoreEntry entry);

// Called by a core entry point that has failed, after it has released what it holds: jumps
// to the armed trap (with a nonzero value), or returns when none is armed.
void CoreRaise(int code);
