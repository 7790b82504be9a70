// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "mfc_test_util.h"

namespace {

using mfctest::Str;

TEST(CString, Construction) {
  const struct {
    CString value;
    std::string expected;
  } cases[] = {
      {CString(), ""},
      {CString(static_cast<const char*>(nullptr)), ""},
      {CString("abc"), "abc"},
      {CString("abcdef", 3), "abc"},
      {CString("a\0b", 3), std::string("a\0b", 3)},
      {CString("abc", -2), ""},
      {CString(static_cast<const char*>(nullptr), 4), ""},
      {CString('x', 4), "xxxx"},
      {CString('x', 0), ""},
      {CString('x'), "x"},
      {CString(reinterpret_cast<const unsigned char*>("uv")), "uv"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Str(c.value), c.expected);
    EXPECT_EQ(c.value.GetLength(), static_cast<int>(c.expected.size()));
    EXPECT_EQ(c.value.IsEmpty(), c.expected.empty() ? TRUE : FALSE);
    EXPECT_NE(static_cast<LPCTSTR>(c.value), nullptr);
    EXPECT_EQ(c.value.GetString()[c.value.GetLength()], '\0');
  }
}

// Every count of bytes up to past the short ones is copied whole, from a block that holds just
// those bytes (AddressSanitizer sees a read past them), and from every offset of a text.
TEST(CString, EveryCountOfBytesIsCopiedExactly) {
  std::string all;
  for (int i = 0; i < 80; ++i) all += static_cast<char>(i % 7 == 3 ? 0 : 'A' + i % 50);
  for (int n = 1; n <= 70; ++n) {
    for (int from : {0, 1, 7}) {
      SCOPED_TRACE("n " + std::to_string(n) + " from " + std::to_string(from));
      const std::unique_ptr<char[]> exact(new char[static_cast<std::size_t>(n)]);
      std::memcpy(exact.get(), all.data() + from, static_cast<std::size_t>(n));
      const CString s(exact.get(), n);
      ASSERT_EQ(s.GetLength(), n);
      EXPECT_EQ(std::string(s.GetString(), static_cast<std::size_t>(n)), all.substr(from, n));
      EXPECT_EQ(s.GetString()[n], '\0');
    }
  }
}

TEST(CString, CopiesShareTheBufferUntilOneIsWritten) {
  CString a("shared text");
  CString b(a);
  CString c;
  c = a;
  EXPECT_EQ(a.GetString(), b.GetString());
  EXPECT_EQ(a.GetString(), c.GetString());

  b.SetAt(0, 'S');
  EXPECT_EQ(Str(a), "shared text");
  EXPECT_EQ(Str(b), "Shared text");
  EXPECT_NE(a.GetString(), b.GetString());

  c += "!";
  EXPECT_EQ(Str(a), "shared text");
  EXPECT_EQ(Str(c), "shared text!");

  CString d(a);
  char* buffer = d.GetBuffer(0);
  buffer[1] = 'H';
  d.ReleaseBuffer();
  EXPECT_EQ(Str(a), "shared text");
  EXPECT_EQ(Str(d), "sHared text");
}

// Strings of one byte may all share one block per byte: every kind of write to one of them
// leaves the others as they were, and none of them is ever freed twice or leaked.
TEST(CString, EveryWriteToAOneByteStringLeavesTheOthersAsTheyWere) {
  const struct {
    const char* what;
    void (*write)(CString&);
    const char* expected;
  } writes[] = {
      {"SetAt", [](CString& s) { s.SetAt(0, 'y'); }, "y"},
      {"+=", [](CString& s) { s += "yz"; }, "xyz"},
      {"GetBuffer", [](CString& s) { std::strcpy(s.GetBuffer(3), "abc"), s.ReleaseBuffer(); },
       "abc"},
      {"GetBuffer(0), written in place",
       [](CString& s) { s.GetBuffer(0)[0] = 'q', s.ReleaseBuffer(); }, "q"},
      {"ReleaseBuffer alone", [](CString& s) { s.ReleaseBuffer(0); }, ""},
      {"LockBuffer", [](CString& s) { s.LockBuffer()[0] = 'L', s.UnlockBuffer(); }, "L"},
      {"OverwriteKeeping", [](CString& s) { s.OverwriteKeeping(0, "w", 1); }, "w"},
      {"assigned a byte", [](CString& s) { s = 'z'; }, "z"},
      {"FreeExtra", [](CString& s) { s.FreeExtra(); }, "x"},
      {"Empty", [](CString& s) { s.Empty(); }, ""},
  };
  for (const auto& w : writes) {
    SCOPED_TRACE(w.what);
    CString s("x", 1);
    const CString other("x", 1);
    const CString copy(s);
    CString assigned;
    assigned = other;
    w.write(s);
    EXPECT_EQ(Str(s), w.expected);
    for (const CString* t : {&other, &copy, static_cast<const CString*>(&assigned)}) {
      EXPECT_EQ(Str(*t), "x");
      EXPECT_EQ(t->GetLength(), 1);
    }
  }
  // A stored NUL is a byte of the text like any other.
  const CString nul("\0", 1);
  EXPECT_EQ(nul.GetLength(), 1);
  EXPECT_EQ(Str(nul), std::string(1, '\0'));
}

TEST(CString, LockedBufferIsNotShared) {
  CString a("locked");
  char* locked = a.LockBuffer();
  CString b(a);
  EXPECT_NE(b.GetString(), locked);
  CString c;
  c = a;
  EXPECT_NE(c.GetString(), locked);
  locked[0] = 'L';
  EXPECT_EQ(Str(a), "Locked");
  EXPECT_EQ(Str(b), "locked");
  a.UnlockBuffer();
  CString d(a);
  EXPECT_EQ(d.GetString(), a.GetString());
}

TEST(CString, AssignmentForms) {
  CString s("before");
  s = "text";
  EXPECT_EQ(Str(s), "text");
  s = 'c';
  EXPECT_EQ(Str(s), "c");
  s = reinterpret_cast<const unsigned char*>("bytes");
  EXPECT_EQ(Str(s), "bytes");
  s = static_cast<const char*>(nullptr);
  EXPECT_TRUE(s.IsEmpty());
  s = CString("x\0y", 3);
  EXPECT_EQ(Str(s), std::string("x\0y", 3));
}

TEST(CString, SelfAssignmentAndAliasedSources) {
  CString s("self");
  const CString& same = s;
  s = same;
  EXPECT_EQ(Str(s), "self");
  s = s.GetString();
  EXPECT_EQ(Str(s), "self");
  s = s.GetString() + 2;  // a tail of its own buffer
  EXPECT_EQ(Str(s), "lf");

  CString shared("abcdef");
  CString copy(shared);
  copy = copy.GetString() + 3;  // aliases a buffer another string still holds
  EXPECT_EQ(Str(copy), "def");
  EXPECT_EQ(Str(shared), "abcdef");
}

TEST(CString, AppendToItself) {
  CString s("ab");
  s += s;
  EXPECT_EQ(Str(s), "abab");
  s += s.GetString();
  EXPECT_EQ(Str(s), "abababab");
  CString copy(s);
  copy += copy;  // shared with s while it grows
  EXPECT_EQ(Str(copy), "abababababababab");
  EXPECT_EQ(Str(s), "abababab");

  // Long enough that each append reallocates.
  CString big(std::string(70000, 'z').c_str());
  big += big;
  EXPECT_EQ(big.GetLength(), 140000);
  EXPECT_EQ(big.Find('y'), -1);
}

TEST(CString, Concatenation) {
  const CString ab("ab");
  EXPECT_EQ(Str(ab + CString("cd")), "abcd");
  EXPECT_EQ(Str(ab + "cd"), "abcd");
  EXPECT_EQ(Str("cd" + ab), "cdab");
  EXPECT_EQ(Str(ab + 'c'), "abc");
  EXPECT_EQ(Str('c' + ab), "cab");
  EXPECT_EQ(Str(ab + static_cast<const char*>(nullptr)), "ab");
  CString s;
  s += 'x';
  s += static_cast<const char*>(nullptr);
  s += CString("y\0z", 3);
  EXPECT_EQ(Str(s), std::string("xy\0z", 4));
  EXPECT_EQ(Str(CString("a\0b", 3) + CString("c")), std::string("a\0bc", 4));
}

TEST(CString, ComparisonIsByteOrderUpToTheFirstNul) {
  const struct {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {
      {"abc", "abc", 0}, {"abc", "abd", -1}, {"b", "abc", 1},  {"", "a", -1},
      {"ab", "abc", -1}, {"A", "a", -1},     {"\xe9", "z", 1}, {"", "", 0},
  };
  for (const auto& c : cases) {
    const CString a(c.a), b(c.b);
    const int r = a.Compare(c.b);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " " << c.b;
    EXPECT_EQ(a == b, c.sign == 0);
    EXPECT_EQ(a != c.b, c.sign != 0);
    EXPECT_EQ(c.a == b, c.sign == 0);
    EXPECT_EQ(a < b, c.sign < 0);
    EXPECT_EQ(c.a < b, c.sign < 0);
    EXPECT_EQ(a > c.b, c.sign > 0);
    EXPECT_EQ(a <= b, c.sign <= 0);
    EXPECT_EQ(a >= c.b, c.sign >= 0);
  }
  EXPECT_TRUE(CString("a\0x", 3) == CString("a\0y", 3));
}

TEST(CString, Find) {
  const CString s("abcabc");
  const struct {
    int got;
    int expected;
  } cases[] = {
      {s.Find('a'), 0},
      {s.Find('c'), 2},
      {s.Find('a', 1), 3},
      {s.Find('z'), -1},
      {s.Find('a', 6), -1},
      {s.Find('a', 99), -1},
      {s.Find('b', -5), 1},
      {s.Find('\0'), -1},
      {s.Find("bc"), 1},
      {s.Find("bc", 2), 4},
      {s.Find("x"), -1},
      {s.Find(""), 0},
      {s.Find("", 6), 6},
      {s.Find("c", 7), -1},
      {s.Find(static_cast<const char*>(nullptr)), -1},
      {CString("ab\0cd", 5).Find('c'), -1},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
  }
}

TEST(CString, GetAtAndSetAtStayInsideTheText) {
  CString s("abc");
  EXPECT_EQ(s.GetAt(0), 'a');
  EXPECT_EQ(s[2], 'c');
  EXPECT_EQ(s.GetAt(3), '\0');
  EXPECT_EQ(s.GetAt(-1), '\0');
  s.SetAt(1, 'B');
  s.SetAt(3, 'x');
  s.SetAt(-1, 'x');
  EXPECT_EQ(Str(s), "aBc");
  CString empty;
  empty.SetAt(0, 'x');
  EXPECT_TRUE(empty.IsEmpty());
}

TEST(CString, GetBufferKeepsTheTextAndReleaseBufferSetsTheLength) {
  CString s("abc");
  char* buffer = s.GetBuffer(10);
  EXPECT_EQ(std::string(buffer), "abc");
  EXPECT_GE(s.GetAllocLength(), 10);
  std::strcpy(buffer + 3, "defghij");
  s.ReleaseBuffer();
  EXPECT_EQ(Str(s), "abcdefghij");

  buffer = s.GetBuffer(0);
  buffer[2] = '\0';
  s.ReleaseBuffer();
  EXPECT_EQ(Str(s), "ab");

  buffer = s.GetBuffer(4);
  std::memcpy(buffer, "w\0yz", 4);
  s.ReleaseBuffer(4);
  EXPECT_EQ(Str(s), std::string("w\0yz", 4));

  // A length beyond the buffer is cut to it.
  CString t;
  t.GetBuffer(3);
  const int room = t.GetAllocLength();
  t.ReleaseBuffer(room + 100);
  EXPECT_EQ(t.GetLength(), room);
  EXPECT_EQ(t.GetString()[room], '\0');

  // A buffer filled to the last byte, with no NUL, ends at its size.
  CString u;
  char* full = u.GetBuffer(5);
  std::memset(full, 'q', static_cast<std::size_t>(u.GetAllocLength()) + 1);
  u.ReleaseBuffer();
  EXPECT_EQ(u.GetLength(), u.GetAllocLength());
}

TEST(CString, GetBufferSetLength) {
  CString s("abcdef");
  char* buffer = s.GetBufferSetLength(3);
  EXPECT_EQ(s.GetLength(), 3);
  EXPECT_EQ(std::string(buffer), "abc");
  buffer = s.GetBufferSetLength(5);
  std::memcpy(buffer + 3, "XY", 2);
  EXPECT_EQ(Str(s), "abcXY");
  s.GetBufferSetLength(-4);
  EXPECT_TRUE(s.IsEmpty());
}

// A string grown one byte at a time, by += or through GetBuffer(length + 1), moves to a new
// buffer only a logarithmic number of times: building it stays linear.
TEST(CString, GrowingAByteAtATimeRarelyMoves) {
  const struct {
    const char* how;
    void (*grow)(CString&);
  } cases[] = {
      {"+=", [](CString& s) { s += 'g'; }},
      {"GetBuffer",
       [](CString& s) {
         const int n = s.GetLength();
         s.GetBuffer(n + 1)[n] = 'g';
         s.ReleaseBuffer(n + 1);
       }},
  };
  for (const auto& c : cases) {
    CString s("g");
    int moves = 0;
    for (int i = 0; i < 100000; ++i) {
      const char* before = s.GetString();
      c.grow(s);
      moves += s.GetString() != before;
    }
    EXPECT_EQ(Str(s), std::string(100001, 'g')) << c.how;
    EXPECT_LT(moves, 40) << c.how;
  }
}

TEST(CString, FreeExtraGivesBackSpareRoom) {
  CString s("abc");
  s.GetBuffer(1000);
  s.ReleaseBuffer();
  EXPECT_GE(s.GetAllocLength(), 1000);
  s.FreeExtra();
  EXPECT_EQ(s.GetAllocLength(), 3);
  EXPECT_EQ(Str(s), "abc");

  // Assigning a shorter text keeps the room.
  CString t(std::string(100, 'x').c_str());
  t = "y";
  EXPECT_EQ(t.GetAllocLength(), 100);
  t.FreeExtra();
  EXPECT_EQ(t.GetAllocLength(), 1);
}

TEST(CString, EmptyReleasesTheText) {
  CString s("abc");
  CString copy(s);
  s.Empty();
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_STREQ(s, "");
  EXPECT_EQ(Str(copy), "abc");
}

TEST(CString, MovedFromStringIsEmpty) {
  CString a("moved");
  CString b(std::move(a));
  EXPECT_EQ(Str(b), "moved");
  EXPECT_STREQ(a, "");  // NOLINT(bugprone-use-after-move): the state after a move is defined
  a = std::move(b);
  EXPECT_EQ(Str(a), "moved");
}

// The memo is what a reader derived from the text: it holds exactly as long as the text is
// the one it was derived from.
TEST(CString, MemoIsSharedByCopiesAndForgottenByEveryWrite) {
  const struct {
    const char* what;
    void (*write)(CString&);
  } writes[] = {
      {"assign", [](CString& s) { s = "other"; }},
      {"assign in place", [](CString& s) { s = 'x'; }},
      {"append", [](CString& s) { s += "more"; }},
      {"SetAt", [](CString& s) { s.SetAt(0, 'z'); }},
      {"GetBuffer and release",
       [](CString& s) {
         s.GetBuffer(0)[0] = 'z';
         s.ReleaseBuffer();
       }},
      {"GetBufferSetLength",
       [](CString& s) {
         s.GetBufferSetLength(2);
         s.ReleaseBuffer();
       }},
      {"Format", [](CString& s) { s.Format("%d", 7); }},
      {"Empty", [](CString& s) { s.Empty(); }},
  };
  // Marks are blocks from malloc, handed over to the buffer: ASan sees any that leak.
  auto keepAll = [](const CString& s) {
    s.SetMemo(42);
    s.SetPlace(7);
    EXPECT_NE(s.KeepMarks(std::malloc(16)), nullptr);
  };
  for (const auto& w : writes) {
    SCOPED_TRACE(w.what);
    CString alone("some text");  // written in place
    keepAll(alone);
    w.write(alone);
    EXPECT_EQ(alone.GetMemo(), 0u);
    EXPECT_EQ(alone.GetPlace(), 0u);
    EXPECT_EQ(alone.GetMarks(), nullptr);

    CString shared("some text");  // written to a copy of its own
    keepAll(shared);
    const void* marks = shared.GetMarks();
    const CString copy(shared);
    EXPECT_EQ(copy.GetMemo(), 42u);
    w.write(shared);
    EXPECT_EQ(shared.GetMemo(), 0u);
    EXPECT_EQ(shared.GetPlace(), 0u);
    EXPECT_EQ(shared.GetMarks(), nullptr);
    // The copy's text did not change.
    EXPECT_EQ(copy.GetMemo(), 42u);
    EXPECT_EQ(copy.GetPlace(), 7u);
    EXPECT_EQ(copy.GetMarks(), marks);
  }
  // Unchanged text keeps its memo through what only reads or moves it.
  CString s("some text");
  keepAll(s);
  const void* marks = s.GetMarks();
  s.FreeExtra();
  CString moved(std::move(s));
  EXPECT_EQ(moved.GetMemo(), 42u);
  EXPECT_EQ(moved.GetPlace(), 7u);
  EXPECT_EQ(moved.GetMarks(), marks);
  moved.SetMemo(42);  // a fact kept again stays as it was
  EXPECT_EQ(moved.GetMemo(), 42u);
  moved.SetMemo(std::uint64_t{1} << 62);  // a fact in bits of its own joins those kept
  EXPECT_EQ(moved.GetMemo(), (std::uint64_t{1} << 62) | 42u);
  EXPECT_EQ(moved.KeepMarks(std::malloc(16)), marks);  // and so do the first marks
  moved.SetPlace(9);                                   // a place is replaced by the next one
  EXPECT_EQ(moved.GetPlace(), 9u);
}

// A freed buffer may serve the next string of its size: that string keeps nothing of the text
// the buffer held before.
TEST(CString, ANewStringKeepsNothingOfTheBufferItReuses) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {"some text", "other"}, {"a", "bc"}, {"", "x y z"}, {"a longer text of many bytes", "ab"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " then " + c.after);
    for (int round = 0; round < 3; ++round) {
      {
        const CString old(c.before);
        old.SetMemo(42);
        old.SetPlace(7);
        old.KeepMarks(std::malloc(16));
      }
      const CString fresh(c.after, static_cast<int>(std::strlen(c.after)));
      EXPECT_STREQ(fresh, c.after);
      EXPECT_EQ(fresh.GetMemo(), 0u);
      EXPECT_EQ(fresh.GetPlace(), 0u);
      EXPECT_EQ(fresh.GetMarks(), nullptr);
    }
  }
}

// While a pointer from GetBuffer or LockBuffer may still write the bytes, nothing is kept:
// a memo taken then would miss the writes still to come.
TEST(CString, NoMemoIsKeptWhileTheBufferIsOut) {
  CString s("abc");
  char* p = s.GetBuffer(10);
  s.SetMemo(3);
  EXPECT_EQ(s.GetMemo(), 0u);
  s.SetAt(0, 'x');  // writes of the string's own do not end the hold
  s.SetMemo(3);
  EXPECT_EQ(s.GetMemo(), 0u);
  s.SetPlace(3);
  EXPECT_EQ(s.GetPlace(), 0u);
  EXPECT_EQ(s.KeepMarks(std::malloc(16)), nullptr);
  EXPECT_EQ(s.GetMarks(), nullptr);
  std::strcpy(p, "abcdef");
  s.ReleaseBuffer();
  s.SetMemo(6);
  EXPECT_EQ(s.GetMemo(), 6u);

  CString locked("abc");
  p = locked.LockBuffer();
  locked.SetMemo(3);
  EXPECT_EQ(locked.GetMemo(), 0u);
  p[0] = 'y';
  locked.UnlockBuffer();
  locked.ReleaseBuffer();
  locked.SetMemo(3);
  EXPECT_EQ(locked.GetMemo(), 3u);

  CString empty;  // the shared empty text keeps none
  empty.SetMemo(1);
  EXPECT_EQ(empty.GetMemo(), 0u);
  empty.SetPlace(1);
  EXPECT_EQ(empty.GetPlace(), 0u);
  EXPECT_EQ(empty.KeepMarks(std::malloc(16)), nullptr);
}

}  // namespace

// Buffers of 64 MiB and more are mapped apart from the heap: making, growing, sharing and
// trimming one keep its bytes.
TEST(CString, LargeBuffersKeepTheirBytes) {
  constexpr int kLarge = (64 << 20) + 5;
  CString s('x', kLarge);
  s.SetAt(kLarge - 1, 'y');
  const CString shared(s);
  s += "tail";
  ASSERT_EQ(s.GetLength(), kLarge + 4);
  EXPECT_EQ(std::string(s.GetString() + kLarge - 2, 6), "xytail");
  EXPECT_EQ(shared.GetLength(), kLarge);
  EXPECT_EQ(shared.GetAt(kLarge - 1), 'y');
  char* p = s.GetBuffer(kLarge + 100);
  p[kLarge + 4] = 'z';
  s.ReleaseBuffer(kLarge + 5);
  s.FreeExtra();
  EXPECT_EQ(s.GetAllocLength(), kLarge + 5);
  EXPECT_EQ(s.GetAt(kLarge + 4), 'z');
  EXPECT_EQ(s.GetAt(0), 'x');
  CString small(s.GetString() + kLarge - 1, 3);  // from a large buffer into the heap
  EXPECT_EQ(Str(small), "yta");
}
