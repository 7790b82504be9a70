// SPDX-License-Identifier: Apache-2.0
// QuorDate as a value: construction from the clock or a raw record, copying, comparison and
// the validity check.
#include <quor/core/date.h>
#include <quor/drom/drom.h>
#include <quor/quordate.h>

#include "trapped_calls.h"

// Every other constructor starts here, so the contexts are always fetched afresh from the
// sibling library and never copied from another date. A null record gives the unset date.
QuorDate::QuorDate(const ldxg* raw)
    : m_date(raw != nullptr ? *raw : ldxg{}),
      m_dateContext(DromCoreUtility::GetDateContext()),
      m_global(DromCoreUtility::GetGlobalContextPtr()),
      m_language(DromCoreUtility::GetOracleLanguageID()) {}

QuorDate::QuorDate() : QuorDate(static_cast<const ldxg*>(nullptr)) {
  quordate::TrappedSysDate(DromCoreUtility::GetJmpContext(), m_dateContext, &m_date);
  DromCoreUtility::ReleaseJmpContext();
}

QuorDate::QuorDate(const QuorDate& other) : QuorDate(&other.m_date) {}

// The contexts are borrowed from the sibling library, which keeps them for the process.
QuorDate::~QuorDate() = default;

const QuorDate& QuorDate::operator=(const QuorDate& other) {
  m_date = other.m_date;
  return *this;
}

const ldxg* QuorDate::GetDateTime() const { return &m_date; }

void QuorDate::GetDateTime(ldxg& out) const { out = m_date; }

int QuorDate::Compare(const QuorDate& other) const {
  return CoreDateCompare(&m_date, &other.m_date);
}

int QuorDate::IsValidDate(ldxg* raw) {
  ldxx* d = DromCoreUtility::GetDateContext();
  if (d == nullptr || raw == nullptr) return 0;
  return CoreDateCheck(d, raw, 0) == 0 ? 1 : 0;
}

int operator==(const QuorDate& a, const QuorDate& b) { return a.Compare(b) == 0; }
int operator!=(const QuorDate& a, const QuorDate& b) { return a.Compare(b) != 0; }
int operator<(const QuorDate& a, const QuorDate& b) { return a.Compare(b) < 0; }
int operator>(const QuorDate& a, const QuorDate& b) { return a.Compare(b) > 0; }
int operator<=(const QuorDate& a, const QuorDate& b) { return a.Compare(b) <= 0; }
int operator>=(const QuorDate& a, const QuorDate& b) { return a.Compare(b) >= 0; }
