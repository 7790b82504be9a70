// SPDX-License-Identifier: Apache-2.0
// The default trace sink: lines are appended to the file DROM_TRACE names; a file that cannot
// be opened loses the line and nothing else, and nothing goes to standard error instead.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "test_support.h"

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Standard error goes to a file while it lives; Taken() gives what was written to it.
class CapturedStderr {
 public:
  CapturedStderr() {
    std::fflush(stderr);
    saved_ = dup(2);
    const int fd = mkstemp(path_);
    dup2(fd, 2);
    close(fd);
  }
  ~CapturedStderr() {
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    unlink(path_);
  }
  CapturedStderr(const CapturedStderr&) = delete;
  CapturedStderr& operator=(const CapturedStderr&) = delete;
  std::string Taken() {
    std::fflush(stderr);
    return Read(path_);
  }

 private:
  int saved_;
  char path_[32] = "/tmp/quor_stderr_XXXXXX";
};

TEST(TraceFile, LinesGoToTheNamedFileAndAFileThatCannotBeOpenedLosesOnlyTheLine) {
  char dir[32] = "/tmp/quor_trace_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string file = std::string(dir) + "/trace.log";
  struct Case {
    const char* name;
    std::string target;
    std::string expected;  // in the file
  } cases[] = {
      {"a file that can be opened", file, "first\nsecond\n"},
      {"a folder that does not exist", std::string(dir) + "/missing/trace.log", ""},
      {"a folder in the file's place", dir, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    quortest::ScopedEnv env("DROM_TRACE", c.target);
    CapturedStderr err;
    EXPECT_EQ(OraTrace("first\n"), 6);
    EXPECT_EQ(OraTrace("%s\n", "second"), 7);
    EXPECT_EQ(err.Taken(), "");
    if (!c.expected.empty()) {
      EXPECT_EQ(Read(c.target), c.expected);
    }
  }
  unlink(file.c_str());
  rmdir(dir);
}

}  // namespace
