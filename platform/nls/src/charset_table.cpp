// SPDX-License-Identifier: Apache-2.0
// The character sets a language may name, each with its ICU converter and its byte structure.
#include <cstring>

#include "charset_internal.h"

namespace quornls {
namespace {

constexpr ByteRange kSjisLeads[] = {{0x81, 0x9F}, {0xE0, 0xFC}};
constexpr ByteRange kSjisTrails[] = {{0x40, 0x7E}, {0x80, 0xFC}};
constexpr ByteRange kGbkLeads[] = {{0x81, 0xFE}};
constexpr ByteRange kGbkTrails[] = {{0x40, 0x7E}, {0x80, 0xFE}};
constexpr ByteRange kBig5Leads[] = {{0x81, 0xFE}};
constexpr ByteRange kBig5Trails[] = {{0x40, 0x7E}, {0xA1, 0xFE}};
constexpr ByteRange kUhcLeads[] = {{0x81, 0xFE}};
constexpr ByteRange kUhcTrails[] = {{0x41, 0x5A}, {0x61, 0x7A}, {0x81, 0xFE}};
constexpr ByteRange kEucKrLeads[] = {{0xA1, 0xFE}};
constexpr ByteRange kEucKrTrails[] = {{0xA1, 0xFE}};

template <std::size_t L, std::size_t T>
constexpr CharsetDef DoubleByte(const char* name, const char* icu, const ByteRange (&leads)[L],
                                const ByteRange (&trails)[T]) {
  static_assert(L <= kMaxByteRanges && T <= kMaxByteRanges);
  return {name, icu, &kDoubleByteKind, leads, L, trails, T};
}

constexpr CharsetDef SingleByte(const char* name, const char* icu) {
  return {name, icu, &kSingleByteKind};
}

// The sets a language may name; the first entry is the default set.
//
// Adding a set:
// 1. A row below: Oracle's name, the ICU converter by its canonical name (what ucnv_getName
//    gives back for it, the first name `uconv -l` lists; aliases such as "Shift_JIS" or
//    "TIS-620" name several converters), and the kind of its byte structure:
//    - SingleByte(...) when every byte is a character;
//    - DoubleByte(...) with the lead and trail ranges (ucnv_getStarters gives the leads, a
//      probe of every two bytes the trails) when a character is one byte or a lead + a trail;
//    - a kind of its own otherwise (longer forms, shift bytes): a charset_<family>.cpp with
//      its length and lead length and WalkWith/SpanWith for the walks, declared in
//      charset_internal.h, as EUC-JP, GB18030 and EUC-TW have.
//    The set must be ASCII-based, without shift states.
// 2. Tests: the name in AllCharsets (tests/nls/nls_test_util.cpp), which runs the checks of
//    every set on it (lead bytes and counts against the converter, cursors, ASCII both ways,
//    case and classes); a ConvertCase (tests/nls/charset_test.cpp) with a few of its
//    characters and their bytes; a kind of its own also gets its sequences in
//    tests/nls/count_test.cpp.
// 3. A line in docs/character-sets.md.
const CharsetDef kCharsets[] = {
    {"AL32UTF8", "UTF-8", &kUtf8Kind},
    {"UTF8", "CESU-8", &kCesu8Kind},
    SingleByte("US7ASCII", "US-ASCII"),
    SingleByte("WE8ISO8859P1", "ISO-8859-1"),
    SingleByte("WE8ISO8859P15", "ibm-923_P100-1998"),
    SingleByte("WE8ISO8859P9", "ibm-920_P100-1995"),
    SingleByte("EE8ISO8859P2", "ibm-912_P100-1995"),
    SingleByte("SE8ISO8859P3", "ibm-913_P100-2000"),
    SingleByte("NEE8ISO8859P4", "ibm-914_P100-1995"),
    SingleByte("CL8ISO8859P5", "ibm-915_P100-1995"),
    SingleByte("AR8ISO8859P6", "ibm-1089_P100-1995"),
    SingleByte("EL8ISO8859P7", "ibm-9005_X110-2007"),
    SingleByte("IW8ISO8859P8", "ibm-5012_P100-1999"),
    SingleByte("NE8ISO8859P10", "iso-8859_10-1998"),
    SingleByte("BLT8ISO8859P13", "ibm-921_P100-1995"),
    SingleByte("CEL8ISO8859P14", "iso-8859_14-1998"),
    SingleByte("WE8MSWIN1252", "ibm-5348_P100-1997"),
    SingleByte("EE8MSWIN1250", "ibm-5346_P100-1998"),
    SingleByte("CL8MSWIN1251", "ibm-5347_P100-1998"),
    SingleByte("EL8MSWIN1253", "ibm-5349_P100-1998"),
    SingleByte("TR8MSWIN1254", "ibm-5350_P100-1998"),
    SingleByte("IW8MSWIN1255", "ibm-9447_P100-2002"),
    SingleByte("AR8MSWIN1256", "ibm-9448_X100-2005"),
    SingleByte("BLT8MSWIN1257", "ibm-9449_P100-2002"),
    SingleByte("VN8MSWIN1258", "ibm-5354_P100-1998"),
    SingleByte("CL8KOI8R", "ibm-878_P100-1996"),
    SingleByte("CL8KOI8U", "ibm-1168_P100-2002"),
    SingleByte("TH8TISASCII", "windows-874-2000"),
    DoubleByte("JA16SJIS", "ibm-943_P130-1999", kSjisLeads, kSjisTrails),
    DoubleByte("JA16SJISTILDE", "ibm-943_P15A-2003", kSjisLeads, kSjisTrails),
    {"JA16EUC", "ibm-954_P101-2007", &kEucJpKind},
    {"JA16EUCTILDE", "euc-jp-2007", &kEucJpKind},
    DoubleByte("ZHS16GBK", "windows-936-2000", kGbkLeads, kGbkTrails),
    {"ZHS32GB18030", "gb18030", &kGb18030Kind, kGbkLeads, 1, kGbkTrails, 2},
    DoubleByte("ZHT16BIG5", "windows-950-2000", kBig5Leads, kBig5Trails),
    DoubleByte("ZHT16MSWIN950", "windows-950-2000", kBig5Leads, kBig5Trails),
    DoubleByte("ZHT16HKSCS", "ibm-5471_P100-2006", kBig5Leads, kBig5Trails),
    {"ZHT32EUC", "euc-tw-2014", &kEucTwKind},
    DoubleByte("KO16MSWIN949", "windows-949-2000", kUhcLeads, kUhcTrails),
    DoubleByte("KO16KSC5601", "ibm-970_P110_P110-2006_U2", kEucKrLeads, kEucKrTrails),
};

}  // namespace

std::size_t CharsetCount() { return std::size(kCharsets); }

const CharsetDef& CharsetDefAt(std::size_t i) { return kCharsets[i]; }

const CharsetDef* FindCharset(std::string_view name) {
  for (const CharsetDef& def : kCharsets) {
    if (name == def.name) return &def;
  }
  return nullptr;
}

}  // namespace quornls
