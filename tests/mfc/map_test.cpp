// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "mfc_test_util.h"

namespace {

// Compares CMapStringToPtr with std::map under insertion, removal and rehashing. This helper walks
// the map with a POSITION, which GetNextAssoc advances until it is null, and copies each pair into
// a sorted map, so comparisons do not depend on hash order. A key met twice fails the emplace
// check. The key starts as "stale" to show that the walk overwrites it.
std::map<std::string, void*> Entries(const CMapStringToPtr& map) {
  std::map<std::string, void*> entries;
  CString key("stale");
  void* value = nullptr;
  for (POSITION pos = map.GetStartPosition(); pos != nullptr;) {
    map.GetNextAssoc(pos, key, value);
    EXPECT_TRUE(entries.emplace(mfctest::Str(key), value).second) << "key seen twice";
  }
  return entries;
}

// Makes distinct pointer values that are compared but not dereferenced. P(0) is null.
void* P(int n) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(n)); }

TEST(CMapStringToPtr, EmptyMap) {
  CMapStringToPtr map;
  EXPECT_TRUE(map.IsEmpty());
  EXPECT_EQ(map.GetCount(), 0);
  EXPECT_EQ(map.GetStartPosition(), nullptr);
  void* value = P(1);
  EXPECT_FALSE(map.Lookup("x", value));
  // A failed lookup must leave the caller's value alone.
  EXPECT_EQ(value, P(1));
  EXPECT_FALSE(map.RemoveKey("x"));
}

TEST(CMapStringToPtr, KeysAreExactAndCaseSensitive) {
  CMapStringToPtr map;
  map.SetAt("Key", P(1));
  map.SetAt("key", P(2));
  map.SetAt("", P(3));
  map["KEY"] = P(4);
  map.SetAt("key", P(5));  // replaces
  // "Key", "key", "" and "KEY" make four, since the second "key" replaced the first.
  EXPECT_EQ(map.GetCount(), 4);
  EXPECT_EQ(map.GetSize(), 4);
  const struct {
    const char* key;
    bool found;
    void* value;
  } cases[] = {
      {"Key", true, P(1)},   {"key", true, P(5)},     {"KEY", true, P(4)},      {"", true, P(3)},
      {nullptr, true, P(3)}, {"kEy", false, nullptr}, {"Key ", false, nullptr},
  };
  for (const auto& c : cases) {
    void* value = nullptr;
    // Null finds the entry stored under the empty string.
    EXPECT_EQ(map.Lookup(c.key, value), c.found ? TRUE : FALSE) << (c.key ? c.key : "null");
    EXPECT_EQ(value, c.value);
  }
  // Indexing an absent key inserts it with a null value, so the count rises to 5.
  void*& added = map["new"];
  EXPECT_EQ(added, nullptr);
  EXPECT_EQ(map.GetCount(), 5);
}

TEST(CMapStringToPtr, IterationVisitsEveryEntryOnce) {
  CMapStringToPtr map(3);
  std::map<std::string, void*> expected;
  for (int i = 0; i < 500; ++i) {
    const std::string key = "k" + std::to_string(i);
    map.SetAt(key.c_str(), P(i));
    expected[key] = P(i);
  }
  EXPECT_EQ(Entries(map), expected);
  EXPECT_GT(map.GetHashTableSize(), 17u);  // grew with the entries

  for (int i = 0; i < 500; i += 2) {
    const std::string key = "k" + std::to_string(i);
    EXPECT_TRUE(map.RemoveKey(key.c_str()));
    // The second removal finds nothing, and the 250 odd keys stay.
    EXPECT_FALSE(map.RemoveKey(key.c_str()));
    expected.erase(key);
  }
  EXPECT_EQ(map.GetCount(), 250);
  EXPECT_EQ(Entries(map), expected);

  // Freed entries are used again.
  map.SetAt("again", P(9));
  expected["again"] = P(9);
  EXPECT_EQ(Entries(map), expected);

  map.RemoveAll();
  EXPECT_TRUE(map.IsEmpty());
  EXPECT_EQ(map.GetStartPosition(), nullptr);
  map.SetAt("after", P(1));
  EXPECT_EQ(Entries(map), (std::map<std::string, void*>{{"after", P(1)}}));
}

TEST(CMapStringToPtr, InitHashTableKeepsEntries) {
  CMapStringToPtr map;
  map.InitHashTable(101);
  EXPECT_EQ(map.GetHashTableSize(), 101u);
  map.SetAt("a", P(1));
  map.SetAt("b", P(2));
  // Resizing a filled table must keep both entries reachable in its 3 buckets.
  map.InitHashTable(3);
  EXPECT_EQ(Entries(map), (std::map<std::string, void*>{{"a", P(1)}, {"b", P(2)}}));
  // Both key forms must hash alike, or a lookup could search the wrong bucket.
  EXPECT_EQ(map.HashKey("abc"), map.HashKey(CString("abc")));
}

}  // namespace
