// SPDX-License-Identifier: Apache-2.0
// quor date: each text read in a date format and shown in another; with no text, the current
// date and time.
#include <unistd.h>

#include <string>

#include "command.h"
#include "tour.h"

namespace quortool {
namespace {

// Reads texts as dates in one format and shows them in another, both steps done by QuorDate.
// RunDate settles the input format once; each text then passes through the QuorDate constructor,
// IsSet and Shown, and a step that fails throws TextError. IsSet takes the raw value back out and
// validates it, which is how RunDate learns whether the constructor could read the text.
bool IsSet(const QuorDate& date) {
  ldxg raw;
  date.GetDateTime(raw);
  return QuorDate::IsValidDate(&raw) != 0;
}

// The date in G, or in the NLS date format as GetDate renders it.
std::string Shown(const Invocation& inv, const QuorDate& date) {
  QuorString shown;
  const std::string* to = inv.Value("to");
  // A null pointer from Value means that the option was not given, which selects GetDate. Both
  // calls return zero on failure, so one check serves them.
  const int rendered = to != nullptr ? date.Format(to->c_str(), shown) : date.GetDate(shown);
  if (!rendered)
    throw TextError("the date cannot be shown in " +
                    (to != nullptr ? "the format " + *to : std::string("the NLS date format")));
  return inv.Encode(shown.GetString());
}

int RunDate(Invocation& inv) {
  const std::string* from = inv.Value("format");
  QuorString format;
  if (from != nullptr)
    format = Text(*from);
  else
    QuorDate::GetDateFormat(format);
  // The terminal is asked about only when no text was given. Piped input, even without a TEXT,
  // goes on to ForEachText.
  if (inv.Rest().empty() && isatty(STDIN_FILENO)) {
    try {
      inv.out().Line(Shown(inv, QuorDate()));
      return 0;
    } catch (const TextError& e) {
      // This path does not go through ForEachText, so the TextError that Shown may throw is caught
      // here and turned into a result of 1.
      Complain(std::string("now: ") + e.what());
      return 1;
    }
  }
  return inv.ForEachText([&](const QuorString& text) {
    const QuorDate date(text, format);
    // Checked before Shown, so that an unreadable text is reported against the input format and
    // not as a failure of the output format.
    if (!IsSet(date))
      throw TextError(std::string("not a date in the format ") + format.GetString());
    return Shown(inv, date);
  });
}

void TourDates(Invocation& inv) {
  Output& out = inv.out();
  const Encodings& enc = inv.encodings();
  TourHeading(out, "QuorDate: dates in the language's formats");
  QuorString format;
  QuorDate::GetDateFormat(format);
  TourLine(out, enc, "NLS date format", format.GetString());
  TourLine(out, enc, "today", QuorDate::GetCurrentDate().GetString());
  QuorDate::GetDateTimeFormat(format);
  TourLine(out, enc, "NLS date-and-time format", format.GetString());
  TourLine(out, enc, "now", QuorDate::GetCurrentDateTime().GetString());
  // An explicit format keeps this reading independent of the NLS date format. In English the FMDay
  // line below shows "Monday, 5 January 1998": FM drops the padding blanks and the leading zero.
  const QuorDate parsed(QuorString("1998-01-05 07:08:09"), QuorString("YYYY-MM-DD HH24:MI:SS"));
  QuorString shown;
  parsed.GetDateTime(shown);
  TourLine(out, enc, "\"1998-01-05 07:08:09\" shown", shown.GetString());
  parsed.Format("FMDay, DD Month YYYY", shown);
  TourLine(out, enc, "as \"FMDay, DD Month YYYY\"", shown.GetString());
}

// RunDate and Shown look the options up by these names, "format" and "to", so a renamed option
// must change there too.
const CommandRegistrar command(
    {"date",
     "each text read as a date and shown in a date format",
     {{"format", "F", Kind::kText, "read the texts in the format F (default: NLS_DATE_FORMAT)"},
      {"to", "G", Kind::kText,
       "show the dates in the format G (default: the NLS date format, as GetDate shows it)"}},
     {},
     "TEXT...",
     "Formats are Oracle's date format models (YYYY-MM-DD HH24:MI:SS, DD-MON-RR, Day...).\n"
     "With no TEXT, reads the lines of standard input, or shows the current date and time\n"
     "when standard input is a terminal.",
     "echo 1998-01-05 | quor date --format YYYY-MM-DD --to 'DD Month YYYY'",
     RunDate});
const TourRegistrar tour(50, TourDates);

}  // namespace
}  // namespace quortool
