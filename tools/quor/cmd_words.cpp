// SPDX-License-Identifier: Apache-2.0
// quor words: the words of each text, tab-separated.
#include <string>

#include "command.h"

namespace quortool {
namespace {

int RunWords(Invocation& inv) {
  const std::optional<std::string> delim = inv.TakeOption("--delim");
  const std::string delimBytes = delim ? inv.Decode(*delim) : std::string();
  inv.ForEachText([&](const QuorString& text) {
    QuorSplitString words(text);
    if (delim) words.SetDelim(QuorString(delimBytes.data(), static_cast<int>(delimBytes.size())));
    std::string line;
    for (int i = 0; i < words.NumWords(); ++i) {
      if (i > 0) line += '\t';
      line += inv.Encode(words.GetWord(i).GetString());
    }
    return line;
  });
  return 0;
}

void TourWords() {
  std::printf("QuorSplitString: words and delimiter runs\n");
  QuorSplitString words(QuorString(Local("emp, dept - 東京/大阪:Zürich").c_str()));
  std::string list;
  for (int i = 0; i < words.NumWords(); ++i)
    list += (i ? " | " : "") + std::string(words.GetWord(i).GetString());
  TourLine("words of \"" + std::string(words.GetString()) + "\"", list);
  words.SetInt(1, 42);
  TourLine("after SetInt(1, 42)", words.GetString());
}

const CommandRegistrar command({"words", "words [--delim D] [TEXT...]", RunWords});
const TourRegistrar tour(35, TourWords);

}  // namespace
}  // namespace quortool
