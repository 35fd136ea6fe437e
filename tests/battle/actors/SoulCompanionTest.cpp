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

/// A fighter, and a soul level whose skill is the table's first row, of the earth fury.
struct SoulCompanionTest : EngineTest {
    SoulCompanionTest() {
        vantel::VantelStaticData::Get().SetShared(
            SharedTables({{"soulSkillData", R"([{"id": 0, "soulSkillType": 3}])"}}));
        user.StatsOf(StatSource::BASE).Set(StatType::ADD_HP, PLAYER_HP);
        withSkill.soulSkillId = 0;
        withoutSkill.soulSkillId = -1;
    }
    ~SoulCompanionTest() override { vantel::VantelStaticData::Get().SetShared(SharedTables()); }

    UserInfoManager& user = *Make<UserInfoManager>();
    ResourceManager& resources = *Make<ResourceManager>();
    GamePlayer& player = *Make<GamePlayer>();
    vantel::SoulUpgradeData withSkill;
    vantel::SoulUpgradeData withoutSkill;
};

TEST_F(SoulCompanionTest, SetUpTakesTheRowsTypeAndTurnsEveryValueNeutral) {
    GameSoulSkill soul;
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
    soul.Heal(0.5f, 200.0);
    EXPECT_DOUBLE_EQ(player.CurHp, 200);
    soul.Heal(-1);
    EXPECT_DOUBLE_EQ(player.CurHp, 200);
    soul.Heal(2);
    EXPECT_DOUBLE_EQ(player.CurHp, player.GetMaxHp());
}

}  // namespace
}  // namespace ember
