// SPDX-License-Identifier: Apache-2.0
// QuorString case conversion in the language's rules.
//
// The result is written straight into a new string's buffer of the text's own length, which
// holds every conversion that keeps or shortens lengths, the usual case. A conversion that
// grows goes on from where it stopped in a buffer widened by the language's growth factor, a
// bound on how much a case conversion can lengthen a text in its character set. The text is
// replaced only once the result is whole.
#include <algorithm>
#include <utility>

#include <quor/quorstring.h>

#include <quor/text/nls_state.h>
#include <quor/text/work_buffer.h>

namespace {

using CaseMapping = std::size_t (*)(char* dst, std::size_t dstCap, const char* src,
                                    std::size_t srcLen, std::size_t* taken, const lxhnd* h,
                                    lxglo* g);

void ConvertCase(CString& text, int growthItem, CaseMapping mapping) {
  const auto [h, g] = QuorNlsState::Get();
  const char* src = text;
  // The conversion ends at a NUL within the stored bytes, as it always has.
  const std::size_t bytes = static_cast<std::size_t>(text.GetLength());
  CString result;
  char* out = result.GetBuffer(QuorBufferLength(bytes));
  std::size_t taken = 0;
  std::size_t written = mapping(out, bytes + 1, src, bytes, &taken, h, g);
  if (taken < bytes) {
    // The factor is at least 1 by contract; holding to that here keeps the buffer sound even
    // for a runtime that says otherwise.
    const std::size_t factor =
        static_cast<std::size_t>(std::max(1, NlsLangValue(h, growthItem, g)));
    const std::size_t capacity = written + factor * (bytes - taken);
    result.ReleaseBuffer(QuorBufferLength(written));
    out = result.GetBuffer(QuorBufferLength(capacity));
    written +=
        mapping(out + written, capacity - written + 1, src + taken, bytes - taken, &taken, h, g);
  }
  result.ReleaseBuffer(QuorBufferLength(written));
  text = std::move(result);
}

}  // namespace

void QuorString::MakeUpper() {
  if (IsEmpty()) return;
  QUORSTR_REQUIRE_NLS();
  ConvertCase(m_text, kNlsUpperGrowth, NlsToUpperPrefix);
}

void QuorString::MakeLower() {
  if (IsEmpty()) return;
  QUORSTR_REQUIRE_NLS();
  ConvertCase(m_text, kNlsLowerGrowth, NlsToLowerPrefix);
}
