// SPDX-License-Identifier: Apache-2.0
// The application's string table, which CString::LoadString and the AfxMessageBox form with a
// prompt id read. There are no resource sections on Linux: the application fills the table.
#pragma once

#include <quor/export.h>
#include <quor/mfc/types.h>

// Sets the text of a string id (copied); a null text removes the id.
QUOR_API void AfxSetStringResource(UINT id, LPCTSTR text);
QUOR_API void AfxClearStringResources();
