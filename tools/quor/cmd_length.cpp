// SPDX-License-Identifier: Apache-2.0
// quor length: characters and bytes of each text.
#include <string>

#include "command.h"

namespace quortool {
namespace {

int RunLength(Invocation& inv) {
  inv.ForEachText([](const QuorString& s) {
    return std::to_string(s.GetLength()) + " " + std::to_string(s.GetByteLength());
  });
  return 0;
}

void TourStrings() {
  std::printf("QuorString: characters, not bytes\n");
  for (const char* sample : {"Oracle", "Straße", "日本語"}) {
    const std::string text = Local(sample);
    QuorString s(text.c_str());
    TourLine("length of \"" + text + "\"", std::to_string(s.GetLength()) + " characters, " +
                                               std::to_string(s.GetByteLength()) + " bytes");
  }
  QuorString joined = QuorString("data") + "base";
  TourLine("\"data\" + \"base\"", std::string(joined.GetString()));
}

const CommandRegistrar command({"length", "length [TEXT...]", RunLength});
const TourRegistrar tour(10, TourStrings);

}  // namespace
}  // namespace quortool
