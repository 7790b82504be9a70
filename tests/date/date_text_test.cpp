// SPDX-License-Identifier: Apache-2.0
// QuorDate and text in the language: the NLS date formats, parsing and rendering in them,
// rendering in a caller's format, and the current date as text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <quor/core/alloc.h>
#include <quor/nls/nls.h>

#include "date_helpers.h"
#include "test_support.h"

namespace {

using datetest::DateFormatSetting;
using datetest::Record;
using datetest::Show;
using datetest::Text;

// Asks for the format at the moment of the call, so a test must hold its DateFormatSetting in
// scope around it.
std::string DateFormat() {
  QuorString f;
  QuorDate::GetDateFormat(f);
  return Text(f);
}

std::string DateTimeFormat() {
  QuorString f;
  QuorDate::GetDateTimeFormat(f);
  return Text(f);
}

// The territory of the run: the part of NLS_LANG between '_' and '.'.
std::string Territory() {
  const char* lang = std::getenv("NLS_LANG");
  std::string s = lang ? lang : "";
  const std::size_t us = s.find('_');
  if (us == std::string::npos) return "AMERICA";
  // For GERMAN_GERMANY.UTF8 the underscore is at 6 and the dot at 14, so 14 - 6 - 1 = 7 characters
  // are taken: GERMANY. Without a dot, find gives npos, the count becomes huge and substr stops at
  // the end of the string.
  return s.substr(us + 1, s.find('.') - us - 1);
}

// Widening doubles the first upper-case YY it meets, and does nothing when YYYY occurs anywhere.
// YYY therefore becomes YYYYY: its first two letters turn into four and the third stays. RR and
// lower-case yy are left alone.
TEST(QuorDateFormats, TheSettingIsTakenWithATwoDigitYearWidened) {
  struct Case {
    // Strings rather than char pointers, because the last case is built at run time: 2 + 125 = 127
    // bytes grow to 129.
    std::string setting;
    std::string expected;
  } cases[] = {
      {"DD-MON-YY", "DD-MON-YYYY"},
      {"DD.MM.YYYY", "DD.MM.YYYY"},
      {"MM/DD", "MM/DD"},
      {"DD-MM-YYY", "DD-MM-YYYYY"},
      {"YY/MM/DD YY", "YYYY/MM/DD YY"},  // only the first two-digit year
      {"YYYY YY", "YYYY YY"},            // a four-digit year anywhere: nothing changes
      {"RR-MM-DD", "RR-MM-DD"},
      {"yy-mm-dd", "yy-mm-dd"},                                        // case stays as found
      {"YY" + std::string(125, 'D'), "YYYY" + std::string(125, 'D')},  // grows past 127 bytes
  };
  for (const Case& c : cases) {
    DateFormatSetting setting(c.setting);
    EXPECT_EQ(DateFormat(), c.expected) << c.setting;
  }
}

// The quoted literal puts YY at different character and byte positions: in UTF-8 it follows 4
// characters but 8 bytes. Using one count as the other would widen in the wrong place.
TEST(QuorDateFormats, WideningCountsCharactersNotBytes) {
  QUOR_ENCODE_OR_SKIP(setting, "\"年月\"YY-MM");
  QUOR_ENCODE_OR_SKIP(expected, "\"年月\"YYYY-MM");
  DateFormatSetting s(setting);
  EXPECT_EQ(DateFormat(), expected);
}

TEST(QuorDateFormats, WithoutTheSettingTheTerritoryGivesTheFormats) {
  struct Case {
    const char* territory;
    const char* date;
    const char* time;
  } cases[] = {
      {"AMERICA", "DD-MON-RR", "HH.MI.SS AM"}, {"JAPAN", "RR-MM-DD", "HH24:MI:SS"},
      {"CHINA", "DD-MON-RR", "HH.MI.SS AM"},   {"GERMANY", "DD.MM.RR", "HH24:MI:SS"},
      {"FRANCE", "DD/MM/RR", "HH24:MI:SS"},    {"TURKEY", "DD/MM/RRRR", "HH24:MI:SS"},
  };
  // The first value removes the variable, the second sets it to an empty string; both must lead to
  // the territory's formats.
  for (const std::optional<std::string>& unset :
       {std::optional<std::string>(), std::optional<std::string>("")}) {
    DateFormatSetting setting(unset);  // an empty setting counts as none
    const std::string territory = Territory();
    bool known = false;
    for (const Case& c : cases) {
      if (territory != c.territory) continue;
      known = true;
      EXPECT_EQ(DateFormat(), c.date);
      EXPECT_EQ(DateTimeFormat(), std::string(c.date) + " " + c.time);
    }
    // Without this check a run in a territory that the table does not list would compare nothing
    // and still pass.
    EXPECT_TRUE(known) << "no case for territory " << territory;
  }
}

// Asks the NLS runtime for the time format directly, not through QuorDate, so the expected values
// built from it do not come from the code under test.
std::string LanguageTimeFormat() {
  char buf[128];
  NlsLangText(DromCoreUtility::GetOracleLanguageID(), kNlsTimeFormat, buf, sizeof buf,
              DromCoreUtility::GetGlobalContextPtr());
  return buf;
}

TEST(QuorDateFormats, DateTimeFormatIsTheDateFormatASpaceAndTheTimeFormat) {
  const std::string time = LanguageTimeFormat();
  // An empty time format would reduce the expected texts to a date format and a trailing space,
  // and the comparison would say little.
  ASSERT_FALSE(time.empty());
  struct Case {
    const char* setting;
    std::string expected;
  } cases[] = {
      {"DD-MON-YY", "DD-MON-YYYY " + time},
      {"DD.MM.YYYY", "DD.MM.YYYY " + time},
      {"YYYY-MM-DD\"T\"", "YYYY-MM-DD\"T\" " + time},
  };
  for (const Case& c : cases) {
    DateFormatSetting setting(std::string(c.setting));
    EXPECT_EQ(DateTimeFormat(), c.expected) << c.setting;
  }
}

// However long the date part, the time format follows it whole: a time format cut to the
// room left would be another format, whose renderings no longer read back.
TEST(QuorDateFormats, TheTimePartFollowsWhole) {
  const std::string time = LanguageTimeFormat();
  // The lengths below subtract this size from 127 in unsigned arithmetic; the bound keeps them
  // from wrapping and leaves the date part at least 67 bytes long.
  ASSERT_LT(time.size(), 60u);
  // The derived lengths sit on both sides of a 127-byte total. With an 11-byte time format, 115 +
  // 1 + 11 is exactly 127 and 116 + 1 + 11 is 128; the fixed lengths go well below and above that.
  for (const std::size_t dateBytes : {std::size_t{60}, 127 - 1 - time.size(), 127 - time.size(),
                                      std::size_t{125}, std::size_t{126}, std::size_t{127}}) {
    // Only D is used, so there is no year to widen and the date part keeps its length.
    const std::string date(dateBytes, 'D');
    DateFormatSetting setting(date);
    EXPECT_EQ(DateTimeFormat(), date + " " + time) << dateBytes << " bytes of date format";
  }
  // A longer setting is not cut to fit: it is refused, and the language's format stands.
  const std::string languages = [] {
    // The setting lives only inside the lambda, so the old value is back before the overlong one
    // is set.
    DateFormatSetting unset("");
    return DateTimeFormat();
  }();
  DateFormatSetting tooLong(std::string(300, 'D'));
  EXPECT_EQ(DateTimeFormat(), languages);
}

// The inner block ends the first setting before the second begins. A format remembered from the
// first call would show up in the second comparison.
TEST(QuorDateFormats, TheSettingIsReadAgainOnEveryCall) {
  {
    DateFormatSetting setting(std::string("DD.MM.YYYY"));
    EXPECT_EQ(DateFormat(), "DD.MM.YYYY");
  }
  DateFormatSetting setting(std::string("YYYY/MM/DD"));
  EXPECT_EQ(DateFormat(), "YYYY/MM/DD");
}

// ---- Parsing in the NLS formats ---------------------------------------------------------

TEST(QuorDateText, ParsesInTheNlsDateFormatWithTheYearWidened) {
  struct Case {
    const char* setting;
    const char* text;
    ldxg expected;
  } cases[] = {
      {"DD.MM.YYYY", "15.03.2024", Record(2024, 3, 15)},
      {"DD.MM.YY", "15.03.2024", Record(2024, 3, 15)},  // read as DD.MM.YYYY
      {"YYYY-MM-DD", "1998-01-05", Record(1998, 1, 5)},
  };
  for (const Case& c : cases) {
    DateFormatSetting setting(std::string(c.setting));
    // With 0 the text is read in the date format alone; the round trip below passes 1 for the date
    // and time format.
    EXPECT_EQ(Show(QuorDate(QuorString(c.text), 0)), Show(c.expected)) << c.setting;
  }
}

TEST(QuorDateText, RoundTripsThroughTheNlsDateAndTimeFormat) {
  const std::optional<std::string> settings[] = {std::nullopt, std::string("DD.MM.YYYY"),
                                                 std::string("DD-MON-YY")};
  // An hour after noon, so a 12-hour time format reads back correctly only if its AM or PM mark is
  // written and honoured.
  const ldxg raw = Record(2024, 3, 15, 22, 20, 30);
  for (const auto& value : settings) {
    DateFormatSetting setting(value);
    QuorString shown;
    ASSERT_EQ(QuorDate(&raw).GetDateTime(shown), 1);
    EXPECT_EQ(Show(QuorDate(shown, 1)), Show(raw)) << Text(shown);
  }
}

TEST(QuorDateText, TextThatDoesNotMatchTheNlsFormatGivesTheUnsetDate) {
  DateFormatSetting setting(std::string("DD.MM.YYYY"));
  // The fields in another order, text left over after a complete date, and no text at all.
  for (const char* text : {"2024-03-15", "15.03.2024 10:20:30 and more", ""}) {
    EXPECT_EQ(Show(QuorDate(QuorString(text), 0)), Show(ldxg{})) << text;
  }
}

// ---- Rendering --------------------------------------------------------------------------

TEST(QuorDateText, GetDateAndGetDateTimeRenderInTheNlsFormats) {
  // The two-digit year is widened for rendering as well, hence 1998 and not 98 in the expected
  // texts.
  DateFormatSetting setting(std::string("DD.MM.YY"));
  const ldxg raw = Record(1998, 1, 5, 7, 8, 9);
  const QuorDate d(&raw);
  QuorString date, dateTime, expected;
  ASSERT_EQ(d.GetDate(date), 1);
  EXPECT_EQ(Text(date), "05.01.1998");
  ASSERT_EQ(d.GetDateTime(dateTime), 1);
  ASSERT_EQ(d.Format(("DD.MM.YYYY " + LanguageTimeFormat()).c_str(), expected), 1);
  EXPECT_EQ(Text(dateTime), Text(expected));
}

TEST(QuorDateText, FormatRendersInTheCallersFormat) {
  const ldxg raw = Record(1998, 1, 5, 7, 8, 9);
  const QuorDate d(&raw);
  struct Case {
    const char* format;
    const char* expected;
  } cases[] = {
      {"YYYY", "1998"},  // a short format: the 10-byte compiled buffer
      {"DD.MM.YYYY HH24:MI:SS", "05.01.1998 07:08:09"},
      {"MM DD YYYY HH24 MI SS", "01 05 1998 07 08 09"},
      {"", ""},
  };
  for (const Case& c : cases) {
    // A target that already holds text shows that the empty format succeeds by writing an empty
    // result, not by leaving the target alone.
    QuorString out("previous");
    EXPECT_EQ(d.Format(c.format, out), 1) << c.format;
    EXPECT_EQ(Text(out), c.expected) << c.format;
  }
}

// A null format is not an empty one: it stands for DD-MON-RR, while the empty format gives empty
// text. Comparing two renderings keeps the test independent of the language's month names.
TEST(QuorDateText, ANullFormatRendersInTheDefaultForm) {
  const ldxg raw = Record(1998, 1, 5, 7, 8, 9);
  QuorString out, expected;
  EXPECT_EQ(QuorDate(&raw).Format(nullptr, out), 1);
  EXPECT_EQ(QuorDate(&raw).Format("DD-MON-RR", expected), 1);
  EXPECT_EQ(Text(out), Text(expected));
}

// The limit applies to the rendered bytes, not to the format: a literal of 127 bytes succeeds
// although its quotes make the format 129 bytes long. One byte more returns 0 and keeps the
// target.
TEST(QuorDateText, RenderingNeverGivesMoreThan127Bytes) {
  const ldxg raw = Record(1998, 1, 5, 7, 8, 9);
  const QuorDate d(&raw);
  struct Case {
    std::size_t literalBytes;
    int result;
  } cases[] = {{126, 1}, {127, 1}, {128, 0}, {70000, 0}};
  for (const Case& c : cases) {
    const std::string literal(c.literalBytes, 'x');
    QuorString out("previous");
    EXPECT_EQ(d.Format(("\"" + literal + "\"").c_str(), out), c.result) << c.literalBytes;
    EXPECT_EQ(Text(out), c.result ? literal : "previous") << c.literalBytes;
  }
}

// A rendering past 127 bytes fails as a whole, never cut, also where the limit falls inside
// a character.
TEST(QuorDateText, RenderingsPastTheBufferFailWholeInEveryCharacterSet) {
  QUOR_ENCODE_OR_SKIP(wide, "年");
  if (wide.size() < 2) GTEST_SKIP() << "one byte per character in " << quortest::Charset();
  const ldxg raw = Record(1998, 1, 5);
  // With 3 bytes per character 42 fit, in 126 bytes, and a 43rd would end at 129, so the limit
  // falls inside it. With 2 bytes the numbers are 63 characters in 126 bytes, and 128 for one
  // more.
  const std::size_t fits = 127 / wide.size();
  for (std::size_t count : {fits, fits + 1}) {
    SCOPED_TRACE(count);
    std::string literal;
    for (std::size_t i = 0; i < count; ++i) literal += wide;
    QuorString out("previous");
    const int result = QuorDate(&raw).Format(("\"" + literal + "\"").c_str(), out);
    EXPECT_EQ(result, count == fits ? 1 : 0);
    EXPECT_EQ(Text(out), count == fits ? literal : "previous");
  }
}

TEST(QuorDateText, FailuresReturnZeroAndKeepTheTarget) {
  const ldxg raw = Record(1998, 1, 5, 7, 8, 9);
  const QuorDate good(&raw);
  // The cast gives the null pointer the record type, which selects the constructor that takes a
  // record; a null record makes the unset date.
  const QuorDate unset(static_cast<const ldxg*>(nullptr));
  QuorString out("previous");
  EXPECT_EQ(good.Format("DD.MM.YYYY ZZZ", out), 0);  // unknown element
  EXPECT_EQ(Text(out), "previous");
  EXPECT_EQ(unset.Format("DD.MM.YYYY", out), 0);  // the unset date cannot be rendered
  EXPECT_EQ(Text(out), "previous");
  EXPECT_EQ(unset.GetDateTime(out), 0);
  EXPECT_EQ(Text(out), "previous");
  // Makes the next core allocation fail. The hook is switched off straight after the call and
  // before the checks, so that nothing later runs into it.
  CoreFailAllocationAfter(1);
  const int result = good.Format("DD.MM.YYYY", out);
  CoreFailAllocationAfter(0);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Text(out), "previous");
}

// ---- The current date and time -----------------------------------------------------------

TEST(QuorDateText, TheCurrentDateAsARecordAndAsTextAgree) {
  // Retried once, for the case that the clock moves to the next second between the reads.
  for (int attempt = 0; attempt < 2; ++attempt) {
    ldxg first{}, last{};
    ASSERT_EQ(QuorDate::GetCurrentDateTime(first), 1);
    QuorString fromRecord, direct, date, dateFromRecord;
    ASSERT_EQ(QuorDate(&first).GetDateTime(fromRecord), 1);
    ASSERT_EQ(QuorDate(&first).GetDate(dateFromRecord), 1);
    ASSERT_EQ(QuorDate::GetCurrentDateTime(direct), 1);
    ASSERT_EQ(QuorDate::GetCurrentDate(date), 1);
    const QuorString returned = QuorDate::GetCurrentDateTime();
    ASSERT_EQ(QuorDate::GetCurrentDateTime(last), 1);
    // The first and last records enclose the reads between them: when both show the same second,
    // those reads must agree. A difference is forgiven only on the first attempt; on the second
    // the checks run regardless.
    if (QuorDate(&first) != QuorDate(&last) && attempt == 0) continue;
    EXPECT_EQ(Text(direct), Text(fromRecord));
    EXPECT_EQ(Text(returned), Text(fromRecord));
    EXPECT_EQ(Text(date), Text(dateFromRecord));
    EXPECT_EQ(Text(QuorDate::GetCurrentDate()), Text(dateFromRecord));
    return;
  }
}

// ZZZ is no known element, so rendering fails. The forms that return a string can report that only
// as an empty one, while the form with a target returns 0 and leaves the target's text in place.
TEST(QuorDateText, TheCurrentDateTextIsEmptyWhenRenderingFails) {
  DateFormatSetting setting(std::string("DD.MM.YYYY ZZZ"));
  EXPECT_EQ(Text(QuorDate::GetCurrentDateTime()), "");
  EXPECT_EQ(Text(QuorDate::GetCurrentDate()), "");
  QuorString out("previous");
  EXPECT_EQ(QuorDate::GetCurrentDateTime(out), 0);
  EXPECT_EQ(Text(out), "previous");
}

}  // namespace
