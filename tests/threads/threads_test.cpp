// SPDX-License-Identifier: Apache-2.0
// Eight threads give exactly the results of one thread: the NLS state is only read after
// initialisation, the error word is kept per thread, and what a shared text keeps of itself
// is safe to read and keep from any thread.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "test_support.h"

namespace {

// One run over every family of operations; the transcript of results is compared.
std::string Work(const std::string& text, int seed) {
  std::string log;
  auto put = [&log](const auto& v) {
    if constexpr (std::is_convertible_v<decltype(v), const char*>)
      log += static_cast<const char*>(v);
    else
      log += std::to_string(v);
    log += '|';
  };
  for (int round = 0; round < 40; ++round) {
    QuorString s(text.c_str());
    s += QuorString(std::to_string(seed + round).c_str());
    put(s.GetLength());
    put(s.Mid(round % 7, 5).GetString());
    put(s.Left(3).GetString());
    put(s.Right(4).GetString());
    put(s.GetAt(round % 5).GetString());
    put(s.Find("b"));
    put(s.ReverseFind('a'));
    put(s.FindOneOf(",-"));
    put(s.SpanExcluding(" ").GetString());
    put(s.Compare("abc"));
    put(s.CompareNoCase("ABC"));
    QuorString t(s);
    t.MakeUpper();
    put(t.GetString());
    t.MakeLower();
    t.TrimLeft();
    t.TrimRight();
    put(t.GetString());
    put(t.StripCharacter(',').GetString());
    put(t.InsertCR().GetString());
    t.SetAt(2, "xy");
    put(t.GetString());
    put(t.IsDigit());
    put(t.IsAlpha());
    int value = 0;
    put(QuorString(std::to_string(round).c_str()).ConvertToInteger(value));
    put(value);
    put(t.IsOracleKeyword());
    put(t.IsValidOracleID());
    put(t.GetOracleId().GetString());
    put(std::as_const(t).EscapeQuote().GetString());
    QuorSplitString words(s);
    put(words.NumWords());
    for (int w = 0; w < words.NumWords(); ++w) put(words.GetWord(w).GetString());
    words.SetInt(0, round);
    put(words.GetInt(0, nullptr));
    QuorString message;
    put(message.LoadMessage(42, "QTA", 1));
    put(message.GetString());
    QuorString date;
    QuorDate(QuorString("05-01-1998 07:08:09"), QuorString("DD-MM-YYYY HH24:MI:SS"))
        .Format("YYYY-MM-DD HH24:MI:SS Day", date);
    put(date.GetString());
  }
  return log;
}

TEST(Threads, EightThreadsGiveTheResultsOfOne) {
  QUOR_ENCODE_OR_SKIP(text, " abc, Ｓｔｒａ-日本語 'it's' 12,3 b a ");
  std::vector<std::string> expected;
  for (int t = 0; t < 8; ++t) expected.push_back(Work(text, t * 1000));

  std::vector<std::string> got(8);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) threads.emplace_back([&, t] { got[t] = Work(text, t * 1000); });
  for (std::thread& th : threads) th.join();
  for (int t = 0; t < 8; ++t) EXPECT_EQ(got[t], expected[t]) << "thread " << t;
}

// Copies of one text share its buffer, and with it the count and the place of its NUL kept
// there: threads that measure it at once (half of them asking for its bytes first, so that
// both facts are kept at once), while others take copies of their own and change them, all
// see the lengths of their own texts.
TEST(Threads, CopiesSharingATextAreMeasuredAtOnce) {
  QUOR_ENCODE_OR_SKIP(text, "日本語 abc ");
  std::string longText;
  for (int i = 0; i < 2000; ++i) longText += text;
  const CString shared(longText.c_str());  // QuorStrings made of it share its buffer
  const int expected = QuorString(longText.c_str()).GetLength();
  std::vector<int> before(8), bytes(8), changed(8), after(8);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      QuorString mine(shared);
      if (t % 2 != 0) bytes[t] = mine.GetByteLength();
      before[t] = mine.GetLength();
      if (t % 2 == 0) bytes[t] = mine.GetByteLength();
      mine += "xyz";
      changed[t] = mine.GetLength();
      after[t] = QuorString(shared).GetLength();
    });
  }
  for (std::thread& th : threads) th.join();
  for (int t = 0; t < 8; ++t) {
    EXPECT_EQ(before[t], expected) << "thread " << t;
    EXPECT_EQ(bytes[t], static_cast<int>(longText.size())) << "thread " << t;
    EXPECT_EQ(changed[t], expected + 3) << "thread " << t;
    EXPECT_EQ(after[t], expected) << "thread " << t;
  }
  const QuorString last(shared);
  EXPECT_EQ(last.GetLength(), expected);
  EXPECT_EQ(last.GetByteLength(), static_cast<int>(longText.size()));
}

// The positions of the first and the last word, as GetNextWord finds them.
std::string EndWords(const QuorSplitString& s) {
  std::string found;
  for (int direction : {0, -1}) {
    int start = 0;
    int end = s.GetLength();
    const int w = s.GetNextWord(&start, &end, direction);
    found += std::to_string(w) + ":" + std::to_string(start) + "-" + std::to_string(end) + " ";
  }
  return found;
}

// A const QuorSplitString makes its split on the first read that needs it, and the positions
// of its words on the first read of a position. Shared by many threads that all read at once,
// before any of them has split it, it is split once and every thread reads the same words.
TEST(Threads, SharedConstSplitIsMadeOnceUnderRacingReaders) {
  QUOR_ENCODE_OR_SKIP(text, "日本語 ab,cd-ef ｘｙ/z ");
  const QuorSplitString reference{QuorString(text.c_str())};
  std::vector<std::string> expected;
  for (int w = 0; w < reference.NumWords(); ++w)
    expected.push_back(reference.GetWord(w).GetString());
  expected.push_back(EndWords(reference));
  constexpr int kThreads = 16;
  for (int round = 0; round < 20; ++round) {
    const QuorSplitString shared{QuorString(text.c_str())};
    std::atomic<int> waiting{kThreads};
    std::vector<std::vector<std::string>> got(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        waiting.fetch_sub(1);
        while (waiting.load() > 0) std::this_thread::yield();
        // Half the threads start with a word, half with the count: both fill the split. A
        // quarter ask for positions first, the others after the words.
        const std::string ends = t % 4 == 1 ? EndWords(shared) : std::string();
        int w = 0;
        if (t % 2 == 0) got[t].push_back(shared.GetWord(w++).GetString());
        for (; w < shared.NumWords(); ++w) got[t].push_back(shared.GetWord(w).GetString());
        got[t].push_back(t % 4 == 1 ? ends : EndWords(shared));
      });
    }
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t)
      EXPECT_EQ(got[t], expected) << "round " << round << " thread " << t;
  }
}

// Threads asking for positions of one shared text at once, in their own orders, all find
// and keep its positions (the last reached, the marks along it) in the same buffer and search
// it from them; others write copies of their own meanwhile.
TEST(Threads, PositionsOfASharedTextAreFoundAtOnce) {
  QUOR_ENCODE_OR_SKIP(unit, "日本語 abc é");
  std::string longText;
  while (longText.size() < 20000) longText += unit;
  const CString shared(longText.c_str());
  auto walk = [](const QuorString& s, int t) {
    std::string log;
    const int n = s.GetLength();
    for (int k = 0; k < 600; ++k) {
      // Strided, or a character at a time forwards and backwards, stepping from the places
      // the other threads keep meanwhile.
      const int i = t % 4 == 0   ? (k * 7 + t * 101) % n
                    : t % 4 == 1 ? (k + t * 101) % n
                    : t % 4 == 2 ? n - 1 - (k * 13 + t * 57) % n
                                 : n - 1 - (k + t * 57) % n;
      log += s.GetAt(i).GetString();
      log += s.Mid(i, 2).GetString();
      // The search reads the marks and the end the walks keep meanwhile.
      if (k % 100 == 0) log += std::to_string(s.ReverseFind("abc")) + std::to_string(s.Find('#'));
    }
    return log;
  };
  std::vector<std::string> expected(8), got(8);
  for (int t = 0; t < 8; ++t) expected[t] = walk(QuorString(longText.c_str()), t);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      const QuorString mine(shared);
      got[t] = walk(mine, t);
      QuorString changed(shared);
      changed.SetAt(t * 3, "x");
      got[t] += changed.GetAt(t * 3).GetString();
    });
  }
  for (std::thread& th : threads) th.join();
  for (int t = 0; t < 8; ++t) EXPECT_EQ(got[t], expected[t] + "x") << "thread " << t;
}

// Short strings made on one thread and freed on another, while each thread makes more of its
// own: the small blocks freed on a thread serve its next strings, whichever thread took them.
TEST(Threads, ShortStringsFreedOnAnotherThreadServeItsNextOnes) {
  constexpr int kThreads = 8;
  constexpr int kStrings = 200;
  auto text = [](int t, int i) { return "w" + std::to_string(t) + "." + std::to_string(i); };
  // Thread t makes the strings that thread t + 1 frees.
  std::vector<std::vector<CString>> made(kThreads);
  for (int t = 0; t < kThreads; ++t) {
    for (int i = 0; i < kStrings; ++i) made[t].emplace_back(text(t, i).c_str());
  }
  std::vector<std::string> got(kThreads), expected(kThreads);
  std::atomic<int> waiting{kThreads};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    for (int i = 0; i < kStrings; ++i) expected[t] += text(t + kThreads, i) + "|";
    threads.emplace_back([&, t] {
      waiting.fetch_sub(1);
      while (waiting.load() > 0) std::this_thread::yield();
      std::vector<CString>& theirs = made[(t + kThreads - 1) % kThreads];
      std::vector<CString> mine;
      for (int i = 0; i < kStrings; ++i) {
        theirs[i].Empty();
        mine.emplace_back(text(t + kThreads, i).c_str());
      }
      for (const CString& s : mine) got[t] += std::string(s) + "|";
    });
  }
  for (std::thread& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(got[t], expected[t]) << "thread " << t;
}

}  // namespace
