// SPDX-License-Identifier: Apache-2.0
// quor find, rfind, mid: character positions and pieces of each text; and the tour's part on
// characters.
#include <string>

#include <quor/nls/nls.h>

#include "command.h"

namespace quortool {
namespace {

template <class Search>
int RunSearch(Invocation& inv, Search search) {
  const std::string needle = inv.Decode(inv.TakeArgument("NEEDLE"));
  inv.ForEachText([&](const QuorString& s) {
    return std::to_string(search(s, QuorString(needle.data(), static_cast<int>(needle.size()))));
  });
  return 0;
}

int RunFind(Invocation& inv) {
  return RunSearch(inv, [](const QuorString& s, const QuorString& n) { return s.Find(n); });
}

int RunReverseFind(Invocation& inv) {
  return RunSearch(inv, [](const QuorString& s, const QuorString& n) { return s.ReverseFind(n); });
}

int RunMid(Invocation& inv) {
  const int first = Invocation::ParseInt(inv.TakeArgument("FIRST"), "FIRST");
  const int count = Invocation::ParseInt(inv.TakeArgument("COUNT"), "COUNT");
  inv.ForEachText([&](const QuorString& s) {
    return inv.Encode(std::string(s.Mid(first, count).GetString()));
  });
  return 0;
}

// A sample the language's character set can hold: Japanese or Chinese words where it can,
// Western European ones where it cannot, plain ASCII as the last resort.
std::string Sample() {
  lxhnd* h = DromCoreUtility::GetOracleLanguageID();
  std::string out;
  for (const char* utf8 : {"東京/大阪/京都/東京", "Zürich/Genève/Köln/Zürich"}) {
    if (NlsFromUtf8(h, utf8, out)) return out;
  }
  return "Oslo/Bergen/Tromso/Oslo";
}

std::string Quoted(const QuorString& s) { return "\"" + std::string(s.GetString()) + "\""; }

void TourCharacters() {
  std::printf("QuorString: positions, pieces, searching, comparison\n");
  QuorString text(Sample().c_str());
  const QuorString first = text.SpanExcluding("/");
  TourLine("text", Quoted(text));
  TourLine("first word (SpanExcluding)", Quoted(first));
  TourLine("Find('/')", std::to_string(text.Find('/')));
  TourLine("ReverseFind('/')", std::to_string(text.ReverseFind('/')));
  TourLine("ReverseFind(first word)", std::to_string(text.ReverseFind(first)));
  const int second = text.Find('/') + 1;
  TourLine("Mid(" + std::to_string(second) + ", 2)", Quoted(text.Mid(second, 2)));
  TourLine("GetAt(1)", Quoted(text.GetAt(1)));
  TourLine("Right(" + std::to_string(first.GetLength()) + ")",
           Quoted(text.Right(first.GetLength())));
  QuorString edited(text);
  edited.SetAt(second - 1, " | ");
  TourLine("SetAt(" + std::to_string(second - 1) + ", \" | \")", Quoted(edited));
  TourLine("CompareNoCase oracle, ORACLE",
           std::to_string(QuorString("oracle").CompareNoCase("ORACLE")));
  TourLine("\"abc\" < \"abd\"", std::to_string(QuorString("abc") < "abd"));
}

const CommandRegistrar findCommand({"find", "find NEEDLE [TEXT...]", RunFind});
const CommandRegistrar rfindCommand({"rfind", "rfind NEEDLE [TEXT...]", RunReverseFind});
const CommandRegistrar midCommand({"mid", "mid FIRST COUNT [TEXT...]", RunMid});
const TourRegistrar tour(20, TourCharacters);

}  // namespace
}  // namespace quortool
