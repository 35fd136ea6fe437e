/*
 * Tests the stats that a player's demon town adds through buildings and laboratory research. Small
 * JSON tables stand in for the shared data, and each update call hands the rules a complete list
 * from which the totals are built anew. A player's own data comes in as server structures, another
 * player's as one JSON view, and the two name the effective research level differently.
 */
#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "player/UserInfoManager.h"
#include "player/rules/demon_town/DemonTownStatRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/SoulEffectStats.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

constexpr int LUMBER_MILL = 1;
constexpr int NODE = 4;

/// The lumber mill's levels hold strength and buff luck; one research node raises strength by 3% a level.
class DemonTownStatRulesTest : public EngineTest {
protected:
    DemonTownStatRulesTest() {
        LoadShippedTables();
        // Set after the shipped tables are loaded and before a test makes its first update, since
        // the updates look their levels up here.
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"demonTownBuildingUpgradeData", R"([
                {"id": 1, "buildingId": 1, "level": 0},
                {"id": 2, "buildingId": 1, "level": 1, "holdingEffectTypes": [16], "holdingEffectValues": [5],
                 "buffTypes": [18], "buffValues": [2]},
                {"id": 3, "buildingId": 1, "level": 2, "holdingEffectTypes": [16], "holdingEffectValues": [9]}])"},
            {"demonTownLaboratoryAbilityData", R"([{"id": 1, "abilityType": 16}])"},
            {"demonTownLaboratoryUpgradeData", R"([{"id": 1, "nodeId": 4, "level": 0, "abilityId": 1},
                {"id": 2, "nodeId": 4, "level": 1, "abilityId": 1, "abilityValue": 0.03}])"},
        }));
    }

    static StatType Strength() { return *vantel::StatOfEffect(vantel::SoulEffectType::MOD_STR); }
    static StatType Luck() { return *vantel::StatOfEffect(vantel::SoulEffectType::MOD_LUK); }

    DemonTownStatRules& Town() { return user.Rule<DemonTownStatRules>(); }

    UserInfoManager& user = *Make<UserInfoManager>();
};

TEST_F(DemonTownStatRulesTest, EachBuildingAddsItsCurrentLevelsHoldingsAndBuffs) {
    vantel::ServerDataBuilding mill;
    mill.buildingId = LUMBER_MILL;
    // Level 1 holds strength 5 and carries a luck buff of 2.
    mill.level = 1;
    Town().UpdateDemonTownData({mill});
    EXPECT_DOUBLE_EQ(Town().GetDemonTownStatValue(Strength()), 5);
    EXPECT_DOUBLE_EQ(Town().GetDemonTownStatValue(Luck()), 2);

    // A level past the last row keeps the last; a rebuild starts from nothing.
    mill.level = 7;
    Town().UpdateDemonTownData({mill});
    // Level 7 falls back to the row of level 2. That row has strength 9 and no buff, so the luck
    // of the previous update must vanish.
    EXPECT_DOUBLE_EQ(Town().GetDemonTownStatValue(Strength()), 9);
    EXPECT_DOUBLE_EQ(Town().GetDemonTownStatValue(Luck()), 0);
    Town().UpdateDemonTownData({});
    EXPECT_DOUBLE_EQ(Town().GetDemonTownStatValue(Strength()), 0);
}

TEST_F(DemonTownStatRulesTest, AnotherPlayersViewCountsItsResearchByItsLevel) {
    const JsonObject view = Json::Parse<JsonObject>(
        R"({"buildings": [{"buildingId": 1, "level": 2}], "researches": [{"nodeId": 4, "currLevel": 0, "level": 1}]})");
    // The view says currLevel 0 and level 1, and it is level that counts here.
    Town().UpdateFromOpponentView(view);
    EXPECT_DOUBLE_EQ(Town().GetDemonTownStatValue(Strength()), 9);
    // The table stores 0.03 as a fraction and the stat is in percent. The tolerance is needed
    // because 0.03 has no exact binary form.
    EXPECT_NEAR(Town().GetLaboratoryStatValue(Strength()), 3, 1e-5);
    EXPECT_DOUBLE_EQ(Town().GetGolemStatValue(Strength()), 0);

    vantel::ServerDataLaboratory own;
    own.nodeId = NODE;
    // For the player's own research currLevel counts. At 0 it adds nothing, and the 3 percent from
    // the view are replaced.
    own.currLevel = 0;
    Town().UpdateLaboratoryData({own});
    EXPECT_DOUBLE_EQ(Town().GetLaboratoryStatValue(Strength()), 0);
}

}  // namespace
}  // namespace ember
