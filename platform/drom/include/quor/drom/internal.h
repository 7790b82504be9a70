// SPDX-License-Identifier: Apache-2.0
// The utility layer's parts for the library itself and its tests; never installed.
#pragma once

// How many DromCoreUtility objects were ever made in the process: 0 until
// QuorString::InitializeCoreAndNls makes the first.
int DromConstructionCount();

// Test switch, held by the internal library only: while withdrawn, the date context is
// answered as null, as when it could not be made.
void DromWithdrawDateContext(bool withdrawn);
