// SPDX-License-Identifier: Apache-2.0
// LoadMessage and the facility map, against the message files shipped for the tests.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <quor/nls/nls.h>
#include <quor/quor.h>
#include <test_support.h>

#include <module/entry.h>
#include "fresh_process.h"
#include "temp_oracle_home.h"

namespace {

bool JapaneseMessages() {
  return std::strcmp(NlsMessageLanguage(DromCoreUtility::GetOracleLanguageID()), "ja") == 0;
}

std::string Load(unsigned number, const char* facility, int withPrefix) {
  QuorString s("unchanged");
  if (!s.LoadMessage(number, facility, withPrefix)) return "<failed: " + std::string(s) + ">";
  return std::string(s);
}

void* Entry(const char* facility) {
  CMapStringToPtr* map = QuorString::GetFacilityList();
  void* handle = nullptr;
  if (map == nullptr || !map->Lookup(facility, handle)) return nullptr;
  return handle;
}

TEST(LoadMessage, TextsOfTheEnglishFile) {
  if (JapaneseMessages()) GTEST_SKIP() << "the run's language has a file of its own";
  const struct {
    unsigned number;
    const char* text;
  } cases[] = {
      {1, "File %s not found"},
      {7, "%d of %d"},
      {42, "Disk full"},
      {43, "Spacing varies"},
      {44, "Said \"hi\" twice"},
      {45, "Tab\there, quote \" and backslash \\"},
      {46, ""},
      {47, "Fifty %% done"},
  };
  for (const auto& c : cases) EXPECT_EQ(Load(c.number, "QTA", 0), c.text) << c.number;
}

TEST(LoadMessage, PrefixNamesTheFacilityAsGivenAndPadsTheNumber) {
  const std::string text = JapaneseMessages() ? Load(42, "QTA", 0) : "Disk full";
  EXPECT_EQ(Load(42, "QTA", 1), "QTA-00042: " + text);
  EXPECT_EQ(Load(100, "QTB", 1), "QTB-00100: Rewinding");
  EXPECT_EQ(Load(42, "qtb", 1), "qtb-00042: Tape full");
}

TEST(LoadMessage, CarriageReturnsOfTheFileAreNotPartOfTheText) {
  EXPECT_EQ(Load(42, "QTB", 0), "Tape full");
}

TEST(LoadMessage, JapaneseFileInShiftJis) {
  if (quortest::Charset() != "JA16SJIS" || !JapaneseMessages())
    GTEST_SKIP() << "the file is in Shift-JIS for JAPANESE_JAPAN.JA16SJIS";
  QUOR_ENCODE_OR_SKIP(full, "ディスク表示: 満杯");
  QUOR_ENCODE_OR_SKIP(trailBytes, "表n ソt");  // 0x5C trail bytes before 'n' and 't'
  EXPECT_EQ(Load(42, "QTA", 0), full);
  EXPECT_EQ(Load(42, "QTA", 1), "QTA-00042: " + full);
  EXPECT_EQ(Load(2, "QTA", 0), trailBytes);
}

TEST(LoadMessage, Utf8File) {
  if (!quortest::IsUtf8()) GTEST_SKIP() << "the file is in UTF-8";
  EXPECT_EQ(Load(42, "QTU", 0), "Größe: %s");
}

TEST(LoadMessage, FailuresLeaveTheTextAndTheMap) {
  const char* failing[] = {"NOSUCH", "../mesg/qta", "QTA/..", "", "Q TA", "QTA.msg", "%s", "Ä"};
  for (const char* facility : failing) {
    EXPECT_EQ(Load(42, facility, 1), "<failed: unchanged>") << facility;
    EXPECT_EQ(Entry(facility), nullptr) << facility;
  }
  EXPECT_EQ(Load(42, nullptr, 0), "<failed: unchanged>");
}

TEST(LoadMessage, MissingNumberFailsButKeepsTheFacilityOpen) {
  EXPECT_EQ(Load(999, "QTA", 1), "<failed: unchanged>");
  EXPECT_EQ(Load(0, "QTA", 0), "<failed: unchanged>");
  EXPECT_NE(Entry("QTA"), nullptr);
  EXPECT_NE(Load(42, "QTA", 0), "<failed: unchanged>");
}

TEST(LoadMessage, OneEntryPerFacilityNameCaseCounting) {
  Load(42, "QTA", 0);
  void* first = Entry("QTA");
  ASSERT_NE(first, nullptr);
  Load(1, "QTA", 0);
  EXPECT_EQ(Entry("QTA"), first);

  Load(42, "Qta", 0);
  EXPECT_NE(Entry("Qta"), nullptr);
  EXPECT_NE(Entry("Qta"), first);
  EXPECT_EQ(Entry("QTA"), first);
}

TEST(LoadMessage, TextsLongerThan64KiB) {
  const std::string text(100000, 'w');
  TempOracleHome home;
  home.Write("qtlongus.msg", "00042, 00000, \"" + text + "\"\n");
  EXPECT_EQ(Load(42, "QTLONG", 0), text);
  EXPECT_EQ(Load(42, "QTLONG", 1), "QTLONG-00042: " + text);
}

// A file that stat finds but that cannot be read (a read error, here from a link to this
// process's memory file, whose first page is never mapped) fails the load like a missing one,
// in place of the language's file too, and is tried again on the next load.
TEST(LoadMessage, FileThatCannotBeReadAfterStat) {
  const std::string language = NlsMessageLanguage(DromCoreUtility::GetOracleLanguageID());
  TempOracleHome home;
  std::filesystem::create_symlink("/proc/self/mem", home.Path("rderr" + language + ".msg"));
  EXPECT_EQ(Load(1, "RDERR", 0), "<failed: unchanged>");
  EXPECT_EQ(Entry("RDERR"), nullptr);
  home.Write("rderr" + language + ".msg", "00001, 00000, \"readable\"\n");
  EXPECT_EQ(Load(1, "RDERR", 0), "readable");

  if (language == "us") return;
  std::filesystem::create_symlink("/proc/self/mem", home.Path("rdfb" + language + ".msg"));
  home.Write("rdfbus.msg", "00001, 00000, \"english\"\n");
  EXPECT_EQ(Load(1, "RDFB", 0), "english");
}

// With every descriptor taken, stat finds the file and the open fails; once one is free
// again, the next load opens it. A facility is loaded first, so that the map of open files
// exists before the descriptors run out (a sanitizer's own checks need descriptors too).
TEST(LoadMessage, FileThatCannotBeOpenedAfterStat) {
  QUOR_EXPECT_IN_FRESH_PROCESS([] {
    TempOracleHome home;
    home.Write("nofdus.msg", "00001, 00000, \"opened\"\n");
    home.Write("warmus.msg", "00001, 00000, \"first\"\n");
    if (Load(1, "WARM", 0) != "first") return false;
    rlimit saved{};
    getrlimit(RLIMIT_NOFILE, &saved);
    const int lowestFree = dup(0);
    close(lowestFree);
    rlimit none = saved;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    setrlimit(RLIMIT_NOFILE, &none);
    bool ok = Load(1, "NOFD", 0) == "<failed: unchanged>" && Entry("NOFD") == nullptr;
    setrlimit(RLIMIT_NOFILE, &saved);
    return ok && Load(1, "NOFD", 0) == "opened";
  });
}

// An empty ORACLE_HOME names no folder: nothing is read, not from the root nor from the
// current folder, where a file of that name waits.
TEST(LoadMessage, EmptyOracleHomeOpensNothing) {
  TempOracleHome home;
  home.Write("emptyus.msg", "00001, 00000, \"found\"\n");
  home.Write(
      "empty" + std::string(NlsMessageLanguage(DromCoreUtility::GetOracleLanguageID())) + ".msg",
      "00001, 00000, \"found\"\n");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(home.Root());
  {
    const quortest::ScopedEnv emptyHome("ORACLE_HOME", "");
    EXPECT_EQ(Load(1, "EMPTY", 0), "<failed: unchanged>");
    EXPECT_EQ(Entry("EMPTY"), nullptr);
  }
  std::filesystem::current_path(before);
  EXPECT_EQ(Load(1, "EMPTY", 0), "found");
}

TEST(FacilityMap, NullUntilTheFirstOpenAndEmptyAfterAFailedOne) {
  QUOR_EXPECT_IN_FRESH_PROCESS([] {
    bool ok = QuorString::GetFacilityList() == nullptr;
    QuorString s("kept");
    ok = ok && s.LoadMessage(1, "NOSUCH", 0) == 0 && std::string(s) == "kept";
    CMapStringToPtr* map = QuorString::GetFacilityList();
    ok = ok && map != nullptr && map->GetCount() == 0;
    ok = ok && s.LoadMessage(1, "QTA", 0) == 1 && s.LoadMessage(42, "QTB", 0) == 1;
    ok = ok && QuorString::GetFacilityList() == map && map->GetCount() == 2;
    return ok;
  });
}

TEST(FacilityMap, DetachFreesEveryHandleBeforeItsTraceLine) {
  QUOR_EXPECT_IN_FRESH_PROCESS([] {
    QuorString s;
    bool ok = s.LoadMessage(42, "QTA", 0) == 1 && s.LoadMessage(42, "QTB", 0) == 1;
    quortest::Recorder recorder;
    QuorDllMain(nullptr, kQuorProcessDetach, nullptr);
    ok = ok && QuorString::GetFacilityList() == nullptr;
    ok = ok && recorder.traces() == std::vector<std::string>{"QUOR.DLL Terminating!\n"};
    return ok;  // a handle left behind is reported as a leak when sanitizers watch the exit
  });
}

}  // namespace
