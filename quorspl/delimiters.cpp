// SPDX-License-Identifier: Apache-2.0
#include "delimiters.h"

#include <array>

#include <module/entry.h>
#include <quor/text/work_buffer.h>

namespace quorspl {
namespace {

std::array<bool, 256> FirstBytes(const QuorCharSet& chars) {
  std::array<bool, 256> table{};
  for (int b = 1; b < 256; ++b) table[b] = chars.MayStartWith(static_cast<unsigned char>(b));
  return table;
}

}  // namespace

DelimiterLookup::DelimiterLookup(const char* delimiters)
    : chars(delimiters), firstBytes(FirstBytes(chars)), standAlone{}, bytesDecide(true) {
  const lxhnd* language = QuorNlsState::Get().language;
  for (int b = 1; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    standAlone[b] = chars.ContainsByte(byte) && !NlsMayFollowFirstByte(language, byte);
    bytesDecide = bytesDecide && (standAlone[b] || !firstBytes.Has(byte));
  }
}

std::unique_ptr<Delimiters> Delimiters::Make(const char* text) {
  return QuorMfcMemory([&] { return std::make_unique<Delimiters>(text); });
}

const Delimiters& Delimiters::Default() {
  static const Delimiters* const kDefault = Make(QuorDefaultDelimiters().GetString()).release();
  return *kDefault;
}

}  // namespace quorspl
