// SPDX-License-Identifier: Apache-2.0
// English numbers for the SP, TH and SPTH suffixes (Oracle spells them in English whatever
// the language).
#pragma once

#include <string>

namespace coredate {

// "TWO THOUSAND TWENTY-FOUR"; with ordinal, "TWO THOUSAND TWENTY-FOURTH". For
// 0 <= n < 10^9 (the largest number a date element gives is a 7-digit Julian day).
std::string SpellNumber(long n, bool ordinal);
// "ST", "ND", "RD" or "TH" for n.
const char* OrdinalSuffix(long n);

}  // namespace coredate
