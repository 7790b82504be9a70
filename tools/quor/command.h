// SPDX-License-Identifier: Apache-2.0
// The quor tool's commands: each source file registers its commands and its part of the tour.
#pragma once

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <quor/quor.h>

namespace quortool {

// Bad input on the command line: reported as one line on standard error, exit status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Invocation {
 public:
  Invocation(std::vector<std::string> args, bool hex);

  // Removes "--name VALUE" (or "--name=VALUE") from the arguments and returns VALUE.
  std::optional<std::string> TakeOption(const std::string& name);
  // Removes "--name" and tells whether it was there.
  bool TakeFlag(const std::string& name);
  // Removes and returns the next positional argument; `what` names it in the error.
  std::string TakeArgument(const std::string& what);
  // Parses a decimal int argument, or throws UsageError.
  static int ParseInt(const std::string& text, const std::string& what);
  // Rejects any option left over.
  void ExpectNoOptions() const;
  // Decodes a text given on the command line (hexadecimal bytes with --hex).
  std::string Decode(const std::string& text) const;
  // Encodes a text for output (hexadecimal bytes with --hex).
  std::string Encode(const std::string& bytes) const;
  // Calls fn for each remaining text argument, or for each line of standard input when none
  // is left; prints the line fn returns.
  template <class Fn>
  void ForEachText(Fn fn);

  bool hex() const { return hex_; }

 private:
  std::vector<std::string> args_;
  bool hex_;
  std::vector<std::string> Texts();
};

using CommandFn = int (*)(Invocation&);
struct Command {
  const char* name;
  const char* usage;
  CommandFn run;
};

// A part of the tour, shown in the order of `order`.
using TourFn = void (*)();
void RegisterCommand(const Command& command);
void RegisterTour(int order, TourFn fn);

struct CommandRegistrar {
  explicit CommandRegistrar(const Command& c) { RegisterCommand(c); }
};
struct TourRegistrar {
  TourRegistrar(int order, TourFn fn) { RegisterTour(order, fn); }
};

// The bytes as hexadecimal digits, two a byte, in lower case.
std::string Hex(std::string_view bytes);

// A UTF-8 text in the character set of NLS_LANG ('?' for what the set cannot hold).
std::string Local(const std::string& utf8);

// Prints one tour line: a label and a value (quoted when it is text).
void TourLine(const std::string& label, const std::string& value);

template <class Fn>
void Invocation::ForEachText(Fn fn) {
  ExpectNoOptions();
  for (const std::string& text : Texts()) {
    std::string line = fn(QuorString(text.data(), static_cast<int>(text.size())));
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
  }
}

}  // namespace quortool
