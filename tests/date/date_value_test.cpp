// SPDX-License-Identifier: Apache-2.0
// QuorDate as a value: parsing in a given format, the MFC value constructors, copying,
// comparison, the validity check and the seven-byte archive record.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include <quor/core/alloc.h>

#include <date/compiled_buffer.h>
#include "date_helpers.h"
#include "test_support.h"

namespace {

using datetest::Record;
using datetest::Show;

// Builds QuorDate objects from text, MFC time values, raw records and archive bytes, and compares
// what they hold with expected ldxg records. Both sides go through Show, so a mismatch appears as
// text. Failed construction is tested against kUnset, since the constructors report failure by the
// value they leave and not by throwing. Archive reading is different: too few bytes raise an
// exception. Store and Load carry the record through a memory file for those tests.
constexpr char kPartsFormat[] = "MM DD YYYY HH24 MI SS";
// A value-initialised ldxg is zero in every member, so a record left half filled by a failed parse
// does not match this text.
const std::string kUnset = Show(ldxg{});

// Lengths are passed explicitly, so empty strings and the 65536-byte rows reach the constructor at
// their full size.
QuorDate Parse(const std::string& text, const std::string& format) {
  return QuorDate(QuorString(text.data(), static_cast<int>(text.size())),
                  QuorString(format.data(), static_cast<int>(format.size())));
}

TEST(QuorDateValue, ParsesTextInTheGivenFormat) {
  struct Case {
    const char* text;
    const char* format;
    ldxg expected;
  } cases[] = {
      {"1 5 1998 7 8 9", kPartsFormat, Record(1998, 1, 5, 7, 8, 9)},
      {"15.03.2024", "DD.MM.YYYY", Record(2024, 3, 15)},
      {"2024-02-29 23:59:59", "YYYY-MM-DD HH24:MI:SS", Record(2024, 2, 29, 23, 59, 59)},
      {"12 31 9999 23 59 59", kPartsFormat, Record(9999, 12, 31, 23, 59, 59)},
  };
  // The first row also shows that one digit satisfies a two-letter element: "1 5 1998" under MM DD
  // YYYY is January 5.
  for (const Case& c : cases) {
    EXPECT_EQ(Show(Parse(c.text, c.format)), Show(c.expected)) << c.text << " in " << c.format;
  }
}

TEST(QuorDateValue, FailuresLeaveTheUnsetDateAndThrowNothing) {
  struct Case {
    std::string text;
    std::string format;
  } cases[] = {
      {"31.02.2024", "DD.MM.YYYY"},           // no such day
      {"13 1 1998 7 8 9", kPartsFormat},      // no such month
      {"1 5 1998 24 0 0", kPartsFormat},      // no such hour
      {"abc", "DD.MM.YYYY"},                  // not a date at all
      {"15.03.2024 trailing", "DD.MM.YYYY"},  // text beyond the format
      {"15.03.2024", "DD.MM.YYYY ZZZ"},       // unknown element
      {"15.03.2024", "DD.MM.YYYY DD"},        // element twice
      {"", "DD.MM.YYYY"},                     // empty text
      {"15.03.2024", ""},                     // empty format
      {"", ""},
      {std::string(65536, '1'), "DD.MM.YYYY"},                         // long text
      {"15.03.2024", "DD.MM.YYYY" + std::string(65536, ' ') + "ZZZ"},  // long format
  };
  for (const Case& c : cases) {
    // The comparison sits inside EXPECT_NO_THROW, so a wrong value and an exception are reported
    // separately. Both messages are cut to 40 characters because two rows carry strings of 65536
    // bytes or more.
    EXPECT_NO_THROW({ EXPECT_EQ(Show(Parse(c.text, c.format)), kUnset) << c.text.substr(0, 40); })
        << c.format.substr(0, 40);
  }
}

TEST(QuorDateValue, AFailedAllocationOfTheCompiledFormatLeavesTheUnsetDate) {
  const QuorString text("15.03.2024");
  const QuorString format("DD.MM.YYYY");
  // Armed only after both strings exist, so their own allocations cannot use up the failure meant
  // for the parsing constructor.
  CoreFailAllocationAfter(1);
  const QuorDate d(text, format);
  CoreFailAllocationAfter(0);
  EXPECT_EQ(Show(d), kUnset);
}

TEST(QuorDateValue, TheCompiledFormatGetsTwiceTheFormatBytesAndAtLeastTen) {
  struct Case {
    std::size_t formatBytes;
    std::size_t size;
  } cases[] = {{0, 10}, {1, 10}, {5, 10}, {6, 12}, {21, 42}, {65536, 131072}};
  // The size is the larger of 10 and twice the format bytes: 5 gives 10, 6 gives 12, and 21, the
  // length of kPartsFormat, gives 42. The last row needs a size that does not fit in 16 bits.
  for (const Case& c : cases) {
    const quordate::CompiledBuffer buffer(c.formatBytes);
    EXPECT_NE(buffer.data(), nullptr);
    EXPECT_EQ(buffer.size(), c.size) << c.formatBytes;
  }
}

TEST(QuorDateValue, ColeDateTimeIsParsedFromItsNumericParts) {
  // The numeric constructor takes the year first while the text has the month first, so swapped
  // parts would show up as a different date.
  const QuorDate fromOle(COleDateTime(1998, 1, 5, 7, 8, 9));
  const QuorDate fromText(QuorString("1 5 1998 7 8 9"), QuorString(kPartsFormat));
  EXPECT_EQ(Show(fromOle), Show(Record(1998, 1, 5, 7, 8, 9)));
  EXPECT_EQ(fromOle == fromText, 1);
}

TEST(QuorDateValue, AnInvalidColeDateTimeGivesTheUnsetDate) {
  // Covers both ways to an invalid value: a status set by hand, and parts that name no real day,
  // February 30 and month 13.
  COleDateTime marked;
  marked.SetStatus(COleDateTime::invalid);
  const COleDateTime values[] = {marked, COleDateTime(1998, 2, 30, 0, 0, 0),
                                 COleDateTime(1998, 13, 1, 0, 0, 0)};
  for (const COleDateTime& v : values) EXPECT_EQ(Show(QuorDate(v)), kUnset);
}

TEST(QuorDateValue, CTimeIsParsedFromItsLocalParts) {
  // CTime takes its parts as local time and is read back as local time, so the expected record
  // simply repeats the arguments.
  EXPECT_EQ(Show(QuorDate(CTime(1998, 1, 5, 7, 8, 9))), Show(Record(1998, 1, 5, 7, 8, 9)));
  EXPECT_EQ(Show(QuorDate(CTime(2024, 12, 31, 23, 59, 59))),
            Show(Record(2024, 12, 31, 23, 59, 59)));
  // A time with no local breakdown gives the unset date.
  EXPECT_EQ(Show(QuorDate(CTime(std::numeric_limits<std::time_t>::max()))), kUnset);
}

TEST(QuorDateValue, RawRecordsAndCopiesKeepAllEightBytes) {
  ldxg raw = Record(1998, 1, 5, 7, 8, 9);
  // A nonzero pad tells a copy of all eight bytes from one that carries only the seven date and
  // time bytes.
  raw.pad = 0xAB;
  const QuorDate fromRaw(&raw);
  const QuorDate copy(fromRaw);
  EXPECT_EQ(Show(fromRaw), Show(raw));
  EXPECT_EQ(Show(copy), Show(raw));
  ldxg out{};
  copy.GetDateTime(out);
  EXPECT_EQ(Show(out), Show(raw));
  EXPECT_EQ(Show(QuorDate(static_cast<const ldxg*>(nullptr))), kUnset);
}

TEST(QuorDateValue, AssignmentCopiesTheRecordAndTheTargetStillWorks) {
  ldxg raw = Record(2001, 9, 30, 12, 0, 0);
  raw.pad = 0x5A;
  const QuorDate source(&raw);
  // The target starts with a different parsed date, so the later checks can pass only if the
  // assignment replaced it.
  QuorDate target(QuorString("15.03.2024"), QuorString("DD.MM.YYYY"));
  const QuorDate& result = (target = source);
  EXPECT_EQ(&result, &target);
  EXPECT_EQ(Show(target), Show(raw));
  // The target's own contexts still serve the core calls after the assignment.
  QuorString shown;
  EXPECT_EQ(target.Format("YYYY-MM-DD HH24:MI", shown), 1);
  EXPECT_EQ(datetest::Text(shown), "2001-09-30 12:00");
}

TEST(QuorDateValue, ComparisonFollowsTheCalendar) {
  struct Case {
    ldxg left;
    ldxg right;
    int sign;
  } cases[] = {
      {Record(1998, 1, 5, 7, 8, 9), Record(1998, 1, 5, 7, 8, 9), 0},
      {Record(1998, 1, 5, 7, 8, 9), Record(1998, 1, 5, 7, 8, 10), -1},
      {Record(1998, 1, 31, 23, 59, 59), Record(1998, 2, 1), -1},
      {Record(2024, 1, 1), Record(1999, 12, 31, 23, 59, 59), 1},
      {Record(-4712, 1, 1), Record(1, 1, 1), -1},
  };
  for (const Case& c : cases) {
    const QuorDate a(&c.left), b(&c.right);
    const int compared = a.Compare(b);
    // Only the sign of Compare is part of the contract here, so its magnitude is reduced to -1, 0
    // or 1 first.
    const int sign = compared < 0 ? -1 : compared > 0 ? 1 : 0;
    SCOPED_TRACE(Show(c.left) + " vs " + Show(c.right));
    EXPECT_EQ(sign, c.sign);
    // The operators are compared with a bool that promotes to 0 or 1, so a true result must be
    // exactly 1.
    EXPECT_EQ(a == b, c.sign == 0);
    EXPECT_EQ(a != b, c.sign != 0);
    EXPECT_EQ(a < b, c.sign < 0);
    EXPECT_EQ(a > b, c.sign > 0);
    EXPECT_EQ(a <= b, c.sign <= 0);
    EXPECT_EQ(a >= b, c.sign >= 0);
  }
}

TEST(QuorDateValue, IsValidDateChecksTheRecord) {
  struct Case {
    ldxg record;
    int valid;
  } cases[] = {
      {Record(1998, 1, 5, 7, 8, 9), 1},
      {Record(2024, 2, 29), 1},
      {Record(-4712, 1, 1), 1},
      {ldxg{}, 0},
      {Record(2023, 2, 29), 0},
      {Record(1998, 13, 1), 0},
      {Record(1998, 1, 5, 24, 0, 0), 0},
      {Record(1998, 1, 5, 7, 60, 0), 0},
      {Record(0, 1, 1), 0},
      {Record(1582, 10, 10), 0},  // one of the ten days the calendar reform removed
  };
  for (Case& c : cases) EXPECT_EQ(QuorDate::IsValidDate(&c.record), c.valid) << Show(c.record);
  EXPECT_EQ(QuorDate::IsValidDate(nullptr), 0);
}

TEST(QuorDateValue, TheDefaultConstructorReadsTheClock) {
  ldxg before{}, after{};
  // The clock is read before and after the constructor, and the date must lie between the two
  // readings. A test for equality would fail whenever a second ticked over in between.
  ASSERT_EQ(QuorDate::GetCurrentDateTime(before), 1);
  const QuorDate now;
  ASSERT_EQ(QuorDate::GetCurrentDateTime(after), 1);
  ldxg raw{};
  now.GetDateTime(raw);
  EXPECT_EQ(QuorDate::IsValidDate(&raw), 1);
  EXPECT_EQ(QuorDate(&before) <= now, 1);
  EXPECT_EQ(now <= QuorDate(&after), 1);
}

// ---- Archive ----------------------------------------------------------------------------

std::vector<BYTE> Store(const QuorDate& d) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar << d;
    // Close flushes the archive's buffer into the file; the length read below depends on it.
    ar.Close();
  }
  const auto length = static_cast<std::size_t>(file.GetLength());
  // The length is taken first because Detach resets the file's size. Detach also hands the block
  // to the caller, hence the free after the copy.
  BYTE* bytes = file.Detach();
  std::vector<BYTE> out(bytes, bytes + length);
  std::free(bytes);
  return out;
}

// The bytes are taken by value because CMemFile works directly on the caller's writable buffer,
// which must outlive the file and the archive. An exception from the read passes on to the caller.
void Load(std::vector<BYTE> bytes, QuorDate& d) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  ar >> d;
}

TEST(QuorDateArchive, SevenBytesLittleEndianWithoutThePadByte) {
  ldxg raw = Record(1998, 1, 5, 7, 8, 9);
  raw.pad = 0xEE;
  // The year is a signed 16-bit value, low byte first: 1998 is 0x07CE, stored as CE 07, and -4712
  // is 0xED98, stored as 98 ED.
  EXPECT_EQ(Store(QuorDate(&raw)), (std::vector<BYTE>{0xCE, 0x07, 1, 5, 7, 8, 9}));
  ldxg bc = Record(-4712, 12, 31, 23, 59, 59);
  EXPECT_EQ(Store(QuorDate(&bc)), (std::vector<BYTE>{0x98, 0xED, 12, 31, 23, 59, 59}));
}

TEST(QuorDateArchive, ReadingStoresBytesZeroToSixAndKeepsTheRest) {
  const ldxg stored = Record(2024, 2, 29, 23, 59, 58);
  ldxg target = Record(1998, 1, 5);
  target.pad = 0x77;
  QuorDate d(&target);
  Load(Store(QuorDate(&stored)), d);
  ldxg expected = stored;
  // The pad is not in the archive, so the target's own 0x77 must survive while the other seven
  // bytes are replaced.
  expected.pad = 0x77;
  EXPECT_EQ(Show(d), Show(expected));
  // The target's contexts are untouched: it still renders.
  QuorString shown;
  EXPECT_EQ(d.Format("YYYY-MM-DD HH24:MI:SS", shown), 1);
  EXPECT_EQ(datetest::Text(shown), "2024-02-29 23:59:58");
}

TEST(QuorDateArchive, AShortArchiveThrowsAndLeavesTheDateUnchanged) {
  const std::vector<BYTE> full{0xCE, 0x07, 1, 5, 7, 8, 9};
  // Tries each length from 0 to 6 bytes. From 2 bytes on a whole year is available, yet not even
  // that may reach the date.
  for (std::size_t n = 0; n < full.size(); ++n) {
    const ldxg before = Record(2024, 3, 15, 10, 20, 30);
    QuorDate d(&before);
    bool thrown = false;
    try {
      Load(std::vector<BYTE>(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n)), d);
    } catch (CArchiveException* e) {
      thrown = true;
      EXPECT_EQ(e->m_cause, CArchiveException::endOfFile);
      // MFC throws this exception by pointer, and the catcher has to release it through Delete.
      e->Delete();
    }
    EXPECT_TRUE(thrown) << n << " bytes";
    EXPECT_EQ(Show(d), Show(before)) << n << " bytes";
  }
}

}  // namespace
