// SPDX-License-Identifier: Apache-2.0
// Allocations of the platform stand-ins that fail: the archive's buffer, a memory file that
// must grow or is asked for more than memory holds, a collator and a converter opened for
// the first time. Each failure is reported, never turned into a wrong result, and the next
// call works.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <new>
#include <string>
#include <thread>

#include <quor/nls/nls.h>

#include "failing_malloc.h"
#include "test_support.h"

namespace {

// Runs f with the n-th allocation failing: true when f raised MFC's memory exception.
template <class F>
bool RaisesMemoryException(unsigned n, F&& f) {
  quortest::FailMallocAfter(n);
  bool raised = false;
  try {
    f();
  } catch (CMemoryException* e) {
    e->Delete();
    raised = true;
  }
  quortest::FailMallocAfter(0);
  return raised;
}

TEST(PlatformFailure, TheArchiveBufferThatCannotBeHadIsAMemoryException) {
  CMemFile file;
  EXPECT_TRUE(RaisesMemoryException(1, [&] { CArchive ar(&file, CArchive::store); }));
  CArchive ar(&file, CArchive::store);  // and the next one is made
  ar << static_cast<DWORD>(7);
  ar.Close();
  EXPECT_EQ(file.GetLength(), 4u);
}

TEST(PlatformFailure, AMemoryFileThatCannotGrowKeepsItsBytes) {
  CMemFile file(16);
  file.Write("abcd", 4);
  const std::string big(4096, 'x');
  EXPECT_TRUE(RaisesMemoryException(1, [&] { file.Write(big.data(), 4096); }));
  EXPECT_EQ(file.GetLength(), 4u);
  EXPECT_EQ(file.GetPosition(), 4u);
  file.Write(big.data(), 4096);
  EXPECT_EQ(file.GetLength(), 4100u);
  char head[4];
  file.SeekToBegin();
  ASSERT_EQ(file.Read(head, 4), 4u);
  EXPECT_EQ(std::string(head, 4), "abcd");
}

TEST(PlatformFailure, AMemoryFileAskedForMoreThanMemoryHoldsIsAMemoryException) {
  struct Case {
    const char* name;
    void (*grow)(CMemFile& file);
  } cases[] = {
      {"a write at the largest position",
       [](CMemFile& f) {
         f.Seek(LLONG_MAX, CFile::begin);
         f.Write("x", 1);
       }},
      {"a write whose end wraps",
       [](CMemFile& f) {
         f.Seek(LLONG_MAX, CFile::begin);
         f.Seek(LLONG_MAX, CFile::current);
       }},
      {"the largest length", [](CMemFile& f) { f.SetLength(ULLONG_MAX); }},
      {"a length past the buffer of a fixed file",
       [](CMemFile& f) {
         static BYTE fixed[8];
         f.Attach(fixed, sizeof fixed, 0);
         f.SetLength(9);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CMemFile file;
    file.Write("abcd", 4);
    bool reported = false;
    try {
      c.grow(file);
    } catch (CMemoryException* e) {
      e->Delete();
      reported = true;
    } catch (CFileException* e) {  // a position past what a file offset holds
      e->Delete();
      reported = true;
    }
    EXPECT_TRUE(reported);
    EXPECT_LE(file.GetLength(), 8u);
  }
}

// The collator of a sort no call has used yet is opened with each allocation failing in turn,
// one per call, with no call in between that could open it: each comparison gives the
// linguistic order or reports the failure, never byte order, and so does the one after. (ICU
// keeps the failure of a collator's creation for its locale, so the one after may report
// it again.)
TEST(PlatformFailure, ACollatorThatCannotBeOpenedIsNeverByteOrder) {
  quortest::ScopedEnv sort("NLS_SORT", std::string("FRENCH_M"));
  lxhnd* h = NlsLoadLanguage("FRENCH_FRANCE.WE8MSWIN1252");
  lxglo* g = NlsCreateGlobal(h);
  const char* ete = "\xe9t\xe9";  // byte order puts it after "fin"
  for (unsigned n = 1; n < 5000; ++n) {
    SCOPED_TRACE(n);
    quortest::FailMallocAfter(n);
    int order = 0;
    bool raised = false;
    try {
      order = NlsCompare(ete, "fin", h, g);
    } catch (const std::bad_alloc&) {
      raised = true;
    }
    const bool failed = quortest::MallocFailed();
    quortest::FailMallocAfter(0);
    if (!raised) {
      EXPECT_LT(order, 0);
    }
    if (!failed) break;
  }
  try {
    EXPECT_LT(NlsCompare(ete, "fin", h, g), 0);
  } catch (const std::bad_alloc&) {
  }
}

// A converter is opened once per thread and set: in a fresh thread, after a first conversion
// in another set (which makes the thread's table of converters), each allocation of the
// first conversion in JA16SJIS fails in turn: the text comes back whole, or the conversion
// says it is not, or reports the failure; and the next conversion is whole.
TEST(PlatformFailure, AConverterThatCannotBeOpenedReportsTheLoss) {
  lxhnd* h = NlsLoadLanguage("JAPANESE_JAPAN.JA16SJIS");
  lxhnd* other = NlsLoadLanguage("AMERICAN_AMERICA.WE8MSWIN1252");
  const std::string utf8 = "\xe6\x97\xa5\xe6\x9c\xac";  // two kanji
  std::string expected;
  ASSERT_TRUE(NlsFromUtf8(h, utf8, expected));
  for (unsigned n = 1; n < 2000; ++n) {
    bool failed = false;
    std::string error;
    std::thread([&] {
      std::string out;
      NlsFromUtf8(other, "\xc3\xa9", out);
      quortest::FailMallocAfter(n);
      bool whole = false;
      try {
        whole = NlsFromUtf8(h, utf8, out);
      } catch (const std::bad_alloc&) {
        out = expected;  // reported
        whole = true;
      }
      failed = quortest::MallocFailed();
      quortest::FailMallocAfter(0);
      if (whole && out != expected) error = "a conversion said whole gave other bytes";
      if (!NlsFromUtf8(h, utf8, out) || out != expected) error = "the next conversion failed";
    }).join();
    SCOPED_TRACE(n);
    EXPECT_EQ(error, "");
    if (!failed) break;
  }
}

}  // namespace
