// SPDX-License-Identifier: Apache-2.0
// Building a set's tables when a language first names it: the lead and trail bytes of its
// structure, and the class of every byte as a character of its own.
#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "charset_internal.h"
#include "kernels/generic/four_byte_forms.h"
#include "kernels/kernels.h"
#include "unicode_internal.h"

namespace quornls {
namespace {

void MarkRanges(std::array<bool, 256>& table, const ByteRange* ranges, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    for (unsigned b = ranges[i].first; b <= ranges[i].last; ++b) table[b] = true;
  }
}

// The tests of a set's lead or trail ranges (RangeTests).
RangeTests TestsOf(const ByteRange* ranges, std::size_t count) {
  RangeTests made;
  std::size_t size = 0;
  for (std::size_t i = 0; i < count; ++i) size += ranges[i].last - ranges[i].first + 1u;
  // XOR is one to one, so the flipped bytes are one range when they span no more values
  // than there are.
  for (unsigned flip = 1; count > 1 && flip < 256; ++flip) {
    unsigned low = 255, high = 0;
    for (std::size_t i = 0; i < count; ++i) {
      for (unsigned b = ranges[i].first; b <= ranges[i].last; ++b) {
        low = std::min(low, b ^ flip);
        high = std::max(high, b ^ flip);
      }
    }
    if (high - low + 1 == size) {
      made.tests[0] =
          ByteRange{static_cast<unsigned char>(low), static_cast<unsigned char>(high)}.Test();
      made.count = 1;
      made.flip = static_cast<std::uint8_t>(flip);
      return made;
    }
  }
  for (std::size_t i = 0; i < count; ++i) made.tests[i] = ranges[i].Test();
  made.count = count;
  return made;
}

std::unique_ptr<Charset> Build(const CharsetDef& def, unsigned index) {
  auto cs = std::make_unique<Charset>();
  cs->def = &def;
  cs->kind = def.kind;
  cs->index = index;
  MarkRanges(cs->lead, def.leads, def.leadCount);
  MarkRanges(cs->trail, def.trails, def.trailCount);
  cs->leadTests = TestsOf(def.leads, def.leadCount);
  cs->trailTests = TestsOf(def.trails, def.trailCount);
  cs->kernels = KernelsFor(def.kind->blocks, *cs);
  for (unsigned b = 0; b < 256; ++b) {
    const bool digit = kFormDigits.Holds(static_cast<unsigned char>(b));
    cs->blockClasses[b] =
        static_cast<std::uint8_t>((cs->lead[b] ? kBlockLead : 0) |
                                  (cs->trail[b] ? kBlockTrail : 0) | (digit ? kBlockDigit : 0));
  }
  for (unsigned b = 1; b < 256; ++b) {
    const unsigned char byte = static_cast<unsigned char>(b);
    const unsigned lead = cs->kind->leadLength(*cs, byte);
    if (lead > 1) {
      cs->classes[b] = static_cast<std::uint16_t>(lead - 1 > 3 ? 3 : lead - 1);
    } else {
      cs->classes[b] =
          UnicodeClasses(b < 0x80 ? static_cast<std::int32_t>(b) : DecodeChar(*cs, &byte, 1));
    }
  }
  if (cs->kind->maxLength >= 2 && cs->kind->decode == nullptr) {
    cs->pairClasses = std::make_unique<std::atomic<std::uint8_t>[]>(1 << 16);
  }
  return cs;
}

}  // namespace

const Charset& LoadCharset(const CharsetDef& def) {
  // Like the handles that point to them, loaded sets live until the process ends.
  static std::mutex mutex;
  static auto* const loaded = new std::vector<std::unique_ptr<Charset>>(CharsetCount());
  const unsigned index = static_cast<unsigned>(&def - &CharsetDefAt(0));
  std::lock_guard<std::mutex> lock(mutex);
  std::unique_ptr<Charset>& slot = (*loaded)[index];
  if (!slot) slot = Build(def, index);
  return *slot;
}

}  // namespace quornls
