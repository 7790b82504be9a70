// SPDX-License-Identifier: Apache-2.0
// QuorString: a string that counts, cuts, searches, compares and edits characters, not bytes,
// in the character set of the process's NLS language.
//
// Failures, the same for every class of the library:
// - Memory exhaustion raises MFC's memory exception, a CMemoryException* (catch it as a
//   pointer and call Delete()); std::bad_alloc never leaves the library. A result that would
//   pass INT_MAX bytes, the most a CString holds, is memory exhaustion too. The operation that
//   raises it leaves its target (the string it changes or writes into) as it was and keeps no
//   memory of its own; the next call works.
// - Where an operation's result for a failure is fixed, that result is kept instead:
//   LoadMessage returns 0 and leaves the string unchanged; a QuorDate that cannot be made
//   from its text is the zero date.
// - Archives report short or malformed records as CArchiveException*, files their errors as
//   CFileException*. Errors of the core date library are caught inside: no exception crosses
//   them, and the per-thread error trap is disarmed on every path.
// - An argument may be the target itself, its text, or point into its text: every operation
//   gives the result it gives for a copy of the argument.
#pragma once

/// @file
/// @brief QuorString, its comparison, concatenation and archive operators.
///
/// A QuorString holds NUL-terminated bytes in the client character set that NLS_LANG names
/// (UTF-8, Shift-JIS, GBK, Windows-1252, ...) and counts, cuts, searches, compares and edits
/// them as characters. These rules hold for every function below unless its comment says
/// otherwise:
///
/// - **Positions and counts** are 0-based character positions and counts of characters, not
///   bytes; only names that say so count bytes (GetByteLength, the byte-count constructors,
///   buffer access). A search that finds nothing returns -1.
/// - **Truth values** are the `int` values 1 and 0.
/// - **Pairs of forms.** An operation that makes a string comes as a pair: one form writes
///   into a `QuorString&` target placed after the operands, the other returns a new string.
///   Where the target form ends early (an empty text, an argument it refuses, a position out
///   of range) it leaves its target untouched, so the returning form gives an empty string.
/// - **Initialisation.** Character-aware operations need QuorString::InitializeCoreAndNls()
///   to have been called. Called before it, they report an assertion through the assertion
///   sink (DromSetAssertSink(), source file "quorstr" and the line of the check), do no
///   other work and return the neutral result their comment names; the process goes on.
///   An empty text is settled first, without an assertion. Construction, assignment,
///   IsEmpty(), GetString() and buffer access never need initialisation.
/// - **Failures.** Running out of memory throws `CMemoryException*` (delete it with
///   `e->Delete()`), as MFC does; the string is then unchanged. No other exception is thrown.
/// - **Threads.** One object is used by one thread at a time, as with `std::string`;
///   distinct objects (copies sharing a buffer included) may be used on distinct threads at
///   once, once InitializeCoreAndNls() has returned.
/// - **Texts of any length**: no operation cuts a text or reads past its end, whatever its
///   size.

#include <quor/export.h>
#include <quor/format_arguments.h>
#include <quor/mfc/afx.h>

struct lxhnd;
struct lxglo;

/// @brief A string of characters in the process's client character set.
///
/// Derived from CObject as the Windows class is; copies share their bytes until one is
/// changed (copy on write).
class QUOR_API QuorString : public CObject {
 public:
  // ---- Construction, conversion, lengths, buffer access --------------------------------
  /// Makes an empty string.
  QuorString();
  /// Copies the bytes of `other` up to its first NUL. The format buffer size is the default
  /// (1024), whatever `other`'s is.
  QuorString(const QuorString& other);
  /// Copies every stored byte of `s`.
  QuorString(const CString& s);
  /// Copies the bytes of `p` up to its NUL; a null `p` gives the empty string.
  QuorString(const char* p);
  /// Makes `n` copies of the byte `ch`; `n` of 0 or less gives the empty string.
  QuorString(char ch, int n);
  /// Copies the first `n` bytes of `p` as they are, NULs included; `p` must have `n`
  /// readable bytes and `n` must not be negative. 0 gives the empty string.
  QuorString(const char* p, int n);
  /// As QuorString(const char*).
  QuorString(const unsigned char* p);
  /// Joins `first` and `second` (null stands for the empty text). Needs initialisation:
  /// before it the string stays empty.
  QuorString(const char* first, const char* second);  // the two texts joined
  /// Releases the bytes (the last copy sharing them frees them).
  ~QuorString() override;

  /// Returns the bytes, NUL-terminated; never null (an empty string gives a pointer to a
  /// NUL). Valid until the string is next changed or destroyed; the string keeps ownership.
  operator const char*() const;
  /// The same pointer as operator const char*().
  const char* GetString() const;
  /// The held CString itself: a change made through it changes this string.
  operator CString&();

  /// Makes the string empty.
  void Empty();
  /// Returns 1 when the string holds no byte, else 0. Needs no initialisation.
  int IsEmpty() const;
  /// Returns the number of bytes before the first NUL. Needs initialisation (before it: 0).
  int GetByteLength() const;
  /// Returns the number of characters in those bytes; a malformed or cut multi-byte
  /// sequence counts one character per byte. Counted once and kept until the next change.
  /// Needs initialisation (before it: 0).
  int GetLength() const;

  /// Returns a writable buffer holding the text, with room for at least `n` bytes and a
  /// terminator, as MFC's CString::GetBuffer. The pointer stays owned by the string and is valid
  /// until ReleaseBuffer() or the next change; write through it only before ReleaseBuffer().
  char* GetBuffer(int n);
  /// As GetBuffer(), and the stored length becomes `n`.
  char* GetBufferSetLength(int n);
  /// Ends writing through GetBuffer(): the stored length becomes `n`, or with -1 the length
  /// up to the first NUL.
  void ReleaseBuffer(int n = -1);
  /// Gives back spare capacity.
  void FreeExtra();
  /// Returns a new length-prefixed UTF-16 string (a BSTR) converted from the text through the
  /// client character set, every stored byte (NULs included); bytes that are no character of
  /// the set become U+FFFD. Before initialisation only ASCII converts (other bytes: U+FFFD).
  /// The caller owns it and frees it with SysFreeString().
  unsigned short* AllocSysString() const;

  /// The text becomes a copy of the bytes of `other` up to its first NUL; the format buffer
  /// size is kept. Returns this string. Needs no initialisation (nor do the other
  /// assignments).
  const QuorString& operator=(const QuorString& other);
  /// The text becomes a copy of every stored byte of `s`. Returns this string.
  const QuorString& operator=(const CString& s);
  /// The text becomes the one byte `ch`. Returns this string.
  const QuorString& operator=(char ch);
  /// The text becomes the bytes of `p` up to its NUL; a null `p` empties it. Returns this
  /// string.
  const QuorString& operator=(const char* p);
  /// As operator=(const char*).
  const QuorString& operator=(const unsigned char* p);

  /// Appends the text of `s` and returns this string. An empty `s` changes nothing, without
  /// initialisation; otherwise needs initialisation (before it: the string is unchanged).
  const QuorString& operator+=(const QuorString& s);
  /// As operator+=(const QuorString&).
  const QuorString& operator+=(const CString& s);
  /// As operator+=(const QuorString&); a null `p` is the empty text.
  const QuorString& operator+=(const char* p);

  // ---- Comparison ---------------------------------------------------------------------
  /// Returns the order of this text against `p` in the language's sort (NLS_SORT): negative,
  /// 0 or positive, the sort's value as it comes. An empty text against null or "" gives 0, an
  /// empty text against anything else -1, a text against null 1, all without initialisation.
  /// Otherwise needs initialisation (before it: 0).
  int Compare(const char* p) const;
  /// As Compare(), ignoring case and nothing else, under every sort: 0 exactly when
  /// MakeLower() gives both texts the same bytes, so accents, full-width forms, ligatures and
  /// ignorable characters still count, and "Straße" differs from "STRASSE". Before
  /// initialisation: 0.
  int CompareNoCase(const char* p) const;

  // ---- Character positions and extraction -----------------------------------------------
  /// Returns the character at `pos` as a one-character string; empty when `pos` is negative
  /// or not below GetLength(), and for an empty text. Before initialisation: a copy of the
  /// whole text.
  QuorString GetAt(int pos) const;
  /// The same as GetAt(pos).
  QuorString operator[](int pos) const;
  /// Replaces the character at `pos` with the text `s`, of any number of characters; `pos`
  /// equal to GetLength() appends `s`. Changes nothing for an empty text, a `pos` below 0 or
  /// above GetLength(), an empty or null `s`, or before initialisation.
  void SetAt(int pos, const char* s);
  /// As SetAt(int, const char*) with the text of `s`.
  void SetAt(int pos, const QuorString& s);
  /// As SetAt(int, const char*) with the one byte `ch`, which must be a single-byte
  /// character of the set.
  void SetAt(int pos, char ch);
  /// Writes into `out` the `count` characters from position `first` (fewer where the text
  /// ends first); a negative `first` counts from 0. `count` 0 sets `out` empty. Leaves `out`
  /// untouched for an empty text, a negative `count`, a `first` at or past the end, and before
  /// initialisation.
  void Mid(int first, int count, QuorString& out) const;
  /// Returning form of Mid(int, int, QuorString&).
  QuorString Mid(int first, int count) const;
  /// Writes into `out` everything from position `first`; the rules of Mid(int, int, QuorString&).
  void Mid(int first, QuorString& out) const;
  /// Returning form of Mid(int, QuorString&).
  QuorString Mid(int first) const;
  /// Writes into `out` the first `count` characters, the whole text when `count` is not below
  /// GetLength(). Leaves `out` untouched for an empty text, `count` 0 or less, and before
  /// initialisation.
  void Left(int count, QuorString& out) const;
  /// Returning form of Left(int, QuorString&).
  QuorString Left(int count) const;
  /// Writes into `out` the last `count` characters; the rules of Left(int, QuorString&).
  void Right(int count, QuorString& out) const;
  /// Returning form of Right(int, QuorString&).
  QuorString Right(int count) const;
  /// Writes into `out` the leading run of characters that occur in `set` (whole characters
  /// of the set, in any order); empty when the first does not, or `set` is "". Leaves `out`
  /// untouched for an empty text or a null `set`; before initialisation `out` gets the whole
  /// text.
  void SpanIncluding(const char* set, QuorString& out) const;
  /// Returning form of SpanIncluding(const char*, QuorString&).
  QuorString SpanIncluding(const char* set) const;
  /// Writes into `out` the text up to, not including, its first character that occurs in
  /// `set`; the whole text when none does. Leaves `out` untouched for an empty text, a null
  /// `set`, and before initialisation.
  void SpanExcluding(const char* set, QuorString& out) const;
  /// Returning form of SpanExcluding(const char*, QuorString&).
  QuorString SpanExcluding(const char* set) const;

  // ---- Searching (character positions, -1 for none) --------------------------------------
  /// Returns the position of the first single-byte character whose byte is `ch`, or -1. A
  /// byte inside a multi-byte character, and the NUL, are never found. -1 for an empty text
  /// and before initialisation (the same for every search below).
  int Find(char ch) const;
  /// Returns the position of the last single-byte character whose byte is `ch`, or -1.
  int ReverseFind(char ch) const;
  /// Returns the position where the first occurrence of `s` starts, on a character boundary,
  /// or -1. `s` must not be null.
  int Find(const char* s) const;
  /// As Find(const char*) with the text of `s`.
  int Find(const QuorString& s) const;
  /// Returns the position where the last occurrence of `s` starts (occurrences may
  /// overlap: "aa" in "aaaa" is at 2), or -1. `s` must not be null.
  int ReverseFind(const char* s) const;
  /// As ReverseFind(const char*) with the text of `s`.
  int ReverseFind(const QuorString& s) const;
  /// Returns the position of the first character of the text that occurs in `set`, or -1;
  /// -1 for a null or empty `set`.
  int FindOneOf(const char* set) const;

  // ---- Case, trimming and character editing ---------------------------------------------
  /// Converts the text to upper case in place, character for character as the database's
  /// UPPER does (ß stays ß; the Turkish i rules apply under NLS_SORT=XTURKISH). A character
  /// whose other case the set cannot hold stays. Unchanged for an empty text and before
  /// initialisation (the same for every in-place edit below).
  void MakeUpper();
  /// Converts the text to lower case in place; the rules of MakeUpper().
  void MakeLower();
  /// Removes the trailing run of white-space characters in place.
  void TrimRight();
  /// Removes the leading run of white-space characters in place.
  void TrimLeft();
  /// Writes into `out` the text without any single-byte character `ch` (bytes inside
  /// multi-byte characters are kept). Leaves `out` untouched for an empty text and before
  /// initialisation (the same for every target form below).
  void StripCharacter(unsigned char ch, QuorString& out) const;
  /// Returning form of StripCharacter(unsigned char, QuorString&).
  QuorString StripCharacter(unsigned char ch) const;
  /// StripCharacter() in place.
  void RemoveCharacter(unsigned char ch);
  /// Writes into `out` the text with the single-byte character `insChar` put before every
  /// single-byte `beforeChar`; with `dropOld` nonzero the `insChar` characters already in the
  /// text are left out (when the two are the same byte, the insertion wins).
  void InsertCharacter(unsigned char insChar, unsigned char beforeChar, QuorString& out,
                       int dropOld) const;
  /// Returning form of InsertCharacter(unsigned char, unsigned char, QuorString&, int).
  QuorString InsertCharacter(unsigned char insChar, unsigned char beforeChar, int dropOld) const;
  /// InsertCharacter() in place.
  void AddCharacter(unsigned char insChar, unsigned char beforeChar, int dropOld);
  /// Writes into `out` the text without carriage returns: StripCharacter(13, out).
  void StripCR(QuorString& out) const;
  /// Returning form of StripCR(QuorString&).
  QuorString StripCR() const;
  /// StripCR() in place.
  void RemoveCR();
  /// Writes into `out` the text with every line end made a carriage return and a line feed:
  /// InsertCharacter(13, 10, out, 1). A carriage return not followed by a line feed is dropped.
  void InsertCR(QuorString& out) const;
  /// Returning form of InsertCR(QuorString&).
  QuorString InsertCR() const;
  /// InsertCR() in place.
  void AddCR();

  // ---- Classification and numeric conversion ----------------------------------------------
  /// Returns 1 when every character is a digit of the set, else 0; 1 for an empty text.
  /// Before initialisation: 0 (the same for the three tests below).
  int IsDigit() const;
  /// Returns 1 when every character is a letter, else 0; 1 for an empty text.
  int IsAlpha() const;
  /// Returns 1 when every character is a letter or a digit, else 0; 1 for an empty text.
  int IsAlphaNumeric() const;
  /// Returns 1 when every character is white space, else 0; 1 for an empty text.
  int IsWhiteSpace() const;
  /// Returns 1 when the client character set has one byte per character, else 0. Needs
  /// initialisation and makes no check of its own.
  int IsSingleByteCharSet() const;
  /// Reads the text as a decimal integer with an optional sign. Returns 1 when the whole text
  /// is that integer and it fits, else 0. `value` is set to 0 first and then receives what was
  /// read, in either case. An empty text gives 0; before initialisation 0 with `value` 0.
  int ConvertToInteger(int& value) const;
  /// Reads the text as hexadecimal digits, two per byte. `*length` receives the number of
  /// whole bytes (characters / 2) and `*raw` a new buffer of `*length` + 4 bytes, zero-filled,
  /// holding them; an odd last digit fills the high half of the first spare byte. A character
  /// that is no hexadecimal digit counts as 0; nothing is reported.
  ///
  /// Ownership: the caller owns `*raw` and frees it with `operator delete(raw)` (not `delete[]`); a
  /// pointer that `*raw` held before is overwritten, not freed. Before initialisation nothing is
  /// written. When the buffer cannot be had, `CMemoryException*` is thrown after `*length` was
  /// written.
  void HexToRaw(int* length, unsigned char** raw);
  /// Returns the text, without its `,` characters, read as a floating-point number with
  /// `strtod`; what follows the number is ignored, and a text that does not start with one gives
  /// 0.0. Before initialisation the `,` stay (an assertion is reported) and the text is read so.
  double GetDouble() const;
  /// As GetDouble(), read as a decimal integer with `atoi`.
  long GetLong() const;

  // ---- SQL identifiers -------------------------------------------------------------------
  /// Returns 1 when the whole text, untrimmed, is one of the database's reserved words,
  /// ignoring case; else 0. Before initialisation: 0 (the same for the two tests below).
  int IsOracleKeyword() const;
  /// Returns 1 when the text without its leading and trailing blanks is a valid identifier:
  /// either a letter followed by letters, digits, `_`, `$` or `#`, at most 30 characters, not a
  /// reserved word; or 1 to 30 characters of any kind between two double quotes. Else 0.
  int IsValidOracleID() const;
  /// Returns 1 when the trimmed text begins and ends with a double quote (two of them), else 0.
  int IsQuoted() const;
  /// Writes into `id` the name as the database stores it: the text between the double quotes
  /// of a quoted name, case kept; otherwise the trimmed text in upper case. Before
  /// initialisation `id` gets the text unchanged.
  void GetOracleId(QuorString& id) const;
  /// Returning form of GetOracleId(QuorString&).
  QuorString GetOracleId() const;
  /// Writes into `out` the text with every single quote doubled, for a SQL string literal.
  /// Leaves `out` untouched for an empty text and before initialisation.
  void EscapeQuote(QuorString& out) const;
  /// Returning form of EscapeQuote(QuorString&).
  QuorString EscapeQuote() const;
  /// EscapeQuote(QuorString&) in place.
  void EscapeQuote();

  // ---- Formatting and message text --------------------------------------------------------
  /// The text becomes `format` with no argument: its "%%" become "%"; a format holding any
  /// other conversion becomes the text as written, with one trace line. A call with
  /// arguments takes the checked form below. Needs no initialisation.
  void Format(const char* format, ...);
  /// As Format(const char*, ...), with the format taken from the string resource
  /// `formatId` (see LoadString()); no such resource gives the empty text.
  void Format(unsigned int formatId, ...);
  /// As Format(const char*, ...), through the language's formatter. When no formatter can
  /// be had, the text is unchanged and nothing is reported.
  void NLSFormat(const char* format, ...);
  /// Sets the buffer size of NLSFormat() for this string (1024 by default).
  void SetFormatBufSize(unsigned int size);
  /// Returns the buffer size of NLSFormat() for this string.
  unsigned int GetFormatBufSize();
  /// The text becomes the string resource `id` from the table the application fills
  /// (<quor/mfc/string_resource.h>). Returns nonzero on success; 0 leaves the text unchanged.
  int LoadString(unsigned int id);
  /// The text becomes message `number` of `facility` from its message file,
  /// `$ORACLE_HOME/telmor/mesg/<facility><language>.msg` (the "us" file when the language has
  /// none); with `withPrefix` nonzero it is prefixed "FACILITY-00042: ". Returns 1 on success,
  /// 0 with the text unchanged when the file cannot be opened, the number is missing, the
  /// facility is no plain name (letters, digits, `_`), or before initialisation. An opened file
  /// stays open until the library is unloaded.
  int LoadMessage(unsigned int number, const char* facility, int withPrefix);

  // ---- Formatting checked against its arguments -----------------------------------------------
  // Chosen over the `...` forms above whenever an argument follows the format. The format is
  // filled in only when its conversions fit the arguments, in number and kind
  // (PrintfArgumentsFit; a CString or QuorString counts as its text); a format that does not
  // fit becomes the text as written, with one trace line. The `...` forms, reached with no
  // argument, take the format as having none: only "%%" may stand in it, else it too is
  // kept as written. %n never fits. NLSFormat cuts its text to GetFormatBufSize() - 1 bytes
  // of whole characters.
  /// As Format(const char*, ...), with the format first checked against the arguments.
  template <class Arg, class... Args>
  /// The text becomes `format` filled in printf-style with the arguments, as MFC's
  /// CString::Format does, when its conversions fit the arguments in number and kind (a
  /// CString or QuorString counts as its text); a format that does not fit, or holds `%n`,
  /// becomes the text as written, with one trace line. Needs no initialisation.
  void Format(const char* format, Arg&& arg, Args&&... args) {
    FormatChecked(format, quor_format::kKinds<Arg, Args...>, 1 + sizeof...(Args),
                  quor_format::Passed(std::forward<Arg>(arg)),
                  quor_format::Passed(std::forward<Args>(args))...);
  }
  /// As Format(unsigned int, ...), with the format first checked against the arguments.
  template <class Arg, class... Args>
  /// As Format(const char*, Arg&&, Args&&...), with the format taken from the string
  /// resource `formatId`; no such resource gives the empty text.
  void Format(unsigned int formatId, Arg&& arg, Args&&... args) {
    FormatResourceChecked(formatId, quor_format::kKinds<Arg, Args...>, 1 + sizeof...(Args),
                          quor_format::Passed(std::forward<Arg>(arg)),
                          quor_format::Passed(std::forward<Args>(args))...);
  }
  /// As NLSFormat(const char*, ...), with the format first checked against the arguments.
  template <class Arg, class... Args>
  /// As Format(const char*, Arg&&, Args&&...), through the language's formatter (numbers
  /// with the language's decimal character), cut to GetFormatBufSize() - 1 bytes of whole
  /// characters. When no formatter can be had, the text is unchanged and nothing is reported.
  void NLSFormat(const char* format, Arg&& arg, Args&&... args) {
    NLSFormatChecked(format, quor_format::kKinds<Arg, Args...>, 1 + sizeof...(Args),
                     quor_format::Passed(std::forward<Arg>(arg)),
                     quor_format::Passed(std::forward<Args>(args))...);
  }

  // ---- Process-wide NLS state ----------------------------------------------------------------
  /// Makes the process's NLS state from NLS_LANG and NLS_SORT: call it once before any
  /// character-aware operation. Later calls do nothing; the settings are read once per process.
  /// Unknown parts of the settings are replaced by defaults and described through the trace sink
  /// and DromGetNlsSetting(). Safe from any number of threads at once: the first call makes
  /// the state while the others wait, and every call returns with it made.
  static void InitializeCoreAndNls();
  /// Returns the map of the message files opened so far, facility name to handle, or null
  /// before the first LoadMessage(). The library owns the map and its handles; read it only.
  static CMapStringToPtr* GetFacilityList();

 protected:
  /// The held text, for classes that keep caches of it.
  const CString& Text() const { return m_text; }

 private:
  friend CArchive& operator<<(CArchive& ar, const QuorString& s);

  void FormatChecked(const char* format, const PrintfArgument* kinds, std::size_t count, ...);
  void FormatResourceChecked(unsigned int formatId, const PrintfArgument* kinds, std::size_t count,
                             ...);
  void NLSFormatChecked(const char* format, const PrintfArgument* kinds, std::size_t count, ...);

  CString m_text;
  unsigned int m_formatBufSize = 1024;
};

// Comparison: in the language's order, with fixed rules for empty and null operands.
/// Returns 1 when `a` and `b` are equal in the language's sort (NLS_SORT), else 0. Two empty
/// operands (an empty string, a null pointer or "") are equal and an empty operand never
/// equals a non-empty one, without initialisation; otherwise needs initialisation (before
/// it: 0). The same rules hold for every operand type below.
QUOR_API int operator==(const QuorString& a, const QuorString& b);
/// Returns 1 when `a` is the one character `ch`, else 0; an empty `a` never is, not even for
/// the NUL.
QUOR_API int operator==(const QuorString& a, char ch);
/// As operator==(const QuorString&, const QuorString&).
QUOR_API int operator==(const QuorString& a, const CString& b);
/// As operator==(const QuorString&, const QuorString&).
QUOR_API int operator==(const CString& a, const QuorString& b);
/// As operator==(const QuorString&, const QuorString&); a null `b` is an empty operand.
QUOR_API int operator==(const QuorString& a, const char* b);
/// As operator==(const QuorString&, const QuorString&); a null `a` is an empty operand.
QUOR_API int operator==(const char* a, const QuorString& b);
/// The opposite of operator==(const QuorString&, const QuorString&) in every case; before
/// initialisation: 1.
QUOR_API int operator!=(const QuorString& a, const QuorString& b);
/// The opposite of operator==(const QuorString&, char).
QUOR_API int operator!=(const QuorString& a, char ch);
/// The opposite of operator==(const QuorString&, const CString&).
QUOR_API int operator!=(const QuorString& a, const CString& b);
/// The opposite of operator==(const CString&, const QuorString&).
QUOR_API int operator!=(const CString& a, const QuorString& b);
/// The opposite of operator==(const QuorString&, const char*).
QUOR_API int operator!=(const QuorString& a, const char* b);
/// The opposite of operator==(const char*, const QuorString&).
QUOR_API int operator!=(const char* a, const QuorString& b);
/// Returns 1 when `a` sorts before `b` in the language's sort, else 0. An empty string or a
/// null pointer on either side gives 0 without initialisation ("" is compared as a text);
/// otherwise needs initialisation (before it: 0). The same rules hold for every ordering
/// operator below.
QUOR_API int operator<(const QuorString& a, const QuorString& b);
/// As operator<(const QuorString&, const QuorString&).
QUOR_API int operator<(const QuorString& a, const CString& b);
/// As operator<(const QuorString&, const QuorString&).
QUOR_API int operator<(const CString& a, const QuorString& b);
/// As operator<(const QuorString&, const QuorString&).
QUOR_API int operator<(const QuorString& a, const char* b);
/// As operator<(const QuorString&, const QuorString&).
QUOR_API int operator<(const char* a, const QuorString& b);
/// Returns 1 when `a` sorts after `b`, else 0; the rules of operator<(const QuorString&,
/// const QuorString&).
QUOR_API int operator>(const QuorString& a, const QuorString& b);
/// As operator>(const QuorString&, const QuorString&).
QUOR_API int operator>(const QuorString& a, const CString& b);
/// As operator>(const QuorString&, const QuorString&).
QUOR_API int operator>(const CString& a, const QuorString& b);
/// As operator>(const QuorString&, const QuorString&).
QUOR_API int operator>(const QuorString& a, const char* b);
/// As operator>(const QuorString&, const QuorString&).
QUOR_API int operator>(const char* a, const QuorString& b);
/// Returns 1 when `a` does not sort after `b`, else 0; the rules of operator<(const
/// QuorString&, const QuorString&), so an empty operand gives 0 here too.
QUOR_API int operator<=(const QuorString& a, const QuorString& b);
/// As operator<=(const QuorString&, const QuorString&).
QUOR_API int operator<=(const QuorString& a, const CString& b);
/// As operator<=(const QuorString&, const QuorString&).
QUOR_API int operator<=(const CString& a, const QuorString& b);
/// As operator<=(const QuorString&, const QuorString&).
QUOR_API int operator<=(const QuorString& a, const char* b);
/// As operator<=(const QuorString&, const QuorString&).
QUOR_API int operator<=(const char* a, const QuorString& b);
/// Returns 1 when `a` does not sort before `b`, else 0; the rules of operator<(const
/// QuorString&, const QuorString&), so an empty operand gives 0 here too.
QUOR_API int operator>=(const QuorString& a, const QuorString& b);
/// As operator>=(const QuorString&, const QuorString&).
QUOR_API int operator>=(const QuorString& a, const CString& b);
/// As operator>=(const QuorString&, const QuorString&).
QUOR_API int operator>=(const CString& a, const QuorString& b);
/// As operator>=(const QuorString&, const QuorString&).
QUOR_API int operator>=(const QuorString& a, const char* b);
/// As operator>=(const QuorString&, const QuorString&).
QUOR_API int operator>=(const char* a, const QuorString& b);

/// Returns a new string: `a` followed by `b`. Needs initialisation, even when an operand is
/// empty (before it: the empty string).
QUOR_API QuorString operator+(const QuorString& a, const QuorString& b);
/// As operator+(const QuorString&, const QuorString&).
QUOR_API QuorString operator+(const QuorString& a, const CString& b);
/// As operator+(const QuorString&, const QuorString&).
QUOR_API QuorString operator+(const CString& a, const QuorString& b);
/// As operator+(const QuorString&, const QuorString&); a null `a` is the empty text.
QUOR_API QuorString operator+(const char* a, const QuorString& b);
/// As operator+(const QuorString&, const QuorString&); a null `b` is the empty text.
QUOR_API QuorString operator+(const QuorString& a, const char* b);

// Archive: a text record followed by an empty text record.
/// Writes `s` to the archive as MFC does: a CString record of its text, then an empty one,
/// readable by the Windows build. Returns `ar`.
QUOR_API CArchive& operator<<(CArchive& ar, const QuorString& s);
/// Reads the two records that operator<< wrote; the first becomes the text of `s`. A short
/// or malformed archive throws `CArchiveException*` and leaves `s` as it was. Returns `ar`.
QUOR_API CArchive& operator>>(CArchive& ar, QuorString& s);
