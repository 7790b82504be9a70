// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cstring>

#include "mfc_test_util.h"

namespace {

// Checks who owns exceptions that are thrown by pointer. The helper catches the memory exception
// and hands the pointer back without deleting it, so a test can compare the objects of two throws.
// The other tests throw or build archive and file exceptions, read their fields and call Delete,
// whose effect depends on m_bAutoDelete.
CMemoryException* CaughtMemoryException() {
  try {
    AfxThrowMemoryException();
  } catch (CMemoryException* e) {
    return e;
  }
  return nullptr;
}

TEST(Exceptions, TheMemoryExceptionIsPreallocatedAndSurvivesDelete) {
  CMemoryException* first = CaughtMemoryException();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->m_bAutoDelete);
  first->Delete();
  EXPECT_EQ(CaughtMemoryException(), first);
  // It is a CException too, for handlers that catch the base class.
  EXPECT_THROW(AfxThrowMemoryException(), CException*);
}

TEST(Exceptions, ThrownArchiveAndFileExceptionsCarryTheirDetailsAndAreFreedByDelete) {
  try {
    AfxThrowArchiveException(CArchiveException::badSchema, "store.dat");
  } catch (CArchiveException* e) {
    EXPECT_EQ(e->m_cause, CArchiveException::badSchema);
    EXPECT_STREQ(e->m_strFileName, "store.dat");
    EXPECT_TRUE(e->m_bAutoDelete);
    // Delete frees this object, so the fields are read before it.
    e->Delete();
  }
  try {
    AfxThrowFileException(CFileException::diskFull, 28);
  } catch (CException* e) {
    // The handler catches the base class, so the cast recovers the file details.
    auto* file = dynamic_cast<CFileException*>(e);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->m_cause, CFileException::diskFull);
    EXPECT_EQ(file->m_lOsError, 28);
    EXPECT_TRUE(file->m_strFileName.IsEmpty());
    e->Delete();
  }
}

TEST(Exceptions, AStackExceptionIsNotDeleted) {
  CArchiveException onStack(CArchiveException::endOfFile);
  // Clearing the flag must come before Delete, which would otherwise free stack memory.
  onStack.m_bAutoDelete = FALSE;
  onStack.Delete();
  EXPECT_EQ(onStack.m_cause, CArchiveException::endOfFile);
}

TEST(CObject, EveryClassReportsCObjectsRuntimeClass) {
  const CArchiveException e;
  const CRuntimeClass* rc = e.GetRuntimeClass();
  ASSERT_NE(rc, nullptr);
  EXPECT_STREQ(rc->m_lpszClassName, "CObject");
  EXPECT_EQ(rc, &CObject::classCObject);
  EXPECT_EQ(rc->m_pBaseClass, nullptr);
}

}  // namespace
