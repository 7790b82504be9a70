// SPDX-License-Identifier: Apache-2.0
// quor upper, lower, trim, ident, escape, hex: case, trimming, SQL identifiers, quote
// escaping and hexadecimal bytes of each text.
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "command.h"
#include "hex.h"
#include "tour.h"

namespace quortool {
namespace {

// Runs QuorString's editing and identifier operations on each text. Upper, Lower and Trim share
// one signature, so that RunEdited can take any of them as its template argument and apply it to a
// copy; the identifier, escape and hexadecimal commands have handlers of their own. HexLine serves
// both RunHex and the tour, which also calls Upper and Trim directly.
void Upper(QuorString& s) { s.MakeUpper(); }
void Lower(QuorString& s) { s.MakeLower(); }
// Works in two steps on the same object: "  emp  " becomes "emp  ", then "emp".
void Trim(QuorString& s) {
  s.TrimLeft();
  s.TrimRight();
}

// Prints each text after an in-place edit.
template <void (*Edit)(QuorString&)>
int RunEdited(Invocation& inv) {
  // Edit is fixed at compile time, so RunEdited<Upper> is an ordinary function with the same
  // signature as the other handlers and can be registered like them.
  return inv.ForEachText([&](const QuorString& text) {
    // The text arrives as a const reference while the editors change their argument in place,
    // hence the copy.
    QuorString s(text);
    Edit(s);
    return inv.Encode(s.GetString());
  });
}

int RunIdent(Invocation& inv) {
  return inv.ForEachText([&](const QuorString& s) {
    // The order of these four columns is described in the help text of ident below; change the two
    // together.
    return std::to_string(s.IsOracleKeyword()) + '\t' + std::to_string(s.IsValidOracleID()) + '\t' +
           std::to_string(s.IsQuoted()) + '\t' + inv.Encode(s.GetOracleId().GetString());
  });
}

int RunEscape(Invocation& inv) {
  return inv.ForEachText(
      [&](const QuorString& s) { return inv.Encode(s.EscapeQuote().GetString()); });
}

// The text must be hexadecimal bytes as the tool reads them everywhere; HexToRaw then reads
// its digits.
std::string HexLine(const QuorString& text) {
  // ParseHex gives no value for a malformed text, and otherwise the bytes themselves, which may be
  // written with blanks between the pairs.
  const auto bytes = ParseHex(text.GetString());
  if (!bytes) throw TextError("not hexadecimal bytes: '" + std::string(text.GetString()) + "'");
  // The bytes are written out again as plain digits, so HexToRaw never sees the blanks of the
  // input: "1a F0" is parsed to two bytes and handed on as "1af0".
  QuorString digits(Hex(*bytes).c_str());
  int length = 0;
  unsigned char* raw = nullptr;
  // Fills both variables through their addresses: the number of bytes and a pointer to them.
  digits.HexToRaw(&length, &raw);
  // The view is given the length explicitly because the bytes may include 00, which would end a
  // NUL-terminated reading early. For "1aF0" the line is "2 1af0".
  const std::string line =
      std::to_string(length) + ' ' + Hex(std::string_view(reinterpret_cast<char*>(raw), length));
  ::operator delete(raw);
  return line;
}

// All command-line texts are checked before the first one is processed, so a bad one stops the
// command before any result is printed. The message counts texts from 1. Lines that do not come
// from the command line are checked by HexLine instead, which throws TextError.
int RunHex(Invocation& inv) {
  // A text on the command line that is not hexadecimal is a malformed argument.
  for (std::size_t i = 0; i < inv.Rest().size(); ++i)
    if (!ParseHex(inv.Rest()[i]))
      throw UsageError("TEXT " + std::to_string(i + 1) + " is not hexadecimal bytes: '" +
                       inv.Rest()[i] + "'");
  return inv.ForEachText(HexLine);
}

void TourEdit(Invocation& inv) {
  Output& out = inv.out();
  const Encodings& enc = inv.encodings();
  TourHeading(out, "QuorString: case, trimming, SQL identifiers");
  // The default list mixes scripts, and no single-byte set holds them all; the loop below leaves
  // out what the current set cannot hold. Turkish and Korean replace the whole list.
  std::vector<const char*> samples = {"Straße", "Ελληνικά", "Ｆｕｌｌ", "ｶﾀｶﾅ abc", "Oracle"};
  if (LanguageIs("TURKISH")) samples = {"istanbul", "ılık", "Straße"};
  if (LanguageIs("KOREAN")) samples = {"한국어 abc", "Ｆｕｌｌ"};
  for (const char* sample : samples) {
    // Held gives no value for a sample to be skipped; otherwise its result, not the literal, is
    // used for both the label and the text.
    const auto held = Held(sample);
    if (!held) continue;
    QuorString upper(held->c_str());
    Upper(upper);
    TourLine(out, enc, "upper of " + Quoted(*held), upper.GetString());
  }
  QuorString padded("  emp  ");
  Trim(padded);
  TourLine(out, enc, "trim of \"  emp  \"", padded.GetString());
  // One plain name, one reserved word and one quoted name, to show the different outcomes. For emp
  // the line reads "valid, stored as EMP".
  for (const char* name : {"emp", "select", "\"Mixed Case\""}) {
    const QuorString id(name);
    TourLine(out, enc, std::string("identifier ") + name,
             std::string(id.IsValidOracleID() ? "valid" : "not valid") +
                 (id.IsOracleKeyword() ? ", reserved" : "") + ", stored as " +
                 id.GetOracleId().GetString());
  }
  const QuorString quote("it's");
  TourLine(out, enc, "escape of \"it's\"", quote.EscapeQuote().GetString());
  // Goes through the same function as the hex command, so the tour shows exactly what that command
  // prints.
  TourLine(out, enc, "hex of \"1aF0\"", HexLine(QuorString("1aF0")));
}

const CommandRegistrar upper({"upper",
                              "each text in upper case (MakeUpper)",
                              {},
                              {},
                              "TEXT...",
                              "Case follows the language; the Turkish i rules apply under "
                              "NLS_SORT=XTURKISH.",
                              "quor upper Straße    prints: STRAßE",
                              RunEdited<Upper>});
// The null pointer stands where other commands give their longer description; lower has none.
const CommandRegistrar lower({"lower",
                              "each text in lower case (MakeLower)",
                              {},
                              {},
                              "TEXT...",
                              nullptr,
                              "quor lower ORACLE    prints: oracle",
                              RunEdited<Lower>});
const CommandRegistrar trim({"trim",
                             "each text without its leading and trailing blanks",
                             {},
                             {},
                             "TEXT...",
                             nullptr,
                             "quor trim '  emp  '    prints: emp",
                             RunEdited<Trim>});
const CommandRegistrar ident({"ident",
                              "what each text is as an SQL identifier",
                              {},
                              {},
                              "TEXT...",
                              "Prints four columns, tab-separated:\n"
                              "  1  IsOracleKeyword: 1 when the text is a reserved word\n"
                              "  2  IsValidOracleID: 1 when it can name an object as it stands\n"
                              "  3  IsQuoted: 1 when it stands between double quotes\n"
                              "  4  GetOracleId: the name as the database stores it",
                              "quor ident emp    prints: 0<TAB>1<TAB>0<TAB>EMP",
                              RunIdent});
const CommandRegistrar escape({"escape",
                               "each text with its single quotes doubled (EscapeQuote)",
                               {},
                               {},
                               "TEXT...",
                               nullptr,
                               "quor escape \"it's\"    prints: it''s",
                               RunEscape});
// The blanks allowed between pairs are accepted by ParseHex, in RunHex as well as in HexLine.
const CommandRegistrar hex({"hex",
                            "the bytes that each text of hexadecimal digits stands for",
                            {},
                            {},
                            "TEXT...",
                            "Prints the length of HexToRaw, a space and the bytes in hexadecimal. "
                            "A text that is not\nhexadecimal bytes (pairs of digits, blanks "
                            "between pairs) is an error.",
                            "quor hex 1aF0    prints: 2 1af0",
                            RunHex});
const TourRegistrar tour(30, TourEdit);

}  // namespace
}  // namespace quortool
