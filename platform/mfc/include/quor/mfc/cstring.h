// SPDX-License-Identifier: Apache-2.0
// CString: a byte string with MFC's value semantics over a reference-counted buffer.
//
// Copies share one buffer until one of them is written to; every write first takes a
// private copy. The stored length is kept apart from the terminating NUL, so the stored
// bytes may hold NULs of their own. Allocation failures raise CMemoryException*.
#pragma once

#include <atomic>
#include <cstdarg>
#include <cstdint>

#include <quor/export.h>
#include <quor/mfc/types.h>

// The header in front of every string's bytes. refs counts the CStrings sharing the block;
// -1 marks a locked block, which has one owner and is never shared, and INT_MAX one of the
// library's own blocks of one byte, shared by all and never freed. It is seen here so that
// the length and the text are read without a call.
struct CStringData {
  std::atomic<int> refs;
  int length;    // stored bytes, without the terminating NUL
  int capacity;  // bytes the block holds before its terminator
  // See CString::GetMemo. kMemoHeld: a pointer from GetBuffer may still write the bytes.
  std::atomic<std::uint64_t> memo;
  std::atomic<std::uint64_t> place;  // see CString::GetPlace
  std::atomic<void*> marks;          // see CString::GetMarks; a block from malloc, or null

  static constexpr std::uint64_t kMemoHeld = ~std::uint64_t{0};

  char* text() { return reinterpret_cast<char*>(this + 1); }
};

class QUOR_API CString {
 public:
  CString() noexcept;
  CString(const CString& other);
  CString(CString&& other) noexcept;
  CString(LPCTSTR text);                       // null reads as the empty string
  CString(LPCTSTR text, int length);           // exactly length bytes, NULs included
  explicit CString(TCHAR ch, int repeat = 1);  // ch repeated
  CString(const unsigned char* text);
  ~CString();

  const CString& operator=(const CString& other);
  const CString& operator=(CString&& other) noexcept;
  const CString& operator=(LPCTSTR text);
  const CString& operator=(TCHAR ch);
  const CString& operator=(const unsigned char* text);

  // Becomes the first length bytes at text, NULs included (none for a length below 1); text
  // may point into this string's own bytes. A failure leaves the string as it was.
  void SetString(LPCTSTR text, int length);

  const CString& operator+=(const CString& other);
  const CString& operator+=(LPCTSTR text);
  const CString& operator+=(TCHAR ch);

  int GetLength() const { return GetData()->length; }
  BOOL IsEmpty() const { return GetLength() == 0 ? TRUE : FALSE; }
  void Empty();

  // Bytes outside 0..GetLength()-1 read as NUL and are never written.
  TCHAR GetAt(int index) const;
  TCHAR operator[](int index) const;
  void SetAt(int index, TCHAR ch);
  // Writes the n bytes at `bytes` over the text from index (nothing when they would not fit
  // before the end), keeping the memo, the place and the marks: for a reader that knows what
  // it derived still holds of the new bytes (QuorString putting one character in the place of
  // another of as many bytes). A shared buffer is copied first, and then nothing is kept.
  void OverwriteKeeping(int index, LPCTSTR bytes, int n);

  // Never null: an empty string gives "".
  operator LPCTSTR() const { return m_pchData; }
  LPCTSTR GetString() const { return m_pchData; }

  // Byte comparison up to the first NUL, as strcmp.
  int Compare(LPCTSTR text) const;

  // Byte offset of the first match at or after start, before the first NUL; -1 for none.
  int Find(TCHAR ch, int start = 0) const;
  int Find(LPCTSTR sub, int start = 0) const;

  // Direct access: room for minLength bytes and a NUL, holding the current text, owned by
  // this string alone until ReleaseBuffer sets the new length (-1: up to the first NUL).
  LPTSTR GetBuffer(int minLength);
  LPTSTR GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);
  void FreeExtra();
  // 0 for a text in a block of the library's own (the empty one, one of one byte), which a
  // write first copies into one of the string's own.
  int GetAllocLength() const;
  // A locked buffer is never shared; copies of the string take copies of it.
  LPTSTR LockBuffer();
  void UnlockBuffer();

  // Facts derived from the text by its reader (QuorString keeps its character count here),
  // kept with the buffer, and so with the copies that share it, until the text may change:
  // every write forgets them, and from GetBuffer (or LockBuffer) to ReleaseBuffer none is
  // kept, as the bytes may then change behind the string's back. 0 stands for none. SetMemo
  // adds the bits of `value` to those kept, so that a reader may keep facts in bits of their
  // own, one at a time. Each must follow from the bytes alone. Readers on several threads may
  // keep facts at once, each storing what it read with its own bits added (a plain store
  // rather than a read-modify-write): one may then lose another's fact, which is derived
  // again when next asked for, but none keeps a fact that is not so.
  std::uint64_t GetMemo() const {
    const std::uint64_t memo = GetData()->memo.load(std::memory_order_relaxed);
    return memo == CStringData::kMemoHeld ? 0 : memo;
  }
  void SetMemo(std::uint64_t value) const {
    CStringData* d = GetData();
    // The one shared empty block stays unwritten, and a held one holds until ReleaseBuffer
    // (which only a writer calls, never beside a reader of the same buffer). A fact kept
    // already costs no write.
    const std::uint64_t memo = d->memo.load(std::memory_order_relaxed);
    if (d->capacity != 0 && memo != CStringData::kMemoHeld && (memo & value) != value) {
      d->memo.store(memo | value, std::memory_order_relaxed);
    }
  }

  // A second value the reader derives from the text, kept and forgotten as the memo is, but
  // one that any reader may replace at any time (QuorString keeps the last character position
  // it reached here, with its byte offset): every value written must hold of the text. 0
  // stands for none.
  std::uint64_t GetPlace() const {
    const CStringData* d = GetData();
    return Holding(d) ? 0 : d->place.load(std::memory_order_relaxed);
  }
  void SetPlace(std::uint64_t value) const {
    CStringData* d = GetData();
    if (d->capacity != 0 && !Holding(d)) d->place.store(value, std::memory_order_relaxed);
  }

  // A block of data the reader derived from the text (QuorString keeps byte offsets along a
  // long text here), owned by the buffer: freed when the text changes or the buffer goes.
  // Null when none is kept.
  const void* GetMarks() const {
    const CStringData* d = GetData();
    return Holding(d) ? nullptr : d->marks.load(std::memory_order_acquire);
  }
  // Hands over `marks`, a block from malloc, to be kept with the text. Returns the block kept
  // from now on: marks, or the one another reader kept first (marks is then freed). Where
  // nothing can be kept (the shared empty text, a buffer that is out through GetBuffer),
  // marks is freed and null returned.
  const void* KeepMarks(void* marks) const;

  // A new OLE string holding the text (all its bytes, NULs included) converted to UTF-16
  // through the installed text conversion (quor/mfc/text_conversion.h); the caller frees it
  // with SysFreeString.
  BSTR AllocSysString() const;

  // printf formatting of any length. A format that would write through an argument (%n)
  // is refused, and so is one the C library cannot format: the string becomes empty.
  void Format(LPCTSTR format, ...) __attribute__((format(printf, 2, 3)));
  void Format(UINT formatId, ...);
  void FormatV(LPCTSTR format, std::va_list args) __attribute__((format(printf, 2, 0)));

  // The text of the string resource id (see AfxSetStringResource); FALSE, and the string
  // unchanged, when there is none.
  BOOL LoadString(UINT id);

  friend CString operator+(const CString& a, const CString& b);
  friend CString operator+(const CString& a, LPCTSTR b);
  friend CString operator+(LPCTSTR a, const CString& b);
  friend CString operator+(const CString& a, TCHAR b);
  friend CString operator+(TCHAR a, const CString& b);

 private:
  CStringData* GetData() const { return reinterpret_cast<CStringData*>(m_pchData) - 1; }
  static bool Holding(const CStringData* d) {
    return d->memo.load(std::memory_order_relaxed) == CStringData::kMemoHeld;
  }
  bool IsShared() const;
  void MakeWritable(int minLength);
  void Attach(CStringData* data);
  void Release();
  void ShareFrom(const CString& other);
  void AssignCopy(const char* text, int length);
  void Append(const char* text, int length);
  static CString Concat(const char* a, int lengthA, const char* b, int lengthB);

  LPTSTR m_pchData;
};

QUOR_API bool operator==(const CString& a, const CString& b);
QUOR_API bool operator==(const CString& a, LPCTSTR b);
QUOR_API bool operator==(LPCTSTR a, const CString& b);
QUOR_API bool operator!=(const CString& a, const CString& b);
QUOR_API bool operator!=(const CString& a, LPCTSTR b);
QUOR_API bool operator!=(LPCTSTR a, const CString& b);
QUOR_API bool operator<(const CString& a, const CString& b);
QUOR_API bool operator<(const CString& a, LPCTSTR b);
QUOR_API bool operator<(LPCTSTR a, const CString& b);
QUOR_API bool operator>(const CString& a, const CString& b);
QUOR_API bool operator>(const CString& a, LPCTSTR b);
QUOR_API bool operator>(LPCTSTR a, const CString& b);
QUOR_API bool operator<=(const CString& a, const CString& b);
QUOR_API bool operator<=(const CString& a, LPCTSTR b);
QUOR_API bool operator<=(LPCTSTR a, const CString& b);
QUOR_API bool operator>=(const CString& a, const CString& b);
QUOR_API bool operator>=(const CString& a, LPCTSTR b);
QUOR_API bool operator>=(LPCTSTR a, const CString& b);
