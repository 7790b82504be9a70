// SPDX-License-Identifier: Apache-2.0
#include <quor/mfc/map.h>

#include <cstring>
#include <new>

#include <quor/mfc/exception.h>

// Maps strings to untyped pointers in a hash table whose slots hold linked chains of entries.
// Entries are allocated in blocks and handed out through a free list; a removed entry returns to
// that list, and the blocks are freed only by RemoveAll. Insertion goes through operator[], which
// creates or enlarges the table as needed, while a POSITION is simply the address of an entry. The
// stored pointers are not owned: removing an entry does not free what its value points to.
struct CMapStringToPtr::Assoc {
  Assoc* pNext = nullptr;
  UINT nHashValue = 0;
  CString key;
  void* value = nullptr;
};

// Owns an array of entries that stays in place until RemoveAll. Rehashing changes only links, so
// references from operator[] survive growth of the table.
struct CMapStringToPtr::Block {
  Block* pNext;
  std::unique_ptr<Assoc[]> assocs;
};

namespace {

// Makes a null key the same key as the empty string.
LPCTSTR OrEmpty(LPCTSTR key) { return key ? key : ""; }

template <class T>
T* Checked(T* p) {
  if (p == nullptr) AfxThrowMemoryException();
  return p;
}

}  // namespace

CMapStringToPtr::CMapStringToPtr(INT_PTR nBlockSize)
    : m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10) {}

CMapStringToPtr::~CMapStringToPtr() { RemoveAll(); }

INT_PTR CMapStringToPtr::GetCount() const { return m_nCount; }
INT_PTR CMapStringToPtr::GetSize() const { return m_nCount; }
BOOL CMapStringToPtr::IsEmpty() const { return m_nCount == 0 ? TRUE : FALSE; }

// FNV-1a over the key's bytes.
UINT CMapStringToPtr::HashKey(LPCTSTR key) const {
  std::uint32_t hash = 2166136261u;
  for (const char* p = OrEmpty(key); *p != '\0'; ++p) {
    // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which would
    // change the hash.
    hash = (hash ^ static_cast<unsigned char>(*p)) * 16777619u;
  }
  return hash;
}

// The key must not be null, as strcmp reads it; callers pass it through OrEmpty. Comparing the
// stored hashes first spares most strcmp calls on other keys in the slot.
CMapStringToPtr::Assoc* CMapStringToPtr::Find(LPCTSTR key, UINT hash) const {
  if (!m_pHashTable) return nullptr;
  for (Assoc* a = m_pHashTable[hash % m_nHashTableSize]; a != nullptr; a = a->pNext) {
    if (a->nHashValue == hash && std::strcmp(a->key, key) == 0) return a;
  }
  return nullptr;
}

void CMapStringToPtr::AllocTable() {
  m_pHashTable.reset(Checked(new (std::nothrow) Assoc*[m_nHashTableSize]()));
}

// Moves every entry to a table of the new size.
void CMapStringToPtr::Rehash(UINT hashSize) {
  // Allocated before any entry moves, so a failure leaves the old table intact.
  std::unique_ptr<Assoc*[]> table(Checked(new (std::nothrow) Assoc*[hashSize]()));
  for (UINT i = 0; m_pHashTable && i < m_nHashTableSize; ++i) {
    for (Assoc* a = m_pHashTable[i]; a != nullptr;) {
      Assoc* next = a->pNext;
      Assoc*& head = table[a->nHashValue % hashSize];
      // Pushing at the head changes the order within chains, so an iteration under way across a
      // rehash may skip or repeat entries.
      a->pNext = head;
      head = a;
      a = next;
    }
  }
  m_pHashTable = std::move(table);
  m_nHashTableSize = hashSize;
}

CMapStringToPtr::Assoc* CMapStringToPtr::NewAssoc() {
  if (m_pFreeList == nullptr) {
    const auto n = static_cast<std::size_t>(m_nBlockSize);
    std::unique_ptr<Assoc[]> assocs(Checked(new (std::nothrow) Assoc[n]));
    auto* block = Checked(new (std::nothrow) Block{m_pBlocks, std::move(assocs)});
    m_pBlocks = block;
    // Each entry is pushed at the head, so the last one of the block is handed out first.
    for (std::size_t i = 0; i < n; ++i) FreeAssoc(&block->assocs[i]);
  }
  Assoc* a = m_pFreeList;
  m_pFreeList = a->pNext;
  return a;
}

void CMapStringToPtr::FreeAssoc(Assoc* assoc) {
  assoc->key.Empty();
  assoc->value = nullptr;
  assoc->pNext = m_pFreeList;
  m_pFreeList = assoc;
}

// rValue is left untouched when the key is missing, and nothing is inserted.
BOOL CMapStringToPtr::Lookup(LPCTSTR key, void*& rValue) const {
  key = OrEmpty(key);
  const Assoc* a = Find(key, HashKey(key));
  if (a == nullptr) return FALSE;
  rValue = a->value;
  return TRUE;
}

// A missing key is inserted with a null value, so even reading through this operator can add an
// entry. The reference holds until the key is removed or the map is emptied.
void*& CMapStringToPtr::operator[](LPCTSTR key) {
  key = OrEmpty(key);
  const UINT hash = HashKey(key);
  if (Assoc* a = Find(key, hash)) return a->value;
  // The table keeps at most one entry per slot on average, so lookups stay short.
  if (!m_pHashTable) {
    AllocTable();
  } else if (static_cast<UINT>(m_nCount) >= m_nHashTableSize && m_nHashTableSize < 0x7FFFFFFFu) {
    // With 17 slots and 17 entries, the next new key enlarges the table to 35 slots. The limit
    // above keeps the doubled size within 32 bits.
    Rehash(m_nHashTableSize * 2 + 1);
  }
  Assoc* a = NewAssoc();
  try {
    a->key = key;
  } catch (...) {
    // The entry is not yet linked or counted, so returning it to the free list undoes the
    // insertion.
    FreeAssoc(a);
    throw;
  }
  a->nHashValue = hash;
  // The slot is computed only now, as a rehash above may have changed the table size.
  Assoc*& head = m_pHashTable[hash % m_nHashTableSize];
  a->pNext = head;
  head = a;
  ++m_nCount;
  return a->value;
}

void CMapStringToPtr::SetAt(LPCTSTR key, void* newValue) { (*this)[key] = newValue; }

BOOL CMapStringToPtr::RemoveKey(LPCTSTR key) {
  key = OrEmpty(key);
  if (!m_pHashTable) return FALSE;
  const UINT hash = HashKey(key);
  // link points at the pointer leading to the entry, so the head of a chain and a later entry are
  // unlinked the same way.
  for (Assoc** link = &m_pHashTable[hash % m_nHashTableSize]; *link != nullptr;
       link = &(*link)->pNext) {
    Assoc* a = *link;
    if (a->nHashValue == hash && std::strcmp(a->key, key) == 0) {
      *link = a->pNext;
      // Comes after unlinking, because FreeAssoc overwrites pNext.
      FreeAssoc(a);
      --m_nCount;
      return TRUE;
    }
  }
  return FALSE;
}

// m_nHashTableSize is kept, so the next insertion allocates a table of the same size.
void CMapStringToPtr::RemoveAll() {
  m_pHashTable.reset();
  while (m_pBlocks != nullptr) {
    Block* next = m_pBlocks->pNext;
    delete m_pBlocks;
    m_pBlocks = next;
  }
  m_pFreeList = nullptr;
  m_nCount = 0;
}

POSITION CMapStringToPtr::GetStartPosition() const {
  if (m_nCount == 0) return nullptr;
  for (UINT i = 0; i < m_nHashTableSize; ++i) {
    if (m_pHashTable[i] != nullptr) return reinterpret_cast<POSITION>(m_pHashTable[i]);
  }
  return nullptr;
}

// The following entry is found before returning, so the entry just returned may be removed during
// iteration. Removing the one rNextPosition refers to leaves it stale.
void CMapStringToPtr::GetNextAssoc(POSITION& rNextPosition, CString& rKey, void*& rValue) const {
  const Assoc* a = reinterpret_cast<const Assoc*>(rNextPosition);
  if (a == nullptr) return;
  rKey = a->key;
  rValue = a->value;
  const Assoc* next = a->pNext;
  // The last entry of its slot: the next entry heads the next slot that has one.
  for (UINT i = a->nHashValue % m_nHashTableSize + 1; next == nullptr && i < m_nHashTableSize;
       ++i) {
    next = m_pHashTable[i];
  }
  rNextPosition = reinterpret_cast<POSITION>(const_cast<Assoc*>(next));
}

// Size 0 becomes 1, since slots are taken modulo the size. An existing table is rehashed with its
// entries; otherwise the size is recorded and, unless bAllocNow is set, the first insertion
// allocates.
void CMapStringToPtr::InitHashTable(UINT hashSize, BOOL bAllocNow) {
  if (hashSize == 0) hashSize = 1;
  if (m_pHashTable) {
    Rehash(hashSize);
    return;
  }
  m_nHashTableSize = hashSize;
  if (bAllocNow) AllocTable();
}

UINT CMapStringToPtr::GetHashTableSize() const { return m_nHashTableSize; }
