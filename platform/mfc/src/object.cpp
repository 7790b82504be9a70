// SPDX-License-Identifier: Apache-2.0
#include <quor/mfc/object.h>

// Gives CObject its runtime class record and do-nothing bodies for serializing, checking and
// dumping.
const CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }
void CObject::Serialize(CArchive&) {}
void CObject::AssertValid() const {}
void CObject::Dump(CDumpContext&) const {}
