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
#include "tour.h"

namespace quortool {
namespace {

namespace fs = std::filesystem;

// The ORACLE_HOME shipped with quor, holding the tour's facility QUOR: beside an installed
// tool (bin/../share/quor/oracle_home), or in the source tree the tool was built from.
std::string ShippedOracleHome() {
  // Tried in this order, so the files of an installed tool win over those of the source tree.
  std::vector<fs::path> candidates;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // Two parents up from the executable: /usr/bin/quor gives /usr, then
  // /usr/share/quor/oracle_home. When the link cannot be read, ec is set and only the source tree
  // is tried.
  if (!ec) candidates.push_back(exe.parent_path().parent_path() / "share/quor/oracle_home");
  // Three parents up from tools/quor/cmd_message.cpp is the top of the tree. If the compiler was
  // given a relative path, this one is relative too and depends on the working directory.
  candidates.push_back(fs::path(__FILE__).parent_path().parent_path().parent_path() /
                       "share/quor/oracle_home");
  for (const fs::path& home : candidates) {
    // A directory counts only when the message file itself is there. With ec passed, a failed
    // lookup gives false instead of throwing.
    if (fs::is_regular_file(home / "telmor/mesg/quorus.msg", ec)) return home.string();
  }
  // Empty means that neither place has the file; both callers test for it before they set
  // ORACLE_HOME.
  return "";
}

// Without an ORACLE_HOME of the user's, messages come from the shipped one.
void DefaultOracleHome() {
  const char* home = std::getenv("ORACLE_HOME");
  // An empty ORACLE_HOME is treated like an unset one.
  if (home != nullptr && *home != '\0') return;
  const std::string shipped = ShippedOracleHome();
  // The 1 allows overwriting, which an ORACLE_HOME that is set but empty needs: with 0, setenv
  // would leave it empty.
  if (!shipped.empty()) setenv("ORACLE_HOME", shipped.c_str(), 1);
}

int RunMessage(Invocation& inv) {
  const std::string& facility = inv.Argument(0);
  const int number = ParseInt(inv.Argument(1), "NUMBER");
  // Checked before the cast below, which would turn -1 into a huge unsigned number.
  if (number < 0) throw UsageError("NUMBER must not be negative");
  DefaultOracleHome();
  QuorString text;
  if (!text.LoadMessage(static_cast<unsigned>(number), facility.c_str(),
                        inv.Flag("prefix") ? 1 : 0)) {
    // The complaint replaces the output line, and the status 1 tells a missing message from bad
    // usage, which exits with 2.
    Complain("no message " + std::to_string(number) + " of facility " + facility);
    return 1;
  }
  inv.out().Line(inv.Encode(text.GetString()));
  return 0;
}

unsigned ParseStyle(const std::string& style) {
  // Names are tried first, whole and in either case, so YesNo gives MB_YESNO. Any other text, such
  // as 4, must parse as a number.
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
  const int value = ParseInt(style, "--style");
  if (value < 0) throw UsageError("--style must not be negative");
  return static_cast<unsigned>(value);
}

// The arguments reach the box as texts, so the format may use only %s (with flags, a width
// and a precision) and %%, one %s for each argument.
void CheckFormat(const std::string& format, std::size_t argumentCount) {
  // Counts the %s conversions while refusing other kinds, then compares the count with the
  // arguments at the end.
  std::size_t strings = 0;
  for (std::size_t i = format.find('%'); i != std::string::npos; i = format.find('%', i)) {
    const PrintfConversion c = PrintfReadConversion(format.c_str() + i);
    // A length modifier (%ls) would ask for another type of argument, and a * for width or
    // precision (%*s) would take an int from the list, where only char pointers are passed.
    const bool text = c.conversion == 's' && c.lengthModifier[0] == '\0' && !c.widthArgument &&
                      !c.precisionArgument;
    if (!text && c.conversion != '%')
      throw UsageError("FORMAT may hold only %s and %%: " +
                       format.substr(i, c.length ? c.length : 1));
    if (text) ++strings;
    // Steps over the whole conversion, so the second % of %% does not start a new one. In "100%%
    // of %s" the first % is at 3, the search resumes at 5 and finds the %s at 9.
    i += c.length;
  }
  // The counts must be equal: with more %s than ARG, formatting would read an argument that was
  // not passed.
  if (strings != argumentCount)
    throw UsageError("FORMAT has " + std::to_string(strings) + " %s for " +
                     std::to_string(argumentCount) + " ARG");
}

// The button's name, as the ID* value without its prefix.
const char* ButtonName(unsigned id) {
  // The position in the table is the ID value, so the empty entry at 0 keeps OK at 1 and CANCEL at
  // 2. IDs past the end give an empty name.
  static const char* const kNames[] = {"",    "OK", "CANCEL", "ABORT", "RETRY",    "IGNORE",
                                       "YES", "NO", "CLOSE",  "HELP",  "TRYAGAIN", "CONTINUE"};
  return id < sizeof kNames / sizeof kNames[0] ? kNames[id] : "";
}

// The box with the arguments passed one by one, as a C++ caller passes them.
unsigned ShowBox(const QuorString& format, const std::vector<std::string>& a, unsigned type) {
  // The number of arguments in a C++ call is fixed when it is compiled, so each size needs its own
  // case. The default case reads a[3] and relies on the caller to pass at most four arguments.
  switch (a.size()) {
    case 0:
      return QuorMsgDlg(format).DoModal(type);
    case 1:
      return QuorMsgDlg(format, a[0].c_str()).DoModal(type);
    case 2:
      return QuorMsgDlg(format, a[0].c_str(), a[1].c_str()).DoModal(type);
    case 3:
      return QuorMsgDlg(format, a[0].c_str(), a[1].c_str(), a[2].c_str()).DoModal(type);
    default:
      return QuorMsgDlg(format, a[0].c_str(), a[1].c_str(), a[2].c_str(), a[3].c_str())
          .DoModal(type);
  }
}

int RunMsgBox(Invocation& inv) {
  const std::string* style = inv.Value("style");
  const unsigned type = style != nullptr ? ParseStyle(*style) : MB_OK;
  const QuorString format(Text(inv.Argument(0)));
  const std::vector<std::string>& args = inv.Rest();
  constexpr std::size_t kMaxArguments = 4;
  // This limit belongs to the cases of ShowBox; raising it needs a new case there as well.
  if (args.size() > kMaxArguments) throw UsageError("msgbox takes at most 4 ARG");
  // Has to come before ShowBox, which passes the format on with nothing but char pointers to fill
  // it.
  CheckFormat(format.GetString(), args.size());
  const unsigned id = ShowBox(format, args, type);
  // With --status nothing is printed: choosing CANCEL ends the tool with exit status 2.
  if (inv.Flag("status")) return static_cast<int>(id);
  inv.out().Line(ButtonName(id));
  return 0;
}

// The tour shows the box through a handler that prints it, so it never waits for a key.
Invocation* tourInvocation = nullptr;

// The handler's parameters have no place for the invocation, so it comes through tourInvocation,
// which must be set before a box is shown. The result is IDOK whatever buttons were asked for.
int PrintBox(const char* text, UINT, UINT) {
  TourLine(tourInvocation->out(), tourInvocation->encodings(), "box shows", Quoted(text));
  return IDOK;
}

void TourMessages(Invocation& inv) {
  TourHeading(inv.out(), "QuorString: numbered messages");
  DefaultOracleHome();
  QuorString text;
  bool loaded = text.LoadMessage(42, "QUOR", 1);
  if (!loaded) {  // the user's ORACLE_HOME lacks the tour's facility
    const std::string shipped = ShippedOracleHome();
    if (!shipped.empty()) {
      // Replaces the user's own ORACLE_HOME for the rest of the process, then the same message is
      // tried once more.
      setenv("ORACLE_HOME", shipped.c_str(), 1);
      loaded = text.LoadMessage(42, "QUOR", 1);
    }
  }
  TourLine(inv.out(), inv.encodings(), "message 42 of QUOR, prefixed",
           loaded ? Quoted(text.GetString()) : "(no message file)");

  TourHeading(inv.out(), "QuorMsgDlg: a message box filled in with arguments");
  tourInvocation = &inv;
  const AfxMessageBoxHandler previous = AfxSetMessageBoxHandler(PrintBox);
  // The ints go straight to the constructor, as from a C++ caller, so %d is fine here although
  // CheckFormat refuses it on the command line.
  QuorMsgDlg box(QuorString("%d of %d files copied"), 3, 7);
  const unsigned id = box.DoModal(MB_OKCANCEL);
  TourLine(inv.out(), inv.encodings(), "DoModal(MB_OKCANCEL) gives",
           std::to_string(id) + " (" + ButtonName(id) + ")");
  // Puts back the handler that was set before, so that later boxes do not go through PrintBox.
  AfxSetMessageBoxHandler(previous);
}

const CommandRegistrar messageCommand(
    {"message",
     "the message NUMBER of FACILITY, from its message file",
     {{"prefix", nullptr, Kind::kPlain, "start the text with its prefix, as in QUOR-00042: "}},
     {{"FACILITY", Kind::kPlain}, {"NUMBER", Kind::kPlain}},
     nullptr,
     "Message files are $ORACLE_HOME/<product>/mesg/<facility><language>.msg; without an\n"
     "ORACLE_HOME the tool's own files are used (facility QUOR).",
     "quor message --prefix QUOR 42    prints: QUOR-00042: Disk full",
     RunMessage});
const CommandRegistrar msgboxCommand(
    {"msgbox",
     "shows a message box and prints the button chosen",
     {{"style", "S", Kind::kPlain,
       "the buttons: ok, okcancel, abortretryignore, yesnocancel, yesno, retrycancel, or an "
       "MB_* number"},
      {"status", nullptr, Kind::kPlain,
       "exit with the button's ID* value (IDOK 1, IDCANCEL 2...) instead of printing it"}},
     {{"FORMAT", Kind::kText}},
     "ARG...",
     "FORMAT holds one %s for each ARG (and %% for a percent sign). On a terminal the box\n"
     "offers its buttons; without one it prints its text on standard error and takes the\n"
     "default button. Prints OK, CANCEL, ABORT, RETRY, IGNORE, YES or NO.",
     "quor msgbox --style yesno 'Delete %s?' emp    prints: YES",
     RunMsgBox});
const TourRegistrar tour(40, TourMessages);

}  // namespace
}  // namespace quortool
