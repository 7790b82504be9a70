// SPDX-License-Identifier: Apache-2.0
// QuorString case conversion in the language's rules.
//
// The result buffer is sized from the language's growth factor, a bound on how much a case
// conversion can lengthen a text in its character set, so the text is converted once without
// being measured first; the conversion is told that buffer's real size.
#include <algorithm>
#include <cstring>

#include <quor/quorstring.h>

#include <quor/text/nls_state.h>
#include <quor/text/work_buffer.h>

namespace {

using CaseMapping = std::size_t (*)(char* dst, std::size_t dstCap, const char* src,
                                    std::size_t srcLen, const lxhnd* h, lxglo* g);

void ConvertCase(CString& text, int growthItem, CaseMapping mapping) {
  const auto [h, g] = QuorNlsState::Get();
  const char* src = text;
  const std::size_t bytes = std::strlen(src);
  // The factor is at least 1 by contract; holding to that here keeps the buffer sound even
  // for a runtime that says otherwise.
  const std::size_t factor = static_cast<std::size_t>(std::max(1, NlsLangValue(h, growthItem, g)));
  const std::size_t capacity = factor * bytes + 1;
  const QuorCoreBlock work = QuorWorkBuffer(capacity);
  const std::size_t converted = mapping(work.get(), capacity, src, bytes, h, g);
  text.SetString(work.get(), QuorBufferLength(converted));
}

}  // namespace

void QuorString::MakeUpper() {
  if (IsEmpty()) return;
  QUORSTR_REQUIRE_NLS();
  ConvertCase(m_text, kNlsUpperGrowth, NlsToUpper);
}

void QuorString::MakeLower() {
  if (IsEmpty()) return;
  QUORSTR_REQUIRE_NLS();
  ConvertCase(m_text, kNlsLowerGrowth, NlsToLower);
}
