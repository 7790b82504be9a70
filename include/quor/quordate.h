// SPDX-License-Identifier: Apache-2.0
// QuorDate: a date and time in the core library's date record, parsed and rendered in the
// NLS formats of the process's language.
#pragma once

#include <quor/core/ldxg.h>
#include <quor/quorstring.h>

class QuorDate : public CObject {
 public:
  QuorDate();
  explicit QuorDate(const ldxg* raw);
  QuorDate(const QuorDate& other);
  QuorDate(const QuorString& text, const QuorString& format);
  QuorDate(const QuorString& text, int withTime);
  QuorDate(const COleDateTime& value);
  QuorDate(const CTime& value);
  ~QuorDate() override;

  const QuorDate& operator=(const QuorDate& other);
  const ldxg* GetDateTime() const;
  void GetDateTime(ldxg& out) const;
  int Compare(const QuorDate& other) const;
  static int IsValidDate(ldxg* raw);

  static void GetDateFormat(QuorString& out);
  static void GetDateTimeFormat(QuorString& out);
  int GetDateTime(QuorString& out) const;
  int GetDate(QuorString& out) const;
  int Format(const char* format, QuorString& out) const;
  static int GetCurrentDateTime(QuorString& out);
  static QuorString GetCurrentDateTime();
  static int GetCurrentDateTime(ldxg& out);
  static int GetCurrentDate(QuorString& out);
  static QuorString GetCurrentDate();

 private:
  friend CArchive& operator>>(CArchive& ar, QuorDate& d);

  ldxg m_date{};
  ldxx* m_dateContext = nullptr;
  lxglo* m_global = nullptr;
  lxhnd* m_language = nullptr;
};

int operator==(const QuorDate& a, const QuorDate& b);
int operator!=(const QuorDate& a, const QuorDate& b);
int operator<(const QuorDate& a, const QuorDate& b);
int operator>(const QuorDate& a, const QuorDate& b);
int operator<=(const QuorDate& a, const QuorDate& b);
int operator>=(const QuorDate& a, const QuorDate& b);

// Archive: seven bytes, the year as a 16-bit value and five single bytes.
CArchive& operator<<(CArchive& ar, const QuorDate& d);
CArchive& operator>>(CArchive& ar, QuorDate& d);
