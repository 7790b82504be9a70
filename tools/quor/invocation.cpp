// SPDX-License-Identifier: Apache-2.0
#include <charconv>

#include "command.h"
#include "hex.h"

namespace quortool {

// Turns the parsed command line into client-set bytes and runs a command's function over its
// texts. The constructor converts each value by its declared kind, so commands read ready values
// through Value, Argument and Rest. ForEachText then takes the texts, or standard input when there
// are none, and keeps one exit status across them. The list of arguments must not be longer than
// the command's own list, which is indexed in step with it.
Invocation::Invocation(const Command& command, std::map<std::string, std::string> options,
                       std::vector<std::string> arguments, std::vector<std::string> rest,
                       Output& out, const Encodings& encodings)
    : out_(out), encodings_(encodings) {
  for (auto& [name, value] : options) {
    for (const Option& o : command.options)
      if (name == o.name && o.kind == Kind::kText) value = encodings.Argument(value, "--" + name);
  }
  options_ = std::move(options);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const Parameter& a = command.arguments[i];
    arguments_.push_back(a.kind == Kind::kText ? encodings.Argument(arguments[i], a.name)
                                               : std::move(arguments[i]));
  }
  const std::string restName = command.rest != nullptr ? command.rest : "";
  const std::string what = restName == "ARG..." ? "ARG " : "TEXT ";
  for (std::size_t i = 0; i < rest.size(); ++i)
    rest_.push_back(encodings.Argument(rest[i], what + std::to_string(i + 1)));
}

const std::string* Invocation::Value(const std::string& name) const {
  // A flag is stored with an empty value, so its pointer is not null, and that is what Flag tests.
  auto it = options_.find(name);
  return it == options_.end() ? nullptr : &it->second;
}

std::string Invocation::Encode(std::string_view bytes) const {
  return encodings_.hex() ? Hex(bytes) : std::string(bytes);
}

int Invocation::ForEachText(const std::function<std::string(const QuorString&)>& fn) {
  int status = 0;
  // Catches TextError only; a UsageError from fn leaves the loop and ends the command.
  auto answer = [&](const std::string& bytes, const std::string& where) {
    try {
      out_.Line(fn(Text(bytes)));
    } catch (const TextError& e) {
      Complain(where + ": " + e.what());
      status = 1;
    }
  };
  if (!rest_.empty()) {
    for (std::size_t i = 0; i < rest_.size(); ++i)
      answer(rest_[i], "TEXT " + std::to_string(i + 1));
    return status;
  }
  const bool read = ReadLines(out_, [&](std::string_view line, std::size_t number) {
    const std::string where = "line " + std::to_string(number);
    std::string bytes;
    // The conversion needs its own try, as the one in answer covers only fn and the output. A bad
    // line is skipped and the next one is read.
    try {
      bytes = encodings_.InputLine(line);
    } catch (const TextError& e) {
      Complain(where + ": " + e.what());
      status = 1;
      return;
    }
    answer(bytes, where);
  });
  // A failed read gives 1 even if each line before it was answered.
  return read ? status : 1;
}

int ParseInt(const std::string& text, const std::string& what) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
  // from_chars stops at the first character it cannot use, so "12a" leaves ptr before end; a
  // number too large for int sets ec. A leading + or blank is refused as well.
  if (text.empty() || ec != std::errc() || ptr != end)
    throw UsageError(what + " is not a whole number: '" + text + "'");
  return value;
}

}  // namespace quortool
