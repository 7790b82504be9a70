// SPDX-License-Identifier: Apache-2.0
#include <quor/text/nls_state.h>

#include <quor/quorstring.h>

void QuorString::InitializeCoreAndNls() {
  if (QuorNlsState::initialized) return;
  // The flag goes up first: a call that comes in while the contexts are being made returns
  // at once instead of making them again.
  QuorNlsState::initialized = 1;
  DromCoreUtility utility(0xffff);
  QuorNlsState::language = DromCoreUtility::GetOracleLanguageID();
  QuorNlsState::singleByte = (NlsHandleFlags(QuorNlsState::language) & kNlsSingleByteFlag) != 0;
  QuorNlsState::global = DromCoreUtility::GetGlobalContextPtr();
  // From now on CString's UTF-16 conversions speak the language's character set.
  NlsInstallTextConversion(QuorNlsState::language);
}

CMapStringToPtr* QuorString::GetFacilityList() { return QuorNlsState::facilities; }
