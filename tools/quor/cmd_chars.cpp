// SPDX-License-Identifier: Apache-2.0
// quor find, rfind, mid: character positions and pieces of each text; and the tour's part on
// characters.
#include <string>

#include "command.h"
#include "tour.h"

namespace quortool {
namespace {

// Prints character positions and pieces of texts through QuorString's Find, ReverseFind and Mid.
// Each handler first converts its fixed arguments, then hands ForEachText a function that turns
// one text into one result, and returns what ForEachText returns. The tour part runs the same
// searches, and a few more operations, on the words that Sample picks for the language. The
// registrars at the end tie the handlers to their command names.
int RunFind(Invocation& inv) {
  const QuorString needle = Text(inv.Argument(0));
  return inv.ForEachText([&](const QuorString& s) { return std::to_string(s.Find(needle)); });
}

int RunReverseFind(Invocation& inv) {
  const QuorString needle = Text(inv.Argument(0));
  return inv.ForEachText(
      [&](const QuorString& s) { return std::to_string(s.ReverseFind(needle)); });
}

int RunMid(Invocation& inv) {
  // Both numbers are parsed before ForEachText starts, so the function it runs captures plain ints
  // and parses nothing per text.
  const int first = ParseInt(inv.Argument(0), "FIRST");
  const int count = ParseInt(inv.Argument(1), "COUNT");
  // Mid returns a temporary, and its GetString pointer is good only until the end of this return
  // expression; Encode has to use it within that expression.
  return inv.ForEachText(
      [&](const QuorString& s) { return inv.Encode(s.Mid(first, count).GetString()); });
}

// Words of the language that its character set can hold, '/' between them.
std::string Sample() {
  // Every candidate, here and below, repeats its first word at the end and has '/' between words.
  // TourCharacters relies on both. Each list but the last goes from the language's own script to
  // plain ASCII, and the last one ends in ASCII too.
  if (LanguageIs("KOREAN")) return FirstHeld({"서울/부산/대구/서울", "Seoul/Busan/Daegu/Seoul"});
  if (LanguageIs("JAPANESE"))
    return FirstHeld({"東京/大阪/カナ/東京", "ﾄｳｷｮｳ/ｵｵｻｶ/ｶﾅ/ﾄｳｷｮｳ", "Tokyo/Osaka/Kyoto/Tokyo"});
  if (LanguageIs("TURKISH"))
    return FirstHeld({"İzmir/Iğdır/Şişli/İzmir", "Izmir/Igdir/Sisli/Izmir"});
  return FirstHeld({"東京/大阪/京都/東京", "Zürich/Genève/Köln/Zürich", "Oslo/Bergen/Tromso/Oslo"});
}

void TourCharacters(Invocation& inv) {
  Output& out = inv.out();
  const Encodings& enc = inv.encodings();
  TourHeading(out, "QuorString: positions, pieces, searching, comparison");
  const QuorString text(Sample().c_str());
  // With "Oslo/Bergen/Tromso/Oslo" this is "Oslo"; Find('/') is then 4 and ReverseFind('/') 18,
  // while ReverseFind of the first word finds its repeat at 19 rather than the start.
  const QuorString first = text.SpanExcluding("/");
  TourLine(out, enc, "text", Quoted(text.GetString()));
  TourLine(out, enc, "first word (SpanExcluding)", Quoted(first.GetString()));
  TourLine(out, enc, "Find('/')", std::to_string(text.Find('/')));
  TourLine(out, enc, "ReverseFind('/')", std::to_string(text.ReverseFind('/')));
  TourLine(out, enc, "ReverseFind(first word)", std::to_string(text.ReverseFind(first)));
  // The character after the first '/': 4 + 1 = 5 for the Oslo sample, so Mid(5, 2) is "Be". Every
  // sample must hold a '/', since a Find of -1 would make this 0 and the SetAt position below -1.
  const int second = text.Find('/') + 1;
  TourLine(out, enc, "Mid(" + std::to_string(second) + ", 2)",
           Quoted(text.Mid(second, 2).GetString()));
  TourLine(out, enc, "GetAt(1)", Quoted(text.GetAt(1).GetString()));
  TourLine(out, enc, "Right(" + std::to_string(first.GetLength()) + ")",
           Quoted(text.Right(first.GetLength()).GetString()));
  // The edit goes to a copy, as text is const.
  QuorString edited(text);
  edited.SetAt(second - 1, " | ");
  TourLine(out, enc, "SetAt(" + std::to_string(second - 1) + ", \" | \")",
           Quoted(edited.GetString()));
  TourLine(out, enc, "CompareNoCase oracle, ORACLE",
           std::to_string(QuorString("oracle").CompareNoCase("ORACLE")));
  // The left side is made a QuorString so that the class's operator compares the characters; two
  // bare literals would compare addresses.
  TourLine(out, enc, "\"abc\" < \"abd\"", std::to_string(QuorString("abc") < "abd"));
}

const CommandRegistrar findCommand({"find",
                                    "the character position of the first NEEDLE in each text",
                                    {},
                                    {{"NEEDLE", Kind::kText}},
                                    "TEXT...",
                                    "Prints Find(NEEDLE): a position from 0, or -1 when the "
                                    "text holds no NEEDLE.",
                                    "quor find b abcb    prints: 1",
                                    RunFind});
const CommandRegistrar rfindCommand({"rfind",
                                     "the character position of the last NEEDLE in each text",
                                     {},
                                     {{"NEEDLE", Kind::kText}},
                                     "TEXT...",
                                     "Prints ReverseFind(NEEDLE): a position from 0, or -1 when "
                                     "the text holds no NEEDLE.",
                                     "quor rfind b abcb    prints: 3",
                                     RunReverseFind});
const CommandRegistrar midCommand({"mid",
                                   "COUNT characters of each text from character FIRST",
                                   {},
                                   {{"FIRST", Kind::kPlain}, {"COUNT", Kind::kPlain}},
                                   "TEXT...",
                                   "Prints Mid(FIRST, COUNT); FIRST counts from 0. A number "
                                   "starting with '-' must follow '--'.",
                                   "quor mid 1 2 Straße    prints: tr",
                                   RunMid});
const TourRegistrar tour(20, TourCharacters);

}  // namespace
}  // namespace quortool
