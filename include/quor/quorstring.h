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

#include <quor/mfc/afx.h>

struct lxhnd;
struct lxglo;

class QuorString : public CObject {
 public:
  // ---- Construction, conversion, lengths, buffer access --------------------------------
  QuorString();
  QuorString(const QuorString& other);
  QuorString(const CString& s);
  QuorString(const char* p);
  QuorString(char ch, int n);
  QuorString(const char* p, int n);
  QuorString(const unsigned char* p);
  QuorString(const char* first, const char* second);  // the two texts joined
  ~QuorString() override;

  operator const char*() const;
  const char* GetString() const;
  operator CString&();

  void Empty();
  int IsEmpty() const;
  int GetByteLength() const;  // bytes before the first NUL
  int GetLength() const;      // characters in those bytes

  char* GetBuffer(int n);
  char* GetBufferSetLength(int n);
  void ReleaseBuffer(int n = -1);
  void FreeExtra();
  unsigned short* AllocSysString() const;

  const QuorString& operator=(const QuorString& other);
  const QuorString& operator=(const CString& s);
  const QuorString& operator=(char ch);
  const QuorString& operator=(const char* p);
  const QuorString& operator=(const unsigned char* p);

  const QuorString& operator+=(const QuorString& s);
  const QuorString& operator+=(const CString& s);
  const QuorString& operator+=(const char* p);

  // ---- Comparison ---------------------------------------------------------------------
  int Compare(const char* p) const;
  int CompareNoCase(const char* p) const;

  // ---- Character positions and extraction -----------------------------------------------
  QuorString GetAt(int pos) const;
  QuorString operator[](int pos) const;
  void SetAt(int pos, const char* s);
  void SetAt(int pos, const QuorString& s);
  void SetAt(int pos, char ch);
  void Mid(int first, int count, QuorString& out) const;
  QuorString Mid(int first, int count) const;
  void Mid(int first, QuorString& out) const;
  QuorString Mid(int first) const;
  void Left(int count, QuorString& out) const;
  QuorString Left(int count) const;
  void Right(int count, QuorString& out) const;
  QuorString Right(int count) const;
  void SpanIncluding(const char* set, QuorString& out) const;
  QuorString SpanIncluding(const char* set) const;
  void SpanExcluding(const char* set, QuorString& out) const;
  QuorString SpanExcluding(const char* set) const;

  // ---- Searching (character positions, -1 for none) --------------------------------------
  int Find(char ch) const;
  int ReverseFind(char ch) const;
  int Find(const char* s) const;
  int Find(const QuorString& s) const;
  int ReverseFind(const char* s) const;
  int ReverseFind(const QuorString& s) const;
  int FindOneOf(const char* set) const;

  // ---- Case, trimming and character editing ---------------------------------------------
  void MakeUpper();
  void MakeLower();
  void TrimRight();
  void TrimLeft();
  void StripCharacter(unsigned char ch, QuorString& out) const;
  QuorString StripCharacter(unsigned char ch) const;
  void RemoveCharacter(unsigned char ch);
  void InsertCharacter(unsigned char insChar, unsigned char beforeChar, QuorString& out,
                       int dropOld) const;
  QuorString InsertCharacter(unsigned char insChar, unsigned char beforeChar, int dropOld) const;
  void AddCharacter(unsigned char insChar, unsigned char beforeChar, int dropOld);
  void StripCR(QuorString& out) const;
  QuorString StripCR() const;
  void RemoveCR();
  void InsertCR(QuorString& out) const;
  QuorString InsertCR() const;
  void AddCR();

  // ---- Classification and numeric conversion ----------------------------------------------
  int IsDigit() const;
  int IsAlpha() const;
  int IsAlphaNumeric() const;
  int IsWhiteSpace() const;
  int IsSingleByteCharSet() const;
  int ConvertToInteger(int& value) const;
  void HexToRaw(int* length, unsigned char** raw);
  double GetDouble() const;
  long GetLong() const;

  // ---- SQL identifiers -------------------------------------------------------------------
  int IsOracleKeyword() const;
  int IsValidOracleID() const;
  int IsQuoted() const;
  void GetOracleId(QuorString& id) const;
  QuorString GetOracleId() const;
  void EscapeQuote(QuorString& out) const;
  QuorString EscapeQuote() const;
  void EscapeQuote();

  // ---- Formatting and message text --------------------------------------------------------
  void Format(const char* format, ...);
  void Format(unsigned int formatId, ...);
  void NLSFormat(const char* format, ...);
  void SetFormatBufSize(unsigned int size);
  unsigned int GetFormatBufSize();
  int LoadString(unsigned int id);
  int LoadMessage(unsigned int number, const char* facility, int withPrefix);

  // ---- Process-wide NLS state ----------------------------------------------------------------
  static void InitializeCoreAndNls();
  static CMapStringToPtr* GetFacilityList();

 protected:
  // The held text, for classes that keep caches of it.
  const CString& Text() const { return m_text; }

 private:
  friend struct QuorNlsState;
  friend CArchive& operator<<(CArchive& ar, const QuorString& s);

  CString m_text;
  unsigned int m_formatBufSize = 1024;
};

// Comparison: in the language's order, with fixed rules for empty and null operands.
int operator==(const QuorString& a, const QuorString& b);
int operator==(const QuorString& a, char ch);
int operator==(const QuorString& a, const CString& b);
int operator==(const CString& a, const QuorString& b);
int operator==(const QuorString& a, const char* b);
int operator==(const char* a, const QuorString& b);
int operator!=(const QuorString& a, const QuorString& b);
int operator!=(const QuorString& a, char ch);
int operator!=(const QuorString& a, const CString& b);
int operator!=(const CString& a, const QuorString& b);
int operator!=(const QuorString& a, const char* b);
int operator!=(const char* a, const QuorString& b);
#define QUOR_DECLARE_ORDERING(op)                            \
  int operator op(const QuorString& a, const QuorString& b); \
  int operator op(const QuorString& a, const CString& b);    \
  int operator op(const CString& a, const QuorString& b);    \
  int operator op(const QuorString& a, const char* b);       \
  int operator op(const char* a, const QuorString& b);
QUOR_DECLARE_ORDERING(<)
QUOR_DECLARE_ORDERING(>)
QUOR_DECLARE_ORDERING(<=)
QUOR_DECLARE_ORDERING(>=)
#undef QUOR_DECLARE_ORDERING

QuorString operator+(const QuorString& a, const QuorString& b);
QuorString operator+(const QuorString& a, const CString& b);
QuorString operator+(const CString& a, const QuorString& b);
QuorString operator+(const char* a, const QuorString& b);
QuorString operator+(const QuorString& a, const char* b);

// Archive: a text record followed by an empty text record.
CArchive& operator<<(CArchive& ar, const QuorString& s);
CArchive& operator>>(CArchive& ar, QuorString& s);
