/*
 * Checks the wing skills on the GameWingSkill that a real GamePlayer carries. Equip writes a table
 * of one row, points a level at it and sets the wing up, which applies the passive values and
 * clears the rest. A test then triggers the skill, through Use or by calling the skill's own
 * method, moves the clock and reads the wing's fields. Marks that must outlast a change of wing,
 * such as CanWingSkill, are on the player.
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

using Player::WingUpgradeCache;
using vantel::SoulSkillType;

constexpr double PLAYER_HP = 1000;
constexpr double HP_TOLERANCE = 0.01;

// Writes the numbers as a JSON array: {0.25, 0.4} becomes [0.250000, 0.400000] and an empty list
// []. A length above 1 means that a number already follows the bracket, so a comma is due.
// std::to_string keeps six decimals, so finer parameters would be rounded.
std::string Floats(const std::vector<float>& values) {
    std::string text = "[";
    for (const float value : values) {
        text += (text.size() > 1 ? ", " : "") + std::to_string(value);
    }
    return text + "]";
}

/// A fighter and a wing level whose skill is the table's only row.
struct WingCompanionTest : EngineTest {
    WingCompanionTest() { user.StatsOf(StatSource::BASE).Set(StatType::ADD_HP, PLAYER_HP); }
    ~WingCompanionTest() override { vantel::VantelStaticData::Get().SetShared(SharedTables()); }

    // Parameters go to the level or to the row, as the skill reads them from one or the other; a
    // test for a skill that reads the row passes an empty level list. It can be called again to
    // change the wing on the same player.
    void Equip(SoulSkillType type, std::vector<float> levelParams, const std::vector<float>& rowParams = {},
               float coolTime = 0) {
        vantel::VantelStaticData::Get().SetShared(SharedTables(
            {{"soulSkillData", "[{\"id\": 0, \"soulSkillType\": " + std::to_string(static_cast<int>(type)) +
                                   ", \"coolTime\": " + std::to_string(coolTime) +
                                   ", \"skillParams\": " + Floats(rowParams) + "}]"}}));
        level.soulSkillId = 0;
        level.skillParams = std::move(levelParams);
        wing.SetWingUpgradeCache(WingUpgradeCache(level), &player);
    }

    void Use(SoulSkillType type) { wing.UseWingSkill(type, false); }

    UserInfoManager& user = *Make<UserInfoManager>();
    ResourceManager& resources = *Make<ResourceManager>();
    GamePlayer& player = *Make<GamePlayer>();
    vantel::WingUpgradeData level;
    // Refers into the player, so it must stay declared after it: members are initialised in order
    // of declaration.
    GameWingSkill& wing = player.Wing;
};

TEST_F(WingCompanionTest, SetUpAppliesThePassivesAndTurnsEveryOtherValueNeutral) {
    wing.WingBarrier = 300;
    wing.CanImmortalWingSkill = true;
    Equip(SoulSkillType::EternalRest, {0.2f, 0.1f, 0.05f});
    EXPECT_EQ(wing.WingSkillType, SoulSkillType::EternalRest);
    EXPECT_FLOAT_EQ(wing.AttackSpeed, 0.2f);
    EXPECT_FLOAT_EQ(wing.REDUCE_SKILL_COOLTIME_ACCELERATION, 0.1f);
    EXPECT_FLOAT_EQ(wing.ReduceAttackSpeed, 0.05f);
    EXPECT_EQ(wing.WingBarrier, 0);
    EXPECT_FALSE(wing.CanImmortalWingSkill);

    // The second wing must not keep the first one's attack speed. The range is a whole number, so
    // 2.7 is cut to 2.
    Equip(SoulSkillType::IceSnakeBreath, {2.7f, 0.5f, 31});
    EXPECT_EQ(wing.SkillId, 31);
    EXPECT_EQ(wing.AddSkillRange, 2);
    EXPECT_FLOAT_EQ(wing.AddSkillPower, 0.5f);
    EXPECT_EQ(wing.AttackSpeed, 0);

    level.soulSkillId = -1;
    wing.SetWingUpgradeCache(WingUpgradeCache(level), &player);
    EXPECT_EQ(wing.WingSkillType, SoulSkillType::Undefined);
    EXPECT_EQ(wing.SkillId, -1);
}

TEST_F(WingCompanionTest, BoneFlappingWingsActsOncePerCoolTimeAndNeverPassesItsCap) {
    Equip(SoulSkillType::BoneFlappingWings, {1, 0.3f, 0.5f});
    Use(SoulSkillType::DragonBlessing);
    EXPECT_EQ(wing.AttackSpeed, 0);
    Use(SoulSkillType::BoneFlappingWings);
    EXPECT_FLOAT_EQ(wing.AttackSpeed, 0.3f);
    EXPECT_TRUE(player.CanWingSkill);
    // This call falls within the cool time of 1 second and adds nothing. Of the three later ones,
    // the first would make 0.6, which the cap holds at 0.5.
    Use(SoulSkillType::BoneFlappingWings);
    EXPECT_FLOAT_EQ(wing.AttackSpeed, 0.3f);
    for (int i = 0; i < 3; ++i) {
        StepSeconds(1.1);
        Use(SoulSkillType::BoneFlappingWings);
    }
    EXPECT_FLOAT_EQ(wing.AttackSpeed, 0.5f);
}

TEST_F(WingCompanionTest, AWingEquippedAfterAnotherActedWaitsOneCoolTime) {
    player.CanWingSkill = true;
    Equip(SoulSkillType::ImmortalWingSkill, {2});
    // The first use is refused, as the player is marked, but the cool time of 2 seconds runs and
    // the use after it succeeds.
    Use(SoulSkillType::ImmortalWingSkill);
    EXPECT_FALSE(wing.CanImmortalWingSkill);
    EXPECT_TRUE(wing._isWingSkillCoolTime);
    StepSeconds(2.1);
    Use(SoulSkillType::ImmortalWingSkill);
    EXPECT_TRUE(wing.CanImmortalWingSkill);
}

TEST_F(WingCompanionTest, DevilsBlessingLastsItsTimeAndCoolsForTheRowsCoolTime) {
    Equip(SoulSkillType::DevilsBlessing, {1.5f, 0.4f, 0.3f, 0, 0.2f, 0.1f}, {}, 5);
    Use(SoulSkillType::DevilsBlessing);
    EXPECT_FLOAT_EQ(wing.AttackSpeed, 0.4f);
    EXPECT_FLOAT_EQ(wing.WingFinalDamage, 0.3f);
    EXPECT_FLOAT_EQ(wing.ReduceAttackSpeed, 0.2f);
    EXPECT_FLOAT_EQ(wing.ReduceFinalDamage, 0.1f);
    StepSeconds(1.6);
    EXPECT_EQ(wing.AttackSpeed, 0);
    EXPECT_EQ(wing.ReduceFinalDamage, 0);
    EXPECT_TRUE(wing._isWingSkillCoolTime);
    // This is 5.1 seconds after the use. The cool time of 5 is thus counted from the use; counted
    // from the end of the effect, it would run until 6.5.
    StepSeconds(3.5);
    EXPECT_FALSE(wing._isWingSkillCoolTime);
}

TEST_F(WingCompanionTest, TheIronWallStandsUpToTwiceItsTimeOrUntilUsedUp) {
    Equip(SoulSkillType::IronWallDefense, {0.1f, 20, 0.5f, 4});
    EXPECT_FLOAT_EQ(wing.AttackSpeed, 0.1f);
    Use(SoulSkillType::IronWallDefense);
    EXPECT_NEAR(wing.WingBarrier, player.GetMaxHp() * 0.5, HP_TOLERANCE);
    // The wall's time is 4 seconds, so it may stand for 8: it is still there at 7.5 and gone at
    // 8.5.
    StepSeconds(7.5);
    EXPECT_GT(wing.WingBarrier, 0);
    StepSeconds(1);
    EXPECT_EQ(wing.WingBarrier, 0);

    // Brings the clock to 20.5 seconds, past the cool time of 20, so that a second wall can rise.
    // The hit below is twice the size of that wall and uses it up long before its time ends.
    StepSeconds(12);
    Use(SoulSkillType::IronWallDefense);
    player.AbsorbByBarriers(player.GetMaxHp());
    StepSeconds(1.1);
    EXPECT_EQ(wing.WingBarrier, 0);
}

TEST_F(WingCompanionTest, LightningStrikeActsOncePerFightAndLosesAShareEachPeriod) {
    Equip(SoulSkillType::LightningStrike, {0.4f, 0.8f, 0.2f, 4, 0.25f, 1});
    Use(SoulSkillType::LightningStrike);
    EXPECT_FLOAT_EQ(wing.WingPower, 0.4f);
    EXPECT_FLOAT_EQ(wing.AttackSpeed, 0.2f);
    StepSeconds(1.1);
    // One period of 1 second takes a quarter of the starting value: 0.4 - 0.1 = 0.3, and likewise
    // 4 becomes 3. After four periods nothing is left.
    EXPECT_FLOAT_EQ(wing.WingPower, 0.3f);
    EXPECT_FLOAT_EQ(wing.MOD_REGISTANC_PVP_DAMAGE_REDUCTION, 3);
    StepSeconds(3);
    EXPECT_EQ(wing.WingPower, 0);
    EXPECT_EQ(wing.StrokeofNightmareDamage, 0);

    // Once the fighter has used it, a new decision of the fight does not start it again.
    Use(SoulSkillType::LightningStrike);
    EXPECT_EQ(wing.WingPower, 0);
}

TEST_F(WingCompanionTest, TheAbyssGivesItsGuardFromTheFirstHitAndFiresOnceBelowItsThreshold) {
    const std::vector<float> row = {0.1f, 0.2f, 0, 0.3f, 2, 0.15f, 0.5f};
    Equip(SoulSkillType::RealEncroachingAbyss, {}, row);
    EXPECT_EQ(wing.MOD_DAMAGE_REDUCTION, 0);
    // At full HP the call gives just the base guard, 0.1 written as 10 percent, and does not spend
    // the single use.
    player.CurHp = player.GetMaxHp();
    wing.RealEncroachingAbyss(player);
    EXPECT_FLOAT_EQ(wing.MOD_DAMAGE_REDUCTION, 10);
    EXPECT_FLOAT_EQ(static_cast<float>(wing.WingPower), 0.2f);
    EXPECT_EQ(wing.AbyssFinalDmg, 0);

    // 0.2 of the maximum lies below the threshold of 0.3. The guard becomes 10 + 15 = 25 for 2
    // seconds and then falls back to 10, not to 0.
    player.CurHp = player.GetMaxHp() * 0.2;
    wing.RealEncroachingAbyss(player);
    EXPECT_EQ(player.WingAbyssCount, 1);
    EXPECT_FLOAT_EQ(wing.AbyssFinalDmg, 0.5f);
    // Its added guard comes on top of the base one.
    EXPECT_FLOAT_EQ(wing.MOD_DAMAGE_REDUCTION, 25);
    StepSeconds(2.1);
    EXPECT_FLOAT_EQ(wing.MOD_DAMAGE_REDUCTION, 10);
    EXPECT_EQ(wing.AbyssFinalDmg, 0);
    wing.RealEncroachingAbyss(player);
    EXPECT_EQ(wing.AbyssFinalDmg, 0);
}

TEST_F(WingCompanionTest, BloodTimeStrengthensEveryBerserkOfTheFightFromTheFirst) {
    Equip(SoulSkillType::BloodTime, {}, {0, 0.3f, 0.5f});
    wing.BloodTime(player);
    EXPECT_EQ(player.WingBloodTimeCount, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(wing.BloodTimeBerserkerPower), 0.3f);
    EXPECT_FLOAT_EQ(static_cast<float>(wing.BloodTimeBerserkerDuration), 0.5f);
}

TEST_F(WingCompanionTest, BrilliantDarknessActsAtTheFirstFrameOnly) {
    Equip(SoulSkillType::BrilliantDarkness, {}, {0.25f, 0.4f});
    wing.BrilliantDarkness(player);
    EXPECT_FLOAT_EQ(wing.AttackSpeed, 0.25f);
    // Cleared by hand, so that a second start would show as 0.25 again.
    wing.AttackSpeed = 0;
    wing.BrilliantDarkness(player);
    EXPECT_EQ(wing.AttackSpeed, 0);
}

TEST_F(WingCompanionTest, BleedingStartsAtItsHitCountAndThenAfterEachCoolTime) {
    Equip(SoulSkillType::ExcessiveBleeding, {}, {5, 3, 0, 0.01f}, 4);
    // Four hits are too few and do not start the cool time. Once it has passed, 7 hits are enough:
    // the count has to reach 5, not be a multiple of it.
    EXPECT_FALSE(wing.UseHitCountSkill(4));
    EXPECT_TRUE(wing.UseHitCountSkill(5));
    EXPECT_FALSE(wing.UseHitCountSkill(6));
    StepSeconds(4.1);
    EXPECT_TRUE(wing.UseHitCountSkill(7));
    EXPECT_DOUBLE_EQ(wing.SkillParam(1), 3);
    // An index past the four parameters gives 0.
    EXPECT_EQ(wing.SkillParam(9), 0);
}

TEST_F(WingCompanionTest, TheAfterimageRaisesItsBonusToItsCapAndArmsTheSlashOncePerSubCoolTime) {
    Equip(SoulSkillType::ShadowAfterimage, {0.1f, 0, 0, 0, 0, 0, 0.04f, 0.1f, 3});
    EXPECT_FLOAT_EQ(static_cast<float>(wing.WingPower), 0.1f);
    wing.TriggerWingSkill();
    EXPECT_FLOAT_EQ(wing.MOD_PVP_FINAL_DMG, 0.04f);
    EXPECT_EQ(wing.SKILL_CHANCE_DARKNESS_SLASH, 100);
    wing.SKILL_CHANCE_DARKNESS_SLASH = 0;
    // Two more calls at the same moment: 3 * 0.04 = 0.12 is held at the cap of 0.1, while the
    // slash stays unarmed until its 3 seconds are over.
    wing.TriggerWingSkill();
    wing.TriggerWingSkill();
    EXPECT_FLOAT_EQ(wing.MOD_PVP_FINAL_DMG, 0.1f);
    EXPECT_EQ(wing.SKILL_CHANCE_DARKNESS_SLASH, 0);
    StepSeconds(3.1);
    wing.TriggerWingSkill();
    EXPECT_EQ(wing.SKILL_CHANCE_DARKNESS_SLASH, 100);
}

TEST_F(WingCompanionTest, GreedyChainCapsItsResistanceAndRaisesItsSlowdownAgainAfterEachWhile) {
    Equip(SoulSkillType::GreedyChain, {1, 0.1f, 0.25f, 0.2f, 0.5f});
    // Four uses of 0.2 would make 0.8, but the resistance stops at 0.5. The slowdown lasts 1
    // second, so it is gone after each step of 1.1 and the fifth use raises it anew.
    for (int i = 0; i < 4; ++i) {
        Use(SoulSkillType::GreedyChain);
        StepSeconds(1.1);
    }
    EXPECT_FLOAT_EQ(wing.MOD_REGISTANCE_FIXED_DMG, 0.5f);
    EXPECT_EQ(wing.ReduceAttackSpeed, 0);
    Use(SoulSkillType::GreedyChain);
    EXPECT_FLOAT_EQ(wing.ReduceAttackSpeed, 0.25f);
}

}  // namespace
}  // namespace ember
