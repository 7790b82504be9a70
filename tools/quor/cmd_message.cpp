// SPDX-License-Identifier: Apache-2.0
// quor message, quor msgbox: numbered messages of a facility, and the message box.
#include <quor/printf/printf_scan.h>
#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "command.h"

namespace quortool {
namespace {

namespace fs = std::filesystem;

// The ORACLE_HOME shipped with quor, holding the tour's facility QUOR: beside an installed
// tool (bin/../share/quor/oracle_home), or in the source tree the tool was built from.
std::string ShippedOracleHome() {
  std::vector<fs::path> candidates;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) candidates.push_back(exe.parent_path().parent_path() / "share/quor/oracle_home");
  candidates.push_back(fs::path(__FILE__).parent_path().parent_path().parent_path() /
                       "share/quor/oracle_home");
  for (const fs::path& home : candidates) {
    if (fs::is_regular_file(home / "telmor/mesg/quorus.msg", ec)) return home.string();
  }
  return "";
}

// Without an ORACLE_HOME of the user's, messages come from the shipped one.
void DefaultOracleHome() {
  const char* home = std::getenv("ORACLE_HOME");
  if (home != nullptr && *home != '\0') return;
  const std::string shipped = ShippedOracleHome();
  if (!shipped.empty()) setenv("ORACLE_HOME", shipped.c_str(), 1);
}

int RunMessage(Invocation& inv) {
  const bool prefix = inv.TakeFlag("--prefix");
  inv.ExpectNoOptions();
  const std::string facility = inv.Decode(inv.TakeArgument("FACILITY"));
  const int number = Invocation::ParseInt(inv.TakeArgument("NUMBER"), "NUMBER");
  if (number < 0) throw UsageError("NUMBER must not be negative");
  DefaultOracleHome();
  QuorString text;
  if (!text.LoadMessage(static_cast<unsigned>(number), facility.c_str(), prefix ? 1 : 0)) {
    std::fprintf(stderr, "quor: no message %d of facility %s\n", number, facility.c_str());
    return 1;
  }
  std::printf("%s\n", inv.Encode(text.GetString()).c_str());
  return 0;
}

unsigned ParseStyle(const std::string& style) {
  static const struct {
    const char* name;
    unsigned value;
  } kStyles[] = {{"ok", MB_OK},
                 {"okcancel", MB_OKCANCEL},
                 {"abortretryignore", MB_ABORTRETRYIGNORE},
                 {"yesnocancel", MB_YESNOCANCEL},
                 {"yesno", MB_YESNO},
                 {"retrycancel", MB_RETRYCANCEL}};
  for (const auto& s : kStyles) {
    if (strcasecmp(style.c_str(), s.name) == 0) return s.value;
  }
  const int value = Invocation::ParseInt(style, "style");
  if (value < 0) throw UsageError("style must not be negative");
  return static_cast<unsigned>(value);
}

// The arguments reach the box as texts, so the format may use only %s (with flags, a width
// and a precision) and %%, one %s for each argument.
void CheckFormat(const std::string& format, std::size_t argumentCount) {
  std::size_t strings = 0;
  for (std::size_t i = format.find('%'); i != std::string::npos; i = format.find('%', i)) {
    const PrintfConversion c = PrintfReadConversion(format.c_str() + i);
    const bool text = c.conversion == 's' && c.lengthModifier[0] == '\0' && !c.widthArgument &&
                      !c.precisionArgument;
    if (!text && c.conversion != '%')
      throw UsageError("FORMAT may hold only %s and %%: " +
                       format.substr(i, c.length ? c.length : 1));
    if (text) ++strings;
    i += c.length;
  }
  if (strings != argumentCount)
    throw UsageError("FORMAT has " + std::to_string(strings) + " %s for " +
                     std::to_string(argumentCount) + " ARG");
}

int RunMsgBox(Invocation& inv) {
  const std::optional<std::string> style = inv.TakeOption("--style");
  const unsigned type = style ? ParseStyle(*style) : MB_OK;
  inv.ExpectNoOptions();
  const QuorString format(inv.Decode(inv.TakeArgument("FORMAT")).c_str());
  std::vector<std::string> args;
  for (;;) {
    try {
      args.push_back(inv.Decode(inv.TakeArgument("ARG")));
    } catch (const UsageError&) {
      break;
    }
  }
  constexpr std::size_t kMaxArguments = 8;
  if (args.size() > kMaxArguments) throw UsageError("at most 8 ARG");
  CheckFormat(format.GetString(), args.size());
  args.resize(kMaxArguments);  // unused ones are never read: the format names exactly the rest
  QuorMsgDlg box(format, args[0].c_str(), args[1].c_str(), args[2].c_str(), args[3].c_str(),
                 args[4].c_str(), args[5].c_str(), args[6].c_str(), args[7].c_str());
  return static_cast<int>(box.DoModal(type));
}

void TourMessages() {
  std::printf("QuorString: numbered messages\n");
  DefaultOracleHome();
  QuorString text;
  bool loaded = text.LoadMessage(42, "QUOR", 1);
  if (!loaded) {  // the user's ORACLE_HOME lacks the tour's facility
    const std::string shipped = ShippedOracleHome();
    if (!shipped.empty()) {
      setenv("ORACLE_HOME", shipped.c_str(), 1);
      loaded = text.LoadMessage(42, "QUOR", 1);
    }
  }
  TourLine("message 42 of QUOR, prefixed",
           loaded ? "\"" + std::string(text.GetString()) + "\"" : "(no message file)");

  // The box is shown through a handler that prints it, so the tour never waits for a key.
  std::printf("QuorMsgDlg: a message box filled in with arguments\n");
  AfxMessageBoxHandler previous = AfxSetMessageBoxHandler([](const char* boxText, UINT, UINT) {
    TourLine("box shows", "\"" + std::string(boxText) + "\"");
    return IDOK;
  });
  QuorMsgDlg box(QuorString("%d of %d files copied"), 3, 7);
  TourLine("DoModal(MB_OKCANCEL) gives", std::to_string(box.DoModal(MB_OKCANCEL)));
  AfxSetMessageBoxHandler(previous);
}

const CommandRegistrar messageCommand({"message", "message FACILITY NUMBER [--prefix]",
                                       RunMessage});
const CommandRegistrar msgboxCommand({"msgbox", "msgbox [--style S] FORMAT [ARG...]", RunMsgBox});
const TourRegistrar tour(40, TourMessages);

}  // namespace
}  // namespace quortool
