// SPDX-License-Identifier: Apache-2.0
// Parsing texts with input formats: Oracle's TO_DATE rules, the RR rule against a fixed
// reference date, and texts and formats that must be refused.
#include <gtest/gtest.h>

#include <random>

#include "coredate_support.h"

namespace {

using coredatetest::American;
using coredatetest::Parse;
using coredatetest::Record;
using coredatetest::Show;

// Feeds texts and formats to the parser and checks either the exact date or the exact error
// number. The accepted and refused tables go through Parse, which works from a reference date and
// reports a raised error in code, with 0 for none. Formats that are wrong in themselves go
// straight to the compile functions, where Trapped turns the raise into a number. The last tests
// use random bytes and very long texts. This reference has a day, hour, minute and second that
// differ from the defaults, so a field wrongly copied from it is noticed.
const ldxg kRef = Record(2024, 3, 15, 10, 20, 30);

struct ParseCase {
  const char* format;
  const char* text;
  ldxg expected;
  // Rows that omit it get the common reference; the RR and YY rows set their own, because their
  // century depends on the reference year.
  ldxg ref = kRef;
};

// Without FX the match is loose: other punctuation, extra blanks, a month name for MM and missing
// trailing fields all pass. The text's meridian wins over the format's, so "01:00 PM" under AM is
// 13:00. In "15--44" the first hyphen matches the format's and the second is the sign, giving 44
// BC, while the single hyphen in "15-2024" is only punctuation.
TEST(CoreDateParse, TextsGiveTheirDates) {
  // YY takes the century of the reference, so 99 in 2024 is 2099. RR picks by halves: from 2024,
  // 49 gives 2049 but 50 gives 1950; from 2051, 49 moves on to 2149 and 50 stays at 2050. A
  // four-digit year under RR is taken as written. SSSSS counts seconds from midnight: 3661 is 3600
  // + 60 + 1, or 01:01:01.
  const ParseCase cases[] = {
      {"DD-MON-RR", "05-jan-24", Record(2024, 1, 5)},
      {"DD-MON-YYYY", "15-March-2024", Record(2024, 3, 15)},
      {"DD-MONTH-YYYY", "15-mar-2024", Record(2024, 3, 15)},
      {"DD-MM-RR", "10AUGUST2016", Record(2016, 8, 10)},
      {"MM DD YYYY HH24 MI SS", "1 5 1998 7 8 9", Record(1998, 1, 5, 7, 8, 9)},
      {"YYYYMMDDHH24MISS", "20240229235958", Record(2024, 2, 29, 23, 59, 58)},
      {"DD/MM/YYYY", "15.03.2024", Record(2024, 3, 15)},
      {"DD-MON-YYYY", "   15 - MAR - 2024  ", Record(2024, 3, 15)},
      {"YYYY-MM-DD\"T\"HH24:MI", "2024-03-15T10:20", Record(2024, 3, 15, 10, 20)},
      // Fields left out: the current year and month, day 1, midnight.
      {"YYYY-MM-DD HH24:MI:SS", "2024-02-29", Record(2024, 2, 29)},
      {"HH24:MI", "12:34", Record(2024, 3, 1, 12, 34)},
      {"YYYY", "2020", Record(2020, 3, 1)},
      {"MM", "7", Record(2024, 7, 1)},
      {"DD", "7", Record(2024, 3, 7)},
      // Years.
      {"YY", "99", Record(2099, 3, 1)},
      {"YYY", "123", Record(2123, 3, 1)},
      {"Y", "7", Record(2027, 3, 1)},
      {"Y,YYY", "1,999", Record(1999, 3, 1)},
      {"YYYY", "44", Record(44, 3, 1)},
      {"RRRR", "1949", Record(1949, 3, 1)},
      {"RRRR", "49", Record(2049, 3, 1)},
      {"DD-MON-RR", "01-JAN-2016", Record(2016, 1, 1)},
      {"SYYYY-MM-DD", "-0044-03-15", Record(-44, 3, 15)},
      {"DD-MON-YYYY BC", "15-MAR-0044 BC", Record(-44, 3, 15)},
      {"DD-MON-YYYY A.D.", "15-mar-2024 a.d.", Record(2024, 3, 15)},
      {"YYYY B.C.", "4712 b.c.", Record(-4712, 3, 1)},
      {"SYYYY-MM-DD HH24:MI:SS", "-4712-01-01 00:00:00", Record(-4712, 1, 1)},
      {"DD-MON-YYYY HH24:MI:SS", "31-DEC-9999 23:59:59", Record(9999, 12, 31, 23, 59, 59)},
      // The RR rule, by the reference year's half of the century.
      {"RR", "49", Record(2049, 3, 1)},
      {"RR", "50", Record(1950, 3, 1)},
      {"RR", "00", Record(2000, 3, 1)},
      {"RR", "99", Record(1999, 3, 1)},
      {"RR", "10", Record(2010, 6, 1), Record(1980, 6, 30)},
      {"RR", "60", Record(1960, 6, 1), Record(1980, 6, 30)},
      {"RR", "49", Record(2149, 1, 1), Record(2051, 1, 1)},
      {"RR", "50", Record(2050, 1, 1), Record(2051, 1, 1)},
      {"RR", "50", Record(1950, 1, 1), Record(2049, 1, 1)},
      {"RR", "49", Record(2049, 1, 1), Record(2049, 1, 1)},
      {"RR", "49", Record(2149, 1, 1), Record(2050, 1, 1)},
      {"RR", "50", Record(2050, 1, 1), Record(2050, 1, 1)},
      {"YY", "50", Record(2050, 1, 1), Record(2049, 1, 1)},
      // Hours.
      {"HH:MI AM", "12:05 AM", Record(2024, 3, 1, 0, 5)},
      {"HH12:MI P.M.", "12:05 p.m.", Record(2024, 3, 1, 12, 5)},
      {"HH:MI PM", "01:00 pm", Record(2024, 3, 1, 13, 0)},
      {"HH:MI AM", "01:00 PM", Record(2024, 3, 1, 13, 0)},
      {"HH:MI", "07:30", Record(2024, 3, 1, 7, 30)},
      {"SSSSS", "3661", Record(2024, 3, 1, 1, 1, 1)},
      {"SSSSS", "86399", Record(2024, 3, 1, 23, 59, 59)},
      // Days and months given other ways.
      {"J", "2451545", Record(2000, 1, 1)},
      {"J HH24", "2451545 13", Record(2000, 1, 1, 13)},
      {"DDD YYYY", "060 2024", Record(2024, 2, 29)},
      {"DDD YYYY", "366 2024", Record(2024, 12, 31)},
      {"RM YYYY", "xii 2024", Record(2024, 12, 1)},
      {"RM", "IV", Record(2024, 4, 1)},
      {"RM", "viii", Record(2024, 8, 1)},
      {"DY DD-MON-YYYY", "fri 15-mar-2024", Record(2024, 3, 15)},
      {"DAY DD-MON-YYYY", "Friday 15-MAR-2024", Record(2024, 3, 15)},
      {"D DD-MM-YYYY", "6 15-03-2024", Record(2024, 3, 15)},
      // Exact matching.
      {"FXDD-MON-YYYY", "15-MAR-2024", Record(2024, 3, 15)},
      {"FXFMDD-MON-YYYY", "1-JAN-1998", Record(1998, 1, 1)},
      // Exact matching takes what a rendering writes: padded names, the sign place.
      {"FXDD MONTH YYYY", "05 MARCH     2024", Record(2024, 3, 5)},
      {"FXFMDD MONTH YYYY", "5 MARCH 2024", Record(2024, 3, 5)},
      {"FXDAY DD", "TUESDAY   05", Record(2024, 3, 5)},
      {"FXRM-YYYY", "III -2024", Record(2024, 3, 1)},
      {"FXSYYYY-MM-DD", " 2024-03-15", Record(2024, 3, 15)},
      {"FXSYYYY-MM-DD", "-0044-03-15", Record(-44, 3, 15)},
      {"FXFMSYYYY-MM-DD", "-44-03-15", Record(-44, 3, 15)},
      {"FXY,YYY", "2,024", Record(2024, 3, 1)},
      // Quoted text with blanks at its ends.
      {"YYYY\" of \"MM-DD", "2024 of 03-15", Record(2024, 3, 15)},
      {"YYYY\" of \"MM-DD", "2024of03-15", Record(2024, 3, 15)},
      {"FXYYYY\" of \"MM-DD", "2024 of 03-15", Record(2024, 3, 15)},
      {"DD\" \"MON", "15   mar", Record(2024, 3, 15)},
      // A sign after punctuation belongs to the signed year, also across FM.
      {"DD-FMSYYYY", "15--44", Record(-44, 3, 15)},
      {"DD\" \"SYYYY", "15 -0044", Record(-44, 3, 15)},
      {"DD-SYYYY", "15-2024", Record(2024, 3, 15)},
  };
  ldxx* d = American();
  for (const ParseCase& c : cases) {
    int code = 0;
    const ldxg got = Parse(d, c.format, c.text, c.ref, &code);
    EXPECT_EQ(code, 0) << c.format << " / " << c.text;
    EXPECT_EQ(Show(got), Show(c.expected)) << c.format << " / " << c.text;
  }
}

// The code is the exact error number expected, so a text refused for a different reason also fails
// the test.
struct RefusedText {
  const char* format;
  const char* text;
  int code;
};

// The number tells which rule failed. Day 32 fits no month and gives 1847, while 29 February 2023
// is only wrong for its year and gives 1839. YYYY takes four digits at most, so the fifth in
// "20245" is left over and gives 1830. A text that ends before its format gives 1840.
TEST(CoreDateParse, TextsThatDoNotParseRaiseAndLeaveTheTargetAlone) {
  // Limits are tried just past their ends: 86400 for SSSSS, whose last value is 86399, and both 0
  // and 13 for the twelve-hour clock. Under FX, MON reads MAR out of MARCH and then finds C where
  // the hyphen belongs, hence 1861, whereas MONTH wants the name padded to full width, hence 1843.
  const RefusedText cases[] = {
      {"YYYY-MM-DD", "2023-02-29", 1839},
      {"YYYY-MM-DD", "2024-13-01", 1843},
      {"YYYY-MM-DD", "2024-00-01", 1843},
      {"DD-MM-YYYY", "32-01-2024", 1847},
      {"DD-MON-YYYY", "15-XYZ-2024", 1843},
      {"DD-MON-YYYY", "15-MAR-2024 extra", 1830},
      {"DD-MON-YYYY", "15-MAR-20245", 1830},
      {"DD-MON-YYYY", "15-MAR", 1840},
      {"DD-MON-YYYY", "", 1840},
      {"DD", "   ", 1840},
      {"DD-MM-YYYY", "aa-03-2024", 1858},
      {"FXDD-MON-YYYY", "1-JAN-1998", 1862},
      {"FXDD-MM-YYYY", "15/03/2024", 1861},
      {"FXDD-MM-RR", "10-AUGUST-16", 1858},
      {"FXDD-MON-YYYY", "15-MAR-2024 ", 1830},
      {"HH24:MI", "24:00", 1850},
      {"HH:MI", "13:00", 1849},
      {"HH:MI", "00:00", 1849},
      {"MI", "60", 1851},
      {"SS", "60", 1852},
      {"SSSSS", "86400", 1853},
      {"J", "0", 1854},
      {"YYYY", "0000", 1841},
      {"SYYYY", "-4713", 1841},
      {"DD-MM-YYYY BC", "01-01-4713 BC", 1841},
      {"DY DD-MM-YYYY", "mon 15-03-2024", 1835},
      {"D DD-MM-YYYY", "1 15-03-2024", 1835},
      {"DDD YYYY", "366 2023", 1848},
      {"YYYY\"T\"", "2024X", 1861},
      {"HH:MI AM", "10:00 XM", 1855},
      // Exact matching: no blank at either end, no field left out, no other form of a name.
      {"FXDD-MON-YYYY", " 15-MAR-2024", 1858},
      {"FXDD-MM-YYYY HH24:MI", "15-03-2024 ", 1840},
      {"FXDD-MM-YYYY HH24:MI", "15-03-2024", 1840},
      {"FXDD-MON-YYYY", "15-MARCH-2024", 1861},
      {"FXDD-MONTH-YYYY", "15-MAR-2024", 1843},
      {"FXDD MONTH YYYY", "05 MARCH 2024", 1843},
      {"FXDAY DD", "TUESDAY 05", 1846},
      {"FXHH A.M.", "07 AM", 1855},
      {"FXYYYY AD", "2024 A.D.", 1856},
      {"FXMM-YYYY", "MAR-2024", 1858},
      {"FXY,YYY", "2024", 1861},
      {"FXSYYYY", "2024", 1861},
      {"FXYYYY\" of \"MM", "2024of03", 1861},
      {"YYYY AD", "2024 XD", 1856},
  };
  ldxx* d = American();
  // Differs from the reference in every field, so a target that was partly written or filled with
  // defaults cannot pass for an untouched one.
  const ldxg sentinel = Record(1999, 9, 9, 9, 9, 9);
  for (const RefusedText& c : cases) {
    int code = 0;
    const ldxg got = Parse(d, c.format, c.text, kRef, &code, sentinel);
    EXPECT_EQ(code, c.code) << c.format << " / " << c.text;
    EXPECT_EQ(Show(got), Show(sentinel)) << c.format << " / " << c.text;
  }
}

// Elements clash when they settle the same thing twice, even under different names: MON with MM,
// HH with HH12, a Julian day with a year. AM needs a twelve-hour clock, and SYYYY already carries
// the sign that BC would give. Elements such as Q, WW or DDSP are known but cannot be read back
// into a date, so they give 1820 rather than the 1821 of an unknown element.
TEST(CoreDateParse, InputFormatsWithUnknownRepeatedOrConflictingElementsRaise) {
  const struct {
    const char* format;
    int code;
  } cases[] = {
      {"XYZ", 1821},        {"DD@MM", 1821},    {"\"open", 1821},   {"DD-DD", 1810},
      {"MON MM", 1810},     {"DY D", 1810},     {"HH HH12", 1810},  {"YYYY RR", 1812},
      {"Y,YYY YY", 1812},   {"HH24 AM", 1818},  {"HH24 HH", 1818},  {"SYYYY BC", 1819},
      {"SSSSS HH24", 1836}, {"SSSSS MI", 1836}, {"J YYYY", 1811},   {"J DD", 1811},
      {"DDD MM", 1811},     {"DDD DD", 1811},   {"Q", 1820},        {"WW", 1820},
      {"W", 1820},          {"IW", 1820},       {"CC", 1820},       {"SCC", 1820},
      {"DDTH", 1820},       {"DDSP", 1820},     {"YYYYSPTH", 1820}, {"YEAR", 1820},
      {"SYEAR", 1820},      {"IYYY", 1820},     {"IYY", 1820},      {"IY", 1820},
      {"I", 1820},
  };
  ldxx* d = American();
  for (const auto& c : cases) {
    unsigned char compiled[64];
    // No text is involved: the format must be refused while it is being compiled.
    const int code = coredatetest::Trapped([&] {
      CoreCompileInputFormat(d, c.format, std::strlen(c.format), compiled, sizeof compiled);
    });
    EXPECT_EQ(code, c.code) << c.format;
  }
}

// Output allows more than input, so DDTH and DDSP are absent here. DAYTH is refused because the TH
// suffix belongs to numbers, and a quote left open counts as an unknown element too.
TEST(CoreDateParse, OutputFormatsWithUnknownElementsRaise) {
  ldxx* d = American();
  for (const char* format : {"XYZ", "DD@MM", "\"open", "DAYTH", "YYYY!", "E"}) {
    unsigned char compiled[64];
    const int code = coredatetest::Trapped([&] {
      CoreCompileOutputFormat(d, format, std::strlen(format), compiled, sizeof compiled);
    });
    EXPECT_EQ(code, 1821) << format;
  }
}

// Any bytes, in any set: a text either gives a valid date or raises and changes nothing.
TEST(CoreDateParse, AnyBytesGiveAValidDateOrRaise) {
  const char* const formats[] = {"DD-MON-RR HH.MI.SS AM", "YYYY-MM-DD HH24:MI:SS",  "J",
                                 "FXDD/MM/YYYY",          "DY DD MONTH SYYYY B.C.", "RM RRRR DDD",
                                 "Y,YYY \"x\" SSSSS",     "MM DD YYYY HH24 MI SS"};
  // Mixes characters that the formats can accept with bytes above 0x7f, which may be lead bytes,
  // trail bytes or invalid, depending on the set.
  const char kAlphabet[] = "0123456789-/.,:; AMPJanmarDECpm\x81\x82\xa0\xe3\xff\"x";
  ldxx* d = American();
  const ldxg sentinel = Record(1999, 9, 9);
  // A fixed seed gives the same texts on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  for (int i = 0; i < 6000; ++i) {
    // Lengths run from 0 to 23, so empty texts can occur as well.
    std::string text(rng() % 24, '\0');
    // The 1 taken off keeps the literal's closing NUL out of the choice.
    for (char& c : text) c = kAlphabet[rng() % (sizeof kAlphabet - 1)];
    const char* format = formats[i % std::size(formats)];
    int code = 0;
    const ldxg got = Parse(d, format, text, kRef, &code, sentinel);
    if (code == 0) {
      // Success alone is not enough: the date must also pass the calendar check, which refuses
      // year 0 and the missing days of October 1582.
      EXPECT_EQ(CoreDateCheck(d, &got, 0), 0) << format << " / " << text;
    } else {
      EXPECT_EQ(Show(got), Show(sentinel)) << format << " / " << text;
    }
  }
}

// Nothing here measures time, but a parser that went over the remaining blanks again at each blank
// would need about 100000 * 100000 / 2, or five billion, steps on the leading run alone.
TEST(CoreDateParse, LongTextsParseInOnePass) {
  ldxx* d = American();
  const std::string blanks(100000, ' ');
  const std::string word(70000, 'x');
  int code = 0;
  EXPECT_EQ(Show(Parse(d, "DD-MON-YYYY", blanks + "15-MAR-2024" + blanks, kRef, &code)),
            Show(Record(2024, 3, 15)));
  EXPECT_EQ(code, 0);
  // The quoted literal is 70000 bytes long, more than a 16-bit length can hold, and the year must
  // still be read from just behind it.
  const std::string format = "\"" + word + "\"YYYY";
  EXPECT_EQ(Show(Parse(d, format, word + "2024", kRef, &code)), Show(Record(2024, 3, 1)));
  EXPECT_EQ(code, 0);
  // One x is dropped and a y added, so the length stays at 70000 and only the literal's last byte
  // differs; the comparison has to reach it to raise 1861.
  Parse(d, format, word.substr(1) + "y2024", kRef, &code);
  EXPECT_EQ(code, 1861);
}

}  // namespace
