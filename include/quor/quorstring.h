// SPDX-License-Identifier: Apache-2.0
// QuorString: a string that counts, cuts, searches, compares and edits characters, not bytes,
// in the character set of the process's NLS language.
#pragma once

#include <quor/format_arguments.h>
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

  // ---- Formatting checked against its arguments -----------------------------------------------
  // Chosen over the `...` forms above whenever an argument follows the format. The format is
  // filled in only when its conversions fit the arguments, in number and kind
  // (PrintfArgumentsFit; a CString or QuorString counts as its text); a format that does not
  // fit becomes the text as written, with one trace line. The `...` forms, reached with no
  // argument, take the format as having none: only "%%" may stand in it, else it too is
  // kept as written. %n never fits. NLSFormat cuts its text to GetFormatBufSize() - 1 bytes
  // of whole characters.
  template <class Arg, class... Args>
  void Format(const char* format, Arg&& arg, Args&&... args) {
    FormatChecked(format, quor_format::kKinds<Arg, Args...>, 1 + sizeof...(Args),
                  quor_format::Passed(std::forward<Arg>(arg)),
                  quor_format::Passed(std::forward<Args>(args))...);
  }
  template <class Arg, class... Args>
  void Format(unsigned int formatId, Arg&& arg, Args&&... args) {
    FormatResourceChecked(formatId, quor_format::kKinds<Arg, Args...>, 1 + sizeof...(Args),
                          quor_format::Passed(std::forward<Arg>(arg)),
                          quor_format::Passed(std::forward<Args>(args))...);
  }
  template <class Arg, class... Args>
  void NLSFormat(const char* format, Arg&& arg, Args&&... args) {
    NLSFormatChecked(format, quor_format::kKinds<Arg, Args...>, 1 + sizeof...(Args),
                     quor_format::Passed(std::forward<Arg>(arg)),
                     quor_format::Passed(std::forward<Args>(args))...);
  }

  // ---- Process-wide NLS state ----------------------------------------------------------------
  static void InitializeCoreAndNls();
  static CMapStringToPtr* GetFacilityList();

 protected:
  // The held text, for classes that keep caches of it.
  const CString& Text() const { return m_text; }

 private:
  friend struct QuorNlsState;
  friend CArchive& operator<<(CArchive& ar, const QuorString& s);

  void FormatChecked(const char* format, const PrintfArgument* kinds, std::size_t count, ...);
  void FormatResourceChecked(unsigned int formatId, const PrintfArgument* kinds, std::size_t count,
                             ...);
  void NLSFormatChecked(const char* format, const PrintfArgument* kinds, std::size_t count, ...);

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
