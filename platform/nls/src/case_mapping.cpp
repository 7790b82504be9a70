// Upper and lower case of whole texts, one table look-up per character; the growth factors of
// the language values come from the same tables.
#include "case_mapping.h"

#include <cstring>
#include <string>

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
    std::memcpy(p, bytes, n);
    p += n;
    return true;
  }
  bool Put(const Entry& e) { return Put(e.bytes, e.len); }
};

// A character the tables do not hold, or a malformed byte: measured by the cursor, mapped
// through the set's converter. Returns the source bytes it took, 0 when the result does not
// fit.
std::size_t ConvertLong(const CaseMap& map, const Byte* s, std::size_t limit, Out& out,
                        const lxhnd* h, lxglo* g) {
  NlsCursor c;
  NlsCursorOpen(s, limit, &c, h, g, 1);
  const std::size_t len = NlsCursorCharLength(&c);
  if (len <= 1) return out.Put(s, 1) ? 1 : 0;
  std::string mapped;
  const bool changed =
      MapLongCharacter(map, std::string_view(reinterpret_cast<const char*>(s), len), h, mapped);
  const bool fits = changed ? out.Put(reinterpret_cast<const Byte*>(mapped.data()), mapped.size())
                            : out.Put(s, len);
  return fits ? len : 0;
}

void ConvertSingleByte(const CaseMap& map, const Byte* s, std::size_t n, Out& out) {
  for (std::size_t i = 0; i < n && s[i] != 0 && out.p < out.end; ++i) {
    *out.p++ = map.single[s[i]].bytes[0];
  }
}

bool IsTrail(Byte b) { return (b & 0xC0) == 0x80; }

// The second byte of a three-byte form of a BMP character other than a surrogate (CESU-8's
// surrogate halves go the long way).
bool IsSecondOfThree(Byte lead, Byte b) {
  if (lead == 0xE0) return b >= 0xA0 && b <= 0xBF;
  if (lead == 0xED) return b >= 0x80 && b <= 0x9F;
  return IsTrail(b);
}

bool IsSecondOfFour(Byte lead, Byte b) {
  if (lead == 0xF0) return b >= 0x90 && b <= 0xBF;
  if (lead == 0xF4) return b >= 0x80 && b <= 0x8F;
  return lead < 0xF4 && IsTrail(b);
}

bool PutCodePoint(UChar32 c, Out& out) {
  Byte bytes[U8_MAX_LENGTH];
  std::int32_t n = 0;
  U8_APPEND_UNSAFE(bytes, n, c);
  return out.Put(bytes, static_cast<std::size_t>(n));
}

void ConvertUtf8(const CaseMap& map, const Byte* s, std::size_t n, Out& out, const lxhnd* h,
                 lxglo* g) {
  std::size_t i = 0;
  while (i < n) {
    const Byte b = s[i];
    if (b < 0x80) {
      if (b == 0) break;
      const Entry& e = map.single[b];
      if (e.len == 1 && out.p < out.end) {
        *out.p++ = e.bytes[0];
      } else if (!out.Put(e)) {
        break;
      }
      ++i;
      continue;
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
      if (!(m == c ? out.Put(s + i, 4) : PutCodePoint(m, out))) break;
      i += 4;
      continue;
    } else {
      const std::size_t took = ConvertLong(map, s + i, n - i, out, h, g);
      if (took == 0) break;
      i += took;
      continue;
    }
    const UChar32 m = map.bmp[c];
    if (!(m == c ? out.Put(s + i, len) : PutCodePoint(m, out))) break;
    i += len;
  }
}

void ConvertMultiByte(const CaseMap& map, const Byte* s, std::size_t n, Out& out,
                      const lxhnd* h, lxglo* g) {
  std::size_t i = 0;
  while (i < n) {
    const Byte b = s[i];
    if (b == 0) break;
    if (!map.lead[b]) {
      if (!out.Put(map.single[b])) break;
      ++i;
      continue;
    }
    // A trail byte of 0 is the NUL and never makes a pair, so reading it is safe.
    if (i + 1 < n) {
      const Entry& e = map.pair[b << 8 | s[i + 1]];
      if (e.len != 0) {
        if (!out.Put(e)) break;
        i += 2;
        continue;
      }
    }
    const std::size_t took = ConvertLong(map, s + i, n - i, out, h, g);
    if (took == 0) break;
    i += took;
  }
}

}  // namespace

std::size_t Convert(const CaseMap& map, char* dst, std::size_t dstCap, const char* src,
                    std::size_t srcLen, const lxhnd* h, lxglo* g) {
  if (dst == nullptr || dstCap == 0) return 0;
  Out out{reinterpret_cast<Byte*>(dst), reinterpret_cast<Byte*>(dst) + dstCap - 1};
  if (src != nullptr) {
    const Byte* s = reinterpret_cast<const Byte*>(src);
    switch (map.layout) {
      case Layout::kSingleByte:
        ConvertSingleByte(map, s, srcLen, out);
        break;
      case Layout::kUtf8:
        ConvertUtf8(map, s, srcLen, out, h, g);
        break;
      case Layout::kMultiByte:
        ConvertMultiByte(map, s, srcLen, out, h, g);
        break;
    }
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
