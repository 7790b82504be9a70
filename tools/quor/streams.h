// SPDX-License-Identifier: Apache-2.0
// The tool's texts on their way in and out: arguments and lines of standard input turned into
// bytes of the client character set, results written back, each line as soon as it is made.
//
// The rule: arguments are taken in the locale's encoding and converted to the client set,
// unless --raw or --hex; standard input and standard output are converted only when they are
// a terminal (pipes and files carry exact bytes); a terminal shows what it cannot display as
// \xNN escapes; in a locale whose encoding is plain ASCII (C, POSIX) nothing is converted.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

struct lxhnd;

namespace quortool {

class Encodings {
 public:
  // Decided once, from the encoding of the user's locale (nl_langinfo(CODESET)) and the
  // standard streams.
  Encodings(const lxhnd* language, std::string localeEncoding, bool hex, bool raw);

  bool hex() const { return hex_; }
  const lxhnd* language() const { return language_; }

  // An argument in the client set; UsageError naming `what` when it cannot be taken (bad
  // hexadecimal, a NUL, a character the set has no form for).
  std::string Argument(std::string_view arg, const std::string& what) const;
  // A line of standard input in the client set; TextError when it cannot be taken.
  std::string InputLine(std::string_view line) const;
  // A line of output as it is written to standard output.
  std::string OutputLine(std::string_view line) const;
  // A text of the client set as a terminal shows it, whatever standard output is: for the
  // width of tour columns and for messages on standard error.
  std::size_t DisplayWidth(std::string_view text) const;

 private:
  const lxhnd* language_;
  bool hex_;
  bool raw_;
  std::string locale_;     // nl_langinfo(CODESET)
  bool convertArguments_;  // the locale's encoding differs from the client set
  bool convertInput_;      // ... and standard input is a terminal
  bool displayOutput_;     // standard output is a terminal, shown with escapes
};

// Standard output, written line by line. A write error ends the tool with status 1 and one
// line on standard error; a closed pipe ends it quietly, as `head` expects.
class Output {
 public:
  explicit Output(const Encodings& encodings) : encodings_(encodings) {}
  // Writes text and a newline (converted for a terminal).
  void Line(std::string_view text);
  // Hands what is written to the system; done before the tool waits for input.
  void Flush();

 private:
  const Encodings& encodings_;
};

// Calls fn(line, number) for each line of standard input (numbered from 1, without its
// newline; a last line without one counts), flushing `out` whenever it would wait for more
// input, so that each answer is seen before the next line is read. False, after a line on
// standard error, when standard input cannot be read.
bool ReadLines(Output& out, const std::function<void(std::string_view, std::size_t)>& fn);

// Writes "quor: " and the message on standard error.
void Complain(const std::string& message);

}  // namespace quortool
