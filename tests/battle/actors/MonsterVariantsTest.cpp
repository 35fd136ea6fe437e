/*
 * Tests the monsters that depart from the common behaviour: one that does not flinch, a dragon
 * that can take off to attack, and one that changes into a second form instead of dying. The
 * fixture adds its own rows, bodies and animation states and puts the game into the ROUNDING
 * state; Place then adds a monster of the class a test asks for. Tests that change a row do so
 * before Place. They drive the monster with GetHurt, StartAttack or SetState and step time to let
 * delayed changes happen.
 */
#include "battle/GameManager.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/GameMonsterAtun.h"
#include "battle/actors/GameMonsterDragon.h"
#include "battle/actors/GameMonsterTransform.h"
#include "battle/actors/GamePlayer.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/async/Time.h"
#include "player/UserInfoManager.h"
#include "player/stats/StatMap.h"
#include "player/stats/StatSource.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

using MonsterState = GameMonster::MonsterState;

// The stage, the theme, the level and the plain monster can share one number because each is
// looked up in a different table.
constexpr int64_t STAGE_ID = 990301;
constexpr int64_t THEME_ID = 990301;
constexpr int LEVEL = 990301;
constexpr int64_t PLAIN = 990301;
constexpr int64_t FIRST_FORM = 990302;
constexpr int64_t SECOND_FORM = 990303;
constexpr int64_t DRAGON = 990304;
constexpr double HP = 100;

// The renderer and the animator sit on the same child, and the controller named here is the one
// that the fixture registers before any body is made.
constexpr const char* BODY = R"(
    <Node class="GameActor" ModelRenderer="Model" ModelAnimator="Model" ShadowObj="Shadow" ColliderWidth="0.3">
      <Node name="Model"><SpriteRenderer/><Animator controller="test_variants"/></Node>
      <Node name="Shadow"/>
    </Node>)";

/// A fight under way, with the demon and one monster of each kind that the test asks for.
struct MonsterVariantsTest : EngineTest {
    MonsterVariantsTest() {
        LoadShippedTables();
        // Lift, fly_attack and landing pass on to their next state after 0.2 s, so a flight plays
        // through without help. The transform state names no next state.
        AnimationLibrary::Shared().Add({{"test_variants.anim", R"(
            clip test_still 1
            clip test_short 0.2
            controller test_variants
              state idle test_still loop
              state move test_still loop
              state hurt test_short
              state die test_short
              state lift test_short next=fly_idle
              state fly_idle test_still loop
              state fly_attack test_short next=fly_idle
              state landing test_short next=idle
              state transform test_still
              state player_hurt_1 test_short
              state monster_attack test_still
              state attack_4 test_still)"}});
        Templates::Define("player_1", BODY);
        Templates::Define("test_variant_body", BODY);
        Make<ResourceManager>();
        Make<SoundManager>();
        user.StatsOf(StatSource::BASE).Set(StatType::ADD_HP, 1000);
        Node* manager = Node::Create("GameManager");
        // The node stays inactive; its component is still reached through Instance(), and the test
        // sets the game's state itself.
        manager->SetActive(false);
        manager->AddComponent<GameManager>();
        game = &GameManager::Instance();
        game->SetCurState(GameState::ROUNDING);
        PutRows(TableManager::ThemeInfoTable(),
                {{.Id = THEME_ID, .ThemeContentsType = ThemeContentsType::ADVENTURE}});
        PutRows(TableManager::StageInfoTable(),
                {{.Id = STAGE_ID, .ThemeId = THEME_ID, .IsBossStage = true, .MonsterLv = LEVEL}});
        // ModHp works as a percentage: 100 leaves BaseHp unchanged, so a monster has exactly HP
        // points and each hit can be counted.
        PutRows(TableManager::MonsterLevelInfoTable(), {{.Level = LEVEL, .ModHp = 100}});
        // A transformId of 0 means that the monster has no second form.
        const auto row = [](int64_t id, double hp, std::vector<int64_t> skills, int64_t transformId = 0) {
            return MonsterInfoData{.Id = id,
                                   .ResName = "test_variant_body",
                                   .BaseHp = hp,
                                   .Range = 1,
                                   .skillIds = std::move(skills),
                                   .transformId = transformId};
        };
        PutRows(TableManager::MonsterInfoTable(),
                {row(PLAIN, HP, {MONSTER_SKILL}), row(FIRST_FORM, HP, {MONSTER_SKILL}, SECOND_FORM),
                 row(SECOND_FORM, 3 * HP, {MONSTER_SKILL}), row(DRAGON, HP, {MONSTER_SKILL})});
        // Points the skill at a state that the test's controller has.
        EditRow(TableManager::SkillInfoTable(), MONSTER_SKILL,
                [](SkillInfoData& skill) { skill.AniName = "monster_attack"; });
        player = Make<GamePlayer>();
        player->Init({0, 0, 0});
        game->Player = player;
    }

    template <class Monster>
    Monster& Place(int64_t monsterId) {
        auto* monster = Make<Monster>();
        monster->Init(monsterId, LEVEL, true, STAGE_ID, 10);
        // Five units from the player, well beyond the Range of 1 in the monster's row.
        monster->SetPosition(5, 0, 0);
        game->MonsterList().push_back(monster);
        return *monster;
    }

    static constexpr int64_t MONSTER_SKILL = 1000;
    UserInfoManager& user = *Make<UserInfoManager>();
    GameManager* game = nullptr;
    GamePlayer* player = nullptr;
};

TEST_F(MonsterVariantsTest, AnAtunNeverFlinches) {
    auto& atun = Place<GameMonsterAtun>(PLAIN);
    atun.GetHurt(1);

    EXPECT_EQ(atun.State(), MonsterState::IDLE);
    // The hit counts in full, 100 - 1 = 99, although the state does not change.
    EXPECT_DOUBLE_EQ(atun.CurHp, HP - 1);
}

TEST_F(MonsterVariantsTest, ADragonOfOneSkillOnlyEverAttacksAsAnyMonster) {
    auto& dragon = Place<GameMonsterDragon>(DRAGON);
    for (int each = 0; each < 5; ++each) {
        dragon.SetState(MonsterState::IDLE);
        dragon.StartAttack();
        EXPECT_EQ(dragon.State(), MonsterState::ATTACK);
        EXPECT_FALSE(dragon.IsInFlight());
    }
}

TEST_F(MonsterVariantsTest, ADragonWithThreeSkillsFliesForItsThirdAndAFallEndsTheFlight) {
    EditRow(TableManager::MonsterInfoTable(), DRAGON,
            [](MonsterInfoData& row) { row.skillIds = {MONSTER_SKILL, MONSTER_SKILL, MONSTER_SKILL}; });
    auto& dragon = Place<GameMonsterDragon>(DRAGON);
    // Which of the three skills comes up is not fixed, so the attack is tried again from IDLE
    // until the dragon takes off. The limit of 100 keeps the test from running forever if it never
    // does.
    for (int tries = 0; tries < 100 && !dragon.IsInFlight(); ++tries) {
        dragon.SetState(MonsterState::IDLE);
        dragon.StartAttack();
    }
    ASSERT_TRUE(dragon.IsInFlight());
    StepSeconds(1);
    // In flight holds from the start of the attack; flying is asked for only after the lift of 0.2
    // s has had time to end.
    EXPECT_TRUE(dragon.IsFlying());
    const Vector3 aloft = dragon.Actor->GetModelOffset();
    EXPECT_GT(aloft.y, 0);

    dragon.SetState(MonsterState::DIE);
    EXPECT_FALSE(dragon.IsInFlight());
    // The step gives a wrong reset of the model's height a chance to show. A dragon killed in the
    // air must not jump to the ground.
    Step();
    EXPECT_EQ(dragon.Actor->GetModelOffset(), aloft) << "it stays where the flight left it";
}

TEST_F(MonsterVariantsTest, OnlyAKillingBlowMakesTheMonsterTurnIntoItsSecondForm) {
    auto& monster = Place<GameMonsterTransform>(FIRST_FORM);
    // 99 of 100 points leave one, so the next single point is the killing blow.
    monster.GetHurt(HP - 1);
    EXPECT_DOUBLE_EQ(monster.CurHp, 1);
    EXPECT_NE(monster.State(), MonsterState::TRANSFORM_READY);

    monster.GetHurt(1);
    EXPECT_DOUBLE_EQ(monster.CurHp, 1) << "held at one point";
    EXPECT_EQ(monster.State(), MonsterState::TRANSFORM_READY);
    // The change takes the game out of ROUNDING, and it comes back only when the change is
    // complete.
    EXPECT_EQ(game->CurState(), GameState::WAITING);
    monster.GetHurt(HP);
    EXPECT_DOUBLE_EQ(monster.CurHp, 1) << "no hit lands while it changes";

    // Once the delay is over the monster takes the id and the full health of the second form, 300
    // points, but it cannot be hurt until the TRANSFORM state ends.
    StepSeconds(GameMonsterTransform::TRANSFORM_READY_SECONDS + 0.1);
    EXPECT_TRUE(monster.IsTransformed());
    EXPECT_EQ(monster.MonsterId, SECOND_FORM);
    EXPECT_DOUBLE_EQ(monster.CurHp, 3 * HP);
    EXPECT_EQ(monster.State(), MonsterState::TRANSFORM);
    monster.GetHurt(HP);
    EXPECT_DOUBLE_EQ(monster.CurHp, 3 * HP);

    // The test's transform clip carries no events, so the event that lets the change finish is
    // sent by hand.
    monster.OnRecvAnimationEvent("transform");
    EXPECT_TRUE(StepUntil([&] { return game->CurState() == GameState::ROUNDING; }));
    EXPECT_EQ(monster.State(), MonsterState::IDLE);
    monster.GetHurt(3 * HP);
    EXPECT_TRUE(monster.IsDead()) << "the second form dies like any monster";
}

TEST_F(MonsterVariantsTest, AMonsterWithoutASecondFormDiesOfItsKillingBlowAndTheFightGoesOn) {
    auto& monster = Place<GameMonsterTransform>(PLAIN);
    monster.GetHurt(HP);

    EXPECT_TRUE(monster.IsDead());
    EXPECT_EQ(monster.State(), MonsterState::DIE);
    // Waits as long as a change of form would take, to show that no delayed change begins after
    // the death.
    StepSeconds(GameMonsterTransform::TRANSFORM_READY_SECONDS + 0.1);
    EXPECT_EQ(game->CurState(), GameState::ROUNDING);
}

TEST_F(MonsterVariantsTest, AMonsterThatFallsInItsOwnSlowMotionGivesTheGameItsSpeedBack) {
    // The body's name and the skill's state are both set to ones under which this monster's attack
    // slows the game.
    Templates::Define("monster_160_t_test", BODY);
    EditRow(TableManager::MonsterInfoTable(), PLAIN,
            [](MonsterInfoData& row) { row.ResName = "monster_160_t_test"; });
    EditRow(TableManager::SkillInfoTable(), MONSTER_SKILL,
            [](SkillInfoData& skill) { skill.AniName = "attack_4"; });
    auto& monster = Place<GameMonsterTransform>(PLAIN);
    monster.StartAttack();
    ASSERT_TRUE(StepUntil([] { return Time::TimeScale() < 1; }, 3));

    // The time scale belongs to the whole game, and a dead monster will not finish the attack that
    // lowered it. So entering DIE has to put the scale back at once, without a step.
    monster.SetState(MonsterState::DIE);
    EXPECT_EQ(Time::TimeScale(), 1);
}

}  // namespace
}  // namespace ember
