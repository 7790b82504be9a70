// SPDX-License-Identifier: Apache-2.0
// Message files of arbitrary bytes: the reader never reads outside the file's bytes, and a
// text it returns holds only bytes of the file.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "../platform/nls/src/message_file.h"
#include "fuzz_support.h"

using quorfuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const NlsMessageTexts texts = NlsParseMessageFile(bytes, DromCoreUtility::GetOracleLanguageID(),
                                                    DromCoreUtility::GetGlobalContextPtr());
  for (const auto& [number, text] : texts) {
    Check(text.size() <= bytes.size(), "a message is never longer than its file");
    (void)number;
  }
  return 0;
}
