// SPDX-License-Identifier: Apache-2.0
// QuorString's object core: construction, conversion, lengths, assignment, concatenation and
// archiving.
#include <cstring>
#include <functional>

#include <quor/quorstring.h>
#include <quor/text/char_offsets.h>
#include <quor/text/kept_length.h>
#include <quor/text/nls_state.h>
#include <quor/text/work_buffer.h>

namespace {

const char* OrEmpty(const char* p) { return p ? p : ""; }

std::size_t ByteLength(const char* text) { return std::strlen(text); }

}  // namespace

// ---- Construction ------------------------------------------------------------------------

QuorString::QuorString() = default;

// A copy takes the bytes up to the first NUL and never the other's format buffer size.
QuorString::QuorString(const QuorString& other) : CObject(), m_text(other.GetString()) {}

QuorString::QuorString(const CString& s) : m_text(s) {}

QuorString::QuorString(const char* p) : m_text(OrEmpty(p)) {}

QuorString::QuorString(char ch, int n) {
  if (n > 0) m_text = CString(ch, n);
}

// CString takes no bytes from a null pointer or a count below 1.
QuorString::QuorString(const char* p, int n) : m_text(p, n) {}

QuorString::QuorString(const unsigned char* p) : QuorString(reinterpret_cast<const char*>(p)) {}

QuorString::QuorString(const char* first, const char* second) {
  QUORSTR_REQUIRE_NLS();
  if (first == nullptr && second == nullptr) return;
  const auto [h, g] = QuorNlsState::Get();
  if (first != nullptr && second != nullptr) {
    char* buf = m_text.GetBuffer(QuorBufferLength(ByteLength(first) + ByteLength(second)));
    NlsCopy(buf, first, h, g);
    NlsConcat(buf, second, h, g);
  } else {
    const char* only = first ? first : second;
    NlsCopy(m_text.GetBuffer(QuorBufferLength(ByteLength(only))), only, h, g);
  }
  m_text.ReleaseBuffer(-1);
}

QuorString::~QuorString() = default;

// ---- Conversion and buffer access -----------------------------------------------------------

QuorString::operator const char*() const { return m_text; }
const char* QuorString::GetString() const { return m_text; }
QuorString::operator CString&() { return m_text; }

void QuorString::Empty() { m_text.Empty(); }
int QuorString::IsEmpty() const { return m_text.IsEmpty() ? 1 : 0; }

char* QuorString::GetBuffer(int n) { return m_text.GetBuffer(n); }
char* QuorString::GetBufferSetLength(int n) { return m_text.GetBufferSetLength(n); }
void QuorString::ReleaseBuffer(int n) { m_text.ReleaseBuffer(n); }
void QuorString::FreeExtra() { m_text.FreeExtra(); }
unsigned short* QuorString::AllocSysString() const { return m_text.AllocSysString(); }

// ---- Lengths --------------------------------------------------------------------------------

int QuorString::GetByteLength() const {
  QUORSTR_REQUIRE_NLS(0);
  return static_cast<int>(QuorByteLength(m_text));  // a CString's bytes fit in int
}

// The count is kept with the text's buffer, so that a text is counted once however often its
// length is asked for; the buffer forgets it when the text changes.
int QuorString::GetLength() const {
  QUORSTR_REQUIRE_NLS(0);
  return static_cast<int>(QuorCharCount(m_text));
}

// ---- Assignment -----------------------------------------------------------------------------

const QuorString& QuorString::operator=(const QuorString& other) {
  if (this != &other) m_text = other.GetString();
  return *this;
}

const QuorString& QuorString::operator=(const CString& s) {
  m_text = s;
  return *this;
}

const QuorString& QuorString::operator=(char ch) {
  m_text = ch;
  return *this;
}

const QuorString& QuorString::operator=(const char* p) {
  m_text = OrEmpty(p);
  return *this;
}

const QuorString& QuorString::operator=(const unsigned char* p) {
  return *this = reinterpret_cast<const char*>(p);
}

// ---- Concatenation --------------------------------------------------------------------------

namespace {

// Appends the text at operand, which may lie in the target's own buffer (s += s, or a pointer
// into s): reserving room may move that buffer, so such an operand is read at its offset in
// the reserved one, and NlsConcat measures it before it writes.
void Append(CString& target, const char* operand) {
  const char* old = target;
  const std::less<const char*> before;
  const bool inside = !before(operand, old) && !before(old + target.GetLength(), operand);
  const std::size_t offset = inside ? static_cast<std::size_t>(operand - old) : 0;
  char* buf = target.GetBuffer(QuorBufferLength(ByteLength(old) + ByteLength(operand)));
  const QuorNls& nls = QuorNlsState::Get();
  NlsConcat(buf, inside ? buf + offset : operand, nls.language, nls.global);
  target.ReleaseBuffer(-1);
}

}  // namespace

const QuorString& QuorString::operator+=(const QuorString& s) {
  if (s.m_text.IsEmpty()) return *this;
  QUORSTR_REQUIRE_NLS(*this);
  if (m_text.IsEmpty()) {
    m_text = s.GetString();
    return *this;
  }
  Append(m_text, s.GetString());
  return *this;
}

const QuorString& QuorString::operator+=(const CString& s) {
  if (s.IsEmpty()) return *this;
  QUORSTR_REQUIRE_NLS(*this);
  if (m_text.IsEmpty()) {
    m_text = s;
    return *this;
  }
  Append(m_text, s);
  return *this;
}

const QuorString& QuorString::operator+=(const char* p) {
  if (p == nullptr) return *this;
  QUORSTR_REQUIRE_NLS(*this);
  if (m_text.IsEmpty()) {
    m_text = p;
    return *this;
  }
  Append(m_text, p);
  return *this;
}

QuorString operator+(const QuorString& a, const QuorString& b) {
  return QuorString(a.GetString(), b.GetString());
}
QuorString operator+(const QuorString& a, const CString& b) {
  return QuorString(a.GetString(), static_cast<const char*>(b));
}
QuorString operator+(const CString& a, const QuorString& b) {
  return QuorString(static_cast<const char*>(a), b.GetString());
}
QuorString operator+(const char* a, const QuorString& b) { return QuorString(a, b.GetString()); }
QuorString operator+(const QuorString& a, const char* b) { return QuorString(a.GetString(), b); }

// ---- Archive --------------------------------------------------------------------------------

CArchive& operator<<(CArchive& ar, const QuorString& s) {
  ar << s.m_text;
  ar << CString();
  return ar;
}

CArchive& operator>>(CArchive& ar, QuorString& s) {
  // Both records are read before the target changes, so a short archive leaves it as it was.
  CString text, dropped;
  ar >> text;
  ar >> dropped;
  static_cast<CString&>(s) = text;
  return ar;
}
