// SPDX-License-Identifier: Apache-2.0
// Date formats and date texts of arbitrary bytes: parsing never fails other than into a zero
// date, rendering never writes more than 127 bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>
#include <string>

#include "fuzz_support.h"

using quorfuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string format = in.ConsumeRandomLengthString(64);
  const std::string text = in.ConsumeRandomLengthString(128);
  const std::string outFormat = in.ConsumeRandomLengthString(64);
  QuorDate parsed{QuorString(text.c_str()), QuorString(format.c_str())};
  ldxg raw;
  parsed.GetDateTime(raw);
  const ldxg zero{};
  Check(std::memcmp(&raw, &zero, sizeof raw) == 0 || QuorDate::IsValidDate(&raw),
        "a parsed date is valid or zero");
  QuorString rendered("kept");
  parsed.Format(outFormat.c_str(), rendered);
  Check(rendered.GetByteLength() <= 127, "rendering holds at most 127 bytes");
  QuorString nls;
  parsed.GetDateTime(nls);
  Check(nls.GetByteLength() <= 127, "NLS rendering holds at most 127 bytes");
  QuorDate again(nls, 1);
  return 0;
}
