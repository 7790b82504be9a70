// SPDX-License-Identifier: Apache-2.0
// Checks of ldxg records shared by the date entry points.
#pragma once

#include <quor/core/ldxg.h>

namespace coredate {

// 0 when the record is a valid date, else the number of the Oracle error that names the
// first fault: 1841 year, 1843 month, 1847 day, 1850 hour, 1851 minute, 1852 second.
int CheckRecord(const ldxg& date);

}  // namespace coredate
