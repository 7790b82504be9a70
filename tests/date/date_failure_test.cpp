// SPDX-License-Identifier: Apache-2.0
// Dates under failure: a format that is the target's own text, and every C++ allocation of a
// parse or a rendering failed in turn. The result is the documented failure (the unset date,
// 0 with the target kept) or MFC's memory exception, never std::bad_alloc, and the error trap
// is given back on every path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include <quor/core/trap.h>

#include "date_helpers.h"

// The n-th C++ allocation of this thread from now on fails (0: none); thread-local, so that
// nothing else in the process is touched.
namespace {
thread_local unsigned t_failNewAfter = 0;
}  // namespace

void* operator new(std::size_t bytes) {
  if (t_failNewAfter != 0 && --t_failNewAfter == 0) throw std::bad_alloc();
  if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t bytes) { return operator new(bytes); }
// Every form is replaced, so that no block of the sanitizer's own allocator reaches the
// replaced delete.
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  try {
    return operator new(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t bytes, const std::nothrow_t& tag) noexcept {
  return operator new(bytes, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using datetest::Record;
using datetest::Show;
using datetest::Text;

TEST(QuorDateAliasing, AFormatThatIsTheTargetsOwnTextIsReadBeforeTheTargetIsWritten) {
  const ldxg raw = Record(1998, 1, 5, 7, 8, 9);
  const QuorDate d(&raw);
  struct Case {
    const char* text;
    std::size_t formatAt;  // where the format starts in the target's text
    const char* expected;
  } cases[] = {
      {"DD.MM.YYYY", 0, "05.01.1998"},
      {"DD-MM-YYYY HH24:MI:SS", 0, "05-01-1998 07:08:09"},
      {"xxYYYY", 2, "1998"},
      {"DDSPTH \"of\" YYYY", 0, "FIFTH of 1998"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    QuorString out(c.text);
    EXPECT_EQ(d.Format(out.GetString() + c.formatAt, out), 1);
    EXPECT_EQ(Text(out), c.expected);
    // A copy shares the buffer: writing the target must leave the copy as it was.
    QuorString shared(c.text);
    const QuorString copy = shared;
    EXPECT_EQ(d.Format(copy.GetString() + c.formatAt, shared), 1);
    EXPECT_EQ(Text(shared), c.expected);
    EXPECT_EQ(Text(copy), c.text);
  }
}

// Runs f with the n-th allocation failing; true when that allocation was reached. bad_alloc
// and MFC's memory exception are caught and reported through the flags.
template <typename F>
bool WithFailingAllocation(unsigned n, F&& f, bool* badAlloc, bool* memoryException) {
  *badAlloc = *memoryException = false;
  t_failNewAfter = n;
  try {
    f();
  } catch (const std::bad_alloc&) {
    *badAlloc = true;
  } catch (CMemoryException* e) {
    e->Delete();
    *memoryException = true;
  }
  const bool reached = t_failNewAfter == 0;
  t_failNewAfter = 0;
  return reached;
}

TEST(QuorDateFailures, AllocationFailuresInAParseOrARenderingNeverEscapeAsBadAlloc) {
  const ldxg raw = Record(2024, 3, 5, 19, 8, 9);
  const QuorDate date(&raw);
  // Names, quoted text, spelled numbers, the default form; each rendering is read back
  // with an input format where it has one.
  const struct {
    const char* render;
    const char* parse;
  } cases[] = {
      {"DAY, DD \"of\" MONTH YYYY \"at\" HH:MI:SS AM",
       "DAY, DD \"of\" MONTH YYYY \"at\" HH:MI:SS AM"},
      {"DDSPTH YEAR JSP", nullptr},
      {nullptr, "DD-MON-RR"},
  };
  for (const auto& c : cases) {
    const char* f = c.render;
    SCOPED_TRACE(f != nullptr ? f : "(default form)");
    QuorString expected;
    ASSERT_EQ(date.Format(f, expected), 1);
    const QuorString format(c.parse != nullptr ? c.parse : "");
    const std::string readBack = Show(QuorDate(expected, format));
    ASSERT_NE(readBack == Show(ldxg{}), c.parse != nullptr);
    bool reached = true;
    for (unsigned n = 1; reached && n < 400; ++n) {
      QuorString rendered("kept");
      int result = -1;
      ldxg parsed = Record(1999, 9, 9);
      bool badAlloc = false, memoryException = false;
      reached = WithFailingAllocation(
          n,
          [&] {
            result = date.Format(f, rendered);
            QuorDate(expected, format).GetDateTime(parsed);
          },
          &badAlloc, &memoryException);
      SCOPED_TRACE("allocation " + std::to_string(n));
      EXPECT_FALSE(badAlloc);
      EXPECT_FALSE(CoreTrapArmed());
      if (memoryException) continue;
      EXPECT_EQ(Text(rendered), result == 1 ? Text(expected) : "kept") << result;
      const std::string got = Show(parsed);  // an empty format reads nothing
      EXPECT_TRUE(got == Show(ldxg{}) || got == readBack) << got;
    }
    EXPECT_FALSE(reached) << "more allocations than the test tries";
  }
}

}  // namespace
