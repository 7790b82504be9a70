// SPDX-License-Identifier: Apache-2.0
#include <quor/mfc/cstring.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include <quor/mfc/exception.h>

#include "large_block.h"
#include "own_blocks.h"
#include "small_blocks.h"

namespace {

// The one empty string every empty CString points to. It is constant-initialised, so
// strings built before any static constructor runs still find it, and it is never written.
struct NilBlock {
  CStringData header;
  char text[1];
};
constinit NilBlock g_nil = {{{0}, 0, 0, {0}, {0}, {nullptr}}, {'\0'}};

CStringData* Nil() { return &g_nil.header; }

// The strings of one byte (other than NUL) live in blocks of their own, one for each byte,
// shared by every such string and never freed or written, so that one costs no allocation: a
// text read a character at a time makes one for each character. Their count stands at
// kConstantRefs for good, they keep nothing (capacity 0, as the empty block), and every write
// takes a copy first, as of any shared block. Not where every string needs a block of its own.
constexpr bool kConstantBytes = !QUOR_EVERY_STRING_OWN_BLOCK;

constexpr int kConstantRefs = INT_MAX;

struct ByteBlock {
  CStringData header;
  char text[2];
};

template <std::size_t... B>
constexpr std::array<ByteBlock, sizeof...(B)> ByteBlocks(std::index_sequence<B...>) {
  return {
      {ByteBlock{{{kConstantRefs}, 1, 0, {0}, {0}, {nullptr}}, {static_cast<char>(B), '\0'}}...}};
}
constinit std::array<ByteBlock, 256> g_bytes = ByteBlocks(std::make_index_sequence<256>{});

bool Constant(const CStringData* d) {
  return d->refs.load(std::memory_order_relaxed) == kConstantRefs;
}

bool Locked(const CStringData* d) { return d->refs.load(std::memory_order_relaxed) < 0; }

bool Shared(const CStringData* d) {
  return d != Nil() && d->refs.load(std::memory_order_acquire) > 1;
}

// A block that only this string uses, so it may be written in place.
bool Own(const CStringData* d) { return d != Nil() && !Shared(d); }

std::size_t BlockBytes(int capacity) {
  return sizeof(CStringData) + static_cast<std::size_t>(capacity) + 1;
}

// Memory for a block of `bytes` bytes (BlockBytes of its capacity), from where its size says.
void* RawBlock(std::size_t bytes) {
  void* raw = bytes <= quormfc::kSmallBlockBytes   ? quormfc::TakeSmallBlock()
              : bytes >= quormfc::kLargeBlockBytes ? quormfc::MapLargeBlock(bytes)
                                                   : std::malloc(bytes);
  if (raw == nullptr) AfxThrowMemoryException();
  return raw;
}

CStringData* Alloc(int capacity) {
  if (capacity < 0) AfxThrowMemoryException();
  auto* d = new (RawBlock(BlockBytes(capacity))) CStringData{{1}, 0, capacity, {0}, {0}, {nullptr}};
  d->text()[0] = '\0';
  return d;
}

// Copies the n bytes at from (n > 0) to to. The few bytes of a character, a word or a short
// value, as a text read a piece at a time makes, are copied without a call: by two moves of a
// fixed size that overlap, which between them cover every byte of the n and read no other.
void CopyBytes(char* to, const char* from, std::size_t n) {
  const auto twice = [&](auto size) {
    std::memcpy(to, from, size);
    std::memcpy(to + n - size, from + n - size, size);
  };
  if (n < 4) {
    for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
  } else if (n < 8) {
    twice(std::integral_constant<std::size_t, 4>{});
  } else if (n < 16) {
    twice(std::integral_constant<std::size_t, 8>{});
  } else if (n <= 32) {
    twice(std::integral_constant<std::size_t, 16>{});
  } else {
    std::memcpy(to, from, n);
  }
}

// The block at raw, of capacity length, holding the length bytes at text (length > 0) and a
// NUL, with nothing kept.
CStringData* Filled(void* raw, const char* text, int length) {
  auto* d = new (raw) CStringData{{1}, length, length, {0}, {0}, {nullptr}};
  CopyBytes(d->text(), text, static_cast<std::size_t>(length));
  d->text()[length] = '\0';
  return d;
}

// Sets `to` to the text of a new block holding the length bytes at text (length > 0) and a
// NUL, with nothing kept, from wherever its size says. Out of line and called last, so that
// Copied's way through a block the thread kept saves no registers and sets up no frame.
[[gnu::noinline]] void CopiedAnew(LPTSTR& to, const char* text, int length) {
  if (length < 0) AfxThrowMemoryException();
  to = Filled(RawBlock(BlockBytes(length)), text, length)->text();
}

// The same, where a short text, as a piece of a value is, goes into a block the thread kept
// by a path with no call on it, where its copy needs no memcpy either.
void Copied(LPTSTR& to, const char* text, int length) {
  // The most bytes of text a small block holds, said so that the copy knows its bound.
  constexpr int kSmallText = quormfc::kSmallBlockBytes - sizeof(CStringData) - 1;
  if (length >= 0 && length <= kSmallText) {
    if (void* raw = quormfc::TakeKeptSmallBlock()) {
      to = Filled(raw, text, length)->text();
      return;
    }
  }
  CopiedAnew(to, text, length);
}

// Frees a block of any size and the marks it keeps.
[[gnu::noinline]] void FreeAnyBlock(CStringData* d) {
  if (void* marks = d->marks.load(std::memory_order_acquire)) std::free(marks);
  const std::size_t bytes = BlockBytes(d->capacity);
  d->~CStringData();
  if (bytes <= quormfc::kSmallBlockBytes) {
    quormfc::GiveSmallBlock(d);
  } else if (bytes >= quormfc::kLargeBlockBytes) {
    quormfc::UnmapLargeBlock(d, bytes);
  } else {
    std::free(d);
  }
}

// A small block that keeps no marks, as a piece of a value is, goes back to those the thread
// keeps without a call; the header needs no destructor, so handing the block on ends it.
static_assert(std::is_trivially_destructible_v<CStringData>);
void Free(CStringData* d) {
  if (BlockBytes(d->capacity) <= quormfc::kSmallBlockBytes &&
      d->marks.load(std::memory_order_acquire) == nullptr && quormfc::KeepSmallBlock(d)) {
    return;
  }
  FreeAnyBlock(d);
}

// The text of d changes: what was derived from it no longer holds. A held block stays held
// until ReleaseBuffer. Only a block with one owner is written, so no reader is using the marks.
void Forget(CStringData* d) {
  if (d->memo.load(std::memory_order_relaxed) != CStringData::kMemoHeld) {
    d->memo.store(0, std::memory_order_relaxed);
  }
  d->place.store(0, std::memory_order_relaxed);
  if (void* marks = d->marks.load(std::memory_order_relaxed)) {
    d->marks.store(nullptr, std::memory_order_relaxed);
    std::free(marks);
  }
}

void SetLength(CStringData* d, int length) {
  d->length = length;
  d->text()[length] = '\0';
  Forget(d);
}

int CheckedSum(int a, int b) {
  if (b > INT_MAX - a) AfxThrowMemoryException();
  return a + b;
}

// The room for a buffer of capacity that must grow: half as much again, so that a string
// grown a little at a time is copied a bounded number of times per byte.
int Grown(int capacity) { return capacity + std::min(capacity / 2, INT_MAX - capacity); }

int StrLength(const char* text) {
  const std::size_t n = std::strlen(text);
  if (n > static_cast<std::size_t>(INT_MAX)) AfxThrowMemoryException();
  return static_cast<int>(n);
}

}  // namespace

// ---- Buffer ownership -----------------------------------------------------------------------

bool CString::IsShared() const { return Shared(GetData()); }

void CString::Attach(CStringData* data) { m_pchData = data->text(); }

// A block with one owner is freed without a read-modify-write of its count: no other string
// refers to it, so none can take a share of it meanwhile. The empty block counts no owner and
// the constant ones never fall to one, so a count of one, as most strings have, is asked first.
void CString::Release() {
  CStringData* d = GetData();
  m_pchData = g_nil.text;
  const int refs = d->refs.load(std::memory_order_acquire);
  if (refs == 1) {
    Free(d);
    return;
  }
  if (d == Nil() || refs == kConstantRefs) return;
  if (refs < 0 || d->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) Free(d);
}

// Expects this string to hold no buffer.
void CString::ShareFrom(const CString& other) {
  CStringData* d = other.GetData();
  if (d == Nil()) return;
  if (Locked(d)) {
    AssignCopy(other.m_pchData, d->length);
    return;
  }
  if (!Constant(d)) d->refs.fetch_add(1, std::memory_order_relaxed);
  m_pchData = other.m_pchData;
}

// text may point into this string's own buffer: the old buffer is released only after the
// bytes have been copied out of it.
void CString::AssignCopy(const char* text, int length) {
  CStringData* d = GetData();
  if (Own(d) && d->capacity >= length) {
    std::memmove(d->text(), text, static_cast<std::size_t>(length));
    SetLength(d, length);
    return;
  }
  if (length == 0) {
    Release();
    return;
  }
  LPTSTR fresh;
  Copied(fresh, text, length);
  Release();
  m_pchData = fresh;
}

void CString::SetString(LPCTSTR text, int length) {
  if (text == nullptr || length <= 0) {
    AssignCopy("", 0);
  } else {
    AssignCopy(text, length);
  }
}

// text may point into this string's own buffer (s += s).
void CString::Append(const char* text, int length) {
  if (length <= 0) return;
  CStringData* d = GetData();
  const int old = d->length;
  const int need = CheckedSum(old, length);
  if (Own(d) && d->capacity >= need) {
    std::memmove(d->text() + old, text, static_cast<std::size_t>(length));
    SetLength(d, need);
    return;
  }
  CStringData* fresh = Alloc(std::max(need, old > 0 ? Grown(old) : 0));
  std::memcpy(fresh->text(), m_pchData, static_cast<std::size_t>(old));
  std::memcpy(fresh->text() + old, text, static_cast<std::size_t>(length));
  SetLength(fresh, need);
  Release();
  Attach(fresh);
}

CString CString::Concat(const char* a, int lengthA, const char* b, int lengthB) {
  CString result;
  const int total = CheckedSum(lengthA, lengthB);
  if (total == 0) return result;
  CStringData* d = Alloc(total);
  std::memcpy(d->text(), a, static_cast<std::size_t>(lengthA));
  std::memcpy(d->text() + lengthA, b, static_cast<std::size_t>(lengthB));
  SetLength(d, total);
  result.Attach(d);
  return result;
}

// ---- Construction and assignment ------------------------------------------------------------

CString::CString() noexcept : m_pchData(g_nil.text) {}

CString::CString(const CString& other) : CString() { ShareFrom(other); }

CString::CString(CString&& other) noexcept : m_pchData(other.m_pchData) {
  other.m_pchData = g_nil.text;
}

// A new string has nothing to let go of and nothing kept to forget: the block is filled and
// taken as it is. These start from the empty block themselves rather than from CString():
// a constructor that delegates must undo the object should its body throw, and that cleanup
// would keep the short ways from ending in a plain jump to the long one.
CString::CString(LPCTSTR text) : m_pchData(g_nil.text) {
  if (text == nullptr) return;
  if (const int length = StrLength(text); length > 0) Copied(m_pchData, text, length);
}

CString::CString(LPCTSTR text, int length) : m_pchData(g_nil.text) {
  if (text == nullptr || length <= 0) return;
  if (kConstantBytes && length == 1 && *text != '\0') {
    Attach(&g_bytes[static_cast<unsigned char>(*text)].header);
    return;
  }
  Copied(m_pchData, text, length);
}

CString::CString(TCHAR ch, int repeat) : CString() {
  if (repeat <= 0) return;
  CStringData* d = Alloc(repeat);
  std::memset(d->text(), ch, static_cast<std::size_t>(repeat));
  SetLength(d, repeat);
  Attach(d);
}

CString::CString(const unsigned char* text) : CString(reinterpret_cast<LPCTSTR>(text)) {}

CString::~CString() { Release(); }

const CString& CString::operator=(const CString& other) {
  if (m_pchData == other.m_pchData) return *this;
  if (Locked(GetData())) {
    AssignCopy(other.m_pchData, other.GetLength());
  } else {
    // The share (or copy, from a locked buffer) is taken before this string lets go of its
    // own, so a failure leaves the string as it was.
    CString copy(other);
    *this = std::move(copy);
  }
  return *this;
}

const CString& CString::operator=(CString&& other) noexcept {
  if (this != &other) {
    Release();
    m_pchData = other.m_pchData;
    other.m_pchData = g_nil.text;
  }
  return *this;
}

const CString& CString::operator=(LPCTSTR text) {
  if (text == nullptr) {
    AssignCopy("", 0);
  } else {
    AssignCopy(text, StrLength(text));
  }
  return *this;
}

const CString& CString::operator=(TCHAR ch) {
  AssignCopy(&ch, 1);
  return *this;
}

const CString& CString::operator=(const unsigned char* text) {
  return *this = reinterpret_cast<LPCTSTR>(text);
}

const CString& CString::operator+=(const CString& other) {
  Append(other.m_pchData, other.GetLength());
  return *this;
}

const CString& CString::operator+=(LPCTSTR text) {
  if (text != nullptr) Append(text, StrLength(text));
  return *this;
}

const CString& CString::operator+=(TCHAR ch) {
  Append(&ch, 1);
  return *this;
}

CString operator+(const CString& a, const CString& b) {
  return CString::Concat(a, a.GetLength(), b, b.GetLength());
}
CString operator+(const CString& a, LPCTSTR b) {
  if (b == nullptr) b = "";
  return CString::Concat(a, a.GetLength(), b, StrLength(b));
}
CString operator+(LPCTSTR a, const CString& b) {
  if (a == nullptr) a = "";
  return CString::Concat(a, StrLength(a), b, b.GetLength());
}
CString operator+(const CString& a, TCHAR b) { return CString::Concat(a, a.GetLength(), &b, 1); }
CString operator+(TCHAR a, const CString& b) { return CString::Concat(&a, 1, b, b.GetLength()); }

// ---- Length and bytes -----------------------------------------------------------------------

void CString::Empty() { Release(); }

TCHAR CString::GetAt(int index) const {
  return index >= 0 && index < GetLength() ? m_pchData[index] : '\0';
}

TCHAR CString::operator[](int index) const { return GetAt(index); }

void CString::SetAt(int index, TCHAR ch) {
  if (index < 0 || index >= GetLength()) return;
  MakeWritable(0);
  m_pchData[index] = ch;
  Forget(GetData());
}

void CString::OverwriteKeeping(int index, LPCTSTR bytes, int n) {
  if (index < 0 || n < 0 || n > GetLength() - index) return;
  if (IsShared()) {
    for (int i = 0; i < n; ++i) SetAt(index + i, bytes[i]);
    return;
  }
  std::memmove(m_pchData + index, bytes, static_cast<std::size_t>(n));
}

// ---- Comparison and search ------------------------------------------------------------------

int CString::Compare(LPCTSTR text) const { return std::strcmp(m_pchData, text ? text : ""); }

int CString::Find(TCHAR ch, int start) const {
  if (ch == '\0') return -1;
  start = std::max(start, 0);
  if (start > GetLength()) return -1;
  const char* hit = std::strchr(m_pchData + start, ch);
  return hit ? static_cast<int>(hit - m_pchData) : -1;
}

int CString::Find(LPCTSTR sub, int start) const {
  if (sub == nullptr) return -1;
  start = std::max(start, 0);
  if (start > GetLength()) return -1;
  const char* hit = std::strstr(m_pchData + start, sub);
  return hit ? static_cast<int>(hit - m_pchData) : -1;
}

#define QUOR_CSTRING_COMPARISON(op)                                                  \
  bool operator op(const CString& a, const CString& b) { return a.Compare(b) op 0; } \
  bool operator op(const CString& a, LPCTSTR b) { return a.Compare(b) op 0; }        \
  bool operator op(LPCTSTR a, const CString& b) { return 0 op b.Compare(a); }
QUOR_CSTRING_COMPARISON(==)
QUOR_CSTRING_COMPARISON(!=)
QUOR_CSTRING_COMPARISON(<)
QUOR_CSTRING_COMPARISON(>)
QUOR_CSTRING_COMPARISON(<=)
QUOR_CSTRING_COMPARISON(>=)
#undef QUOR_CSTRING_COMPARISON

// ---- Direct buffer access -------------------------------------------------------------------

// Growing a buffer of this string's own takes the geometric step too, since callers append
// through GetBuffer(length + more); a shared or empty one is copied to the size asked for.
void CString::MakeWritable(int minLength) {
  minLength = std::max(minLength, 0);
  CStringData* d = GetData();
  if (!Own(d) || d->capacity < minLength) {
    const int old = d->length;
    const bool grow = Own(d) && old > 0;
    CStringData* fresh = Alloc(std::max({minLength, old, grow ? Grown(d->capacity) : 0}));
    std::memcpy(fresh->text(), m_pchData, static_cast<std::size_t>(old) + 1);
    fresh->length = old;
    Release();
    Attach(fresh);
  }
}

LPTSTR CString::GetBuffer(int minLength) {
  MakeWritable(minLength);
  Forget(GetData());
  GetData()->memo.store(CStringData::kMemoHeld, std::memory_order_relaxed);
  return m_pchData;
}

LPTSTR CString::GetBufferSetLength(int length) {
  length = std::max(length, 0);
  GetBuffer(length);
  SetLength(GetData(), length);
  return m_pchData;
}

void CString::ReleaseBuffer(int newLength) {
  if (GetData() == Nil()) return;
  if (IsShared()) GetBuffer(0);
  CStringData* d = GetData();
  if (newLength < 0) {
    newLength = static_cast<int>(strnlen(d->text(), static_cast<std::size_t>(d->capacity)));
  }
  SetLength(d, std::min(newLength, d->capacity));
  d->memo.store(0, std::memory_order_relaxed);
}

void CString::FreeExtra() {
  CStringData* d = GetData();
  if (!Own(d) || d->capacity == d->length) return;
  CStringData* fresh = Alloc(d->length);
  std::memcpy(fresh->text(), d->text(), static_cast<std::size_t>(d->length) + 1);
  fresh->length = d->length;
  fresh->refs.store(d->refs.load(std::memory_order_relaxed), std::memory_order_relaxed);
  fresh->memo.store(d->memo.load(std::memory_order_relaxed), std::memory_order_relaxed);
  fresh->place.store(d->place.load(std::memory_order_relaxed), std::memory_order_relaxed);
  fresh->marks.store(d->marks.exchange(nullptr, std::memory_order_relaxed),
                     std::memory_order_relaxed);
  Release();
  Attach(fresh);
}

const void* CString::KeepMarks(void* marks) const {
  CStringData* d = GetData();
  if (d->capacity == 0 || Holding(d)) {
    std::free(marks);
    return nullptr;
  }
  void* none = nullptr;
  if (d->marks.compare_exchange_strong(none, marks, std::memory_order_acq_rel,
                                       std::memory_order_acquire)) {
    return marks;
  }
  std::free(marks);
  return none;
}

int CString::GetAllocLength() const { return GetData()->capacity; }

LPTSTR CString::LockBuffer() {
  GetBuffer(0);
  GetData()->refs.store(-1, std::memory_order_relaxed);
  return m_pchData;
}

void CString::UnlockBuffer() {
  CStringData* d = GetData();
  if (Locked(d)) d->refs.store(1, std::memory_order_relaxed);
}
