// SPDX-License-Identifier: Apache-2.0
// QuorString comparison: the 32 free operators and Compare/CompareNoCase. Empty and null
// operands are settled by fixed rules before the NLS runtime is asked, and then without an
// assertion.
#include <cstring>

#include <quor/quorstring.h>

#include <quor/text/nls_state.h>
#include <quor/text/work_buffer.h>

namespace {

// An operand as the emptiness rules see it.
struct Operand {
  const char* text;  // null only for a null const char*
  bool missing;      // empty for every rule: an empty QuorString or CString, a null pointer
  bool blank;        // empty where both operands are tested together: also a pointer to NUL
};

Operand Of(const QuorString& s) {
  const bool empty = s.IsEmpty() != 0;
  return {s.GetString(), empty, empty};
}

Operand Of(const CString& s) {
  const bool empty = s.IsEmpty() != 0;
  return {static_cast<const char*>(s), empty, empty};
}

Operand Of(const char* p) { return {p, p == nullptr, p == nullptr || *p == '\0'}; }

int NlsOrder(const char* a, const char* b) {
  const QuorNls& nls = QuorNlsState::Get();
  return QuorMfcMemory([&] { return NlsCompare(a, b, nls.language, nls.global); });
}

int Equal(const Operand& a, const Operand& b) {
  if (a.blank && b.blank) return 1;
  if (a.missing || b.missing) return 0;
  QUORSTR_REQUIRE_NLS(0);
  return NlsOrder(a.text, b.text) == 0 ? 1 : 0;
}

int EqualChar(const QuorString& a, char ch) {
  if (a.IsEmpty()) return 0;
  QUORSTR_REQUIRE_NLS(0);
  const char* text = a.GetString();
  const QuorNls& nls = QuorNlsState::Get();
  return NlsCompareBounded(text, std::strlen(text), &ch, 1, nls.language, nls.global) == 0 ? 1 : 0;
}

template <class Test>
int Ordered(const Operand& a, const Operand& b, Test test) {
  if (a.missing || b.missing) return 0;
  QUORSTR_REQUIRE_NLS(0);
  return test(NlsOrder(a.text, b.text)) ? 1 : 0;
}

// The steps Compare and CompareNoCase share: the order that the emptiness rules settle, or
// nothing when the NLS runtime is to be asked.
bool SettledByEmptiness(const QuorString& self, const char* p, int& order) {
  const bool selfEmpty = self.IsEmpty() != 0;
  if (selfEmpty && (p == nullptr || *p == '\0')) {
    order = 0;
  } else if (selfEmpty) {
    order = -1;
  } else if (p == nullptr) {
    order = 1;
  } else {
    return false;
  }
  return true;
}

}  // namespace

int QuorString::Compare(const char* p) const {
  int order;
  if (SettledByEmptiness(*this, p, order)) return order;
  QUORSTR_REQUIRE_NLS(0);
  return NlsOrder(m_text, p);
}

int QuorString::CompareNoCase(const char* p) const {
  int order;
  if (SettledByEmptiness(*this, p, order)) return order;
  QUORSTR_REQUIRE_NLS(0);
  const char* text = m_text;
  const QuorNls& nls = QuorNlsState::Get();
  return QuorMfcMemory([&] {
    return NlsCompareNoCase(text, std::strlen(text), p, std::strlen(p), nls.language, nls.global);
  });
}

int operator==(const QuorString& a, char ch) { return EqualChar(a, ch); }
int operator!=(const QuorString& a, char ch) { return 1 - EqualChar(a, ch); }

#define QUOR_DEFINE_EQUALITY(A, B)                         \
  int operator==(A a, B b) { return Equal(Of(a), Of(b)); } \
  int operator!=(A a, B b) { return 1 - Equal(Of(a), Of(b)); }
QUOR_DEFINE_EQUALITY(const QuorString&, const QuorString&)
QUOR_DEFINE_EQUALITY(const QuorString&, const CString&)
QUOR_DEFINE_EQUALITY(const CString&, const QuorString&)
QUOR_DEFINE_EQUALITY(const QuorString&, const char*)
QUOR_DEFINE_EQUALITY(const char*, const QuorString&)
#undef QUOR_DEFINE_EQUALITY

#define QUOR_DEFINE_ORDERING_FORM(op, A, B)                             \
  int operator op(A a, B b) {                                           \
    return Ordered(Of(a), Of(b), [](int order) { return order op 0; }); \
  }
#define QUOR_DEFINE_ORDERING(op)                                      \
  QUOR_DEFINE_ORDERING_FORM(op, const QuorString&, const QuorString&) \
  QUOR_DEFINE_ORDERING_FORM(op, const QuorString&, const CString&)    \
  QUOR_DEFINE_ORDERING_FORM(op, const CString&, const QuorString&)    \
  QUOR_DEFINE_ORDERING_FORM(op, const QuorString&, const char*)       \
  QUOR_DEFINE_ORDERING_FORM(op, const char*, const QuorString&)
QUOR_DEFINE_ORDERING(<)
QUOR_DEFINE_ORDERING(>)
QUOR_DEFINE_ORDERING(<=)
QUOR_DEFINE_ORDERING(>=)
#undef QUOR_DEFINE_ORDERING
#undef QUOR_DEFINE_ORDERING_FORM
