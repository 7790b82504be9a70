// SPDX-License-Identifier: Apache-2.0
// QuorDate: a date and time in the core library's date record, parsed and rendered in the
// NLS formats of the process's language.
#pragma once

/// @file
/// @brief QuorDate, its comparison and archive operators.
///
/// A QuorDate holds one date and time, to the second, as the database's date record
/// (ldxg: years -4712 to 9999 without a year 0, the Julian calendar before 15 October 1582).
/// An all-zero record is the unset date: every constructor that cannot make its date leaves
/// it so and reports nothing (test with IsValidDate()). Formats are the database's date
/// format models (`DD-MON-YYYY HH24:MI:SS`, `FMDay`, `J`, ...), with names in the language
/// of NLS_LANG. The NLS date format is the setting NLS_DATE_FORMAT or else the language's,
/// with a two-digit year widened to four. What a format renders, the same format parses
/// back to the same date (for the elements a parse takes), in any case of its names: month
/// and day names match caselessly, the dotted and dotless i as one letter. `J` counts days
/// without a break: AD days carry the astronomers' Julian day numbers (1 January 2000 is
/// 2451545) and 31 December 1 BC is the day before 1 January 1 AD, so the first day of the
/// calendar, 1 January 4712 BC, is 366. Rendered texts are at most 127 bytes: a rendering
/// that would be longer fails as a whole (result 0), it is never cut. Texts are
/// measured with QuorString, so parsing needs QuorString::InitializeCoreAndNls() (before
/// it every text parses as empty and the date stays unset). One thread at a time per
/// object; distinct dates may be used on distinct threads.

#include <quor/core/ldxg.h>
#include <quor/export.h>
#include <quor/quorstring.h>

/// @brief A date and time in the database's date record, parsed and rendered in NLS formats.
class QUOR_API QuorDate : public CObject {
 public:
  /// The current local date and time; unset when the clock cannot be read.
  QuorDate();
  /// A copy of the record at `raw`, which must not be null.
  explicit QuorDate(const ldxg* raw);
  /// A copy of the date of `other`.
  QuorDate(const QuorDate& other);
  /// `text` parsed in the date format `format`; fields the format lacks come from the
  /// current date (year and month), day 1 and midnight. Unset when the text or the format is
  /// rejected.
  QuorDate(const QuorString& text, const QuorString& format);
  /// `text` parsed in the NLS date format (`withTime` 0) or the NLS date format, a space and the
  /// language's time format (`withTime` nonzero). Unset when it does not parse.
  QuorDate(const QuorString& text, int withTime);
  /// The date and time of `value`, to the second; unset when they make no date.
  QuorDate(const COleDateTime& value);
  /// The local date and time of `value`; unset when they make no date.
  QuorDate(const CTime& value);
  /// Releases nothing: the record is held by value.
  ~QuorDate() override;

  /// Copies the date of `other`. Returns this date.
  const QuorDate& operator=(const QuorDate& other);
  /// Returns the address of this date's record, owned by the date and valid while it lives.
  const ldxg* GetDateTime() const;
  /// Copies this date's record into `out`.
  void GetDateTime(ldxg& out) const;
  /// Returns a negative value, 0 or a positive value when this date is earlier than, equal to
  /// or later than `other`.
  int Compare(const QuorDate& other) const;
  /// Returns 1 when the record at `raw` is a valid date (the unset date is not), else 0;
  /// also 0 when the process's date context cannot be had.
  static int IsValidDate(ldxg* raw);

  /// Writes the NLS date format into `out`.
  static void GetDateFormat(QuorString& out);
  /// Writes the NLS date format, one space and the language's time format into `out`, at most
  /// 127 bytes.
  static void GetDateTimeFormat(QuorString& out);
  /// Renders this date in the NLS date-and-time format (GetDateTimeFormat()) into `out`.
  /// Returns 1, or 0 when it cannot be rendered (the unset date, a rejected format, no memory):
  /// `out` then keeps its text. The same for the renderings below.
  int GetDateTime(QuorString& out) const;
  /// Renders this date in the NLS date format into `out`. Returns 1 or 0.
  int GetDate(QuorString& out) const;
  /// Renders this date in the date format `format` into `out`; a null `format` gives the
  /// default form DD-MON-RR. `format` may be `out`'s own text or point into it. Returns 1
  /// or 0.
  int Format(const char* format, QuorString& out) const;
  /// Renders the current date and time as GetDateTime(QuorString&) does. Returns 1 or 0.
  static int GetCurrentDateTime(QuorString& out);
  /// Returns the current date and time rendered so; empty when rendering fails.
  static QuorString GetCurrentDateTime();
  /// Writes the current local date and time into `out`. Returns 1, or 0 when the clock cannot
  /// be read.
  static int GetCurrentDateTime(ldxg& out);
  /// Renders the current date as GetDate() does. Returns 1 or 0.
  static int GetCurrentDate(QuorString& out);
  /// Returns the current date rendered so; empty when rendering fails.
  static QuorString GetCurrentDate();

 private:
  friend CArchive& operator>>(CArchive& ar, QuorDate& d);

  ldxg m_date{};
  ldxx* m_dateContext = nullptr;
  lxglo* m_global = nullptr;
  lxhnd* m_language = nullptr;
};

/// Returns 1 when `a` and `b` are the same date and time, else 0.
QUOR_API int operator==(const QuorDate& a, const QuorDate& b);
/// Returns 1 when `a` and `b` differ, else 0.
QUOR_API int operator!=(const QuorDate& a, const QuorDate& b);
/// Returns 1 when `a` is earlier than `b`, else 0.
QUOR_API int operator<(const QuorDate& a, const QuorDate& b);
/// Returns 1 when `a` is later than `b`, else 0.
QUOR_API int operator>(const QuorDate& a, const QuorDate& b);
/// Returns 1 when `a` is not later than `b`, else 0.
QUOR_API int operator<=(const QuorDate& a, const QuorDate& b);
/// Returns 1 when `a` is not earlier than `b`, else 0.
QUOR_API int operator>=(const QuorDate& a, const QuorDate& b);

// Archive: seven bytes, the year as a 16-bit value and five single bytes.
/// Writes `d` as seven bytes, the year as a 16-bit little-endian value, then month, day,
/// hour, minute and second: the Windows build's record. Returns `ar`.
QUOR_API CArchive& operator<<(CArchive& ar, const QuorDate& d);
/// Reads the seven bytes operator<< wrote into `d`. A short archive throws
/// `CArchiveException*`. Returns `ar`.
QUOR_API CArchive& operator>>(CArchive& ar, QuorDate& d);
