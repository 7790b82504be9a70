// SPDX-License-Identifier: Apache-2.0
// The utility layer's test switch: part of the internal library only.
#include <quor/drom/internal.h>

#include "switch_state.h"

void DromWithdrawDateContext(bool withdrawn) { quordrom::g_dateContextWithdrawn = withdrawn; }
