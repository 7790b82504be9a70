// SPDX-License-Identifier: Apache-2.0
// Results whose byte count reaches INT_MAX, the most a CString holds: one byte less and
// INT_MAX itself are built whole, one byte more raises CMemoryException* before anything is
// allocated and leaves the target as it was. The operands are 1 GiB texts, so the test runs
// only where the machine has the memory, and not under the sanitizers.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include <quor/quor.h>

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// MemAvailable of /proc/meminfo in bytes, 0 when it cannot be read.
unsigned long long AvailableBytes() {
  std::FILE* f = std::fopen("/proc/meminfo", "r");
  if (f == nullptr) return 0;
  char line[256];
  unsigned long long kib = 0;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1) break;
  }
  std::fclose(f);
  return kib * 1024;
}

constexpr std::size_t kGiB = std::size_t{1} << 30;

// Joins the 1 GiB text in target and right into target. Each form is refused one byte past
// INT_MAX; the two paths that build (the joining constructor, the append) build a result at
// INT_MAX and one at INT_MAX - 1, and no more, as each takes 2 GiB of fresh pages.
constexpr int kRefusedOnly = -1;

struct Join {
  const char* name;
  void (*join)(QuorString& target, const char* right);
  int builtBelowIntMax;  // bytes short of INT_MAX of the result it builds; kRefusedOnly: none
};

const Join kJoins[] = {
    {"operator+", [](QuorString& t, const char* r) { t = t + r; }, 0},
    {"joining constructor", [](QuorString& t, const char* r) { t = QuorString(t, r); },
     kRefusedOnly},
    {"operator+= const char*", [](QuorString& t, const char* r) { t += r; }, 1},
    {"operator+= QuorString", [](QuorString& t, const char* r) { t += QuorString(r); },
     kRefusedOnly},
};

TEST(IntMax, ResultsUpToIntMaxBytesAreBuiltAndOneMoreIsRefused) {
  if (kSanitized) GTEST_SKIP() << "1 GiB texts are left to the plain build (sanitizer shadow)";
  // Operands of 2 GiB, a result of 2 GiB and a margin.
  if (AvailableBytes() < 6 * kGiB) GTEST_SKIP() << "needs 6 GiB of available memory";
  const CString left('a', static_cast<int>(kGiB));
  const std::string right(kGiB, 'b');
  for (const Join& j : kJoins) {
    SCOPED_TRACE(j.name);
    {
      // 1 GiB + 1 GiB is INT_MAX + 1 bytes.
      QuorString target(left);
      bool raised = false;
      try {
        j.join(target, right.c_str());
      } catch (CMemoryException* e) {
        e->Delete();
        raised = true;
      }
      EXPECT_TRUE(raised);
      // Still sharing left's buffer: nothing was written.
      EXPECT_EQ(target.GetString(), static_cast<const char*>(left));
    }
    if (j.builtBelowIntMax == kRefusedOnly) continue;
    const std::size_t total = static_cast<std::size_t>(INT_MAX - j.builtBelowIntMax);
    QuorString target(left);
    j.join(target, right.c_str() + (2 * kGiB - total));
    ASSERT_EQ(static_cast<std::size_t>(target.GetByteLength()), total);
    const char* t = target.GetString();
    EXPECT_EQ(t[kGiB - 1], 'a');
    EXPECT_EQ(t[kGiB], 'b');
    EXPECT_EQ(t[total - 1], 'b');
  }
}

}  // namespace
