/*
 * Checks that maps and sets keep the order of insertion, hold a key once and keep references
 * valid. Setting an existing key leaves it in place; removing and adding it again moves it to the
 * end.
 */
#include <gmock/gmock.h>

#include "engine/base/Errors.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/OrderedSet.h"

namespace ember {
namespace {

using testing::ElementsAre;

static_assert(std::ranges::forward_range<OrderedMap<int, int>>);

TEST(OrderedMapTest, KeepsTheOrderOfInsertion) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    map.Set("c", 4);
    map.Remove("a");
    // The key was just removed, so this inserts a 0 at the end and adds 5.
    map["a"] += 5;

    const auto copy = map;
    EXPECT_THAT(copy.Keys(), ElementsAre("c", "b", "a"));
    EXPECT_THAT(copy.Values(), ElementsAre(4, 3, 5));
    EXPECT_EQ(copy, map);
}

TEST(OrderedMapTest, RefusesMissingAndDuplicateKeys) {
    OrderedMap<std::pair<int, int>, int> map;
    map.Add({1, 2}, 3);

    EXPECT_THROW(map.Add({1, 2}, 4), DuplicateKeyError);
    EXPECT_FALSE(map.TryAdd({1, 2}, 4));
    EXPECT_THROW(map.At({2, 1}), KeyNotFoundError);
    EXPECT_EQ(map.Find({2, 1}), nullptr);
    // Neither refused insertion has touched the first value.
    EXPECT_EQ(map.At({1, 2}), 3);
}

TEST(OrderedMapTest, ReferencesSurviveGrowthAndLoopsSurviveRemoval) {
    OrderedMap<int, std::unique_ptr<int>> map;
    const auto* first = &map.Add(0, nullptr);

    // Each round removes 997 of the keys, and the next adds them again, so the map grows and fills
    // gaps repeatedly. The value of key 0 must not move.
    for (int round = 0; round < 3; ++round) {
        for (int key = 1; key < 1000; ++key) {
            map.TryAdd(key, std::make_unique<int>(key));
        }
        for (const auto& [key, value] : map) {
            if (key % 400 != 0) {
                // Removes the very entry the loop stands on; the loop must still reach the next.
                map.Remove(key);
            }
        }
    }

    EXPECT_THAT(map.Keys(), ElementsAre(0, 400, 800));
    EXPECT_EQ(map.Find(0), first);
}

TEST(OrderedSetTest, HoldsEachItemOnceInOrder) {
    OrderedSet<int> set{3, 1, 3, 2};

    EXPECT_FALSE(set.Add(1));
    EXPECT_TRUE(set.Remove(3));
    EXPECT_TRUE(set.Add(3));
    EXPECT_THAT(set, ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace ember
