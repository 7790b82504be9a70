// SPDX-License-Identifier: Apache-2.0
// quor date: each text parsed in a format (or the NLS date-and-time format) and shown in the
// NLS date-and-time format; with no text, the current date and time.
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"

namespace quortool {
namespace {

QuorString Text(const std::string& bytes) {
  return QuorString(bytes.data(), static_cast<int>(bytes.size()));
}

// The texts given on the command line; unlike the other commands, none means "now", so
// standard input is never read.
std::vector<std::string> DateTexts(Invocation& inv) {
  inv.ExpectNoOptions();
  std::vector<std::string> raw;
  for (;;) {
    try {
      raw.push_back(inv.TakeArgument("text"));
    } catch (const UsageError&) {
      break;
    }
  }
  std::vector<std::string> texts;
  for (const std::string& r : raw) texts.push_back(inv.Decode(r));
  return texts;
}

bool IsSet(const QuorDate& date) {
  ldxg raw;
  date.GetDateTime(raw);
  return QuorDate::IsValidDate(&raw) != 0;
}

int PrintDate(const Invocation& inv, const QuorDate& date) {
  QuorString shown;
  if (!date.GetDateTime(shown)) {
    std::fprintf(stderr, "quor date: the date cannot be shown in the NLS date format\n");
    return 1;
  }
  std::printf("%s\n", inv.Encode(shown.GetString()).c_str());
  return 0;
}

int RunDate(Invocation& inv) {
  const std::optional<std::string> format = inv.TakeOption("--format");
  const std::string formatBytes = format ? inv.Decode(*format) : std::string();
  const std::vector<std::string> texts = DateTexts(inv);
  if (texts.empty()) return PrintDate(inv, QuorDate());
  for (const std::string& text : texts) {
    const QuorDate date =
        format ? QuorDate(Text(text), Text(formatBytes)) : QuorDate(Text(text), 1);
    if (!IsSet(date)) {
      QuorString expected;
      if (format)
        expected = Text(formatBytes);
      else
        QuorDate::GetDateTimeFormat(expected);
      throw UsageError("not a date in the format " + inv.Encode(expected.GetString()) + ": " +
                       inv.Encode(text));
    }
    if (const int status = PrintDate(inv, date); status != 0) return status;
  }
  return 0;
}

void TourDates() {
  std::printf("QuorDate: dates in the language's formats\n");
  QuorString format;
  QuorDate::GetDateFormat(format);
  TourLine("NLS date format", format.GetString());
  TourLine("today", QuorDate::GetCurrentDate().GetString());
  QuorDate::GetDateTimeFormat(format);
  TourLine("NLS date-and-time format", format.GetString());
  TourLine("now", QuorDate::GetCurrentDateTime().GetString());
  const QuorDate parsed(QuorString("1998-01-05 07:08:09"), QuorString("YYYY-MM-DD HH24:MI:SS"));
  QuorString shown;
  parsed.GetDateTime(shown);
  TourLine("\"1998-01-05 07:08:09\" shown", shown.GetString());
}

const CommandRegistrar command({"date", "date [--format F] [TEXT...]", RunDate});
const TourRegistrar tour(50, TourDates);

}  // namespace
}  // namespace quortool
