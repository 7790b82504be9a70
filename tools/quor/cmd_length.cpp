// SPDX-License-Identifier: Apache-2.0
// quor length: characters and bytes of each text.
#include <string>

#include "command.h"
#include "tour.h"

namespace quortool {
namespace {

// Answers each text with its character count, a blank and its byte count, and shows the same two
// counts in the tour. The lambda only builds the line; ForEachText feeds it the texts, writes what
// it returns and works out the exit status. Static registrar objects hand the command and its tour
// part to the tool's tables.
int RunLength(Invocation& inv) {
  return inv.ForEachText([](const QuorString& s) {
    return std::to_string(s.GetLength()) + " " + std::to_string(s.GetByteLength());
  });
}

void TourStrings(Invocation& inv) {
  TourHeading(inv.out(), "QuorString: characters, not bytes");
  const std::string samples[] = {
      "Oracle", FirstHeld({"Straße", "Ελληνικά", "Strasse"}),
      LanguageIs("KOREAN")
          ? FirstHeld({"한국어", "日本語", "Oracle"})
          : FirstHeld({"日本語", "中文", "한국어", "Русский", "Ελληνικά", "Zürich", "Tokyo"})};
  for (const std::string& text : samples) {
    const QuorString s(text.c_str());
    TourLine(inv.out(), inv.encodings(), "length of " + Quoted(text),
             std::to_string(s.GetLength()) + " characters, " + std::to_string(s.GetByteLength()) +
                 " bytes");
  }
  // One operand has to be a QuorString already, because C++ has no + for two string literals.
  const QuorString joined = QuorString("data") + "base";
  TourLine(inv.out(), inv.encodings(), "\"data\" + \"base\"", joined.GetString());
}

const CommandRegistrar command({"length",
                                "the characters and the bytes of each text",
                                {},
                                {},
                                "TEXT...",
                                "Prints GetLength, a space and GetByteLength for each text.",
                                "quor length Straße    prints: 6 7",
                                RunLength});
// Order 10 sorts this part before the words (35) and the messages (40).
const TourRegistrar tour(10, TourStrings);

}  // namespace
}  // namespace quortool
