// quor COMMAND [OPTIONS] [TEXT...]: the library's operations on the shell.
#include <algorithm>
#include <cstdio>
#include <iostream>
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

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int RunTour(Invocation& inv) {
  inv.ExpectNoOptions();
  std::printf("quor tour in %s\n", std::getenv("NLS_LANG") ? std::getenv("NLS_LANG")
                                                           : "the default language");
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
    if (b >= 0xF0) n = 4; else if (b >= 0xE0) n = 3; else if (b >= 0xC0) n = 2;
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

Invocation::Invocation(std::vector<std::string> args, bool hex)
    : args_(std::move(args)), hex_(hex) {}

std::optional<std::string> Invocation::TakeOption(const std::string& name) {
  for (auto it = args_.begin(); it != args_.end(); ++it) {
    if (*it == name) {
      if (it + 1 == args_.end()) throw UsageError("option " + name + " needs a value");
      std::string value = *(it + 1);
      args_.erase(it, it + 2);
      return value;
    }
    if (it->rfind(name + "=", 0) == 0) {
      std::string value = it->substr(name.size() + 1);
      args_.erase(it);
      return value;
    }
  }
  return std::nullopt;
}

bool Invocation::TakeFlag(const std::string& name) {
  auto it = std::find(args_.begin(), args_.end(), name);
  if (it == args_.end()) return false;
  args_.erase(it);
  return true;
}

std::string Invocation::TakeArgument(const std::string& what) {
  auto it = std::find_if(args_.begin(), args_.end(),
                         [](const std::string& a) { return a.rfind("--", 0) != 0; });
  if (it == args_.end()) throw UsageError("missing " + what);
  std::string value = *it;
  args_.erase(it);
  return value;
}

int Invocation::ParseInt(const std::string& text, const std::string& what) {
  try {
    std::size_t used = 0;
    int value = std::stoi(text, &used, 10);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  throw UsageError(what + " is not a number: " + text);
}

void Invocation::ExpectNoOptions() const {
  for (const std::string& a : args_)
    if (a.rfind("--", 0) == 0) throw UsageError("unknown option " + a);
}

std::string Invocation::Decode(const std::string& text) const {
  if (!hex_) return text;
  std::string out;
  int high = -1;
  for (char c : text) {
    if (c == ' ') continue;
    int v = HexDigit(c);
    if (v < 0) throw UsageError("malformed hexadecimal: " + text);
    if (high < 0) {
      high = v;
    } else {
      out.push_back(static_cast<char>(high * 16 + v));
      high = -1;
    }
  }
  if (high >= 0) throw UsageError("malformed hexadecimal (odd digit count): " + text);
  return out;
}

std::string Invocation::Encode(const std::string& bytes) const {
  if (!hex_) return bytes;
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  }
  return out;
}

std::vector<std::string> Invocation::Texts() {
  std::vector<std::string> texts;
  if (!args_.empty()) {
    for (const std::string& a : args_) texts.push_back(Decode(a));
    args_.clear();
    return texts;
  }
  std::string line;
  while (std::getline(std::cin, line)) texts.push_back(Decode(line));
  return texts;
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
