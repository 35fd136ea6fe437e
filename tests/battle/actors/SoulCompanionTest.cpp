/*
 * Drives GameSoulSkill beside a real GamePlayer to check how a soul's skill is set up, armed and
 * timed. The skill's row comes from a small JSON table put into the shared static data, and a
 * level points to it by id. A test equips the soul first, as set-up resets its values, then
 * triggers it, moves the clock and reads its fields. The mark that a soul has acted is kept on the
 * player, the running cool time on the soul.
 */
#include <string>
#include <utility>
#include <vector>

#include "battle/actors/GamePlayer.h"
#include "core/resources/ResourceManager.h"
#include "player/UserInfoManager.h"
#include "player/stats/StatMap.h"
#include "player/stats/StatSource.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using Player::SoulUpgradeCache;
using vantel::SoulSkillType;

constexpr float COOL_TIME = 2;
constexpr double PLAYER_HP = 1000;
// Shares are floats.
constexpr double HP_TOLERANCE = 0.01;

/// A fighter, and a soul level whose skill is the table's first row, of the earth fury.
struct SoulCompanionTest : EngineTest {
    SoulCompanionTest() {
        vantel::VantelStaticData::Get().SetShared(
            SharedTables({{"soulSkillData", R"([{"id": 0, "soulSkillType": 3}])"}}));
        user.StatsOf(StatSource::BASE).Set(StatType::ADD_HP, PLAYER_HP);
        // Id 0 finds the row put in above; -1 matches no row, which makes a level without a skill.
        withSkill.soulSkillId = 0;
        withoutSkill.soulSkillId = -1;
    }
    // The static data is a singleton that outlives the fixture, so the default tables go back in;
    // otherwise the next test would read this one's row.
    ~SoulCompanionTest() override { vantel::VantelStaticData::Get().SetShared(SharedTables()); }

    UserInfoManager& user = *Make<UserInfoManager>();
    ResourceManager& resources = *Make<ResourceManager>();
    GamePlayer& player = *Make<GamePlayer>();
    vantel::SoulUpgradeData withSkill;
    vantel::SoulUpgradeData withoutSkill;
};

TEST_F(SoulCompanionTest, SetUpTakesTheRowsTypeAndTurnsEveryValueNeutral) {
    GameSoulSkill soul;
    // Values that are not neutral go in first, so the checks can't pass on a fresh object's
    // defaults. Neutral is 0 for the barrier but 1 for FireFuryPower.
    soul.SoulBarrier = 500;
    soul.FireFuryPower = 3;
    soul.IsDamageImmunityActive = true;
    soul.SetSoulUpgradeCache(SoulUpgradeCache(withSkill), &player);
    EXPECT_EQ(soul.SoulSkillType, SoulSkillType::EarthFury);
    EXPECT_EQ(soul.SoulBarrier, 0);
    EXPECT_EQ(soul.FireFuryPower, 1);
    EXPECT_EQ(soul.TargetCount, 1);
    EXPECT_FALSE(soul.IsDamageImmunityActive);

    soul.SetSoulUpgradeCache(SoulUpgradeCache(withoutSkill), &player);
    EXPECT_EQ(soul.SoulSkillType, SoulSkillType::Undefined);
}

TEST_F(SoulCompanionTest, TheFirstSoulSkillOfAFightActsAtOnceAndThenAfterEachCoolTime) {
    GameSoulSkill soul;
    soul.SetSoulUpgradeCache(SoulUpgradeCache(withSkill), &player);
    // ArmedTest both answers and acts: as it returns true, it marks the player and starts the cool
    // time. The checks below fall at 1.5 and 2.5 seconds, on either side of COOL_TIME.
    EXPECT_TRUE(soul.ArmedTest(COOL_TIME));
    EXPECT_TRUE(player.CanSoulSkill);
    EXPECT_TRUE(soul._isSoulSkillCoolTime);
    StepSeconds(COOL_TIME - 0.5);
    EXPECT_TRUE(soul._isSoulSkillCoolTime);
    StepSeconds(1);
    EXPECT_FALSE(soul._isSoulSkillCoolTime);
    EXPECT_TRUE(soul.ArmedTest(COOL_TIME));
}

TEST_F(SoulCompanionTest, ASoulEquippedAfterAnotherActedWaitsOneCoolTime) {
    // Set by hand as if an earlier soul had acted; the new soul's first call is then refused, but
    // its cool time runs.
    player.CanSoulSkill = true;
    GameSoulSkill soul;
    soul.SetSoulUpgradeCache(SoulUpgradeCache(withSkill), &player);
    EXPECT_FALSE(soul.ArmedTest(COOL_TIME));
    EXPECT_TRUE(soul._isSoulSkillCoolTime);
    StepSeconds(COOL_TIME + 0.5);
    EXPECT_TRUE(soul.ArmedTest(COOL_TIME));
}

TEST_F(SoulCompanionTest, ARestartedCoolTimeHoldsUntilTheNewOneEnds) {
    GameSoulSkill soul;
    soul.SetSoulUpgradeCache(SoulUpgradeCache(withSkill), &player);
    soul.ArmedTest(COOL_TIME);
    // The second call comes at 1.5 seconds, so the first timer would end at 2 and the new one ends
    // at 3.5. At 2.5 an old timer left running would already have cleared the flag.
    StepSeconds(COOL_TIME - 0.5);
    soul.ArmedTest(COOL_TIME);
    StepSeconds(1);
    EXPECT_TRUE(soul._isSoulSkillCoolTime);
    StepSeconds(COOL_TIME);
    EXPECT_FALSE(soul._isSoulSkillCoolTime);
}

TEST_F(SoulCompanionTest, HidingRemovesTheBarrierAndTheCoolTimeAtOnce) {
    GameSoulSkill soul;
    soul.SetSoulUpgradeCache(SoulUpgradeCache(withSkill), &player);
    soul.ArmedTest(COOL_TIME);
    soul.SoulBarrier = 300;
    soul.Hide();
    EXPECT_EQ(soul.SoulBarrier, 0);
    EXPECT_FALSE(soul._isSoulSkillCoolTime);
    EXPECT_EQ(soul.SoulSkillType, SoulSkillType::Undefined);
    StepSeconds(COOL_TIME + 0.5);
    EXPECT_FALSE(soul._isSoulSkillCoolTime);
}

TEST_F(SoulCompanionTest, AHealIsAShareOfTheBaseAndStopsAtTheMaximum) {
    GameSoulSkill soul;
    soul.SetSoulUpgradeCache(SoulUpgradeCache(withSkill), &player);
    player.CurHp = 100;
    // Half of the given base of 200 is 100, which takes HP from 100 to 200.
    soul.Heal(0.5f, 200.0);
    EXPECT_NEAR(player.CurHp, 200, HP_TOLERANCE);
    soul.Heal(-1);
    EXPECT_NEAR(player.CurHp, 200, HP_TOLERANCE);
    soul.Heal(2);
    EXPECT_NEAR(player.CurHp, player.GetMaxHp(), HP_TOLERANCE);
}

/// A soul of one skill: its row's parameters, cool time and delay, and its level's parameters.
struct SoulSkillsTest : SoulCompanionTest {
    // Replaces the whole table, so the row must carry id 0, which withSkill holds from the base
    // constructor. The table goes in before set-up, because set-up takes the skill's type from it.
    void Equip(std::string_view row, std::vector<float> levelParams = {}) {
        vantel::VantelStaticData::Get().SetShared(
            SharedTables({{"soulSkillData", "[" + std::string(row) + "]"}}));
        withSkill.skillParams = std::move(levelParams);
        soul.SetSoulUpgradeCache(SoulUpgradeCache(withSkill), &player);
    }

    void Use(SoulSkillType type, bool isPvp = false) { soul.UseSoulSkill(player, type, isPvp); }

    GameSoulSkill soul;
};

TEST_F(SoulSkillsTest, MortalFuryStacksUpToItsMostAndNeverFalls) {
    // Five hits follow, but the last parameter caps the stacks at 3: 3 * 0.1 gives the attack
    // speed of 0.3, and 3 * 0.2 gives 0.6.
    Equip(R"({"id": 0, "soulSkillType": 17})", {1, 0.1f, 0.2f, 3});
    for (int hit = 0; hit < 5; ++hit) {
        Use(SoulSkillType::MortalFury);
        StepSeconds(1.1);
    }
    EXPECT_EQ(soul._soulSkillStat, 3);
    EXPECT_FLOAT_EQ(soul.ATK_SPEED, 0.3f);
    StepSeconds(10);
    EXPECT_FLOAT_EQ(soul.StrokeofNightmareDamage, 0.6f);

    // Another moment's type leaves it alone.
    Use(SoulSkillType::FireFury);
    EXPECT_EQ(soul.FireFuryPower, 1);
}

TEST_F(SoulSkillsTest, WaterFuryHealsAtOnceAndEachSecondThenCutsDamage) {
    // One heal is 0.1 of the 1000 maximum. It comes at once and after about 1 and 2 seconds, so HP
    // goes from 100 to 400. The cut of 0.5 holds at 3.05 seconds and is gone at 4.15.
    Equip(R"({"id": 0, "soulSkillType": 1, "coolTime": 30, "skillParams": [2, 0.1, 3, 0, 1, 0.5]})");
    player.CurHp = 100;
    Use(SoulSkillType::WaterFury);
    EXPECT_NEAR(player.CurHp, 200, HP_TOLERANCE);
    StepSeconds(1.05);
    EXPECT_NEAR(player.CurHp, 300, HP_TOLERANCE);
    StepSeconds(1);
    EXPECT_NEAR(player.CurHp, 400, HP_TOLERANCE);
    StepSeconds(1);
    EXPECT_NEAR(player.CurHp, 400, HP_TOLERANCE);
    EXPECT_FLOAT_EQ(soul.ReduceDamage, 0.5f);
    StepSeconds(1.1);
    EXPECT_EQ(soul.ReduceDamage, 0);
}

TEST_F(SoulSkillsTest, EarthFuryWaitsWhileItsCutHolds) {
    Equip(R"({"id": 0, "soulSkillType": 3, "skillParams": [2, 5, 0.3, 10, 1, 1, 0.5]})");
    Use(SoulSkillType::EarthFury);
    EXPECT_FLOAT_EQ(soul.ReduceDamage, 0.3f);
    // A marker that differs from the skill's own 0.3: a second start would overwrite it.
    soul.ReduceDamage = 0.2f;
    Use(SoulSkillType::EarthFury);
    EXPECT_FLOAT_EQ(soul.ReduceDamage, 0.2f);
    StepSeconds(5.5);
    EXPECT_EQ(soul.ReduceDamage, 0);
}

TEST_F(SoulSkillsTest, BerserkerPowerActsOncePerFightBelowItsThreshold) {
    Equip(R"({"id": 0, "soulSkillType": 5, "skillParams": [0, 0.5, 2, 0.3, 0, 1, 0.2, 0.1]})");
    // The threshold is 0.5 of the 1000 maximum. At 600 the call must not spend the single use, at
    // 400 it does; the last call is refused although HP was not raised again.
    player.CurHp = 600;
    Use(SoulSkillType::BerserkerPower);
    EXPECT_EQ(soul.SoulFinalDamage, 0);
    player.CurHp = 400;
    Use(SoulSkillType::BerserkerPower);
    EXPECT_FLOAT_EQ(soul.SoulFinalDamage, 0.3f);
    StepSeconds(2.1);
    EXPECT_EQ(soul.SoulFinalDamage, 0);
    EXPECT_FLOAT_EQ(soul.ATK_SPEED, 0.2f);
    StepSeconds(1.1);
    EXPECT_EQ(soul.ATK_SPEED, 0);
    Use(SoulSkillType::BerserkerPower);
    EXPECT_EQ(soul.SoulFinalDamage, 0);
}

TEST_F(SoulSkillsTest, RepetitionOfPainSavesFromTheFirstLethalHitOnly) {
    Equip(R"({"id": 0, "soulSkillType": 41})", {0, 0, 2, 0.5f, 2, 0.05f, 0.1f, 0, 0.2f, 1, 0, 0.1f, 2});
    player.CurHp = 100;
    // TriggerSoulSkill takes no HP itself, even for a hit of 500. The first call adds 0.1 of the
    // maximum, 100 to 200, and gives immunity, which a barrier of 100 follows; the second leaves
    // HP at 50.
    soul.TriggerSoulSkill(player, 500);
    EXPECT_NEAR(player.CurHp, 200, HP_TOLERANCE);
    EXPECT_TRUE(soul.IsDamageImmunityActive);
    StepSeconds(1.1);
    EXPECT_FALSE(soul.IsDamageImmunityActive);
    EXPECT_NEAR(soul.SoulBarrier, 100, HP_TOLERANCE);
    player.CurHp = 50;
    soul.TriggerSoulSkill(player, 500);
    EXPECT_NEAR(player.CurHp, 50, HP_TOLERANCE);
    EXPECT_FALSE(soul.IsDamageImmunityActive);
}

TEST_F(SoulSkillsTest, RepetitionOfPainHealsAndBoostsOnCountedEvasions) {
    Equip(R"({"id": 0, "soulSkillType": 41})", {0, 0, 2, 0.5f, 3, 0.05f, 0.08f, 0, 0.2f, 1, 0, 0.1f, 2});
    player.CurHp = 600;
    Use(SoulSkillType::RepetitionOfPain);
    EXPECT_NEAR(player.CurHp, 600, HP_TOLERANCE);
    Use(SoulSkillType::RepetitionOfPain);
    EXPECT_NEAR(player.CurHp, 800, HP_TOLERANCE);
    // With the two calls above this makes six, two rounds of three. Two steps of 0.05 would be
    // 0.1, but the bonus stops at 0.08.
    for (int evasion = 0; evasion < 4; ++evasion) {
        Use(SoulSkillType::RepetitionOfPain);
    }
    EXPECT_FLOAT_EQ(soul.MOD_PVP_FINAL_DMG, 0.08f);
}

TEST_F(SoulSkillsTest, AWeaknessAttackArmsAtTheFirstDecisionAndThenAfterItsCoolTime) {
    Equip(R"({"id": 0, "soulSkillType": 9, "upgradeParam": [3]})");
    player.CanWeaknessAttack = true;
    Use(SoulSkillType::WeaknessAttack);
    EXPECT_TRUE(soul.CanWeaknessAttack);
    EXPECT_TRUE(soul._isSoulSkillCoolTime);

    // Both flags are lowered to show which one the next decision raises: after the cool time it is
    // the player's.
    soul.CanWeaknessAttack = false;
    player.CanWeaknessAttack = false;
    StepSeconds(3.1);
    Use(SoulSkillType::WeaknessAttack);
    EXPECT_FALSE(soul.CanWeaknessAttack);
    EXPECT_TRUE(player.CanWeaknessAttack);
}

TEST_F(SoulSkillsTest, MoonlightFavorsFactorIsNeverBelowOne) {
    Equip(R"({"id": 0, "soulSkillType": 6, "createDelay": 0, "skillParams": [0.1, 2, 0.4]})");
    EXPECT_FLOAT_EQ(soul.SoulFinalDamage, 0.1f);
    // The factor is the count times 0.4 with a floor of 1: 2 * 0.4 = 0.8 becomes 1, while 5 * 0.4
    // stays 2.
    for (const auto& [count, factor] : {std::pair{2, 1.0f}, std::pair{5, 2.0f}}) {
        soul.EnemyResurrectionCount = count;
        Use(SoulSkillType::MoonlightFavor);
        EXPECT_FLOAT_EQ(soul.MoonlightFavorResurrectionDamage, factor) << count;
    }
    StepSeconds(2.1);
    EXPECT_EQ(soul.MoonlightFavorResurrectionDamage, 1);
}

TEST_F(SoulSkillsTest, WindFuryStacksFallOnlyAfterAPauseAndTheThirdStartsTheStroke) {
    Equip(R"({"id": 0, "soulSkillType": 2, "coolTime": 20, "subCoolTime": 0.5,
              "skillParams": [0, 2, 0.1, 3, 4, 0.7]})");
    // Hits 0.6 seconds apart clear the subCoolTime of 0.5, and the fourth adds nothing beyond 3
    // stacks. The last hit falls at 1.8 seconds and the final check at 4.9, well past the pause of
    // 2.
    for (int hit = 0; hit < 4; ++hit) {
        Use(SoulSkillType::WindFury);
        StepSeconds(0.6);
    }
    EXPECT_EQ(soul._windFuryStat, 3);
    EXPECT_FLOAT_EQ(soul.StrokeofNightmareDamage, 0.7f);
    StepSeconds(2.5);
    EXPECT_EQ(soul._windFuryStat, 0);
    EXPECT_EQ(soul.ATK_SPEED, 0);
}

}  // namespace
}  // namespace ember
