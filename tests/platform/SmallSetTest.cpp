// The small set and map on their own: they list their first items, then move them to a table, and must answer as a
// standard map would through both, through erasures that wrap around the table, and through probes of another type.
#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "modeler/kernel/containers/SmallSet.h"

namespace {

using kernel::kListedItems;
using kernel::SmallMap;
using kernel::SmallSet;

/// Numbers from 1, 0 being none, crowded into a few homes so that runs in the table are long and wrap around.
struct CrowdedKeys {
  static bool IsEmpty(int item) { return item == 0; }
  static std::size_t Hash(int item) { return static_cast<std::size_t>(item % 5) * 13; }
  static bool Same(int item, int probe) { return item == probe; }
};

/// A record found by its name alone.
struct Named {
  int name = 0;
  int payload = 0;
};
struct NamedKeys {
  static bool IsEmpty(const Named& item) { return item.name == 0; }
  static std::size_t Hash(const Named& item) { return Hash(item.name); }
  static std::size_t Hash(int name) { return static_cast<std::size_t>(name) * 2654435761U; }
  static bool Same(const Named& item, const Named& other) { return item.name == other.name; }
  static bool Same(const Named& item, int name) { return item.name == name; }
};

std::set<int> Contents(const SmallSet<int, CrowdedKeys>& set) {
  std::set<int> items;
  for (const int item : set) EXPECT_TRUE(items.insert(item).second) << item << " comes twice";
  return items;
}

TEST(SmallSetTest, AnswersAsAStandardSetThroughInsertionsAndErasures) {
  for (const int range : {static_cast<int>(kListedItems), 3 * static_cast<int>(kListedItems), 400}) {
    SmallSet<int, CrowdedKeys> set;
    std::set<int> model;
    std::mt19937 random(static_cast<unsigned>(range));
    std::uniform_int_distribution<int> number(1, range);
    for (int step = 0; step < 4000; ++step) {
      const int item = number(random);
      if (random() % 3 == 0) {
        EXPECT_EQ(set.Erase(item), model.erase(item) == 1) << item;
      } else {
        const auto [found, isNew] = set.Insert(item);
        EXPECT_EQ(found, item);
        EXPECT_EQ(isNew, model.insert(item).second) << item;
      }
      ASSERT_EQ(set.Size(), model.size());
    }
    for (int item = 1; item <= range; ++item) EXPECT_EQ(set.Contains(item), model.contains(item)) << item;
    EXPECT_EQ(Contents(set), model);
  }
}

TEST(SmallSetTest, ListsItsItemsInOrderUntilItHasMoreThanTheListHolds) {
  SmallSet<int, CrowdedKeys> set;
  std::vector<int> inserted;
  for (int item = 1; item <= static_cast<int>(kListedItems); ++item) {
    set.Insert(100 - item);
    inserted.push_back(100 - item);
  }
  EXPECT_TRUE(std::ranges::equal(set, inserted));
  set.Insert(1);  // Into the table: the order is no longer kept, nor any item lost.
  EXPECT_EQ(set.Size(), kListedItems + 1);
  inserted.push_back(1);
  EXPECT_EQ(Contents(set), std::set<int>(inserted.begin(), inserted.end()));

  set.Clear();
  EXPECT_TRUE(set.IsEmpty());
  EXPECT_FALSE(set.Contains(1));
  set.Insert(7);
  EXPECT_TRUE(std::ranges::equal(set, std::vector{7}));
}

TEST(SmallSetTest, FindsItemsByAProbeOfAnotherType) {
  SmallSet<Named, NamedKeys> set;
  for (int name = 1; name <= 100; ++name) {
    set.Insert({name, name * 10});
    ASSERT_NE(set.Find(1), nullptr);
    EXPECT_EQ(set.Find(name)->payload, name * 10);
    EXPECT_EQ(set.Find(name + 1), nullptr);
  }
  // An item that matches one in the set does not enter.
  EXPECT_FALSE(set.Insert({5, -1}).second);
  EXPECT_EQ(set.Find(5)->payload, 50);
  EXPECT_TRUE(set.Erase(5));
  EXPECT_FALSE(set.Erase(5));
  EXPECT_EQ(set.Find(5), nullptr);
}

TEST(SmallMapTest, KeepsTheFirstValueOfAKeyUnlessAssigned) {
  for (const std::size_t count : {kListedItems / 2, 10 * kListedItems}) {
    SmallMap<const int*, std::size_t> map(count / 2);
    std::vector<int> keys(count);
    std::map<const int*, std::size_t> model;
    for (std::size_t i = 0; i < count; ++i) {
      const auto [value, isNew] = map.TryEmplace(&keys[i], i);
      EXPECT_TRUE(isNew);
      EXPECT_EQ(value, i);
      model[&keys[i]] = i;
    }
    for (std::size_t i = 0; i < count; i += 2) {
      EXPECT_FALSE(map.TryEmplace(&keys[i], 0).second);
      map.Assign(&keys[i + 1], 2 * i);
      model[&keys[i + 1]] = 2 * i;
    }
    EXPECT_TRUE(map.Erase(&keys[0]));
    model.erase(&keys[0]);
    EXPECT_EQ(map.Size(), model.size());
    for (const int& key : keys) {
      const std::size_t* value = map.Find(&key);
      ASSERT_EQ(value != nullptr, model.contains(&key));
      if (value) {
        EXPECT_EQ(*value, model[&key]);
      }
    }
    std::map<const int*, std::size_t> visited;
    for (const auto& [key, value] : map) visited[key] = value;
    EXPECT_EQ(visited, model);
  }
}

}  // namespace
