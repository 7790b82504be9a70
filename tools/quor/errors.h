// SPDX-License-Identifier: Apache-2.0
// The two ways a command fails: bad usage, which stops the tool before any output, and a text
// that cannot be taken or answered, which is reported while the others go on.
#pragma once

#include <stdexcept>

namespace quortool {

// Bad input on the command line: one line on standard error, exit status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One text that cannot be taken or answered: one line on standard error naming it; the other
// texts go on and the exit status is 1.
struct TextError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace quortool
