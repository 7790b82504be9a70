// SPDX-License-Identifier: Apache-2.0
// Upper and lower case of whole texts, one table look-up per character; the growth factors of
// the language values come from the same tables.
#include "case_mapping.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace nlscase {
namespace {

using Byte = unsigned char;

// The destination: end is where the NUL goes at the latest.
struct Out {
  Byte* p;
  Byte* end;

  bool Put(const Byte* bytes, std::size_t n) {
    if (n > static_cast<std::size_t>(end - p)) return false;
    // Characters are short: a plain loop beats a call to memcpy.
    for (std::size_t k = 0; k < n; ++k) p[k] = bytes[k];
    p += n;
    return true;
  }
  bool Put(const Entry& e) { return Put(e.bytes, e.len); }
};

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

std::uint64_t Load8(const Byte* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

// Eight ASCII bytes in the case of the direction: a byte in the letter range has its 0x20
// bit flipped. Bytes below 0x80 plus at most 0x7F never carry into their neighbours.
std::uint64_t AsciiCase(std::uint64_t w, Direction d) {
  const std::uint64_t first = d == Direction::kUpper ? 'a' : 'A';
  const std::uint64_t letters =
      (w + kOnes * (0x80 - first)) & ~(w + kOnes * (0x80 - first - 26)) & kHighs;
  return w ^ letters >> 2;
}

// Whether eight ASCII bytes start at s[i] and fit at the destination.
bool AsciiRunAhead(const CaseMap& map, const Byte* s, std::size_t i, std::size_t n,
                   const Out& out) {
  return map.plainAscii && n - i >= 8 && out.end - out.p >= 8 && !(Load8(s + i) & kHighs);
}

// Converts ASCII eight bytes at a time while it lasts (the first eight known to be ASCII).
void ConvertAsciiRun(const CaseMap& map, const Byte* s, std::size_t& i, std::size_t n, Out& out) {
  do {
    const std::uint64_t w = AsciiCase(Load8(s + i), map.direction);
    std::memcpy(out.p, &w, 8);
    out.p += 8;
    i += 8;
  } while (AsciiRunAhead(map, s, i, n, out));
}

// What a character the tables do not hold, or a malformed byte, becomes: measured by the
// cursor, mapped through the set's converter (see LongEntry).
struct LongResult {
  std::size_t took;  // source bytes
  Entry out;         // len 0: the source bytes themselves
};

LongResult MapLong(const CaseMap& map, const Byte* s, std::size_t limit, const lxhnd* h, lxglo* g) {
  NlsCursor c;
  NlsCursorOpen(s, limit, &c, h, g, 1);
  const std::size_t len = std::max<std::size_t>(NlsCursorCharLength(&c), 1);
  // No set has characters of more than four bytes; should one, they keep their bytes.
  if (len == 1 || len > sizeof(Entry::bytes)) return {len, Entry{}};
  return {len, LongEntry(map, s, len, h)};
}

// Writes the mapping of the one-byte character b; false when it does not fit.
bool PutSingle(const CaseMap& map, Byte b, Out& out) {
  const Entry& e = map.single[b];
  if (e.len == 1 && out.p < out.end) {
    *out.p++ = e.bytes[0];
    return true;
  }
  return out.Put(e);
}

// Writes what MapLong gave; false when it does not fit.
bool PutLong(const LongResult& r, const Byte* s, Out& out) {
  return r.out.len != 0 ? out.Put(r.out) : out.Put(s, r.took);
}

std::size_t ConvertSingleByte(const CaseMap& map, const Byte* s, std::size_t n, Out& out) {
  std::size_t i = 0;
  if (static const SingleByteConverter vector = VectorSingleByteConverter(); vector != nullptr) {
    i = vector(map.blocks.singleBytes.data(), s,
               std::min(n, static_cast<std::size_t>(out.end - out.p)), out.p);
    out.p += i;
  }
  while (n - i >= 8 && out.end - out.p >= 8) {
    const std::uint64_t w = Load8(s + i);
    if (map.plainAscii) {
      // The ASCII bytes change case together, the few others through the table.
      const std::uint64_t highs = w & kHighs;
      const std::uint64_t others = (highs >> 7) * 0xFF;
      std::uint64_t c = AsciiCase(w & ~others, map.direction) | (w & others);
      std::memcpy(out.p, &c, 8);
      for (std::uint64_t h = highs; h != 0; h &= h - 1) {
        const int k = __builtin_ctzll(h) / 8;
        out.p[k] = map.single[s[i + k]].bytes[0];
      }
    } else {
      for (int k = 0; k < 8; ++k) out.p[k] = map.single[s[i + k]].bytes[0];
    }
    out.p += 8;
    i += 8;
  }
  for (; i < n && out.p < out.end; ++i) *out.p++ = map.single[s[i]].bytes[0];
  return i;
}

// A CESU-8 surrogate pair (two three-byte halves) at s, n bytes on: its code point, or -1.
UChar32 CesuPair(const Byte* s, std::size_t n) {
  if (n < 6 || s[0] != 0xED || s[1] < 0xA0 || s[1] > 0xAF || !IsTrail(s[2]) || s[3] != 0xED ||
      s[4] < 0xB0 || s[4] > 0xBF || !IsTrail(s[5])) {
    return -1;
  }
  const UChar32 high = 0xD000 | (s[1] & 0x3F) << 6 | (s[2] & 0x3F);
  const UChar32 low = 0xD000 | (s[4] & 0x3F) << 6 | (s[5] & 0x3F);
  return U16_GET_SUPPLEMENTARY(high, low);
}

bool PutCesuPair(UChar32 c, Out& out) {
  const UChar32 halves[2] = {U16_LEAD(c), U16_TRAIL(c)};
  Byte bytes[6];
  for (int k = 0; k < 2; ++k) {
    bytes[3 * k] = 0xED;
    bytes[3 * k + 1] = static_cast<Byte>(0x80 | (halves[k] >> 6 & 0x3F));
    bytes[3 * k + 2] = static_cast<Byte>(0x80 | (halves[k] & 0x3F));
  }
  return out.Put(bytes, 6);
}

bool PutCodePoint(UChar32 c, Out& out) {
  Byte bytes[U8_MAX_LENGTH];
  std::int32_t n = 0;
  U8_APPEND_UNSAFE(bytes, n, c);
  return out.Put(bytes, static_cast<std::size_t>(n));
}

// Converts the character at s[i] (an ASCII run from there) and moves i past it; false when
// it does not fit.
bool StepUtf8(const CaseMap& map, const Byte* s, std::size_t& i, std::size_t n, Out& out,
              const lxhnd* h, lxglo* g) {
  const Byte b = s[i];
  if (b < 0x80) {
    if (AsciiRunAhead(map, s, i, n, out)) {
      ConvertAsciiRun(map, s, i, n, out);
      return true;
    }
    if (!PutSingle(map, b, out)) return false;
    ++i;
    return true;
  }
  UChar32 c;
  std::size_t len;
  if (b >= 0xC2 && b <= 0xDF && i + 1 < n && IsTrail(s[i + 1])) {
    c = (b & 0x1F) << 6 | (s[i + 1] & 0x3F);
    len = 2;
  } else if (b >= 0xE0 && b <= 0xEF && i + 2 < n && IsSecondOfThree(b, s[i + 1]) &&
             IsTrail(s[i + 2])) {
    c = (b & 0x0F) << 12 | (s[i + 1] & 0x3F) << 6 | (s[i + 2] & 0x3F);
    len = 3;
  } else if (map.fourByteUtf8 && b >= 0xF0 && i + 3 < n && IsSecondOfFour(b, s[i + 1]) &&
             IsTrail(s[i + 2]) && IsTrail(s[i + 3])) {
    c = (b & 0x07) << 18 | (s[i + 1] & 0x3F) << 12 | (s[i + 2] & 0x3F) << 6 | (s[i + 3] & 0x3F);
    const UChar32 m = MapCodePoint(c, map.direction, map.turkish);
    if (!(m == c ? out.Put(s + i, 4) : PutCodePoint(m, out))) return false;
    i += 4;
    return true;
  } else if (const UChar32 pair = map.fourByteUtf8 ? -1 : CesuPair(s + i, n - i); pair > 0) {
    // The cursor steps over the two halves one by one, but only the pair has a case;
    // supplementary partners are supplementary too, six bytes again.
    const UChar32 m = MapCodePoint(pair, map.direction, map.turkish);
    if (!(m == pair || m < 0x10000 ? out.Put(s + i, 6) : PutCesuPair(m, out))) return false;
    i += 6;
    return true;
  } else {
    const LongResult r = MapLong(map, s + i, n - i, h, g);
    if (!PutLong(r, s + i, out)) return false;
    i += r.took;
    return true;
  }
  const UChar32 m = map.bmp[c];
  if (!(m == c ? out.Put(s + i, len) : PutCodePoint(m, out))) return false;
  i += len;
  return true;
}

bool StepMultiByte(const CaseMap& map, const Byte* s, std::size_t& i, std::size_t n, Out& out,
                   const lxhnd* h, lxglo* g) {
  const Byte b = s[i];
  if (!map.lead[b]) {
    if (b < 0x80 && AsciiRunAhead(map, s, i, n, out)) {
      ConvertAsciiRun(map, s, i, n, out);
      return true;
    }
    if (!PutSingle(map, b, out)) return false;
    ++i;
    return true;
  }
  const std::uint16_t code = i + 1 < n ? map.pair[b << 8 | s[i + 1]] : kNotPair;
  if (code == kSamePair) {
    if (out.end - out.p < 2) return false;
    out.p[0] = b;
    out.p[1] = s[i + 1];
    out.p += 2;
    i += 2;
    return true;
  }
  if (code != kNotPair) {
    if (!out.Put(map.partners[code - 1])) return false;
    i += 2;
    return true;
  }
  const LongResult r = MapLong(map, s + i, n - i, h, g);
  if (!PutLong(r, s + i, out)) return false;
  i += r.took;
  return true;
}

using CharStep = bool (*)(const CaseMap&, const Byte*, std::size_t&, std::size_t, Out&,
                          const lxhnd*, lxglo*);

// After a block stops at a malformed byte or a longer form, this many bytes go one character
// at a time before the next block is tried: those seldom come alone.
constexpr std::size_t kStepsAfterStop = 8;

// Blocks while they and their output fit, characters one at a time where a block stops and at
// the end. Returns the source bytes converted.
std::size_t ConvertByBlocks(const CaseMap& map, const Byte* s, std::size_t n, Out& out,
                            BlockConverter blocks, CharStep step, const lxhnd* h, lxglo* g) {
  constexpr std::size_t kReach = kBlock + kBlockAfter;
  std::size_t i = 0;
  std::size_t stepUntil = 0;
  FormCache forms;
  bool formsCleared = false;
  while (i < n) {
    const std::size_t room = std::min(n - i, static_cast<std::size_t>(out.end - out.p));
    if (map.blocks.usable && i >= stepUntil && room >= kReach) {
      if (!formsCleared) {
        forms.Clear();
        formsCleared = true;
      }
      const BlockResult r = blocks(map, s + i, room, out.p, h, forms);
      i += r.took;
      out.p += r.took;
      if (!r.stopped && r.took > 0) continue;
      stepUntil = i + (r.stopped && r.resume ? 0 : kStepsAfterStop);
    }
    if (!step(map, s, i, n, out, h, g)) break;
  }
  return i;
}

}  // namespace

// The last long characters this thread converted, since finding one goes through the set's
// converter and texts repeat the few they use (Hangul in GB18030, say).
namespace {
struct LongSlot {
  const CaseMap* map = nullptr;
  std::uint32_t key = 0;  // the character's bytes
  std::size_t len = 0;
  Entry out;
};
constexpr std::size_t kLongSlots = 1024;
}  // namespace

Entry LongEntry(const CaseMap& map, const unsigned char* s, std::size_t len, const lxhnd* h) {
  thread_local LongSlot slots[kLongSlots];
  // Byte by byte: a copy of a length known only now would be a call.
  std::uint32_t key = 0;
  for (std::size_t k = 0; k < len; ++k) key |= static_cast<std::uint32_t>(s[k]) << (8 * k);
  LongSlot& slot = slots[(key * 0x9E3779B1u) >> 22];
  if (slot.map != &map || slot.key != key || slot.len != len) {
    const std::string_view chars(reinterpret_cast<const char*>(s), len);
    std::string mapped;
    slot.map = &map;
    slot.key = key;
    slot.len = len;
    slot.out = MapLongCharacter(map, chars, h, mapped) && mapped.size() <= sizeof(Entry::bytes)
                   ? EntryOf(mapped)
                   : EntryOf(chars);
  }
  return slot.out;
}

std::size_t Convert(const CaseMap& map, char* dst, std::size_t dstCap, const char* src,
                    std::size_t srcLen, const lxhnd* h, lxglo* g, std::size_t* taken) {
  if (taken != nullptr) *taken = 0;
  if (dst == nullptr || dstCap == 0) return 0;
  Out out{reinterpret_cast<Byte*>(dst), reinterpret_cast<Byte*>(dst) + dstCap - 1};
  if (src != nullptr) {
    const Byte* s = reinterpret_cast<const Byte*>(src);
    // Measured first, so that the loops may read ahead anywhere before the end.
    srcLen = srcLen == kNlsNoLimit ? std::strlen(src) : strnlen(src, srcLen);
    std::size_t done = 0;
    switch (map.layout) {
      case Layout::kSingleByte:
        done = ConvertSingleByte(map, s, srcLen, out);
        break;
      case Layout::kUtf8:
        done = ConvertByBlocks(map, s, srcLen, out, Utf8BlockConverter(), StepUtf8, h, g);
        break;
      case Layout::kMultiByte:
        done =
            ConvertByBlocks(map, s, srcLen, out, DoubleByteBlockConverter(), StepMultiByte, h, g);
        break;
    }
    if (taken != nullptr) *taken = done;
  }
  *out.p = 0;
  return static_cast<std::size_t>(out.p - reinterpret_cast<Byte*>(dst));
}

}  // namespace nlscase

std::size_t NlsToUpper(char* dst, std::size_t dstCap, const char* src, std::size_t srcLen,
                       const lxhnd* h, lxglo* g) {
  const auto& map = nlscase::CaseMapFor(h, g, nlscase::Direction::kUpper);
  return nlscase::Convert(map, dst, dstCap, src, srcLen, h, g);
}

std::size_t NlsToLower(char* dst, std::size_t dstCap, const char* src, std::size_t srcLen,
                       const lxhnd* h, lxglo* g) {
  const auto& map = nlscase::CaseMapFor(h, g, nlscase::Direction::kLower);
  return nlscase::Convert(map, dst, dstCap, src, srcLen, h, g);
}

std::size_t NlsToUpperPrefix(char* dst, std::size_t dstCap, const char* src, std::size_t srcLen,
                             std::size_t* taken, const lxhnd* h, lxglo* g) {
  const auto& map = nlscase::CaseMapFor(h, g, nlscase::Direction::kUpper);
  return nlscase::Convert(map, dst, dstCap, src, srcLen, h, g, taken);
}

std::size_t NlsToLowerPrefix(char* dst, std::size_t dstCap, const char* src, std::size_t srcLen,
                             std::size_t* taken, const lxhnd* h, lxglo* g) {
  const auto& map = nlscase::CaseMapFor(h, g, nlscase::Direction::kLower);
  return nlscase::Convert(map, dst, dstCap, src, srcLen, h, g, taken);
}

int NlsLangValue(const lxhnd* h, int item, lxglo* g) {
  switch (item) {
    case kNlsUpperGrowth:
      return nlscase::CaseMapFor(h, g, nlscase::Direction::kUpper).growth;
    case kNlsLowerGrowth:
      return nlscase::CaseMapFor(h, g, nlscase::Direction::kLower).growth;
    default:
      return 0;
  }
}
