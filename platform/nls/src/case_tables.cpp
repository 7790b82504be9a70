// SPDX-License-Identifier: Apache-2.0
#include "case_tables.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace nlscase {
namespace {

constexpr UChar32 kUndecodable = -1;  // a character of the set that has no code point
constexpr UChar32 kNoPair = -2;       // two bytes that are no character of the set
constexpr std::size_t kPairs = 0x10000;
constexpr std::size_t kSingleIndex = kPairs;  // singles follow the pairs in a decode list

Layout LayoutOf(const lxhnd* h) {
  // The UTF-8 family is told by name: its characters are decoded arithmetically instead of
  // being looked up, which no table property of the set would tell apart.
  const std::string_view name = NlsCharsetName(h);
  if (name == "AL32UTF8" || name == "UTF8") return Layout::kUtf8;
  return (NlsHandleFlags(h) & kNlsSingleByteFlag) ? Layout::kSingleByte : Layout::kMultiByte;
}

// XTURKISH, also in its case- or accent-blind forms.
bool IsTurkish(const lxhnd* h) { return std::string_view(NlsSortName(h)).starts_with("XTURKISH"); }

std::size_t CharLength(const unsigned char* bytes, std::size_t limit, const lxhnd* h, lxglo* g) {
  NlsCursor c;
  NlsCursorOpen(bytes, limit, &c, h, g, 1);
  return NlsCursorCharLength(&c);
}

// The one code point a converted character gave, or kUndecodable for none, several, or the
// converter's substitutes.
UChar32 SoleCodePoint(std::string_view utf8) {
  if (utf8.empty() || utf8.size() > U8_MAX_LENGTH) return kUndecodable;
  const auto* s = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto n = static_cast<std::int32_t>(utf8.size());
  std::int32_t i = 0;
  UChar32 c;
  U8_NEXT(s, i, n, c);
  if (c < 0 || i != n) return kUndecodable;
  if (c == 0xFFFD || c == 0x1A || c == '?') return kUndecodable;
  return c;
}

// Code points of many characters in one conversion: each character is followed by a line
// feed, which no set uses as a trail byte, and the output is split there. Should the pieces
// not line up, each character is converted on its own.
std::vector<UChar32> DecodeEach(const lxhnd* h, const std::vector<std::string>& chars) {
  std::string joined;
  for (const std::string& c : chars) {
    joined += c;
    joined += '\n';
  }
  const std::string utf8 = NlsToUtf8(h, joined);
  std::vector<UChar32> out;
  out.reserve(chars.size());
  std::size_t start = 0;
  for (std::size_t end; (end = utf8.find('\n', start)) != std::string::npos; start = end + 1) {
    out.push_back(SoleCodePoint(std::string_view(utf8).substr(start, end - start)));
  }
  if (out.size() == chars.size() && start == utf8.size()) return out;
  out.clear();
  for (const std::string& c : chars) out.push_back(SoleCodePoint(NlsToUtf8(h, c)));
  return out;
}

// The set's bytes for c, when it holds c: the converter's bytes, checked by converting them
// back, so that a best-fit look-alike never stands in for a character the set lacks.
std::optional<std::string> EncodeExactly(const lxhnd* h, UChar32 c) {
  char utf8[U8_MAX_LENGTH];
  std::int32_t n = 0;
  UBool error = false;
  U8_APPEND(utf8, n, U8_MAX_LENGTH, c, error);
  if (error) return std::nullopt;
  const std::string_view want(utf8, static_cast<std::size_t>(n));
  std::string bytes;
  if (!NlsFromUtf8(h, want, bytes) || bytes.empty()) return std::nullopt;
  if (NlsToUtf8(h, bytes) != want) return std::nullopt;
  return bytes;
}

// Every character of a set other than UTF-8, with its code point: decoded once per set and
// shared by both directions.
struct Repertoire {
  std::array<bool, 256> lead{};
  std::array<UChar32, 256> single{};
  std::vector<UChar32> pair;  // kMultiByte: by lead << 8 | trail
};

std::unique_ptr<Repertoire> Decode(const lxhnd* h, lxglo* g, Layout layout) {
  auto rep = std::make_unique<Repertoire>();
  rep->single.fill(kUndecodable);
  std::vector<std::string> chars;
  std::vector<std::size_t> where;
  if (layout == Layout::kMultiByte) {
    // The class table names the lead bytes, also those of three- and four-byte forms only;
    // the cursor tells which pairs are characters, so the tables step exactly as it does.
    // The table is H's own: the caller's context may belong to another handle.
    const std::uint16_t* classes = NlsClassTable(NlsCreateGlobal(const_cast<lxhnd*>(h)));
    rep->pair.assign(kPairs, kNoPair);
    for (unsigned b = 1; b < 256; ++b) {
      rep->lead[b] = (classes[b] & kNlsLeadMask) != 0;
      for (unsigned t = 1; t < 256; ++t) {
        const unsigned char text[3] = {static_cast<unsigned char>(b), static_cast<unsigned char>(t),
                                       0};
        if (CharLength(text, 2, h, g) != 2) continue;
        rep->lead[b] = true;
        chars.emplace_back(reinterpret_cast<const char*>(text), 2);
        where.push_back(b << 8 | t);
      }
    }
  }
  for (unsigned b = 1; b < 256; ++b) {
    if (rep->lead[b]) continue;
    if (b == '\n') {
      rep->single[b] = '\n';
      continue;
    }
    chars.emplace_back(1, static_cast<char>(b));
    where.push_back(kSingleIndex + b);
  }
  const std::vector<UChar32> cps = DecodeEach(h, chars);
  for (std::size_t i = 0; i < cps.size(); ++i) {
    if (where[i] >= kSingleIndex) {
      rep->single[where[i] - kSingleIndex] = cps[i];
    } else {
      rep->pair[where[i]] = cps[i];
    }
  }
  return rep;
}

int CeilRatio(std::size_t out, std::size_t in) { return static_cast<int>((out + in - 1) / in); }

std::size_t Utf8Length(UChar32 c) { return U8_LENGTH(c); }

std::unique_ptr<CaseMap> BuildUtf8(const lxhnd* h, Direction d, bool turkish) {
  auto map = std::make_unique<CaseMap>();
  map->layout = Layout::kUtf8;
  map->fourByteUtf8 = std::string_view(NlsCharsetName(h)) == "AL32UTF8";
  int growth = 1;
  for (UChar32 b = 0; b < 0x80; ++b) {
    const UChar32 c = MapCodePoint(b, d, turkish);
    char bytes[U8_MAX_LENGTH];
    std::int32_t n = 0;
    U8_APPEND_UNSAFE(bytes, n, c);
    map->single[b] = EntryOf(std::string_view(bytes, static_cast<std::size_t>(n)));
    growth = std::max(growth, n);
  }
  map->bmp.resize(0x10000);
  for (UChar32 c = 0; c < 0x10000; ++c) {
    UChar32 m = MapCodePoint(c, d, turkish);
    // Simple case pairs never leave the BMP; should a future table disagree, the character
    // keeps its bytes rather than grow past what the table promises.
    if (U16_IS_SURROGATE(c) || m > 0xFFFF || U16_IS_SURROGATE(m)) m = c;
    map->bmp[c] = static_cast<std::uint16_t>(m);
    if (c >= 0x80 && !U16_IS_SURROGATE(c)) {
      growth = std::max(growth, CeilRatio(Utf8Length(m), Utf8Length(c)));
    }
  }
  map->growth = growth;
  return map;
}

std::unique_ptr<CaseMap> BuildFromRepertoire(const lxhnd* h, const Repertoire& rep, Layout layout,
                                             Direction d, bool turkish) {
  auto map = std::make_unique<CaseMap>();
  map->layout = layout;
  map->lead = rep.lead;
  std::unordered_map<UChar32, std::optional<std::string>> encoded;
  // A single-byte set's loop writes one byte per character, so only one-byte partners count.
  const std::size_t longest = layout == Layout::kSingleByte ? 1 : sizeof(Entry::bytes);
  auto mapped = [&](std::string_view own, UChar32 c) {
    if (c < 0) return EntryOf(own);
    const UChar32 m = MapCodePoint(c, d, turkish);
    if (m == c) return EntryOf(own);
    auto it = encoded.find(m);
    if (it == encoded.end()) it = encoded.emplace(m, EncodeExactly(h, m)).first;
    const std::optional<std::string>& bytes = it->second;
    return bytes && bytes->size() <= longest ? EntryOf(*bytes) : EntryOf(own);
  };
  int growth = 1;
  for (unsigned b = 0; b < 256; ++b) {
    const char own = static_cast<char>(b);
    map->single[b] = rep.lead[b] || b == 0 ? EntryOf({&own, 1}) : mapped({&own, 1}, rep.single[b]);
    growth = std::max(growth, static_cast<int>(map->single[b].len));
  }
  if (layout == Layout::kMultiByte) {
    map->pair.assign(kPairs, kNotPair);
    for (std::size_t i = 0; i < kPairs; ++i) {
      if (rep.pair[i] == kNoPair) continue;
      const char own[2] = {static_cast<char>(i >> 8), static_cast<char>(i & 0xFF)};
      const Entry e = mapped({own, 2}, rep.pair[i]);
      growth = std::max(growth, CeilRatio(e.len, 2));
      if (e.len == 2 && std::memcmp(e.bytes, own, 2) == 0) {
        map->pair[i] = kSamePair;
      } else {
        map->partners.push_back(e);
        map->pair[i] = static_cast<std::uint16_t>(map->partners.size());
      }
    }
  }
  map->growth = growth;
  return map;
}

bool HasPlainAscii(const CaseMap& map) {
  for (unsigned b = 1; b < 0x80; ++b) {
    const bool letter =
        map.direction == Direction::kUpper ? b >= 'a' && b <= 'z' : b >= 'A' && b <= 'Z';
    const Entry& e = map.single[b];
    if (map.lead[b] || e.len != 1 || e.bytes[0] != (letter ? b ^ 0x20 : b)) return false;
  }
  return true;
}

struct Registry {
  std::mutex mutex;
  std::map<std::string, std::unique_ptr<Repertoire>> repertoires;
  std::map<std::tuple<std::string, bool, Direction>, std::unique_ptr<CaseMap>> maps;
};

// Never destroyed: a conversion may still run while the process's statics go away.
Registry& TheRegistry() {
  static Registry* registry = new Registry;
  return *registry;
}

const CaseMap& Lookup(const lxhnd* h, lxglo* g, Direction d) {
  Registry& reg = TheRegistry();
  const std::string charset = NlsCharsetName(h);
  const bool turkish = IsTurkish(h);
  std::lock_guard<std::mutex> lock(reg.mutex);
  std::unique_ptr<CaseMap>& slot = reg.maps[{charset, turkish, d}];
  if (!slot) {
    const Layout layout = LayoutOf(h);
    if (layout == Layout::kUtf8) {
      slot = BuildUtf8(h, d, turkish);
    } else {
      std::unique_ptr<Repertoire>& rep = reg.repertoires[charset];
      if (!rep) rep = Decode(h, g, layout);
      slot = BuildFromRepertoire(h, *rep, layout, d, turkish);
    }
    slot->direction = d;
    slot->turkish = turkish;
    slot->plainAscii = HasPlainAscii(*slot);
    slot->blocks = PlanBlocks(*slot, h, g);
  }
  return *slot;
}

}  // namespace

UChar32 MapCodePoint(UChar32 c, Direction d, bool turkish) {
  if (d == Direction::kUpper) return turkish && c == 'i' ? 0x0130 : u_toupper(c);
  return turkish && c == 'I' ? 0x0131 : u_tolower(c);
}

const CaseMap& CaseMapFor(const lxhnd* h, lxglo* g, Direction d) {
  // Handles live until the process ends, so the last one a thread used is a safe key.
  struct Recent {
    const lxhnd* h = nullptr;
    const CaseMap* map = nullptr;
  };
  thread_local Recent recent[2];
  Recent& r = recent[d == Direction::kUpper ? 0 : 1];
  if (r.h != h || r.map == nullptr) r = {h, &Lookup(h, g, d)};
  return *r.map;
}

bool MapLongCharacter(const CaseMap& map, std::string_view chars, const lxhnd* h,
                      std::string& out) {
  const UChar32 c = SoleCodePoint(NlsToUtf8(h, chars));
  if (c < 0) return false;
  const UChar32 m = MapCodePoint(c, map.direction, map.turkish);
  if (m == c) return false;
  std::optional<std::string> bytes = EncodeExactly(h, m);
  if (!bytes || bytes->size() > chars.size() * static_cast<std::size_t>(map.growth)) return false;
  out = std::move(*bytes);
  return true;
}

}  // namespace nlscase
