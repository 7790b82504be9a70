// SPDX-License-Identifier: Apache-2.0
// QuorSplitString: the cached split and the word operations built on it.
#include <cstdio>
#include <cstring>
#include <mutex>

#include <module/entry.h>
#include <quor/drom/drom.h>
#include <quor/quorsplitstring.h>
#include <quor/text/kept_length.h>
#include <quor/text/nls_state.h>
#include <quor/text/work_buffer.h>
#include "delimiters.h"
#include "splitter.h"

QuorSplitString::QuorSplitString() : m_delims(&quorspl::Delimiters::Default()) {}

QuorSplitString::QuorSplitString(const QuorString& text) : QuorSplitString() { TakeText(text); }

QuorSplitString::QuorSplitString(const QuorSplitString& other) : QuorSplitString() {
  *this = other;
}

QuorSplitString::~QuorSplitString() { Clear(); }

const QuorSplitString& QuorSplitString::operator=(const QuorSplitString& other) {
  if (this == &other) return *this;
  // The delimiters are copied before anything changes: should that fail, this object is left
  // as it was.
  std::unique_ptr<quorspl::Delimiters> delims;
  if (other.m_ownDelims) delims = quorspl::Delimiters::Make(other.GetDelim().GetString());
  Clear();
  TakeText(other);
  m_ownDelims = std::move(delims);
  m_delims = m_ownDelims ? m_ownDelims.get() : other.m_delims;
  return *this;
}

// A copy holds the bytes of `text` up to its first NUL. When that is all of them, the copy shares
// the buffer of `text` instead, with what the buffer keeps of the text (its count, its marks, and
// that its NUL is at its end), so that a text split again and again is neither copied nor
// measured nor counted again.
void QuorSplitString::TakeText(const QuorString& text) {
  // Named through this class, the accessor may be used on any QuorString.
  const CString& bytes = (text.*&QuorSplitString::Text)();
  if (QuorByteLength(bytes) == static_cast<std::size_t>(bytes.GetLength())) {
    QuorString::operator=(bytes);
  } else {
    QuorString::operator=(text);
  }
}

// The fields of the split stay as they are; only the text they were made of is forgotten, so
// the next word operation splits again whatever the text is then.
void QuorSplitString::ForgetSplit() const {
  m_splitBuffer.store(nullptr, std::memory_order_relaxed);
  m_lastSplit.Empty();
  m_havePositions.store(false, std::memory_order_relaxed);
}

void QuorSplitString::ReleaseSplit() {
  ForgetSplit();
  delete[] m_bounds;
  m_bounds = nullptr;
  m_capacity = 0;
  m_count = 0;
  m_byteBounds.clear();
}

void QuorSplitString::Clear() {
  Empty();
  ReleaseSplit();
}

const QuorString& QuorSplitString::GetDelim() const { return m_delims->Text(); }

// The new delimiters are made before the old ones go, so `delim` may be the object's own.
void QuorSplitString::UseDelimiters(std::unique_ptr<quorspl::Delimiters> own) {
  m_ownDelims = std::move(own);
  m_delims = m_ownDelims.get();
  ForgetSplit();
}

// The bytes decide: a sort that takes x and X for equal texts still splits at different
// characters with them.
void QuorSplitString::SetDelim(const QuorString& delim) {
  if (std::strcmp(delim.GetString(), GetDelim().GetString()) != 0) {
    UseDelimiters(quorspl::Delimiters::Make(delim.GetString()));
  }
}

void QuorSplitString::AddDelim(const QuorString& delim) {
  if (GetDelim().Find(delim) < 0) {
    QuorString joined = GetDelim();
    joined += delim;
    UseDelimiters(quorspl::Delimiters::Make(joined.GetString()));
  }
}

// The split is a cache of the text. The text as last split shares the text's CString buffer,
// so an unchanged text is recognised by its buffer alone; any change of the text, through
// whatever operation, unshares the buffer first. A text that changed back to the same bytes
// shares the buffer again without a new split, unless the delimiters changed meanwhile.
//
// Changes come from one thread at a time, but const readers may be many: the first of them
// to find the split stale makes it under the lock, and the others wait for it there.
void QuorSplitString::Refresh() const {
  if (m_splitBuffer.load(std::memory_order_acquire) == Text().GetString()) return;
  const std::lock_guard<std::mutex> lock(m_splitLock);
  if (m_splitBuffer.load(std::memory_order_relaxed) == Text().GetString()) return;
  MakeSplit();
}

void QuorSplitString::MakeSplit() const {
  const CString& text = Text();
  if (m_splitBuffer.load(std::memory_order_relaxed) != nullptr &&
      std::strcmp(text, m_lastSplit) == 0) {
    m_lastSplit = text;
    m_splitBuffer.store(m_lastSplit.GetString(), std::memory_order_release);
    return;
  }
  // Until the new split is complete the cache holds no text: should an allocation below
  // throw, the offsets left behind must not pass for the split of any text.
  ForgetSplit();
  m_count = 0;
  QuorMfcMemory([&] {
    if (QuorNlsState::Ready()) {
      quorspl::SplitBytes(text, QuorByteLength(text), m_delims->Lookup(), m_byteBounds);
    } else {
      m_byteBounds.assign(2, 0);
    }
  });
  m_count = static_cast<int>(m_byteBounds.size()) - 1;
  m_lastSplit = text;
  // A buffer that cannot be shared (locked) was copied: then no text's buffer is the one
  // published, and every read compares the bytes again under the lock.
  m_splitBuffer.store(m_lastSplit.GetString(), std::memory_order_release);
}

// The character positions of the split's entries, made on the first call after a split: the
// words are cut out by their byte offsets, and only the operations on positions need these.
const int* QuorSplitString::Positions() const {
  Refresh();
  if (m_havePositions.load(std::memory_order_acquire)) return m_bounds;
  const std::lock_guard<std::mutex> lock(m_splitLock);
  if (m_havePositions.load(std::memory_order_relaxed)) return m_bounds;
  const int needed = m_count + 1;
  QuorMfcMemory([&] {
    if (m_capacity < needed) {
      delete[] m_bounds;
      m_bounds = nullptr;
      m_capacity = 0;
      m_bounds = new int[needed];
      m_capacity = needed;
    }
  });
  const int switches = m_count - 1;  // the entries before the two -1 ones
  if (switches > 0) quorspl::CharPositions(Text(), m_byteBounds.data(), switches, m_bounds);
  m_bounds[switches] = -1;
  m_bounds[switches + 1] = -1;
  m_havePositions.store(true, std::memory_order_release);
  return m_bounds;
}

int QuorSplitString::NumWords() const {
  Refresh();
  return m_count / 2;
}

QuorString QuorSplitString::GetWord(int index) const { return GetSubString(2 * index); }

void QuorSplitString::SetWord(int index, const QuorString& word) { SetSubString(2 * index, word); }

QuorString QuorSplitString::GetSubString(int nPos) const {
  Refresh();
  if (nPos < 0 || nPos >= m_count) {
    OraTrace("WARNING: called QuorSplitString::GetSubString with a bad nPos (%d)\n", nPos);
    return QuorString();
  }
  // Entries nPos and nPos + 1 exist: the split always ends in two -1 entries.
  const std::size_t begin = m_byteBounds[nPos];
  const std::size_t end = m_byteBounds[nPos + 1];
  if (end <= begin) return QuorString();
  // Made where the caller's result stands (QuorString has no move): one return of one object.
  const auto cut = [&] {
    const int bytes = static_cast<int>(end - begin);
    QuorString piece(Text().GetString() + begin, bytes);
    // The piece holds no NUL, as the split ends at the text's first: kept with it, that
    // answers its byte length without a strlen (and in a single-byte set its count).
    QuorKeepCut((piece.*&QuorSplitString::Text)());
    return piece;
  };
  return cut();
}

void QuorSplitString::SetSubString(int nPos, const QuorString& s) {
  QUOR_REQUIRE_NLS(quorspl::kSourceFile);
  Refresh();
  if (nPos < 0 || nPos >= m_count) {
    OraAssertFailedLine(quorspl::kSourceFile, __LINE__);
    return;
  }
  const int* positions = Positions();
  SetSubString(this, positions[nPos], positions[nPos + 1], s);
}

int QuorSplitString::GetInt(int index, int* isNumber) const {
  const QuorString word = GetWord(index);
  int flag = word.IsDigit();
  int value = 0;
  if (flag) flag = std::sscanf(word.GetString(), "%d", &value) == 1 ? 1 : 0;
  if (isNumber != nullptr) *isNumber = flag;
  return flag ? value : 0;
}

void QuorSplitString::SetInt(int index, int value) {
  char buf[20];
  std::snprintf(buf, sizeof buf, "%1d", value);
  SetWord(index, QuorString(buf));
}
