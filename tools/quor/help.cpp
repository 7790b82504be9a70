// SPDX-License-Identifier: Apache-2.0
#include "help.h"

#include <cctype>
#include <string>

namespace quortool {
namespace {

// Prints the tool's help: the general page with the list of commands, and a page for one command.
// Both are built from the registered Command records, so a new command appears without a change
// here. They share PrintOption for the layout, the CommonOptions list and this text on exit
// statuses, and write to the stream the caller passes.
constexpr const char* kExitStatus =
    "exit status:\n"
    "  0  success\n"
    "  1  a text or a line of standard input failed (one line on standard error names it;\n"
    "     the others are still answered), or the output could not be written\n"
    "  2  bad usage: unknown command or option, missing or extra argument, malformed\n"
    "     argument (bad hexadecimal, a number that does not parse)\n";

// Builds the usage line from the record: msgbox gives "quor msgbox [OPTIONS] FORMAT [ARG...]". A
// command without options of its own, such as length, shows no [OPTIONS], though it still takes
// the common ones.
std::string Synopsis(const Command& c) {
  std::string s = std::string("quor ") + c.name;
  if (!c.options.empty()) s += " [OPTIONS]";
  for (const Parameter& a : c.arguments) s += std::string(" ") + a.name;
  if (c.rest != nullptr) s += std::string(" [") + c.rest + "]";
  return s;
}

// An option's name, then its help in lines of at most 80 columns, indented.
void PrintOption(std::FILE* out, const std::string& name, const std::string& help) {
  // The indent of 6 leaves 74 columns for text, counted in bytes.
  constexpr std::size_t kIndent = 6, kWidth = 80 - kIndent;
  std::fprintf(out, "  %s\n", name.c_str());
  std::size_t start = 0;
  while (start < help.size()) {
    std::size_t end = help.size();
    if (end - start > kWidth) {
      // The search starts one position past the last column, so a line whose blank falls just
      // there can use all 74.
      end = help.rfind(' ', start + kWidth);
      // Without a usable blank the word is cut at the full width; this also keeps end beyond
      // start, so the loop moves on.
      if (end == std::string::npos || end <= start) end = start + kWidth;
    }
    std::fprintf(out, "%*s%s\n", static_cast<int>(kIndent), "",
                 help.substr(start, end - start).c_str());
    // Drops the one blank at the break: with a break at 70, the next line starts at 71. After a
    // cut inside a word there is nothing to drop.
    start = end < help.size() && help[end] == ' ' ? end + 1 : end;
  }
}

}  // namespace

const std::vector<Option>& CommonOptions() {
  // Built on the first call and kept, so the returned reference stays valid for the callers.
  static const std::vector<Option> options = {
      {"hex", nullptr, Kind::kPlain,
       "every text, needle, delimiter and format is given, and every text printed, as "
       "hexadecimal bytes (\"e697a5\"; blanks may stand between bytes)"},
      {"raw", nullptr, Kind::kPlain,
       "take arguments and write results as bytes of the client character set, unconverted"},
      {"help", nullptr, Kind::kPlain, "show this help (also -h)"},
  };
  return options;
}

void PrintHelp(std::FILE* out) {
  std::fprintf(out,
               "usage: quor [--hex] [--raw] COMMAND [OPTIONS] [TEXT...]\n"
               "Runs an operation of the quor library on each TEXT, or on each line of standard\n"
               "input when no TEXT is given, in the language and character set of NLS_LANG.\n"
               "\ncommands:\n");
  // The map is ordered by key, so commands are listed by name and not in the order they were
  // registered.
  for (const auto& [name, c] : Commands())
    std::fprintf(out, "  %-8s %s\n", name.c_str(), c.summary);
  std::fprintf(out, "\noptions:\n");
  for (const Option& o : CommonOptions()) PrintOption(out, std::string("--") + o.name, o.help);
  PrintOption(out, "--version", "show the library's version");
  std::fprintf(out, "\n%s\nquor COMMAND --help shows a command's options and an example.\n",
               kExitStatus);
}

void PrintCommandHelp(const Command& c, std::FILE* out) {
  std::string summary = c.summary;
  // The cast to unsigned char is required, as toupper is undefined for negative char values. An
  // empty summary is harmless, since summary[0] is then the terminating NUL.
  summary[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])));
  std::fprintf(out, "usage: %s\n%s.\n", Synopsis(c).c_str(), summary.c_str());
  if (c.details != nullptr) std::fprintf(out, "\n%s\n", c.details);
  std::fprintf(out, "\noptions:\n");
  for (const Option& o : c.options)
    PrintOption(out, std::string("--") + o.name + (o.value ? std::string(" ") + o.value : ""),
                o.help);
  for (const Option& o : CommonOptions()) PrintOption(out, std::string("--") + o.name, o.help);
  std::fprintf(out, "\nexample:\n  %s\n\n%s", c.example, kExitStatus);
}

const char* LibraryVersion() { return QuorVersionString(); }

}  // namespace quortool
