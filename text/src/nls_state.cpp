// SPDX-License-Identifier: Apache-2.0
#include <quor/text/nls_state.h>

namespace {

QuorNls g_contexts{nullptr, nullptr};

}  // namespace

void QuorNlsState::Initialize() {
  // One thread makes the contexts while the others wait for it; the pair is published only
  // once both handles are stored, so a thread that sees Ready() never meets a null handle
  // that is still to be filled in. Should making them throw, the next call tries again.
  static const bool made = [] {
    const DromCoreUtility utility(0xffff);  // the contexts outlive this temporary object
    g_contexts = {DromCoreUtility::GetOracleLanguageID(), DromCoreUtility::GetGlobalContextPtr()};
    singleByte_ = (NlsHandleFlags(g_contexts.language) & kNlsSingleByteFlag) != 0;
    // From now on CString's UTF-16 conversions speak the language's character set.
    NlsInstallTextConversion(g_contexts.language);
    current_.store(&g_contexts, std::memory_order_release);
    return true;
  }();
  static_cast<void>(made);
}
