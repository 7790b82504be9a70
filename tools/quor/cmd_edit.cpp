// SPDX-License-Identifier: Apache-2.0
// quor upper, lower, trim, ident, escape, hex: case, trimming, SQL identifiers, quote
// escaping and hexadecimal bytes of each text.
#include <new>
#include <string>
#include <string_view>

#include "command.h"

namespace quortool {
namespace {

std::string Text(const QuorString& s) { return s.GetString(); }

void Upper(QuorString& s) { s.MakeUpper(); }
void Lower(QuorString& s) { s.MakeLower(); }
void Trim(QuorString& s) {
  s.TrimLeft();
  s.TrimRight();
}

// Prints each text after an in-place edit.
template <void (*Edit)(QuorString&)>
int RunEdited(Invocation& inv) {
  inv.ForEachText([&](const QuorString& text) {
    QuorString s(text);
    Edit(s);
    return inv.Encode(Text(s));
  });
  return 0;
}

int RunIdent(Invocation& inv) {
  inv.ForEachText([&](const QuorString& s) {
    return std::to_string(s.IsOracleKeyword()) + '\t' + std::to_string(s.IsValidOracleID()) + '\t' +
           std::to_string(s.IsQuoted()) + '\t' + inv.Encode(Text(s.GetOracleId()));
  });
  return 0;
}

int RunEscape(Invocation& inv) {
  inv.ForEachText([&](const QuorString& s) { return inv.Encode(Text(s.EscapeQuote())); });
  return 0;
}

std::string HexLine(const QuorString& text) {
  QuorString s(text);
  int length = 0;
  unsigned char* raw = nullptr;
  s.HexToRaw(&length, &raw);
  const std::string_view bytes(reinterpret_cast<const char*>(raw), length);
  std::string line = std::to_string(length) + ' ' + Hex(bytes);
  ::operator delete(raw);
  return line;
}

int RunHex(Invocation& inv) {
  inv.ForEachText(HexLine);
  return 0;
}

void TourEdit() {
  std::printf("QuorString: case, trimming, SQL identifiers\n");
  for (const char* sample : {"Straße", "Ελληνικά", "Ｆｕｌｌ"}) {
    QuorString upper(Local(sample).c_str());
    Upper(upper);
    TourLine("upper of \"" + Local(sample) + "\"", Text(upper));
  }
  QuorString padded("  emp  ");
  Trim(padded);
  TourLine("trim of \"  emp  \"", Text(padded));
  for (const char* name : {"emp", "select", "\"Mixed Case\""}) {
    const QuorString id(name);
    TourLine(std::string("identifier ") + name,
             std::string(id.IsValidOracleID() ? "valid" : "not valid") +
                 (id.IsOracleKeyword() ? ", reserved" : "") + ", stored as " +
                 Text(id.GetOracleId()));
  }
  const QuorString quote("it's");
  TourLine("escape of \"it's\"", Text(quote.EscapeQuote()));
  TourLine("hex of \"1aF0\"", HexLine(QuorString("1aF0")));
}

const CommandRegistrar upper({"upper", "upper [TEXT...]", RunEdited<Upper>});
const CommandRegistrar lower({"lower", "lower [TEXT...]", RunEdited<Lower>});
const CommandRegistrar trim({"trim", "trim [TEXT...]", RunEdited<Trim>});
const CommandRegistrar ident({"ident", "ident [TEXT...]", RunIdent});
const CommandRegistrar escape({"escape", "escape [TEXT...]", RunEscape});
const CommandRegistrar hex({"hex", "hex [TEXT...]", RunHex});
const TourRegistrar tour(30, TourEdit);

}  // namespace
}  // namespace quortool
