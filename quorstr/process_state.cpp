// SPDX-License-Identifier: Apache-2.0
// QuorString's view of the process-wide NLS state.
#include <quor/quorstring.h>
#include <quor/text/nls_state.h>

void QuorString::InitializeCoreAndNls() { QuorNlsState::Initialize(); }

CMapStringToPtr* QuorString::GetFacilityList() { return QuorNlsState::facilities; }
