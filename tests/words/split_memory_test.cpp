// SPDX-License-Identifier: Apache-2.0
// QuorSplitString when memory runs out while the split is renewed: what the cache holds after
// the exception must never be taken for the split of the text.
//
// The global operator new of this binary can be made to fail once; every form of new and
// delete it replaces keeps to malloc and free, so the pairs stay matched.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include <quor/quor.h>

namespace {

thread_local bool g_failNextNew = false;

void* Allocate(std::size_t n) {
  if (g_failNextNew) {
    g_failNextNew = false;
    return nullptr;
  }
  return std::malloc(n == 0 ? 1 : n);
}

void* AllocateOrThrow(std::size_t n) {
  void* p = Allocate(n);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

void* operator new(std::size_t n) { return AllocateOrThrow(n); }
void* operator new[](std::size_t n) { return AllocateOrThrow(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

TEST(SplitMemory, AFailedRenewalLeavesNoBoundsOfAnotherText) {
  QuorSplitString s(QuorString("ab cd"));
  ASSERT_EQ(s.NumWords(), 2);
  // A longer text needs a larger bounds array; its allocation fails.
  static_cast<QuorString&>(s) = QuorString("ab cd ef gh ij kl");
  g_failNextNew = true;
  EXPECT_THROW(s.NumWords(), CMemoryException*);  // MFC's exception, as everywhere
  g_failNextNew = false;
  // Back to the bytes split last time, in a buffer of its own.
  static_cast<QuorString&>(s) = QuorString(std::string("ab cd").c_str());
  EXPECT_EQ(s.NumWords(), 2);
  EXPECT_STREQ(s.GetWord(1).GetString(), "cd");
  s.SetWord(0, QuorString("xy"));
  EXPECT_STREQ(s.GetString(), "xy cd");
}

}  // namespace
