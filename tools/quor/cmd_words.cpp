// SPDX-License-Identifier: Apache-2.0
// quor words: the words of each text, tab-separated.
#include <string>

#include "command.h"
#include "tour.h"

namespace quortool {
namespace {

// Splits each text into words and joins them with tabs, one output line a text. The splitting is
// done by QuorSplitString, which the command and the tour both walk with NumWords and GetWord; the
// tour also changes a word in place. ForEachText supplies the texts and writes the lines.
int RunWords(Invocation& inv) {
  const std::string* delim = inv.Value("delim");
  return inv.ForEachText([&](const QuorString& text) {
    QuorSplitString words(text);
    // Set before the first NumWords call, so that counting and reading use the same delimiters.
    // The value is already in the client set, since the option is registered as kText.
    if (delim != nullptr) words.SetDelim(Text(*delim));
    std::string line;
    for (int i = 0; i < words.NumWords(); ++i) {
      // The tab goes before each word but the first, so a line has no trailing tab and a text
      // without words gives an empty line.
      if (i > 0) line += '\t';
      // Encodes word by word, so with --hex the tabs between the words stay real tabs.
      line += inv.Encode(words.GetWord(i).GetString());
    }
    return line;
  });
}

void TourWords(Invocation& inv) {
  TourHeading(inv.out(), "QuorSplitString: words and delimiter runs");
  QuorSplitString words(
      QuorString(FirstHeld({"emp, dept - 東京/大阪:Zürich", "emp, dept - 東京/大阪:Tokyo",
                            "emp, dept - 서울/부산:Seoul", "emp, dept - Köln/Genève:Zürich",
                            "emp, dept - Oslo/Bergen:Tromso"})
                     .c_str()));
  std::string list;
  for (int i = 0; i < words.NumWords(); ++i)
    list += (i ? " | " : "") + std::string(words.GetWord(i).GetString());
  TourLine(inv.out(), inv.encodings(), "words of " + Quoted(words.GetString()), list);
  // Changes the splitter itself, and the GetString below then shows the text as a whole.
  words.SetInt(1, 42);
  TourLine(inv.out(), inv.encodings(), "after SetInt(1, 42)", words.GetString());
}

const CommandRegistrar command({"words",
                                "the words of each text, tab-separated",
                                {{"delim", "D", Kind::kText,
                                  "the delimiter characters, in place of the default ones"}},
                                {},
                                "TEXT...",
                                "Prints GetWord(0) to GetWord(NumWords() - 1). The default "
                                "delimiters are space , - / : and \\.",
                                "quor words --delim , a,b,,c    prints: a<TAB>b<TAB>c",
                                RunWords});
const TourRegistrar tour(35, TourWords);

}  // namespace
}  // namespace quortool
