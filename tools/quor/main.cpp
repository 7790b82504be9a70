// SPDX-License-Identifier: Apache-2.0
// quor [OPTIONS] COMMAND [OPTIONS] [ARGUMENTS...]: the library's operations on the shell.
//
// The command line is read with getopt_long: options stand anywhere after the command (the
// tool's own before it too), `--` ends them, and every complaint is the tool's own line.
#include <getopt.h>

#include <langinfo.h>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "command.h"
#include "help.h"

namespace quortool {
namespace {

struct Parsed {
  std::map<std::string, std::string> options;
  std::vector<std::string> positionals;
};

// Reads the options of `command` (and the common ones) wherever they stand in args.
Parsed ParseCommandLine(const Command& command, std::vector<std::string> args) {
  std::vector<Option> all = CommonOptions();
  all.insert(all.end(), command.options.begin(), command.options.end());
  std::vector<option> longOptions;
  for (const Option& o : all)
    longOptions.push_back({o.name, o.value != nullptr ? required_argument : no_argument, nullptr,
                           static_cast<int>(longOptions.size())});
  longOptions.push_back({"h", no_argument, nullptr, 'h'});
  longOptions.push_back({nullptr, 0, nullptr, 0});

  std::vector<char*> argv;
  std::string program = std::string("quor ") + command.name;
  argv.push_back(program.data());
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  Parsed parsed;
  opterr = 0;
  optind = 0;  // a fresh scan
  const int argc = static_cast<int>(argv.size()) - 1;
  for (;;) {
    int index = -1;
    const int c = getopt_long(argc, argv.data(), ":h", longOptions.data(), &index);
    if (c == -1) break;
    if (c == 'h') {
      parsed.options["help"];
    } else if (c == '?') {
      const std::string bad = optopt != 0 ? std::string("-") + static_cast<char>(optopt)
                                          : std::string(argv[optind - 1]);
      throw UsageError("unknown option " + bad.substr(0, bad.find('=')) + " for " + command.name);
    } else if (c == ':') {
      throw UsageError(std::string("option ") + argv[optind - 1] + " needs a value");
    } else {
      parsed.options[all[c].name] = optarg != nullptr ? optarg : "";
    }
  }
  for (int i = optind; i < argc; ++i) parsed.positionals.push_back(argv[i]);
  return parsed;
}

// The encoding of the user's locale. The process stays in the C locale, which the library's
// byte tests and number reading expect.
std::string LocaleEncoding() {
  std::setlocale(LC_CTYPE, "");
  std::string encoding = nl_langinfo(CODESET);
  std::setlocale(LC_CTYPE, "C");
  return encoding;
}

// What was wrong with NLS_LANG or NLS_SORT, which the library keeps rather than prints.
void ReportSettings() {
  const std::string problems = DromGetNlsSetting().problems;
  std::size_t start = 0;
  while (start < problems.size()) {
    std::size_t end = problems.find('\n', start);
    if (end == std::string::npos) end = problems.size();
    if (end > start) Complain(problems.substr(start, end - start));
    start = end + 1;
  }
}

// The command whose help a usage error points to, once it is known.
std::string helpCommand;

int Run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The tool's own options may come before the command.
  std::size_t first = 0;
  std::vector<std::string> leading;
  bool optionsEnded = false;
  for (; first < args.size() && args[first].size() > 1 && args[first][0] == '-'; ++first) {
    const std::string& a = args[first];
    if (a == "--") {
      ++first;
      optionsEnded = true;
      break;
    }
    if (a == "--version" || a == "--help" || a == "-h") {
      if (first + 1 < args.size())
        throw UsageError("unexpected argument '" + args[first + 1] + "' after " + a);
      if (a == "--version")
        std::printf("quor %s\n", LibraryVersion());
      else
        PrintHelp(stdout);
      return 0;
    }
    if (a != "--hex" && a != "--raw") throw UsageError("unknown option " + a);
    leading.push_back(a);
  }
  if (first == args.size()) throw UsageError("missing COMMAND");
  std::string name = args[first];
  std::vector<std::string> rest(args.begin() + first + 1, args.end());
  if (name == "help") {
    if (rest.empty()) {
      PrintHelp(stdout);
      return 0;
    }
    if (rest.size() > 1) throw UsageError("help takes one COMMAND");
    name = rest[0];
    rest = {"--help"};
  }
  const auto found = Commands().find(name);
  if (found == Commands().end()) throw UsageError("unknown command '" + name + "'");
  const Command& command = found->second;
  helpCommand = command.name;
  // A -- before the command ends the options of the whole line.
  if (optionsEnded) rest.insert(rest.begin(), "--");
  rest.insert(rest.begin(), leading.begin(), leading.end());
  Parsed parsed = ParseCommandLine(command, rest);
  if (parsed.options.count("help") != 0) {
    PrintCommandHelp(command, stdout);
    return 0;
  }
  const std::size_t needed = command.arguments.size();
  if (parsed.positionals.size() < needed)
    throw UsageError(std::string("missing ") + command.arguments[parsed.positionals.size()].name +
                     " for " + command.name);
  if (command.rest == nullptr && parsed.positionals.size() > needed)
    throw UsageError("unexpected argument '" + parsed.positionals[needed] + "' for " +
                     command.name);

  QuorString::InitializeCoreAndNls();
  ReportSettings();
  const Encodings encodings(DromCoreUtility::GetOracleLanguageID(), LocaleEncoding(),
                            parsed.options.count("hex") != 0, parsed.options.count("raw") != 0);
  Output out(encodings);
  std::vector<std::string> arguments(parsed.positionals.begin(),
                                     parsed.positionals.begin() + needed);
  std::vector<std::string> texts(parsed.positionals.begin() + needed, parsed.positionals.end());
  parsed.options.erase("hex");
  parsed.options.erase("raw");
  Invocation inv(command, std::move(parsed.options), std::move(arguments), std::move(texts), out,
                 encodings);
  const int status = command.run(inv);
  out.Flush();
  return status;
}

}  // namespace
}  // namespace quortool

int main(int argc, char** argv) {
  using namespace quortool;
  try {
    return Run(argc, argv);
  } catch (const UsageError& e) {
    const std::string help =
        helpCommand.empty() ? "quor --help" : "quor " + helpCommand + " --help";
    Complain(std::string(e.what()) + " (see '" + help + "')");
    return 2;
  }
}
