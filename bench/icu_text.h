// SPDX-License-Identifier: Apache-2.0
// The benchmark texts as ICU sees them, for the baselines that ICU's UnicodeString provides.
#pragma once

#include <cstddef>
#include <string>

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <benchmark/benchmark.h>

namespace quorbench {

// ICU's converter for the run's character set, opened once; null (with the benchmark marked
// skipped) when ICU has none for it.
UConverter* IcuConverter(benchmark::State& state);

// The text of the benchmark's size converted to UTF-16 once, or null as above.
const icu::UnicodeString* IcuTextOf(benchmark::State& state);

// A text of the run's character set converted to UTF-16, or the empty string when there is no
// converter.
icu::UnicodeString ToIcu(const std::string& text);

}  // namespace quorbench
