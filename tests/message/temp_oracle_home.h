// An ORACLE_HOME of the test's own, with message files written by the test, in place of the
// shipped one while it lives.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

class TempOracleHome {
 public:
  TempOracleHome() {
    char pattern[] = "/tmp/quor-home-XXXXXX";
    root_ = mkdtemp(pattern);
    std::filesystem::create_directories(root_ / "telmor" / "mesg");
    if (const char* old = std::getenv("ORACLE_HOME")) saved_ = old;
    setenv("ORACLE_HOME", root_.c_str(), 1);
  }
  ~TempOracleHome() {
    if (saved_.empty()) {
      unsetenv("ORACLE_HOME");
    } else {
      setenv("ORACLE_HOME", saved_.c_str(), 1);
    }
    std::filesystem::remove_all(root_);
  }
  TempOracleHome(const TempOracleHome&) = delete;
  TempOracleHome& operator=(const TempOracleHome&) = delete;

  // Writes <name> (e.g. "abcus.msg") into the message folder of product TELMOR.
  void Write(const std::string& name, std::string_view bytes) const {
    std::ofstream(root_ / "telmor" / "mesg" / name, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path root_;
  std::string saved_;
};
