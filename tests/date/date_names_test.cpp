// SPDX-License-Identifier: Apache-2.0
// Month and day names in the process's language read back: what Format writes with a name
// element, the same format parses to the same date, also after the text is put in upper or
// lower case by the sort's own rules (XTURKISH capitalises i as İ, the others as I).
#include <gtest/gtest.h>

#include "date_helpers.h"

namespace {

using datetest::Record;
using datetest::Show;
using datetest::Text;

TEST(QuorDateNames, EveryNameReadsBackInAnyCase) {
  const char* const formats[] = {
      "DD MONTH YYYY DAY", "DD Month YYYY Day",   "dd month yyyy day",   "DD MON YYYY DY",
      "DD-Mon-YYYY Dy",    "FMDD MONTH YYYY DAY", "FXDD MONTH YYYY DAY", "FXFMDD Mon YYYY Dy",
  };
  for (const char* format : formats) {
    SCOPED_TRACE(format);
    const QuorString f(format);
    // Every month, and every day of the week among them.
    for (int i = 0; i < 19; ++i) {
      const ldxg raw = Record(2024, i % 12 + 1, i + 1);
      QuorString text;
      ASSERT_EQ(QuorDate(&raw).Format(format, text), 1);
      SCOPED_TRACE(Text(text));
      EXPECT_EQ(Show(QuorDate(text, f)), Show(raw));
      for (void (QuorString::*edit)() : {&QuorString::MakeUpper, &QuorString::MakeLower}) {
        QuorString cased = text;
        (cased.*edit)();
        SCOPED_TRACE(Text(cased));
        EXPECT_EQ(Show(QuorDate(cased, f)), Show(raw));
      }
    }
  }
}

}  // namespace
