/*
 * Checks the life of a beast demon's skill on a real fighter: equipping, acting, ending by time or
 * by use, and hiding. Equip swaps the shared static data for a single skill row and passes a grade
 * with its parameters to the player's beast, so it comes before Use in each test that expects an
 * effect. Use then requests a skill by type, and engine steps run the duration and cool time.
 * Results are read from the beast's bonus fields and from the player's cooldown effects.
 */
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/actors/GamePlayer.h"
#include "core/resources/ResourceManager.h"
#include "player/UserInfoManager.h"
#include "player/rules/skills/SkillCooldownRules.h"
#include "player/stats/StatMap.h"
#include "player/stats/StatSource.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using Player::BeastDemonUpgradeCache;
using vantel::SoulSkillType;

// Set as the base hit point stat, so barriers taken from maximum hit points have something to
// scale with.
constexpr double PLAYER_HP = 1000;
// Barriers are hit points times a float fraction such as 0.2f, so they are compared with a small
// allowance.
constexpr double HP_TOLERANCE = 0.01;

/// A fighter and a star grade of a beast demon whose skill is the table's only row.
struct BeastDemonCompanionTest : EngineTest {
    // The body runs after the members below are initialised, so the user manager already exists
    // here.
    BeastDemonCompanionTest() { user.StatsOf(StatSource::BASE).Set(StatType::ADD_HP, PLAYER_HP); }
    // Equip replaces process-wide static data; putting the usual tables back keeps the single-row
    // table from reaching later tests.
    ~BeastDemonCompanionTest() override { vantel::VantelStaticData::Get().SetShared(SharedTables()); }

    // The first parameter is the cool time in seconds. The meaning of the rest depends on the
    // type: skill 2 takes duration then bonus, while skill 1 takes a hit point fraction then
    // duration.
    void Equip(SoulSkillType type, std::vector<float> levelParams) {
        vantel::VantelStaticData::Get().SetShared(SharedTables(
            {{"soulSkillData",
              "[{\"id\": 0, \"soulSkillType\": " + std::to_string(static_cast<int>(type)) + "}]"}}));
        // Matches the id of the only row, so the skill type comes from that row and not from the
        // grade.
        grade.skillId = 0;
        grade.skillParams = std::move(levelParams);
        beast.SetBeastDemonUpgradeCache(BeastDemonUpgradeCache(grade), &player);
    }

    void Use(SoulSkillType type) { beast.UseBeastDEmonSkill(type, false); }

    UserInfoManager& user = *Make<UserInfoManager>();
    ResourceManager& resources = *Make<ResourceManager>();
    GamePlayer& player = *Make<GamePlayer>();
    vantel::BeastDemonUpgradeData grade;
    // Refers into the player, so it must stay declared after it.
    GameBeastDemonSkill& beast = player.BeastDemon;
};

TEST_F(BeastDemonCompanionTest, SetUpTakesTheRowsTypeAndTurnsEveryValueNeutral) {
    // Values left non-zero on purpose, to show that equipping clears them.
    beast.BeastDemonBarrier = 300;
    beast.TOTAL_ATK_SPEED = 1;
    beast.FIXED_DMG = 50;
    Equip(SoulSkillType::beastDemonSkill_6, {4, 2, 0.3f});
    EXPECT_EQ(beast.BeastDemonSkillType, SoulSkillType::beastDemonSkill_6);
    EXPECT_EQ(beast.BeastDemonBarrier, 0);
    EXPECT_EQ(beast.TOTAL_ATK_SPEED, 0);
    EXPECT_EQ(beast.FIXED_DMG, 0);

    // No row has this id, so the type becomes Undefined and the request below for the former skill
    // changes nothing.
    grade.skillId = -1;
    beast.SetBeastDemonUpgradeCache(BeastDemonUpgradeCache(grade), &player);
    EXPECT_EQ(beast.BeastDemonSkillType, SoulSkillType::Undefined);
    Use(SoulSkillType::beastDemonSkill_6);
    EXPECT_EQ(beast.TOTAL_ATK_SPEED, 0);
}

TEST_F(BeastDemonCompanionTest, ItActsAtTheFirstDecisionAndThenOncePerCoolTime) {
    Equip(SoulSkillType::beastDemonSkill_2, {3, 1.2f, 0.4f});
    // A request for a type other than the equipped one is ignored and does not use up the first
    // action.
    Use(SoulSkillType::beastDemonSkill_5);
    EXPECT_EQ(beast.ATK_SPEED, 0);
    Use(SoulSkillType::beastDemonSkill_2);
    EXPECT_FLOAT_EQ(beast.ATK_SPEED, 0.4f);
    EXPECT_TRUE(player.CanBeastDemonSkill);
    EXPECT_TRUE(beast._isBeastDemonSkillCoolTime);

    // A duration of 1.2 in half-second steps lasts three steps.
    StepSeconds(1.2);
    // At 1.2 s two half-second steps have passed and the third is still to come; it falls at 1.5
    // s, before the next check at 1.6 s.
    EXPECT_FLOAT_EQ(beast.ATK_SPEED, 0.4f);
    StepSeconds(0.4);
    EXPECT_EQ(beast.ATK_SPEED, 0);
    // 1.6 s into a cool time of 3, so the request is refused.
    Use(SoulSkillType::beastDemonSkill_2);
    EXPECT_EQ(beast.ATK_SPEED, 0);
    // Brings the total to 3.1 s, just past the cool time.
    StepSeconds(1.5);
    Use(SoulSkillType::beastDemonSkill_2);
    EXPECT_FLOAT_EQ(beast.ATK_SPEED, 0.4f);
}

TEST_F(BeastDemonCompanionTest, ABeastDemonEquippedAfterAnotherActedWaitsOneCoolTime) {
    // Marks that a beast demon has already acted in this fight. Without it the first Use would
    // grant the bonus at once, as in the test above.
    player.CanBeastDemonSkill = true;
    Equip(SoulSkillType::beastDemonSkill_6, {2, 5, 0.3f});
    Use(SoulSkillType::beastDemonSkill_6);
    EXPECT_EQ(beast.TOTAL_ATK_SPEED, 0);
    EXPECT_TRUE(beast._isBeastDemonSkillCoolTime);
    // Just past the cool time of 2, so the next request takes effect.
    StepSeconds(2.1);
    Use(SoulSkillType::beastDemonSkill_6);
    EXPECT_FLOAT_EQ(beast.TOTAL_ATK_SPEED, 0.3f);
}

TEST_F(BeastDemonCompanionTest, TheBarrierIsTakenFromTheCurrentHitPointsAndEndsWhenUsedUp) {
    Equip(SoulSkillType::beastDemonSkill_1, {10, 0.5f, 4});
    // Half of the current 200 gives 100; the base 1000 plays no part in this skill.
    player.CurHp = 200;
    Use(SoulSkillType::beastDemonSkill_1);
    EXPECT_NEAR(beast.BeastDemonBarrier, 100, HP_TOLERANCE);
    StepSeconds(1);
    EXPECT_NEAR(beast.BeastDemonBarrier, 100, HP_TOLERANCE);
    // 4.1 s in all, past the duration of 4.
    StepSeconds(3.1);
    EXPECT_EQ(beast.BeastDemonBarrier, 0);
}

TEST_F(BeastDemonCompanionTest, AUsedUpBarrierEndsAtTheNextStepWithTheRivalsSlowdown) {
    Equip(SoulSkillType::beastDemonSkill_5, {10, 0.2f, 6, 0.25f});
    // Kept far below the maximum to show that this skill, unlike skill 1, measures its barrier by
    // maximum hit points.
    player.CurHp = 100;
    Use(SoulSkillType::beastDemonSkill_5);
    EXPECT_NEAR(beast.BeastDemonBarrier, player.GetMaxHp() * 0.2, HP_TOLERANCE);
    EXPECT_FLOAT_EQ(beast.REDUCE_SKILL_COOLTIME_ACCELERATION, 0.25f);
    EXPECT_FLOAT_EQ(player.CooldownEffects().beastDemonSlowdown, 0.25f);
    // The hit is five times the barrier, which was 0.2 of the maximum, so nothing of it remains.
    player.AbsorbByBarriers(player.GetMaxHp());
    // Long enough for one half-second step. The duration of 6 is far from over, so it is the empty
    // barrier that ends the slowdown.
    StepSeconds(0.6);
    EXPECT_EQ(beast.BeastDemonBarrier, 0);
    EXPECT_EQ(beast.REDUCE_SKILL_COOLTIME_ACCELERATION, 0);
}

TEST_F(BeastDemonCompanionTest, TheCoolingSkillsEndTheirCutOfCoolTimesWithThem) {
    Equip(SoulSkillType::beastDemonSkill_7, {10, 2, 0.5f, 1.5f});
    Use(SoulSkillType::beastDemonSkill_7);
    // A copy taken while the skill runs; the fields are read again from the beast once its
    // duration of 2 has passed.
    const CompanionCooldownEffects effects = player.CooldownEffects();
    EXPECT_FLOAT_EQ(effects.beastDemonAcceleration, 0.5f);
    EXPECT_FLOAT_EQ(effects.beastDemonReduction, 1.5f);
    StepSeconds(2.1);
    EXPECT_EQ(beast.SKILL_COOLTIME_ACCELERATION, 0);
    EXPECT_EQ(beast.REDUCE_SKILL_COOLTIME, 0);
}

TEST_F(BeastDemonCompanionTest, HidingRemovesTheBarrierAndEveryBonusAtOnce) {
    Equip(SoulSkillType::beastDemonSkill_1, {10, 0.5f, 4});
    player.CurHp = 400;
    Use(SoulSkillType::beastDemonSkill_1);
    // No step follows, so Hide itself must clear the barrier of 200, the cool time and the type.
    beast.Hide();
    EXPECT_EQ(beast.BeastDemonBarrier, 0);
    EXPECT_FALSE(beast._isBeastDemonSkillCoolTime);
    EXPECT_EQ(beast.BeastDemonSkillType, SoulSkillType::Undefined);
}

TEST_F(BeastDemonCompanionTest, TheModelMovesOnlyWhileTheFighterMovesWalksOrReadies) {
    using State = GamePlayer::PlayerState;
    // The name is chosen from the fighter's state number: these three give "move", and the
    // standing, attacking and dying states below give "idle".
    for (const State state : {State::MOVE, State::READY, State::WALK}) {
        EXPECT_EQ(GameBeastDemonSkill::GetAnimationName(static_cast<int>(state)), "move");
    }
    for (const State state : {State::IDLE, State::ATTACK1, State::DIE}) {
        EXPECT_EQ(GameBeastDemonSkill::GetAnimationName(static_cast<int>(state)), "idle");
    }
    // Without a model shown nothing changes.
    beast.PlayAnimation(static_cast<int>(State::MOVE));
    EXPECT_EQ(beast.CurState(), GameBeastDemonSkill::ModelState::IDLE);
}

}  // namespace
}  // namespace ember
