// SPDX-License-Identifier: Apache-2.0
// The definitions here take the place of the C library's (and, under AddressSanitizer, of the
// sanitizer's) for the whole process, the library and ICU included; each successful call is
// handed on to the allocator that comes next in the lookup order.
#include "failing_malloc.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

using MallocFn = void* (*)(std::size_t);
using CallocFn = void* (*)(std::size_t, std::size_t);
using ReallocFn = void* (*)(void*, std::size_t);
using FreeFn = void (*)(void*);

MallocFn g_malloc;
CallocFn g_calloc;
ReallocFn g_realloc;
FreeFn g_free;

// Blocks handed out while the next allocator is being looked up (dlsym may allocate); they
// are never given back.
alignas(std::max_align_t) unsigned char g_arena[4096];
std::size_t g_arenaUsed = 0;
bool g_resolving = false;

bool InArena(const void* p) {
  const auto* b = static_cast<const unsigned char*>(p);
  return b >= g_arena && b < g_arena + sizeof g_arena;
}

void* FromArena(std::size_t n) {
  n = (n + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
  if (n > sizeof g_arena - g_arenaUsed) return nullptr;
  void* p = g_arena + g_arenaUsed;
  g_arenaUsed += n;
  return p;
}

bool Resolve() {
  if (g_free != nullptr) return true;
  if (g_resolving) return false;
  g_resolving = true;
  g_malloc = reinterpret_cast<MallocFn>(dlsym(RTLD_NEXT, "malloc"));
  g_calloc = reinterpret_cast<CallocFn>(dlsym(RTLD_NEXT, "calloc"));
  g_realloc = reinterpret_cast<ReallocFn>(dlsym(RTLD_NEXT, "realloc"));
  g_free = reinterpret_cast<FreeFn>(dlsym(RTLD_NEXT, "free"));
  g_resolving = false;
  return true;
}

thread_local unsigned t_countdown = 0;
thread_local bool t_failed = false;
std::atomic<long> g_live{0};

bool ShouldFail() {
  if (t_countdown == 0 || --t_countdown != 0) return false;
  t_failed = true;
  return true;
}

void* Counted(void* p) {
  if (p != nullptr) g_live.fetch_add(1, std::memory_order_relaxed);
  return p;
}

}  // namespace

namespace quortest {

void FailMallocAfter(unsigned n) {
  t_countdown = n;
  t_failed = false;
}
bool MallocFailed() { return t_failed; }
long LiveBlocks() { return g_live.load(std::memory_order_relaxed); }

}  // namespace quortest

extern "C" {

// Requests no machine can meet are refused here, as the C library would refuse them, before
// they reach a sanitizer that reports them as errors.
constexpr std::size_t kMostEver = std::size_t{1} << 44;

void* malloc(std::size_t n) {
  if (!Resolve()) return FromArena(n);
  if (ShouldFail() || n > kMostEver) return nullptr;
  return Counted(g_malloc(n));
}

void* calloc(std::size_t count, std::size_t size) {
  if (!Resolve()) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    return FromArena(count * size);  // the arena is zero and never reused
  }
  if (ShouldFail() || (size != 0 && count > kMostEver / size)) return nullptr;
  return Counted(g_calloc(count, size));
}

void* realloc(void* p, std::size_t n) {
  if (p == nullptr) return malloc(n);
  if (InArena(p) || !Resolve()) return nullptr;
  if (ShouldFail() || n > kMostEver) return nullptr;
  void* q = g_realloc(p, n);
  if (q == nullptr && n == 0) g_live.fetch_sub(1, std::memory_order_relaxed);
  return q;
}

void free(void* p) {
  if (p == nullptr || InArena(p)) return;
  g_live.fetch_sub(1, std::memory_order_relaxed);
  Resolve();
  g_free(p);
}

}  // extern "C"

// The global operator new and delete go through the functions above, so that a sanitizer's
// own operator new does not bypass the switch.
void* operator new(std::size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  return std::malloc(n == 0 ? 1 : n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  return std::malloc(n == 0 ? 1 : n);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
