// SPDX-License-Identifier: Apache-2.0
// Character sets: what a set is made of and the operations of each kind of set. Every kind is
// one row of operations; a set names its row and carries the byte tables the row reads, so no
// operation ever looks at a set's name.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace quornls {

struct Charset;

// Where a walk over characters ended, and how many characters it passed.
struct Counted {
  std::size_t bytes = 0;
  std::size_t chars = 0;
};

// A block kernel: counts the characters of the n bytes at p many at a time (the contract is
// in kernels/kernels.h).
using BlockKernel = Counted (*)(const Charset& cs, const unsigned char* p, std::size_t n);

// A set's block kernels, chosen when it loads for the processor and the set's ranges; null
// for the kinds that have none.
struct SetKernels {
  BlockKernel walk = nullptr;   // for walks, which may stop anywhere in a text
  BlockKernel whole = nullptr;  // for a whole text, which no byte follows
  // For UTF-8 known to be well-formed, as walk, by its lead bytes alone: it checks nothing,
  // and the n bytes hold no NUL. Null where an instruction set has none.
  BlockKernel wellFormed = nullptr;
};

// The kinds of set that block kernels count.
enum class BlockFamily { kNone, kUtf8, kDoubleByte, kGb18030 };

// A byte range as vector code tests it with one signed compare: b is in the range when
// b + shift, a signed byte that wraps, is below `bound`.
struct RangeTest {
  std::int8_t shift;
  std::int8_t bound;
};

// Inclusive byte range.
struct ByteRange {
  unsigned char first;
  unsigned char last;

  constexpr bool Holds(unsigned char b) const { return b >= first && b <= last; }
  // b is in the range when b - first, an unsigned byte, is at most last - first; moved by
  // 0x80 more, that is a signed compare.
  constexpr RangeTest Test() const {
    return {static_cast<std::int8_t>(0x80 - first),
            static_cast<std::int8_t>(-128 + (last - first) + 1)};
  }
};

// The operations of one kind of set. None of them reads a byte at or past p + avail, nor a
// byte after a NUL: trail bytes are never 0 in any set, so a NUL ends a sequence as a bad
// trail byte does, before anything after it is looked at.
struct CharsetKind {
  // Bytes of the character at p (p[0] != 0, avail >= 1): 1 for a malformed or truncated
  // sequence.
  std::size_t (*length)(const Charset& cs, const unsigned char* p, std::size_t avail);
  // The characters at p that start before `stop`, stepped as length() steps them with the
  // bytes up to `avail` available, up to a NUL: the walk ends at the first character boundary
  // at or after stop, or at the NUL. It may read any of the bytes before stop (a real length,
  // never kNlsNoLimit); avail >= stop. With avail == stop it counts the first stop bytes.
  Counted (*walk)(const Charset& cs, const unsigned char* p, std::size_t stop, std::size_t avail);
  // Bytes of the first `chars` characters at p, up to a NUL (no byte limit).
  std::size_t (*span)(const Charset& cs, const unsigned char* p, std::size_t chars);
  // Where the character that ends at offset `end` of the NUL-terminated text at p begins, as
  // the walk from p steps them: floor < end are both character boundaries, floor one known
  // from elsewhere (0, or a place a walk reached). It reads no byte before floor, and after
  // end only what length() reads there.
  std::size_t (*before)(const Charset& cs, const unsigned char* p, std::size_t floor,
                        std::size_t end);
  // Bytes of the longest sequence byte b can lead (1: b is never a lead byte).
  unsigned (*leadLength)(const Charset& cs, unsigned char b);
  // Bytes of the longest sequence of the set (1 for single-byte sets).
  unsigned maxLength;
  // The code point of a well-formed character of len bytes, for the Unicode sets; null for
  // the sets whose characters are decoded by their converter.
  std::int32_t (*decode)(const unsigned char* p, std::size_t len) = nullptr;
  // Bytes below 0x80 that a character may hold after its first byte besides the set's trail
  // bytes (GB18030's form digits); none (first above last) in the other kinds.
  ByteRange asciiAfterFirst = {1, 0};
  // The block kernels that count the kind's texts.
  BlockFamily blocks = BlockFamily::kNone;
  // For the kinds whose kernels check every character they count (see
  // NlsBytesToCharsWellFormed): span for characters known to be well-formed, each measured
  // by its first byte, reading none of the bytes from p + avail on and reaching no further
  // (see NlsWellFormedCharsToBytes). Null in the other kinds.
  std::size_t (*wellFormedSpan)(const Charset& cs, const unsigned char* p, std::size_t chars,
                                std::size_t avail) = nullptr;
};

extern const CharsetKind kSingleByteKind;
extern const CharsetKind kUtf8Kind;        // AL32UTF8: up to 4 bytes, strict
extern const CharsetKind kCesu8Kind;       // UTF8: up to 3 bytes, surrogate halves apart
extern const CharsetKind kDoubleByteKind;  // lead byte + trail byte, from the set's tables
extern const CharsetKind kEucJpKind;       // EUC-JP: 2 bytes, SS2 + 1, SS3 + 2
extern const CharsetKind kGb18030Kind;     // GB18030: 2 bytes, or 4 with digit bytes 2 and 4
extern const CharsetKind kEucTwKind;       // EUC-TW: 2 bytes, or SS2 + plane + 2

// Double-byte sets have at most this many lead ranges and trail ranges.
inline constexpr std::size_t kMaxByteRanges = 4;

// A set's lead or trail ranges as vector code tests them: a RangeTest for each range, or one
// for all of them where flipping the same bits of every byte first makes them one range (the
// Shift-JIS lead bytes 81-9F and E0-FC, with 20 flipped, are A1-DC).
struct RangeTests {
  std::array<RangeTest, kMaxByteRanges> tests{};
  std::size_t count = 0;
  std::uint8_t flip = 0;  // XORed into each byte before it is tested
};

// A set as the language table lists it.
struct CharsetDef {
  const char* name;     // Oracle's name
  const char* icuName;  // canonical ICU converter name (aliases are ambiguous)
  const CharsetKind* kind;
  // Lead and trail ranges of a double-byte set, or of GB18030's two-byte form (empty for the
  // other kinds).
  const ByteRange* leads = nullptr;
  std::size_t leadCount = 0;
  const ByteRange* trails = nullptr;
  std::size_t trailCount = 0;
};

// The flags of Charset::blockClasses: the byte leads a two-byte character, may follow a lead
// byte, or stands second or fourth in a GB18030 four-byte form.
enum BlockClass : std::uint8_t { kBlockLead = 1, kBlockTrail = 2, kBlockDigit = 4 };

// A set ready for use: its definition and the tables built from it at load.
struct Charset {
  const CharsetDef* def;
  const CharsetKind* kind;
  std::array<bool, 256> lead{};   // sets with ranges: the byte leads a two-byte character
  std::array<bool, 256> trail{};  // sets with ranges: the byte may follow a lead byte
  std::array<std::uint16_t, 256> classes{};  // NlsClassTable
  // Sets with ranges: what the vector kernels look up of each byte (kBlockLead, ...), and
  // their lead and trail ranges as the kernels test them.
  std::array<std::uint8_t, 256> blockClasses{};
  RangeTests leadTests;
  RangeTests trailTests;
  SetKernels kernels;
  unsigned index = 0;  // position in the set table (per-thread converter caches)
  // Classes of two-byte characters, filled in as they are met (see classes.cpp).
  std::unique_ptr<std::atomic<std::uint8_t>[]> pairClasses;

  std::size_t Length(const unsigned char* p, std::size_t avail) const {
    return kind->length(*this, p, avail);
  }
  bool SingleByte() const { return kind->maxLength == 1; }
};

// All sets, in table order.
std::size_t CharsetCount();
const CharsetDef& CharsetDefAt(std::size_t i);
// The set of an Oracle name (exact upper-case name), or null.
const CharsetDef* FindCharset(std::string_view name);
// The ready set of a definition, built once (thread-safe).
const Charset& LoadCharset(const CharsetDef& def);

}  // namespace quornls
