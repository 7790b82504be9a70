// SPDX-License-Identifier: Apache-2.0
// Every allocation of an operation failed in turn, one per run, through the core allocator
// and through malloc itself: each run either completes as it would have, or raises
// CMemoryException* with the target as it was and nothing leaked; and the call after it
// works. A std::bad_alloc, or any other exception, is a fault.
#include <gtest/gtest.h>

#include <string>

#include <quor/core/alloc.h>
#include <quor/mfc/kept_blocks.h>

#include "failing_malloc.h"
#include "test_support.h"

namespace {

// What a call gives besides the target's new text, kept in room taken before the call, so
// that only the library allocates while an allocation is made to fail.
class Results {
 public:
  Results& operator<<(const QuorString& text) {
    texts_[texts_used_++ % kRoom] = text;
    return *this;
  }
  Results& operator<<(long number) {
    numbers_[numbers_used_++ % kRoom] = number;
    return *this;
  }
  std::string Summary() const {
    std::string out;
    for (int i = 0; i < texts_used_ && i < kRoom; ++i) out += std::string(texts_[i]) + "|";
    for (int i = 0; i < numbers_used_ && i < kRoom; ++i) out += std::to_string(numbers_[i]) + "|";
    return out;
  }

 private:
  static constexpr int kRoom = 8;
  QuorString texts_[kRoom];
  long numbers_[kRoom] = {};
  int texts_used_ = 0;
  int numbers_used_ = 0;
};

// One call on the target. An operation whose result for an allocation failure is fixed as 0
// with the target unchanged says so.
struct Op {
  const char* name;
  void (*call)(QuorSplitString& target, Results& r);
  bool zeroOnFailure = false;
};

void Archive(const QuorString& s, Results& r) {
  CMemFile file;
  {
    // Closed, not left to the destructor, which cannot report a failed flush.
    CArchive store(&file, CArchive::store);
    store << s;
    store.Close();
  }
  file.SeekToBegin();
  CArchive load(&file, CArchive::load);
  QuorString back;
  load >> back;
  r << back;
}

// Each row makes at most one change to the target, its last call, so that a failure
// anywhere in it leaves the target as it was.
const Op kOps[] = {
    {"operator+ and the joining constructor",
     [](QuorSplitString& t, Results& r) {
       const QuorString joined = t + "xyz";
       const QuorString both(t.GetString(), joined.GetString());
       r << both << both.GetLength() << ("<" + t);
     }},
    {"operator+=", [](QuorSplitString& t, Results&) { t += QuorString(t + "!"); }},
    {"operator+= of itself", [](QuorSplitString& t, Results&) { t += t; }},
    {"operator+= of a pointer into itself",
     [](QuorSplitString& t, Results&) { t += t.GetString() + 2; }},
    {"comparison",
     [](QuorSplitString& t, Results& r) {
       r << t.Compare("AB") << t.CompareNoCase("AB CD") << (t == "ab") << (t < "b");
     }},
    {"pieces",
     [](QuorSplitString& t, Results& r) {
       r << t.GetAt(1) << t.Mid(1, 3) << t.Left(2) << t.Right(2) << t.SpanExcluding(",")
         << t.SpanIncluding("abc ");
     }},
    {"SetAt", [](QuorSplitString& t, Results&) { t.SetAt(1, "zz"); }},
    {"search",
     [](QuorSplitString& t, Results& r) {
       r << t.Find("cd") << t.ReverseFind("a") << t.Find('c') << t.FindOneOf(",;");
     }},
    {"MakeUpper", [](QuorSplitString& t, Results&) { t.MakeUpper(); }},
    {"MakeLower", [](QuorSplitString& t, Results&) { t.MakeLower(); }},
    {"TrimLeft", [](QuorSplitString& t, Results&) { t.TrimLeft(); }},
    {"TrimRight", [](QuorSplitString& t, Results&) { t.TrimRight(); }},
    {"editors to a result",
     [](QuorSplitString& t, Results& r) {
       r << t.StripCharacter(',') << t.InsertCharacter('-', 'c', 0) << t.StripCR() << t.InsertCR();
     }},
    {"RemoveCharacter", [](QuorSplitString& t, Results&) { t.RemoveCharacter(' '); }},
    {"AddCharacter", [](QuorSplitString& t, Results&) { t.AddCharacter('+', 'a', 1); }},
    {"AddCR", [](QuorSplitString& t, Results&) { t.AddCR(); }},
    {"classification and numbers",
     [](QuorSplitString& t, Results& r) {
       int value = 0;
       const int isInt = QuorString("1234").ConvertToInteger(value);
       QuorString hex("4a6b");
       int length = 0;
       unsigned char* raw = nullptr;
       hex.HexToRaw(&length, &raw);
       ::operator delete(raw);
       r << t.IsDigit() << t.IsAlpha() << isInt << value << length << QuorString("2.5").GetLong();
     }},
    {"identifiers",
     [](QuorSplitString& t, Results& r) {
       const QuorSplitString& view = t;
       r << QuorString("\"Mixed Name\"").GetOracleId() << view.EscapeQuote()
         << QuorString("select").IsOracleKeyword() << t.IsValidOracleID();
     }},
    {"EscapeQuote in place", [](QuorSplitString& t, Results&) { t.EscapeQuote(); }},
    {"NLSFormat", [](QuorSplitString& t, Results&) { t.NLSFormat("%s=%d", "n", 42); }},
    {"Format", [](QuorSplitString& t, Results&) { t.Format("<%s|%d>", t.GetString(), 7); }},
    {"message with its prefix",
     [](QuorSplitString& t, Results& r) { r << t.LoadMessage(42, "qta", 1); }, true},
    {"message", [](QuorSplitString& t, Results& r) { r << t.LoadMessage(7, "qta", 0); }, true},
    {"words",
     [](QuorSplitString& t, Results& r) {
       int isNumber = 0, start = 0, end = 1;
       r << t.NumWords() << t.GetWord(1) << t.GetInt(3, &isNumber) << isNumber;
       r << t.GetNextWord(&start, &end, 1) << start << end << t.GetSubString(1);
     }},
    {"GetSubString out of range, with its trace line",
     [](QuorSplitString& t, Results& r) { r << t.GetSubString(40); }},
    {"SetWord", [](QuorSplitString& t, Results&) { t.SetWord(0, QuorString("first")); }},
    {"SetWord of itself", [](QuorSplitString& t, Results&) { t.SetWord(1, t); }},
    {"SetInt", [](QuorSplitString& t, Results&) { t.SetInt(1, 12); }},
    {"delimiters",
     [](QuorSplitString& t, Results& r) {
       t.AddDelim(QuorString(";"));
       t.SetDelim(QuorString(" ,"));
       r << t.GetDelim() << t.NumWords();
     }},
    {"archive", [](QuorSplitString& t, Results& r) { Archive(t, r); }},
    {"AllocSysString",
     [](QuorSplitString& t, Results& r) {
       BSTR wide = t.AllocSysString();
       r << (wide != nullptr ? 1 : 0);
       SysFreeString(wide);
     }},
};

std::string N(long n) { return std::to_string(n); }

enum class Layer { kCoreAllocator, kMalloc };

struct Outcome {
  bool failedOne = false;  // the allocation named was reached and failed
  std::string error;       // what went wrong, empty when nothing did
};

// Runs op on a target holding text, with the n-th allocation of the layer failing. The small
// blocks the thread keeps for reuse are freed before each count, which then holds only the
// blocks in use; and so each run takes every block of its own from malloc.
Outcome RunFailing(const Op& op, const std::string& text, Layer layer, unsigned n,
                   const std::string& expectedValue, const std::string& expectedText) {
  Outcome out;
  AfxFreeKeptBlocks();
  const long liveBefore = quortest::LiveBlocks();
  {
    QuorSplitString target{QuorString(text.c_str())};
    Results results;
    bool raised = false;
    if (layer == Layer::kCoreAllocator) {
      CoreFailAllocationAfter(n);
    } else {
      quortest::FailMallocAfter(n);
    }
    try {
      op.call(target, results);
    } catch (CMemoryException* e) {
      e->Delete();
      raised = true;
    } catch (const std::bad_alloc&) {
      out.error = "std::bad_alloc escaped";
    } catch (...) {
      out.error = "an exception other than CMemoryException* escaped";
    }
    const bool coreFailed = CoreFailAllocationAfter(0) == 0;
    out.failedOne = layer == Layer::kMalloc ? quortest::MallocFailed() : coreFailed;
    quortest::FailMallocAfter(0);
    if (!out.error.empty()) return out;
    const std::string value = results.Summary();
    const bool unchanged = std::string(target.GetString()) == text;
    if (raised) {
      if (!unchanged) out.error = "the target changed";
    } else if (value != expectedValue || std::string(target.GetString()) != expectedText) {
      if (!(op.zeroOnFailure && out.failedOne && value == "0|" && unchanged)) {
        out.error = "a run that raised nothing gave " + value + " and " + target.GetString();
      }
    }
  }
  AfxFreeKeptBlocks();
  if (out.error.empty() && quortest::LiveBlocks() != liveBefore) {
    out.error = "blocks leaked: " + N(quortest::LiveBlocks() - liveBefore);
  }
  return out;
}

TEST(AllocationFailure, EveryAllocationOfEveryFamilyFailedInTurn) {
  const std::string text = "ab cd,ef 12";
  for (const Op& op : kOps) {
    // The reference run, which also fills the caches that outlive a call.
    QuorSplitString reference{QuorString(text.c_str())};
    Results expected;
    op.call(reference, expected);
    const std::string expectedValue = expected.Summary();
    const std::string expectedText = reference.GetString();
    for (Layer layer : {Layer::kCoreAllocator, Layer::kMalloc}) {
      const char* layerName = layer == Layer::kMalloc ? "malloc" : "core allocator";
      for (unsigned n = 1;; ++n) {
        SCOPED_TRACE(std::string(op.name) + ", " + layerName + " allocation " + N(n));
        const Outcome out = RunFailing(op, text, layer, n, expectedValue, expectedText);
        EXPECT_EQ(out.error, "");
        // The call after a failure works.
        QuorSplitString again{QuorString(text.c_str())};
        Results results;
        op.call(again, results);
        EXPECT_EQ(results.Summary(), expectedValue);
        EXPECT_EQ(std::string(again.GetString()), expectedText);
        if (!out.failedOne || n > 10000) break;
      }
    }
  }
}

}  // namespace
