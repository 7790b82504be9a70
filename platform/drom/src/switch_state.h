// SPDX-License-Identifier: Apache-2.0
// The state the utility layer's test switch sets. The library reads it; only the internal
// library that tests and the tool link holds the switch that changes it (switches/).
#pragma once

#include <atomic>

namespace quordrom {

// While set, the date context is answered as null.
extern std::atomic<bool> g_dateContextWithdrawn;

}  // namespace quordrom
