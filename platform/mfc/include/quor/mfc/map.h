// SPDX-License-Identifier: Apache-2.0
// CMapStringToPtr: a hash map from CString keys (compared exactly, case included) to void*
// values, iterated with POSITION in no particular order. Values are never freed by the map.
#pragma once

#include <cstddef>
#include <memory>

#include <quor/export.h>
#include <quor/mfc/cstring.h>
#include <quor/mfc/object.h>

class QUOR_API CMapStringToPtr : public CObject {
 public:
  // Entries are allocated nBlockSize at a time.
  explicit CMapStringToPtr(INT_PTR nBlockSize = 10);
  CMapStringToPtr(const CMapStringToPtr&) = delete;
  CMapStringToPtr& operator=(const CMapStringToPtr&) = delete;
  ~CMapStringToPtr() override;

  INT_PTR GetCount() const;
  INT_PTR GetSize() const;
  BOOL IsEmpty() const;

  BOOL Lookup(LPCTSTR key, void*& rValue) const;  // null reads as ""
  void SetAt(LPCTSTR key, void* newValue);
  void*& operator[](LPCTSTR key);  // adds the key, with a null value, when it is missing
  BOOL RemoveKey(LPCTSTR key);
  void RemoveAll();

  // Null when the map is empty. GetNextAssoc gives the entry at rNextPosition and moves it
  // on, to null after the last entry. Adding or removing keys invalidates positions.
  POSITION GetStartPosition() const;
  void GetNextAssoc(POSITION& rNextPosition, CString& rKey, void*& rValue) const;

  // The table grows with the map, so this only sets its starting size.
  void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE);
  UINT GetHashTableSize() const;
  UINT HashKey(LPCTSTR key) const;

 private:
  struct Assoc;
  struct Block;

  Assoc* Find(LPCTSTR key, UINT hash) const;
  Assoc* NewAssoc();
  void FreeAssoc(Assoc* assoc);
  void Rehash(UINT hashSize);
  void AllocTable();

  std::unique_ptr<Assoc*[]> m_pHashTable;
  UINT m_nHashTableSize = 17;
  INT_PTR m_nCount = 0;
  Assoc* m_pFreeList = nullptr;
  Block* m_pBlocks = nullptr;
  INT_PTR m_nBlockSize;
};
