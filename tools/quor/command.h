// SPDX-License-Identifier: Apache-2.0
// The quor tool's commands: each source file registers its commands, with their options, help
// and example, and its part of the tour.
#pragma once

#include <quor/quor.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "errors.h"
#include "streams.h"

namespace quortool {

// How a value on the command line is taken: a text goes through --hex and the conversion to
// the client set, a plain value (a number, a name) is taken as it stands.
enum class Kind { kPlain, kText };

// An option of a command. `value` names its value in the help ("D"), null for a flag.
struct Option {
  const char* name;
  const char* value;
  Kind kind;
  const char* help;
};

// An argument a command needs before its texts.
struct Parameter {
  const char* name;
  Kind kind;
};

class Invocation;

struct Command {
  const char* name;
  const char* summary;  // one line: what the command prints
  std::vector<Option> options;
  std::vector<Parameter> arguments;
  // What follows them: "TEXT..." (texts, or the lines of standard input), "ARG..." (any
  // number of arguments) or nothing.
  const char* rest;
  const char* details;  // more help text, or null
  const char* example;
  int (*run)(Invocation&);
};

void RegisterCommand(const Command& command);
const std::map<std::string, Command>& Commands();

// A part of the tour, shown in the order of `order`.
using TourFn = void (*)(Invocation&);
void RegisterTour(int order, TourFn fn);
const std::multimap<int, TourFn>& Tours();

struct CommandRegistrar {
  explicit CommandRegistrar(const Command& c) { RegisterCommand(c); }
};
struct TourRegistrar {
  TourRegistrar(int order, TourFn fn) { RegisterTour(order, fn); }
};

// A parsed command line: the options given, the arguments and texts, each argument already
// turned into bytes of the client character set.
class Invocation {
 public:
  Invocation(const Command& command, std::map<std::string, std::string> options,
             std::vector<std::string> arguments, std::vector<std::string> rest, Output& out,
             const Encodings& encodings);

  // The value of an option (in the client set for a text), or null when it was not given.
  const std::string* Value(const std::string& name) const;
  bool Flag(const std::string& name) const { return Value(name) != nullptr; }
  // The i-th argument of the command's list (in the client set for a text).
  const std::string& Argument(std::size_t i) const { return arguments_[i]; }
  // The arguments after the listed ones, in the client set.
  const std::vector<std::string>& Rest() const { return rest_; }
  // A text of the output: hexadecimal digits with --hex, else the bytes as they are.
  std::string Encode(std::string_view bytes) const;
  Output& out() { return out_; }
  const Encodings& encodings() const { return encodings_; }

  // Calls fn for each text given, or for each line of standard input when none is; writes the
  // line fn returns at once. A text fn cannot answer (TextError) is reported and skipped.
  // Returns the exit status: 0, or 1 when a text failed.
  int ForEachText(const std::function<std::string(const QuorString&)>& fn);

 private:
  std::map<std::string, std::string> options_;
  std::vector<std::string> arguments_;
  std::vector<std::string> rest_;
  Output& out_;
  const Encodings& encodings_;
};

// A decimal int (an optional '-' and digits, nothing else), or UsageError naming `what`.
int ParseInt(const std::string& text, const std::string& what);

// A text of the client set as a QuorString, NUL bytes included in its byte count.
inline QuorString Text(std::string_view bytes) {
  return QuorString(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace quortool
