// SPDX-License-Identifier: Apache-2.0
// An ORACLE_HOME of the test's own, with message files written by the test, in place of the
// shipped one while it lives.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "test_support.h"

class TempOracleHome {
 public:
  TempOracleHome() : root_(MakeRoot()), setting_("ORACLE_HOME", root_.string()) {}
  ~TempOracleHome() { std::filesystem::remove_all(root_); }
  TempOracleHome(const TempOracleHome&) = delete;
  TempOracleHome& operator=(const TempOracleHome&) = delete;

  // The folder ORACLE_HOME names.
  const std::filesystem::path& Root() const { return root_; }
  // The path of <name> (e.g. "abcus.msg") in the message folder of product TELMOR.
  std::filesystem::path Path(const std::string& name) const {
    return root_ / "telmor" / "mesg" / name;
  }
  // Writes <name> there, in place of whatever was there before.
  void Write(const std::string& name, std::string_view bytes) const {
    std::filesystem::remove(Path(name));
    std::ofstream(Path(name), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  static std::filesystem::path MakeRoot() {
    char pattern[] = "/tmp/quor-home-XXXXXX";
    std::filesystem::path root = mkdtemp(pattern);
    std::filesystem::create_directories(root / "telmor" / "mesg");
    return root;
  }

  std::filesystem::path root_;
  quortest::ScopedEnv setting_;
};
