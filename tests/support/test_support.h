// SPDX-License-Identifier: Apache-2.0
// Helpers shared by the test binaries: the character set under test, texts written once in
// UTF-8 and converted to it, and a recorder of assertion reports and trace lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <quor/core/alloc.h>
#include <quor/quor.h>

namespace quortest {

// The character set the process runs in ("AL32UTF8", "JA16SJIS", ...).
std::string Charset();
bool IsSingleByte();
bool IsUtf8();

// A UTF-8 text in the character set under test, or nullopt when the set cannot hold it.
std::optional<std::string> Encode(std::string_view utf8);
// A byte string written as hexadecimal ("82a0 5c"), spaces ignored.
std::string Bytes(std::string_view hex);

// The byte offset of every character boundary of the text (up to its NUL or limit) in the set
// of h, by stepping a cursor one character at a time.
std::vector<std::size_t> StepOffsets(lxhnd* h, lxglo* g, const void* text, std::size_t limit);

// The bytes of a string, for comparisons that show both sides when they fail.
inline std::string Text(const QuorString& s) { return s.GetString(); }

// The text after an in-place operation (&QuorString::MakeUpper, ...) on a string made of it.
inline std::string Edited(const std::string& text, void (QuorString::*edit)()) {
  QuorString s(text.c_str());
  (s.*edit)();
  return s.GetString();
}

// Sets the environment variable `name` to value (removes it for nullopt) while it lives, and
// then puts back what was there before.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, const std::optional<std::string>& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// Runs f with the next core allocation made to fail; true when f raised MFC's memory
// exception. The switch is off again afterwards, however f ends.
template <class F>
bool RaisesWhenAllocationFails(F&& f) {
  struct SwitchOff {
    ~SwitchOff() { CoreFailAllocationAfter(0); }
  } off;
  CoreFailAllocationAfter(1);
  try {
    f();
  } catch (CMemoryException* e) {
    e->Delete();
    return true;
  }
  return false;
}

// The exit status of a test run that ended with `status` (RUN_ALL_TESTS()'s): 1 when the
// library reported a setting it does not know, as the run then tested its defaults and not
// the settings it was registered with.
int RunStatus(int status);

// Records every assertion report and trace line while it lives.
class Recorder {
 public:
  Recorder();
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  const std::vector<std::pair<std::string, int>>& asserts() const;
  const std::vector<std::string>& traces() const;
  void clear();
};

}  // namespace quortest

// Skips the current test unless the UTF-8 text can be written in the set under test, and
// otherwise binds its bytes to var.
#define QUOR_ENCODE_OR_SKIP(var, utf8)                                                    \
  std::string var;                                                                        \
  do {                                                                                    \
    auto quor_encoded_ = ::quortest::Encode(utf8);                                        \
    if (!quor_encoded_) GTEST_SKIP() << "not representable in " << ::quortest::Charset(); \
    var = *quor_encoded_;                                                                 \
  } while (0)
