/*
 * Checks that a stat map keeps its stats apart, sums them, and ignores types it has no place for.
 */
#include <gmock/gmock.h>

#include "player/stats/StatMap.h"

namespace ember {
namespace {

TEST(StatMapTest, EveryStatHasAPlaceOfItsOwn) {
    StatMap map;
    for (const StatType type : EnumValues<StatType>()) {
        map.Add(type, static_cast<int>(type));
    }

    for (const StatType type : EnumValues<StatType>()) {
        EXPECT_EQ(map[type], std::max(static_cast<int>(type), 0)) << EnumName(type);
    }
}

TEST(StatMapTest, SumsStatsAndDropsWhatIsNone) {
    const StatData stats[] = {
        {StatType::ADD_HP, 5}, {StatType::ADD_STR, 1}, {StatType::NONE, 9}, {StatType{999999}, 9}};
    StatMap map;
    map.AddAll(stats);
    // Adding the map to itself must double it, 1 to 2 and 5 to 10. The entries come in the map's
    // order, not the order of adding.
    map += map;

    EXPECT_THAT(map.Entries(),
                testing::ElementsAre(StatData{StatType::ADD_STR, 2}, StatData{StatType::ADD_HP, 10}));
    EXPECT_EQ(map[StatType::NONE], 0);
}

}  // namespace
}  // namespace ember
