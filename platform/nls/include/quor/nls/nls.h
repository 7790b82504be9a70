// SPDX-License-Identifier: Apache-2.0
// The NLS runtime: character sets, cursors, counting, copying, comparison, case, classes,
// identifiers, numbers, language texts and message files.
//
// H is the language handle, G the global context. Byte limits and counts are size_t: texts of
// any length are served; kNlsNoLimit stands for "up to the text's NUL".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct lxhnd;  // language handle: language, territory, character set, sort
struct lxglo;  // global context: error word, class table

inline constexpr std::size_t kNlsNoLimit = static_cast<std::size_t>(-1);
// No character of any set is longer (UTF-8 and GB18030 have four-byte characters).
inline constexpr std::size_t kNlsMaxCharBytes = 4;

// ---- Language handle and global context --------------------------------------------------

// Parses an NLS_LANG value (LANGUAGE_TERRITORY.CHARSET, parts optional; null or empty: the
// default AMERICAN_AMERICA.AL32UTF8) and the NLS_SORT setting. An unknown part is replaced by
// its default and, when report is given, described there in one line (ending in '\n') naming
// the part, the known names and the default; nothing is written anywhere. The handle lives
// until the process ends.
lxhnd* NlsLoadLanguage(const char* nlsLang, std::string* report = nullptr);
// A global context for H; lives until the process ends.
lxglo* NlsCreateGlobal(lxhnd* h);

inline constexpr unsigned kNlsSingleByteFlag = 0x10;  // every character is one byte
unsigned NlsHandleFlags(const lxhnd* h);

// The names the handle was resolved to (upper case, as Oracle spells them).
const char* NlsLanguageName(const lxhnd* h);     // "AMERICAN"
const char* NlsTerritoryName(const lxhnd* h);    // "AMERICA"
const char* NlsCharsetName(const lxhnd* h);      // "AL32UTF8"
const char* NlsSortName(const lxhnd* h);         // "BINARY", "GERMAN", "XTURKISH", ...
const char* NlsMessageLanguage(const lxhnd* h);  // message-file abbreviation: "us", "d", "ja"
const char* NlsIcuLocale(const lxhnd* h);        // "en_US", "de_DE", ...
// The i-th language NLS_LANG may name ("AMERICAN", "GERMAN", ...), null past the last one.
const char* NlsKnownLanguage(std::size_t i);

// The error word of G: 0 none, kNlsErrLimit a cursor would pass its byte limit. Kept per
// thread, so that threads working on their own strings never see each other's errors.
inline constexpr int kNlsErrLimit = 14;
int& NlsErrorWord(lxglo* g);

// Class flags of a byte of the character set (256 entries). Bits 0 and 1: the byte leads a
// multi-byte character.
inline constexpr std::uint16_t kNlsLeadMask = 0x0003;
inline constexpr std::uint16_t kNlsDigit = 0x0020;
inline constexpr std::uint16_t kNlsSpace = 0x0040;
inline constexpr std::uint16_t kNlsLetter = 0x0800;
const std::uint16_t* NlsClassTable(const lxglo* g);

// Conversion between the character set and UTF-8 through the set's ICU converter (for the
// platform layers that need Unicode data: names, messages). Unmappable characters become
// '?' on the way out; from-Unicode conversion reports whether everything was representable.
std::string NlsToUtf8(const lxhnd* h, std::string_view bytes);
bool NlsFromUtf8(const lxhnd* h, std::string_view utf8, std::string& out);
// The same with UTF-16, for OLE strings and Unicode archive records: all the bytes or units
// are converted, NULs included; bytes that are no character of the set become U+FFFD, and
// characters the set lacks (unpaired surrogates too) '?'.
std::u16string NlsToUtf16(const lxhnd* h, std::string_view bytes);
bool NlsFromUtf16(const lxhnd* h, std::u16string_view units, std::string& out);
// Makes the MFC layer's UTF-16 conversions (AllocSysString, loading Unicode CString records)
// go through H's character set from now on, on every thread.
void NlsInstallTextConversion(const lxhnd* h);

// ---- Character cursor ---------------------------------------------------------------------

// A cursor over a byte string. It never reads past its limit or past a NUL of the text.
// Malformed or truncated multi-byte sequences are single characters of one byte each.
struct NlsCursor {
  unsigned char* base = nullptr;  // start of the text or buffer
  std::size_t limit = 0;          // byte limit
  std::size_t pos = 0;            // byte offset of the character under the cursor
  const lxhnd* h = nullptr;
};

void NlsCursorOpen(const void* text, std::size_t limit, NlsCursor* c, const lxhnd* h, lxglo* g,
                   int mode);
// Bytes of the character under the cursor (0 at the NUL or at the limit).
std::size_t NlsCursorCharLength(const NlsCursor* c);
// True when the character under the cursor is one byte (not the NUL, not past the limit).
bool NlsCursorIsSingleByte(const NlsCursor* c);
// One character on; at the NUL or the limit the cursor stays where it is.
void NlsCursorNext(NlsCursor* c, lxglo* g);
// n characters on; a move that would pass the limit sets the error word to kNlsErrLimit and
// leaves the cursor where it was.
void NlsCursorSkip(NlsCursor* c, std::size_t n, lxglo* g);
// To character position n from the start (same error rule as NlsCursorSkip).
void NlsCursorSeek(NlsCursor* c, std::size_t n, lxglo* g);
// On to the first character that does not start before byte offset `offset`, stopping at the
// NUL or the limit; returns the characters passed. The bytes before offset are read, so it
// must not lie past the text's NUL.
std::size_t NlsCursorAdvance(NlsCursor* c, std::size_t offset, lxglo* g);
// Whether byte b may stand after the first byte of a character of H's set: never in a
// single-byte set; in the others every byte from 0x80 up may, and below it the bytes that the
// set's trail bytes or longer forms take in. A byte that may not starts a character wherever it
// stands, so a search for it needs no walk to know that it found a character.
bool NlsMayFollowFirstByte(const lxhnd* h, unsigned char b);
// Copies the character under src to dst; both move past it.
void NlsCursorCopyChar(NlsCursor* dst, NlsCursor* src, lxglo* g);
void NlsCursorPutByte(NlsCursor* dst, unsigned char byte, lxglo* g);
// Terminates a destination cursor (none of the sets has shift states: only the NUL).
void NlsCursorClose(NlsCursor* dst, lxglo* g);

// First occurrence of the needle's text at or after the text cursor, starting on a character
// boundary: its byte offset from the text's start, the cursor left on it; or -1, the cursor
// unmoved. The needle cursor never moves.
long NlsCursorFind(NlsCursor* text, std::size_t textLimit, NlsCursor* needle,
                   std::size_t needleLimit, lxglo* g);
// Whether the character under the text cursor occurs among the first setBytes bytes of the
// set (as a whole character of the set): a non-negative value, or -1 when it does not.
int NlsCursorFindAnyOf(NlsCursor* set, std::size_t setBytes, NlsCursor* text, lxglo* g);
// Reads an optional sign and digits; the cursor moves past what was used. Overflow sets the
// error word (nonzero) and gives 0.
long NlsCursorToInteger(NlsCursor* c, std::size_t limit, int flags, lxglo* g);
// Writes number in decimal, zero-padded to width; returns the bytes written.
std::size_t NlsFormatNumber(NlsCursor* dst, std::size_t cap, unsigned long number, int width,
                            int flags, lxglo* g);

int NlsIsDigit(const NlsCursor* c, lxglo* g);
int NlsIsAlpha(const NlsCursor* c, lxglo* g);
int NlsIsAlnum(const NlsCursor* c, lxglo* g);
int NlsIsSpace(const NlsCursor* c, lxglo* g);

// ---- Whole texts ----------------------------------------------------------------------------

// Bytes of the first n characters of text (stopping at its NUL).
std::size_t NlsCharsToBytes(const char* text, std::size_t n, const lxhnd* h, lxglo* g);
// Characters in the first n bytes of text.
std::size_t NlsBytesToChars(const char* text, std::size_t n, const lxhnd* h, lxglo* g);
// The same, and whether every one of those characters is known to be a well-formed character
// of the set: true only where the count itself checked each one (a UTF-8 count does) or the
// bytes are all ASCII, and no NUL stood among them; false where it is not known.
struct NlsCharCount {
  std::size_t chars;
  bool wellFormed;
};
NlsCharCount NlsBytesToCharsWellFormed(const char* text, std::size_t n, const lxhnd* h, lxglo* g);
// NlsCharsToBytes for characters that NlsBytesToCharsWellFormed found well-formed, in bytes
// unchanged since, of which the NUL is the one at text + avail: where the set allows, each is
// measured by its first byte alone. Nothing else is checked, so that on other bytes the answer
// may be wrong, but it never reaches past avail, nor does the walk read there.
std::size_t NlsWellFormedCharsToBytes(const char* text, std::size_t n, std::size_t avail,
                                      const lxhnd* h, lxglo* g);
// Byte offset where the character that ends at byte offset `end` of text begins, as a walk
// from the text's start steps them. end and floor are character boundaries before or at the
// text's NUL, floor one known from elsewhere (0, or a place a walk reached); no byte before
// floor is read. A few bytes before end tell in most texts; where the set's bytes cannot
// (runs of bytes that may both lead and trail), the characters are walked from the nearest
// byte that must end one, at floor at the farthest. end itself when end <= floor.
std::size_t NlsCharStartBefore(const char* text, std::size_t floor, std::size_t end, const lxhnd* h,
                               lxglo* g);

// Order of two texts under the handle's sort (BINARY: bytes; else the ICU collator).
int NlsCompare(const char* a, const char* b, const lxhnd* h, lxglo* g);
int NlsCompareBounded(const char* a, std::size_t na, const char* b, std::size_t nb, const lxhnd* h,
                      lxglo* g);
// As NlsCompareBounded, ignoring case and nothing else, under every sort: 0 exactly when
// NlsToLower gives both texts the same bytes (so accents, full-width forms, ligatures and
// ignorable characters count, and ß is not "ss"); otherwise the sort's order of the
// lower-cased texts, their bytes where the sort sees no difference.
int NlsCompareNoCase(const char* a, std::size_t na, const char* b, std::size_t nb, const lxhnd* h,
                     lxglo* g);

char* NlsCopy(char* dst, const char* src, const lxhnd* h, lxglo* g);
char* NlsConcat(char* dst, const char* src, const lxhnd* h, lxglo* g);
// Copy n bytes of src (at most cap), no NUL written; returns the bytes copied.
std::size_t NlsCopyBounded(char* dst, std::size_t cap, const char* src, std::size_t n,
                           const lxhnd* h, lxglo* g);
std::size_t NlsCopyPrefix(char* dst, std::size_t cap, const char* src, std::size_t n,
                          const lxhnd* h, lxglo* g);

// Simple (one character for one) case mapping; writes at most dstCap bytes including the NUL
// and returns the bytes written before it.
std::size_t NlsToUpper(char* dst, std::size_t dstCap, const char* src, std::size_t srcLen,
                       const lxhnd* h, lxglo* g);
std::size_t NlsToLower(char* dst, std::size_t dstCap, const char* src, std::size_t srcLen,
                       const lxhnd* h, lxglo* g);
// As NlsToUpper and NlsToLower, which stop before the first character whose mapping does not
// fit, and set *taken to the bytes of src converted: the whole text (up to srcLen or its NUL)
// unless dst was too small, so a caller may size dst for the usual case and go on after it.
std::size_t NlsToUpperPrefix(char* dst, std::size_t dstCap, const char* src, std::size_t srcLen,
                             std::size_t* taken, const lxhnd* h, lxglo* g);
std::size_t NlsToLowerPrefix(char* dst, std::size_t dstCap, const char* src, std::size_t srcLen,
                             std::size_t* taken, const lxhnd* h, lxglo* g);

// Language values: 104 upper-case growth factor, 105 lower-case growth factor (at least 1).
inline constexpr int kNlsUpperGrowth = 104;
inline constexpr int kNlsLowerGrowth = 105;
int NlsLangValue(const lxhnd* h, int item, lxglo* g);
// Language texts, NUL-terminated, cut to size: 58 date format, 59 time format (in the core
// library's format language). Returns the bytes written before the NUL.
inline constexpr int kNlsDateFormat = 58;
inline constexpr int kNlsTimeFormat = 59;
std::size_t NlsLangText(const lxhnd* h, int item, char* buf, std::size_t size, lxglo* g);

// Nonzero when text is a valid unquoted identifier: a letter, then letters, digits, _ $ #.
int NlsScanIdentifier(const char* text, const lxhnd* h, lxglo* g);

// ---- Message files ---------------------------------------------------------------------------

inline constexpr std::size_t kNlsMessageBlockSize = 248;
inline constexpr std::size_t kNlsMessageErrorOffset = 156;  // 32-bit error word of a block
// Opens ${ORACLE_HOME}/<product>/mesg/<facility><lang>.msg (falling back to the "us" file)
// into a zeroed block of kNlsMessageBlockSize bytes; the block's error word is 0 on success.
void NlsMessageOpen(void* block, const char* product, const char* facility, int flags,
                    const lxhnd* h, lxglo* g, int* status);
// The text of message number ("" when the file lacks it). A block is shared by every thread
// that loads messages of its facility, so the outcome of a lookup is kept per thread: read it
// with NlsMessageError, not from the block.
const char* NlsMessageText(void* block, unsigned number, int flags, int reserved);
// 0 when the calling thread's last NlsMessageText on block found its message; before the
// thread's first lookup on block, the block's error word (the outcome of the open).
int NlsMessageError(const void* block);
