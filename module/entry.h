// SPDX-License-Identifier: Apache-2.0
// The library's entry point: the loader's four notifications, called at process attach and
// detach by the library's own ELF constructor and destructor, and by tests for the thread
// notifications.
#pragma once

#include <quor/export.h>

class QuorString;

inline constexpr unsigned long kQuorProcessDetach = 0;
inline constexpr unsigned long kQuorProcessAttach = 1;
inline constexpr unsigned long kQuorThreadAttach = 2;
inline constexpr unsigned long kQuorThreadDetach = 3;

// Exported, as a DLL's entry point is: a program that loads the library itself may send it
// the thread notifications.
extern "C" QUOR_API int QuorDllMain(void* instance, unsigned long reason, void* reserved);

// The default delimiters of QuorSplitString: space , - / : backslash. Built before the attach
// trace line and destroyed after the detach one.
const QuorString& QuorDefaultDelimiters();
