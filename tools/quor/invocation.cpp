// SPDX-License-Identifier: Apache-2.0
// The quor tool's command line: options, arguments and texts, plain or in hexadecimal.
#include <algorithm>
#include <iostream>

#include "command.h"

namespace quortool {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string Hex(std::string_view bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(2 * bytes.size());
  for (unsigned char b : bytes) {
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  }
  return out;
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

std::string Invocation::Encode(const std::string& bytes) const { return hex_ ? Hex(bytes) : bytes; }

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
