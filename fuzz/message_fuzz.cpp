// SPDX-License-Identifier: Apache-2.0
// Message files of arbitrary bytes: the reader never reads outside the file's bytes, and a
// text it returns holds only bytes of the file; LoadMessage and the message box, over such a
// file, load the text or leave their own untouched, fill a text in only with arguments its
// conversions fit, and show at most 255 bytes.
#include <fcntl.h>
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "../platform/nls/src/message_file.h"
#include "fuzz_support.h"

using quorfuzz::Check;

namespace {

constexpr char kFacility[] = "FUZZ";

// The message file of facility FUZZ in an ORACLE_HOME of the fuzzer's own, in place of the
// one before it. Each file gets a modification time of its own, so that the runtime never
// takes it for the file it read last time.
void WriteMessageFile(const std::string& bytes) {
  static const std::string folder = [] {
    char pattern[] = "/tmp/quor-fuzz-home-XXXXXX";
    const std::string home = mkdtemp(pattern);
    mkdir((home + "/telmor").c_str(), 0700);
    mkdir((home + "/telmor/mesg").c_str(), 0700);
    setenv("ORACLE_HOME", home.c_str(), 1);
    return home + "/telmor/mesg/";
  }();
  static long stamp = 0;
  const std::string path =
      folder + "fuzz" + NlsMessageLanguage(DromCoreUtility::GetOracleLanguageID()) + ".msg";
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  Check(fd >= 0, "the message file can be written", path);
  Check(write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()),
        "the message file is written whole", path);
  const timespec times[2] = {{++stamp, 0}, {stamp, 0}};
  futimens(fd, times);
  close(fd);
}

// Closes the facility as module detach would, so that the next input's file is opened anew.
void ForgetFacility() {
  CMapStringToPtr* map = QuorString::GetFacilityList();
  void* handle = nullptr;
  if (map == nullptr || !map->Lookup(kFacility, handle)) return;
  map->RemoveKey(kFacility);
  std::free(handle);
}

std::string g_shown;
int RecordBox(const char* text, unsigned, unsigned) {
  g_shown = text;
  return IDOK;
}

std::string Shown(QuorMsgDlg& box) {
  g_shown = "<not shown>";
  box.DoModal(MB_OK);
  return g_shown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const unsigned number = in.ConsumeIntegralInRange<unsigned>(0, 9);
  const int withPrefix = in.ConsumeBool() ? 1 : 0;
  const std::string bytes = in.ConsumeRemainingBytesAsString();

  const NlsMessageTexts texts = NlsParseMessageFile(bytes, DromCoreUtility::GetOracleLanguageID(),
                                                    DromCoreUtility::GetGlobalContextPtr());
  for (const auto& [n, text] : texts) {
    Check(text.size() <= bytes.size(), "a message is never longer than its file");
    (void)n;
  }

  WriteMessageFile(bytes);
  AfxSetMessageBoxHandler(RecordBox);
  QuorString text("unchanged");
  if (text.LoadMessage(number, kFacility, withPrefix)) {
    const std::size_t prefix = withPrefix ? std::strlen(kFacility) + std::strlen("-00000: ") : 0;
    Check(static_cast<std::size_t>(text.GetByteLength()) <= prefix + bytes.size(),
          "a loaded message holds the file's bytes and its prefix", quorfuzz::Hex(bytes));
  } else {
    Check(std::strcmp(text, "unchanged") == 0, "a failed load leaves the text",
          quorfuzz::Hex(bytes));
  }

  // The loaded text as a format: with arguments of every kind, and with none.
  char* facility = const_cast<char*>(kFacility);
  int target = 12345;
  QuorMsgDlg filled(number, facility, withPrefix, 42, "word", 2.5, &target, 7L);
  QuorMsgDlg bare(number, facility, withPrefix);
  for (QuorMsgDlg* box : {&filled, &bare}) {
    const std::string shown = Shown(*box);
    Check(shown.size() <= 255, "a box shows at most 255 bytes", quorfuzz::Hex(bytes));
  }
  QuorString formatted;
  formatted.Format(text.GetString(), 42, "word", 2.5, &target, 7L);
  formatted.NLSFormat(text.GetString(), 42, "word", 2.5, &target, 7L);
  formatted.NLSFormat(text.GetString());
  Check(target == 12345, "no text writes through an argument", quorfuzz::Hex(bytes));

  AfxSetMessageBoxHandler(nullptr);
  ForgetFacility();
  return 0;
}
