// SPDX-License-Identifier: Apache-2.0
// The installed conversion between CString bytes and UTF-16, as AllocSysString and the
// archive's Unicode records use it (see quor/mfc/text_conversion.h).
#pragma once

#include <string>
#include <string_view>

std::u16string AfxBytesToUtf16(std::string_view bytes);
std::string AfxUtf16ToBytes(std::u16string_view units);
