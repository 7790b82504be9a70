// SPDX-License-Identifier: Apache-2.0
// quor COMMAND [OPTIONS] [TEXT...]: the library's operations on the shell.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "command.h"

#include <quor/nls/nls.h>

namespace quortool {
namespace {

std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

std::multimap<int, TourFn>& Tour() {
  static std::multimap<int, TourFn> tour;
  return tour;
}

int RunTour(Invocation& inv) {
  inv.ExpectNoOptions();
  std::printf("quor tour in %s\n",
              std::getenv("NLS_LANG") ? std::getenv("NLS_LANG") : "the default language");
  for (const auto& [order, fn] : Tour()) fn();
  return 0;
}
const CommandRegistrar tourCommand({"tour", "tour", RunTour});

void PrintUsage(std::FILE* out) {
  std::fprintf(out, "usage: quor [--hex] COMMAND [OPTIONS] [TEXT...]\ncommands:\n");
  for (const auto& [name, c] : Commands()) std::fprintf(out, "  %s\n", c.usage);
}

}  // namespace

void RegisterCommand(const Command& command) { Commands()[command.name] = command; }
void RegisterTour(int order, TourFn fn) { Tour().emplace(order, fn); }

std::string Local(const std::string& utf8) {
  std::string out;
  lxhnd* h = DromCoreUtility::GetOracleLanguageID();
  if (NlsFromUtf8(h, utf8, out)) return out;
  // Fall back character by character, so that what the set can hold still shows.
  out.clear();
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t n = 1;
    unsigned char b = static_cast<unsigned char>(utf8[i]);
    if (b >= 0xF0)
      n = 4;
    else if (b >= 0xE0)
      n = 3;
    else if (b >= 0xC0)
      n = 2;
    std::string piece;
    out += NlsFromUtf8(h, utf8.substr(i, n), piece) ? piece : "?";
    i += n;
  }
  return out;
}

// Labels are padded to a width in characters of the set, not in bytes.
void TourLine(const std::string& label, const std::string& value) {
  constexpr int kLabelWidth = 30;
  const int chars = QuorString(label.c_str()).GetLength();
  std::printf("  %s%*s %s\n", label.c_str(), chars < kLabelWidth ? kLabelWidth - chars : 0, "",
              value.c_str());
}

}  // namespace quortool

int main(int argc, char** argv) {
  using namespace quortool;
  std::vector<std::string> args(argv + 1, argv + argc);
  bool hex = false;
  if (auto it = std::find(args.begin(), args.end(), "--hex"); it != args.end()) {
    hex = true;
    args.erase(it);
  }
  if (args.empty() || args[0] == "--help" || args[0] == "help") {
    PrintUsage(args.empty() ? stderr : stdout);
    return args.empty() ? 2 : 0;
  }
  auto found = Commands().find(args[0]);
  if (found == Commands().end()) {
    std::fprintf(stderr, "quor: unknown command %s (try quor help)\n", args[0].c_str());
    return 2;
  }
  QuorString::InitializeCoreAndNls();
  try {
    Invocation inv(std::vector<std::string>(args.begin() + 1, args.end()), hex);
    return found->second.run(inv);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "quor %s: %s\n", args[0].c_str(), e.what());
    return 2;
  }
}
