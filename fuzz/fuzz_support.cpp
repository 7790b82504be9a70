// SPDX-License-Identifier: Apache-2.0
#include "fuzz_support.h"

namespace {
void Quiet(const char*) {}
void QuietAssert(const char*, int) {}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* lang = std::getenv("QUOR_FUZZ_NLS_LANG");
  // The last argument makes setenv overwrite, so an NLS_LANG inherited from the shell has no
  // effect on the run.
  setenv("NLS_LANG", lang ? lang : "AMERICAN_AMERICA.AL32UTF8", 1);
  DromSetTraceSink(Quiet);
  DromSetAssertSink(QuietAssert);
  QuorString::InitializeCoreAndNls();
  return 0;
}

namespace quorfuzz {

std::size_t ReferenceCount(std::string_view bytes) {
  NlsCursor c;
  lxglo* g = DromCoreUtility::GetGlobalContextPtr();
  NlsCursorOpen(bytes.data(), bytes.size(), &c, DromCoreUtility::GetOracleLanguageID(), g, 1);
  std::size_t n = 0;
  // A character length of zero ends the walk, so empty bytes count 0.
  while (NlsCursorCharLength(&c) != 0) {
    NlsCursorNext(&c, g);
    ++n;
  }
  return n;
}

}  // namespace quorfuzz
