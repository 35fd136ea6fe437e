/*
 * Counts how often an equipped weapon's skill fires over a run of normal attacks, at an upgrade
 * far too high and at one that gives no chance. The fixture supplies the item row, the learned
 * skill and the equipped key; each test adds the weapon itself under that key.
 */
#include <climits>

#include "battle/flow/BlowProcs.h"
#include "player/records/PlayerRecords.h"
#include "tables/GameVariables.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

constexpr int64_t WEAPON_ID = 10101;
constexpr int64_t WEAPON_KEY = 7;
constexpr int64_t WEAPON_SKILL = 60;
constexpr int BLOWS = 200;

class BlowProcsTest : public PlayerTest {
protected:
    BlowProcsTest() {
        // With a base chance of 0, the whole chance comes from upgrades, 5 for each that counts:
        // 35 is seven of them.
        PutRows(TableManager::ItemInfoTable(), {{.Id = WEAPON_ID,
                                                 .Type = ItemType::WEAPON,
                                                 .SkillId = WEAPON_SKILL,
                                                 .SkillTriggerType = EquipmentSkillTriggerType::NORMAL_ATTACK,
                                                 .SkillChance = 0,
                                                 .AddSkillChance = 5}});
        records.skillMap.Add(WEAPON_SKILL, {});
        records.equippedEquipmentMap.Add(ItemType::WEAPON, WEAPON_KEY);
    }

    int FiredIn(int blows) {
        int fired = 0;
        for (int blow = 0; blow < blows; ++blow) {
            BlowProcs::FireItemSkills(state, EquipmentSkillTriggerType::NORMAL_ATTACK,
                                      [&fired](int64_t) { ++fired; });
        }
        return fired;
    }
};

TEST_F(BlowProcsTest, AnUpgradeBeyondWhatTheTablesAllowRaisesTheChanceNoFurtherThanTheLast) {
    // At the last upgrade the weapon's skill fires on 35 blows of 100.
    records.equipmentMap.Add(WEAPON_KEY, UserEquipmentInfo(WEAPON_KEY, WEAPON_ID, INT_MAX, 0));
    // About 70 of 200 are expected, and 120 leaves ample room for luck. A chance that grew with
    // INT_MAX would fire on all 200.
    EXPECT_LT(FiredIn(BLOWS), BLOWS * 6 / 10);

    records.equipmentMap.At(WEAPON_KEY).Upgrade = GameVariables::SafeEquipmentUpgrade;
    EXPECT_EQ(FiredIn(BLOWS), 0);
}

}  // namespace
}  // namespace ember
