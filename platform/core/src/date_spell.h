// SPDX-License-Identifier: Apache-2.0
// English numbers for the SP, TH and SPTH suffixes (Oracle spells them in English whatever
// the language).
#pragma once

#include <string>

namespace coredate {

// "TWO THOUSAND TWENTY-FOUR"; with ordinal, "TWO THOUSAND TWENTY-FOURTH". For
// 0 <= n < 10^9 (the largest number a date element gives is a 7-digit Julian day).
std::string SpellNumber(long n, bool ordinal);
// A year as English speakers say it, two digits at a time: 2024 "TWENTY TWENTY-FOUR",
// 1900 "NINETEEN HUNDRED", 2000 "TWO THOUSAND", 2005 "TWO THOUSAND FIVE", 44 "FORTY-FOUR".
// For 1 <= year <= 9999.
std::string SpellYear(int year);
// "ST", "ND", "RD" or "TH" for n.
const char* OrdinalSuffix(long n);

}  // namespace coredate
