/*
 * Tests the ego skills of the demon: when one fires, which values it lends while it runs, and when
 * its cool time starts and ends. Equip writes a skill table of one row and hands a level with its
 * parameters to the player's Ego; Use and TriggerEgoSkill then drive the skill, and stepping time
 * moves it on. Results are read from the values on the Ego, the player or a monster, not from
 * damage dealt. Where chance decides, Draw has to come before the call that makes the draw.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/GameManager.h"
#include "battle/actors/GameMonster.h"
#include "battle/actors/GamePlayer.h"
#include "core/resources/ResourceManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/stats/StatMap.h"
#include "player/stats/StatSource.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using Player::EgoUpgradeCache;
using vantel::SoulSkillType;

constexpr double PLAYER_HP = 1000;

/// Every draw gives the same share of its range.
class SteadyDraws final : public RandomSource {
public:
    explicit SteadyDraws(double share) : share(share) {}
    double NextDouble() override { return share; }

private:
    double share;
};

/// The game flow with the demon, and an ego level whose skill is the table's only row. The stage holds no
/// monster, so the ego's strikes find no target.
struct EgoCompanionTest : EngineTest {
    EgoCompanionTest() {
        user.StatsOf(StatSource::BASE).Set(StatType::ADD_HP, PLAYER_HP);
        Node* root = Node::Create("Game");
        game = root->AddComponent<GameManager>();
        player = Node::Create("Player", root)->AddComponent<GamePlayer>();
        game->Player = player;
        // Init is not called on this player, so its health is set by hand.
        player->CurHp = PLAYER_HP;
        Step();
        // Routines that the game has begun by the end of the first step are stopped, so stepping a
        // test on does not advance them.
        game->StopAllRoutines();
    }
    // The static data is shared by the whole process and Equip replaces its skill table, so the
    // usual tables go back in for the next test.
    ~EgoCompanionTest() override { vantel::VantelStaticData::Get().SetShared(SharedTables()); }

    // The meaning of each entry in levelParams depends on the skill type. For SilentJudge {4, 1.5,
    // 30, 2} gives a cool time of 4 s, a silence chance of 30 and a silence time of 2.
    void Equip(SoulSkillType type, std::vector<float> levelParams) {
        vantel::VantelStaticData::Get().SetShared(SharedTables(
            {{"soulSkillData",
              "[{\"id\": 0, \"soulSkillType\": " + std::to_string(static_cast<int>(type)) + "}]"}}));
        // Points at the row with id 0 written above; 0 is a real skill here, and -1 is the id that
        // matches none.
        level.soulSkillId = 0;
        level.egoId = 1;
        level.skillParams = std::move(levelParams);
        ego().SetEgoUpgradeCache(EgoUpgradeCache(level), player);
    }

    GameEgoSkill& ego() { return player->Ego; }
    void Use(SoulSkillType type) { ego().UseEgoSkill(type, false); }
    // Replaces the source behind all random draws. A share of 0 lets the chances in these tests
    // succeed, while 0.9 makes the PhantomRush draw fail.
    static void Draw(double share) { Random::SetSource(std::make_unique<SteadyDraws>(share)); }

    // Created before the constructor's body runs, which needs the user's stats.
    UserInfoManager& user = *Make<UserInfoManager>();
    ResourceManager& resources = *Make<ResourceManager>();
    GameManager* game = nullptr;
    GamePlayer* player = nullptr;
    vantel::EgoUpgradeData level;
};

TEST_F(EgoCompanionTest, WithoutAnEgoOrWithAnotherTypeNothingHappens) {
    // Nothing has been equipped yet, so both ways into the skill have to cope with an empty Ego.
    Use(SoulSkillType::SilentJudge);
    ego().TriggerEgoSkill(SoulSkillType::PainLiberation, false);
    EXPECT_FALSE(player->CanEgoSkill);

    Equip(SoulSkillType::SilentJudge, {4, 1.5f, 30, 2});
    // The type asked for has to match the equipped one; a mismatch must not start the cool time
    // either.
    Use(SoulSkillType::EndlessWinter);
    EXPECT_EQ(ego().SilenceChance, 0);
    EXPECT_FALSE(ego()._isEgoSkillCoolTime);

    // The type would match, but the table's only row has id 0, so the level leads to no skill.
    level.soulSkillId = -1;
    ego().SetEgoUpgradeCache(EgoUpgradeCache(level), player);
    Use(SoulSkillType::SilentJudge);
    EXPECT_EQ(ego().SilenceChance, 0);
}

TEST_F(EgoCompanionTest, TheFirstUseOfAFightFiresAndTheCoolTimeHoldsEveryCall) {
    Equip(SoulSkillType::SilentJudge, {4, 1.5f, 30, 2});
    Use(SoulSkillType::SilentJudge);
    EXPECT_FLOAT_EQ(ego().SilenceChance, 30);
    EXPECT_FLOAT_EQ(ego().SilenceTime, 2);
    EXPECT_TRUE(player->CanEgoSkill);
    EXPECT_TRUE(ego()._isEgoSkillCoolTime);

    // Set to zero so that a second firing would show: it would put 30 back.
    ego().SilenceChance = 0;
    ego().UseEgoSkill(*player, false);
    EXPECT_EQ(ego().SilenceChance, 0);
    // The first parameter is the cool time of 4 s, and 4.1 s takes the test just past it.
    StepSeconds(4.1);
    Use(SoulSkillType::SilentJudge);
    EXPECT_FLOAT_EQ(ego().SilenceChance, 30);
}

TEST_F(EgoCompanionTest, AnEgoEquippedAfterAnotherFiredWaitsOneCoolTime) {
    // Marks that an ego has already fired in this fight. The first use of the new one then only
    // starts its cool time of 3 s, and the next use after that fires.
    player->CanEgoSkill = true;
    Equip(SoulSkillType::DarknessRequiem, {3, 0.2f, 4, 1.2f});
    Use(SoulSkillType::DarknessRequiem);
    EXPECT_EQ(ego().NORMAL_ATTACK_SKILL_CHANCE_DARKNESS, 0);
    EXPECT_TRUE(ego()._isEgoSkillCoolTime);
    StepSeconds(3.1);
    Use(SoulSkillType::DarknessRequiem);
    EXPECT_FLOAT_EQ(ego().NORMAL_ATTACK_SKILL_CHANCE_DARKNESS, 0.2f);
    EXPECT_EQ(ego().MaxUseSkillCount, 4);
}

TEST_F(EgoCompanionTest, EndlessWinterRaisesAllDamageForItsTimeAndStunsTheNextHit) {
    Equip(SoulSkillType::EndlessWinter, {10, 2, 0.3f, 1.5f, 40, 1.5f});
    Use(SoulSkillType::EndlessWinter);
    // The third parameter is added to a neutral 1, so 0.3 gives a factor of 1.3.
    EXPECT_FLOAT_EQ(ego().EgoFinalDamage, 1.3f);
    EXPECT_FLOAT_EQ(ego().StunChance, 40);
    // The effect lasts 2 s: at 1.9 s it still holds and at 2.1 s it is gone. It returns to 1 and
    // not to 0, because it is a factor.
    StepSeconds(1.9);
    EXPECT_FLOAT_EQ(ego().EgoFinalDamage, 1.3f);
    StepSeconds(0.2);
    EXPECT_EQ(ego().EgoFinalDamage, 1);
    EXPECT_TRUE(ego()._isEgoSkillCoolTime);
}

TEST_F(EgoCompanionTest, ARuinousAttackWithoutFollowUpsCoolsAtOnce) {
    // The fifth parameter is 0 here and 1 in the next test. At 0 no follow-up is due, so the cool
    // time starts within the call itself.
    Equip(SoulSkillType::RuinousSuddenAttack, {5, 1.2f, 0.01f, 0, 0, 0.6f, 0, 0, 0.3f, 1});
    Use(SoulSkillType::RuinousSuddenAttack);
    EXPECT_FALSE(ego().IsPalySkill);
    EXPECT_TRUE(ego()._isEgoSkillCoolTime);
    EXPECT_TRUE(player->CanEgoSkill);
}

TEST_F(EgoCompanionTest, RuinousFollowUpsFallByTheirStepUntilTheChanceIsSpent) {
    // A draw of 0 lies under every rate above zero, so the follow-ups end only when the rate is
    // used up. After 0.1 the next would be 0.1 - 0.3 = -0.2.
    Draw(0);
    Equip(SoulSkillType::RuinousSuddenAttack, {5, 1.2f, 0.01f, 0, 1, 0.6f, 0, 0, 0.3f, 1});
    Use(SoulSkillType::RuinousSuddenAttack);
    EXPECT_TRUE(ego().IsPalySkill);
    // The cool time waits for the last follow-up. Four at half a second take 2 s, so the skill
    // still runs at 1.9 s and cools at 2.1 s.
    EXPECT_FALSE(ego()._isEgoSkillCoolTime);
    // Rates 1, 0.7, 0.4 and 0.1: four follow-ups, half a second apart.
    StepSeconds(1.9);
    EXPECT_TRUE(ego().IsPalySkill);
    StepSeconds(0.2);
    EXPECT_FALSE(ego().IsPalySkill);
    EXPECT_TRUE(ego()._isEgoSkillCoolTime);
}

TEST_F(EgoCompanionTest, APhantomRushWhoseDrawFailsStartsNoCoolTime) {
    Draw(0.9);
    Equip(SoulSkillType::PhantomRush, {0.3f, 1, 0.5f, 4, 6});
    Use(SoulSkillType::PhantomRush);
    // A failed draw leaves no trace, so the skill can be tried again at once, as the second use
    // does without any wait.
    EXPECT_FALSE(ego().IsPalySkill);
    EXPECT_FALSE(ego()._isEgoSkillCoolTime);
    EXPECT_FALSE(player->CanEgoSkill);

    Draw(0.1);
    Use(SoulSkillType::PhantomRush);
    EXPECT_TRUE(ego().IsPalySkill);
    StepSeconds(1.1);
    EXPECT_FALSE(ego().IsPalySkill);
    EXPECT_TRUE(ego()._isEgoSkillCoolTime);
}

TEST_F(EgoCompanionTest, TheIronMaceKeepsItsTopBonusWhileItCools) {
    Equip(SoulSkillType::GreedyIronMace, {6, 0.05f, 20, 0, 0.1f, 0.02f, 0.1f});
    Use(SoulSkillType::GreedyIronMace);
    EXPECT_FLOAT_EQ(ego().MOD_PVP_FINAL_DMG, 0.1f);
    EXPECT_TRUE(player->CanEgoSkill);
    StepSeconds(6.1);
    // The cool time of 6 s has passed, so this use starts it again. The bonus stays at 0.1: it is
    // neither dropped nor added a second time.
    Use(SoulSkillType::GreedyIronMace);
    EXPECT_FLOAT_EQ(ego().MOD_PVP_FINAL_DMG, 0.1f);
    EXPECT_TRUE(ego()._isEgoSkillCoolTime);
}

TEST_F(EgoCompanionTest, PainLiberationRaisesItsBonusOnEveryCountedEvasion) {
    Equip(SoulSkillType::PainLiberation, {2, 0.05f, 0.08f, 5, 0, 1.5f});
    Use(SoulSkillType::PainLiberation);
    EXPECT_TRUE(player->CanEgoSkill);
    for (int evasion = 1; evasion <= 3; ++evasion) {
        ego().TriggerEgoSkill(SoulSkillType::PainLiberation, false);
    }
    // The bonus climbs in steps taken from the second and third parameters: 0.05 after three
    // evasions, 0.08 with the fourth.
    EXPECT_FLOAT_EQ(ego().MOD_PVP_FINAL_DMG, 0.05f);
    ego().TriggerEgoSkill(SoulSkillType::PainLiberation, false);
    EXPECT_FLOAT_EQ(ego().MOD_PVP_FINAL_DMG, 0.08f);
    EXPECT_FALSE(ego()._isEgoSkillCoolTime);
}

TEST_F(EgoCompanionTest, SoulPunishmentStacksOnAMonsterUpToItsCapAndSpendsThem) {
    Draw(0);
    Equip(SoulSkillType::SoulPunishment, {1, 8, 0, 1.2f, 0.25f, 1});
    GameMonster& monster = *Node::Create("Monster")->AddComponent<GameMonster>();
    for (int hit = 0; hit < 6; ++hit) {
        // Six hits meet a cap of four, so the last two add nothing.
        ego().TriggerEgoSkill(SoulSkillType::SoulPunishment, false, {&monster});
    }
    EXPECT_EQ(monster.StackCount, 4);

    // Between fighters the stacks sit on the ego, under the same cap.
    for (int hit = 0; hit < 6; ++hit) {
        // With the second argument true and no target given, the count is kept in _egoSkillStat
        // instead of on a monster.
        ego().TriggerEgoSkill(SoulSkillType::SoulPunishment, true);
    }
    EXPECT_EQ(ego()._egoSkillStat, 4);
    // Using the skill spends all four stacks at once and starts the cool time.
    ego().UseEgoSkill(SoulSkillType::SoulPunishment, true);
    EXPECT_EQ(ego()._egoSkillStat, 0);
    EXPECT_TRUE(ego()._isEgoSkillCoolTime);
}

TEST_F(EgoCompanionTest, TheLycanRoarFollowsItsStrikesForItsTime) {
    Equip(SoulSkillType::LycanSkill, {10, 0.8f, 2, 4, 3, 0.25f, 3});
    Use(SoulSkillType::LycanSkill);
    EXPECT_TRUE(ego().IsPalySkill);
    // The roar must wait until the strikes are over, so it is still 0 while the skill plays.
    EXPECT_EQ(ego().LYCAN_ROAR, 0);
    StepSeconds(2.1);
    EXPECT_FALSE(ego().IsPalySkill);
    EXPECT_FLOAT_EQ(ego().LYCAN_ROAR, 0.25f);
    EXPECT_EQ(ego().LYCAN_ROAR_MAX_COUNT, 3);
    StepSeconds(3.1);
    EXPECT_EQ(ego().LYCAN_ROAR, 0);
    // Only the roar's value goes back to 0 when its 3 s are up; the maximum count keeps what was
    // set.
    EXPECT_EQ(ego().LYCAN_ROAR_MAX_COUNT, 3);
}

TEST_F(EgoCompanionTest, ASetUpStopsTheSkillAndTurnsEveryValueNeutral) {
    Equip(SoulSkillType::EndlessWinter, {10, 2, 0.3f, 1.5f, 40, 1.5f});
    Use(SoulSkillType::EndlessWinter);
    // Called while the effect still has its 2 s to run. Every value has to be neutral without a
    // further step: 1 for the factor, 0 for the chance, and no skill type.
    ego().Hide();
    EXPECT_EQ(ego().EgoFinalDamage, 1);
    EXPECT_EQ(ego().StunChance, 0);
    EXPECT_FALSE(ego()._isEgoSkillCoolTime);
    EXPECT_EQ(ego().EgoSkillType, SoulSkillType::Undefined);
}

}  // namespace
}  // namespace ember
