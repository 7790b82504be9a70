// SPDX-License-Identifier: Apache-2.0
// The conversion the MFC layer's CStrings use for UTF-16, through a language's character set.
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include <quor/mfc/text_conversion.h>
#include <quor/nls/nls.h>

namespace {

std::u16string ToUtf16(const void* context, std::string_view bytes) {
  return NlsToUtf16(static_cast<const lxhnd*>(context), bytes);
}

std::string FromUtf16(const void* context, std::u16string_view units) {
  std::string bytes;
  NlsFromUtf16(static_cast<const lxhnd*>(context), units, bytes);
  return bytes;
}

}  // namespace

void NlsInstallTextConversion(const lxhnd* h) {
  // One conversion per handle, never destroyed: a conversion under way on another thread
  // may still read the one installed before.
  static std::mutex mutex;
  static auto* const conversions = new std::map<const lxhnd*, AfxTextConversion>;
  std::lock_guard<std::mutex> lock(mutex);
  const auto it = conversions->try_emplace(h, AfxTextConversion{ToUtf16, FromUtf16, h}).first;
  AfxSetTextConversion(&it->second);
}
