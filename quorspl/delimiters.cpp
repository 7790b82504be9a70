// SPDX-License-Identifier: Apache-2.0
#include "delimiters.h"

#include <array>

#include <module/entry.h>
#include <quor/text/work_buffer.h>

namespace quorspl {
namespace {

DelimiterBytes FirstBytes(const QuorCharSet& chars) {
  const lxhnd* language = QuorNlsState::Get().language;
  std::array<bool, 256> first{};
  std::array<bool, 256> unsure{};
  // Starts at 1 because NUL must stay out of the set: MasksUpTo pads a short last block with NULs.
  for (int b = 1; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    first[b] = chars.MayStartWith(byte);
    // A byte that only leads a longer delimiter is unsure too, since matching it alone proves
    // nothing.
    unsure[b] = first[b] && !(chars.ContainsByte(byte) && !NlsMayFollowFirstByte(language, byte));
  }
  return DelimiterBytes(first, unsure);
}

std::array<std::uint8_t, 256> Reach() {
  const std::uint16_t* classes = NlsClassTable(QuorNlsState::Get().global);
  std::array<std::uint8_t, 256> reach{};
  // Masked bits of 0 give a reach of 1, and of 1 a reach of 2.
  for (int b = 0; b < 256; ++b)
    reach[b] = static_cast<std::uint8_t>((classes[b] & kNlsLeadMask) + 1);
  return reach;
}

}  // namespace

// FirstBytes reads chars, so chars must stay declared before firstBytes in the struct.
DelimiterLookup::DelimiterLookup(const char* delimiters)
    : chars(delimiters), firstBytes(FirstBytes(chars)), reach(Reach()) {}

std::unique_ptr<Delimiters> Delimiters::Make(const char* text) {
  return QuorMfcMemory([&] { return std::make_unique<Delimiters>(text); });
}

const Delimiters& Delimiters::Default() {
  // If Make throws, the static stays uninitialized and the next call tries again.
  static const Delimiters* const kDefault = Make(QuorDefaultDelimiters().GetString()).release();
  return *kDefault;
}

}  // namespace quorspl
