// SPDX-License-Identifier: Apache-2.0
// OLE strings (BSTR): UTF-16 units, a 0x0000 terminator after them, and the byte count of the
// units (terminator excluded) in the four bytes in front of the pointer. CString's
// AllocSysString makes them.
#pragma once

#include <quor/export.h>
#include <quor/mfc/types.h>

QUOR_API void SysFreeString(BSTR text);     // null: nothing
QUOR_API UINT SysStringByteLen(BSTR text);  // 0 for null
QUOR_API UINT SysStringLen(BSTR text);      // UTF-16 units; 0 for null
