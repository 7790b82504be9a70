// SPDX-License-Identifier: Apache-2.0
// CObject, the root of the MFC classes: a virtual destructor and the diagnostic and
// serialisation hooks, which do nothing unless a class overrides them.
#pragma once

#include <quor/export.h>
#include <quor/mfc/types.h>

class CArchive;
class CDumpContext;

// The runtime description of a class. Only CObject's own record exists: classes of this
// library declare none, so each of them reports CObject's.
struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;
  const CRuntimeClass* m_pBaseClass;
};

class QUOR_API CObject {
 public:
  static const CRuntimeClass classCObject;

  virtual ~CObject() = default;

  virtual const CRuntimeClass* GetRuntimeClass() const;
  virtual void Serialize(CArchive& ar);
  virtual void AssertValid() const;
  virtual void Dump(CDumpContext& dc) const;

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};
