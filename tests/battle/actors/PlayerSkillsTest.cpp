/*
 * Tests the skills of the demon: when one may be used, what its effect does, how auto play
 * chooses, and how stage drain and attack speed are worked out. The fixture writes its own rows
 * for skills, effects, stage and monster, equips five skills in slots 0 to 4 and starts a fight in
 * the ROUNDING state. There is no monster until a test calls PlaceMonster. A skill row names its
 * effect by id and the saved skill holds the level, so tests edit both before they cast.
 */
#include <functional>
#include <limits>
#include <vector>

#include "battle/GameManager.h"
#include "battle/actors/GameMonster.h"
#include "battle/actors/GamePlayer.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/AnimationLibrary.h"
#include "player/UserInfoManager.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/skills/SkillCooldownRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/stats/StatMap.h"
#include "player/stats/StatSource.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

using State = GamePlayer::PlayerState;

constexpr double PLAYER_HP = 1000;
constexpr int64_t MONSTER_ID = 990101;
constexpr int64_t STAGE_ID = 990101;
constexpr int64_t THEME_ID = 990101;
constexpr int MONSTER_LEVEL = 990101;
constexpr int64_t STRIKE = 990101;
constexpr int64_t HEAL = 990102;
constexpr int64_t CURE = 990103;
constexpr int64_t GROW = 990104;
constexpr int64_t DASH = 990105;
constexpr int64_t HEAL_AMOUNT = 300;

constexpr const char* BODY = R"(
    <Node class="GameActor" ModelRenderer="Model" ModelAnimator="Model" Top="Top" ColliderWidth="0.3">
      <Node name="Model"><SpriteRenderer/><Animator controller="test_skills"/></Node>
      <Node name="Top" position="0 0.6"/>
    </Node>)";

/// The demon with five equipped skills, a monster in reach, and a fight under way.
struct PlayerSkillsTest : EngineTest {
    PlayerSkillsTest() {
        LoadShippedTables();
        // The companions' looks are rows of the server's tables.
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        // All five skills name the state skill_strike, so the controller needs only that one
        // besides the three normal attacks.
        AnimationLibrary::Shared().Add({{"test_skills.anim", R"(
            clip test_still 1
            controller test_skills
              state idle test_still loop
              state move test_still loop
              state attack_1 test_still
              state attack_2 test_still
              state attack_3 test_still
              state skill_strike test_still
              state hurt test_still
              state die test_still)"}});
        Templates::Define("player_1", BODY);
        Templates::Define("test_skill_monster", BODY);
        Make<ResourceManager>();
        Make<SoundManager>();
        user.StatsOf(StatSource::BASE).Set(StatType::ADD_HP, PLAYER_HP);
        // Attack speed is a percentage: 100 gives the speed of 1 that the last test starts from.
        user.StatsOf(StatSource::BASE).Set(StatType::ATK_SPEED, 100);
        Node* manager = Node::Create("GameManager");
        // Left inactive; the fight's state is set by hand through Instance().
        manager->SetActive(false);
        manager->AddComponent<GameManager>();
        game = &GameManager::Instance();
        game->SetCurState(GameState::ROUNDING);

        // The ids are the numbers of the enum, because both the skill rows and AddPlayerEffect
        // refer to an effect by that number. The heal acts once; the others are continuous and
        // stay in the player's effect list.
        PutRows(TableManager::EffectInfoTable(), {{.Id = static_cast<int64_t>(EffectType::HEAL),
                                                   .TriggerType = EffectTriggerType::INSTANT,
                                                   .Value1 = HEAL_AMOUNT,
                                                   .ModAddValue = 1},
                                                  {.Id = static_cast<int64_t>(EffectType::REMOVE_CURSE),
                                                   .TriggerType = EffectTriggerType::CONTINUOUS,
                                                   .Value1 = 1,
                                                   .ModAddValue = 1},
                                                  {.Id = static_cast<int64_t>(EffectType::MOD_MAX_HP),
                                                   .TriggerType = EffectTriggerType::CONTINUOUS,
                                                   .Value1 = 50,
                                                   .ModAddValue = 1},
                                                  {.Id = static_cast<int64_t>(EffectType::BERSERK),
                                                   .TriggerType = EffectTriggerType::CONTINUOUS,
                                                   .Value1 = 1,
                                                   .ModAddValue = 1},
                                                  {.Id = static_cast<int64_t>(EffectType::STUN),
                                                   .TriggerType = EffectTriggerType::CONTINUOUS,
                                                   .Value1 = 1,
                                                   .ModAddValue = 1}});
        // The strike and the dash pass EffectType{}, the enum's zero. EffectTime is not set here;
        // the test that compares grown buffs sets it to 10 for GROW.
        const auto skill = [](int64_t id, SkillType type, EffectType effect) {
            return SkillInfoData{.Id = id,
                                 .AniName = "skill_strike",
                                 .SkillType = type,
                                 .EffectId1 = static_cast<int64_t>(effect)};
        };
        PutRows(TableManager::SkillInfoTable(), {skill(STRIKE, SkillType::ATTACK, EffectType{}),
                                                 skill(HEAL, SkillType::BUFF, EffectType::HEAL),
                                                 skill(CURE, SkillType::BUFF, EffectType::REMOVE_CURSE),
                                                 skill(GROW, SkillType::BUFF, EffectType::MOD_MAX_HP),
                                                 skill(DASH, SkillType::DASH, EffectType{})});
        int slot = 0;
        // The order of the list gives the slots, the strike in 0 and the heal in 1, and auto play
        // tries them in that order. A skill is added to the player before it is equipped.
        for (const int64_t id : {STRIKE, HEAL, CURE, GROW, DASH}) {
            user.Skills().AddSkill(id);
            user.Skills().EquipSkill(id, slot++);
        }
        PutRows(TableManager::ThemeInfoTable(),
                {{.Id = THEME_ID, .ThemeContentsType = ThemeContentsType::ADVENTURE}});
        PutRows(TableManager::StageInfoTable(),
                {{.Id = STAGE_ID, .ThemeId = THEME_ID, .MonsterLv = MONSTER_LEVEL}});
        PutRows(TableManager::MonsterLevelInfoTable(),
                {{.Level = MONSTER_LEVEL, .ModHp = 100, .StageDamage = 100}});
        PutRows(TableManager::MonsterInfoTable(),
                {{.Id = MONSTER_ID, .ResName = "test_skill_monster", .BaseHp = 100, .Range = 1}});

        // Made once its template, stats, skills and table rows are in place.
        player = Make<GamePlayer>();
        player->Init({0, 0, 0});
        game->Player = player;
    }

    // The tests use two distances from the player at the origin: 0.3 is within reach of a strike,
    // 3 is not.
    void PlaceMonster(float x) {
        auto* monster = Make<GameMonster>();
        monster->Init(MONSTER_ID, MONSTER_LEVEL, false, STAGE_ID, 10);
        monster->SetPosition(x, 0, 0);
        game->MonsterList().push_back(monster);
    }

    UserInfoManager& user = *Make<UserInfoManager>();
    GameManager* game = nullptr;
    GamePlayer* player = nullptr;
};

TEST_F(PlayerSkillsTest, ASkillIsAllowedOnlyWhenItsConditionsHold) {
    // Neither 0 nor an id without a row may pass, even though nothing else stands in the way.
    EXPECT_FALSE(player->CanUseSkill(0));
    EXPECT_FALSE(player->CanUseSkill(424242));
    EXPECT_FALSE(player->CanUseSkill(STRIKE)) << "no monster in reach";
    EXPECT_TRUE(player->CanUseSkill(DASH)) << "a dash needs no monster";
    EXPECT_TRUE(player->CanUseSkill(HEAL));

    PlaceMonster(0.3f);
    EXPECT_TRUE(player->CanUseSkill(STRIKE));

    player->SetState(State::SKILL);
    EXPECT_FALSE(player->CanUseSkill(STRIKE)) << "a skill is running";
    EXPECT_TRUE(player->CanUseSkill(HEAL)) << "buffs still may";

    // Back to IDLE, so that only the silence can explain the refusals that follow.
    player->SetState(State::IDLE);
    user.StatsOf(StatSource::BASE).Set(StatType::SILENCE, 1);
    EXPECT_FALSE(player->CanUseSkill(STRIKE));
    EXPECT_FALSE(player->CanUseSkill(DASH));
    EXPECT_TRUE(player->CanUseSkill(HEAL)) << "a buff may be used while silenced";
}

TEST_F(PlayerSkillsTest, AUsedSkillCoolsDownAndIsRememberedAsTheLast) {
    PlaceMonster(0.3f);
    player->UseSkill(STRIKE);

    EXPECT_EQ(player->State(), State::SKILL);
    EXPECT_EQ(player->UseAttackSkill, STRIKE);
    EXPECT_EQ(player->LastSkillId, STRIKE);
    EXPECT_FALSE(player->CanUseSkill(STRIKE));
    // A running skill does not stop a buff, as the test before this one shows, so the heal is
    // refused by the delay alone.
    EXPECT_FALSE(player->CanUseSkill(HEAL)) << "every skill waits out the shared delay";
}

TEST_F(PlayerSkillsTest, NoSkillIsUsedOutsideTheFight) {
    // A dash needs no monster, so only the state of the game can be what refuses it here.
    game->SetCurState(GameState::CLEAR);
    player->UseSkill(DASH);

    EXPECT_NE(player->State(), State::DASH);
    // -1 means that no skill has been used yet.
    EXPECT_EQ(player->LastSkillId, -1);
}

TEST_F(PlayerSkillsTest, AutoPlayWastesNoHealAndCuresOnlyACurse) {
    // 701 of 1000 leaves 299 missing, one less than the heal of 300, so it would be wasted in
    // part. At 700 it fits exactly and is allowed.
    player->CurHp = PLAYER_HP - HEAL_AMOUNT + 1;
    EXPECT_FALSE(player->CanAutoUseSkillWithCondition(HEAL)) << "it would heal more than is missing";
    player->CurHp = PLAYER_HP - HEAL_AMOUNT;
    EXPECT_TRUE(player->CanAutoUseSkillWithCondition(HEAL));

    EXPECT_FALSE(player->CanAutoUseSkillWithCondition(CURE));
    // The stun counts as a curse, and with one present the cure becomes worth using.
    user.Effects().AddPlayerEffect(static_cast<int64_t>(EffectType::STUN), 1, 10);
    EXPECT_TRUE(player->CanAutoUseSkillWithCondition(CURE));
    // No monster is placed, yet the strike passes: this check looks only at the conditions of
    // buffs and leaves reach and cooldown to CanUseSkill.
    EXPECT_TRUE(player->CanAutoUseSkillWithCondition(STRIKE)) << "only buffs have conditions";
}

TEST_F(PlayerSkillsTest, AHealGrowsWithASavedLevelOnlyUpToItsRowsLast) {
    constexpr int LAST_LEVEL = 3;
    constexpr double PER_LEVEL = 10;
    // At the last level: 300 + 10 x 2 x 2^2.
    constexpr double LAST_HEAL = HEAL_AMOUNT + PER_LEVEL * 2 * 4;
    // With three levels the last lies two above the first: 10 a level x 2 levels x a factor of 2
    // squared = 80, so the heal is 380.
    EditRow(TableManager::SkillInfoTable(), HEAL, [](auto& row) { row.MaxLevel = LAST_LEVEL; });
    EditRow(TableManager::EffectInfoTable(), static_cast<int64_t>(EffectType::HEAL), [](auto& row) {
        row.AddValue1 = PER_LEVEL;
        row.ModAddValue = 2;
    });
    // The saved level is far above the row's last. Used as it is, the power of ModAddValue would
    // overflow, so the level must be held to 3 before the value is worked out.
    user.Skills().GetSkillInfo(HEAL)->Level = std::numeric_limits<int>::max();

    // The pair of checks pins the heal to exactly 380: at 620 of 1000 it fits, and at 621 it would
    // be one point too much.
    player->CurHp = PLAYER_HP - LAST_HEAL;
    EXPECT_TRUE(player->CanAutoUseSkillWithCondition(HEAL));
    player->CurHp = PLAYER_HP - LAST_HEAL + 1;
    EXPECT_FALSE(player->CanAutoUseSkillWithCondition(HEAL));
}

TEST_F(PlayerSkillsTest, ABuffAndBerserkGrowWithASavedLevelOnlyUpToTheirRowsLast) {
    constexpr int LAST_LEVEL = 3;
    constexpr double PER_LEVEL = 10;
    // At the last level a buff is worth 10 x 2 x 2^2 above its first.
    constexpr double LAST_GROWTH = PER_LEVEL * 2 * 4;
    // The way to cast is part of the case because the two skills start differently, one through
    // UseBuffSkill and the other through StartBerserkMode. firstValue is Value1 of the effect's
    // row, its worth at level one.
    struct Case {
        int64_t skill;
        EffectType effect;
        double firstValue;
        std::function<void(GamePlayer&)> cast;
    };
    // The fixture has no row for this skill. It is passive, so it is only added to the player and
    // never put in a slot.
    PutRows(TableManager::SkillInfoTable(), {{.Id = GamePlayer::BERSERK_SKILL_ID,
                                              .SkillType = SkillType::PASSIVE,
                                              .EffectId1 = static_cast<int64_t>(EffectType::BERSERK),
                                              .EffectTime = 10}});
    user.Skills().AddSkill(GamePlayer::BERSERK_SKILL_ID);
    EditRow(TableManager::SkillInfoTable(), GROW, [](auto& row) { row.EffectTime = 10; });
    const auto castGrow = [](GamePlayer& fighter) { fighter.UseBuffSkill(GROW); };
    const auto castBerserk = [](GamePlayer& fighter) { fighter.StartBerserkMode(); };
    const std::vector<Case> cases{{GROW, EffectType::MOD_MAX_HP, 50, castGrow},
                                  {GamePlayer::BERSERK_SKILL_ID, EffectType::BERSERK, 1, castBerserk}};
    for (const auto& [skill, effect, firstValue, cast] : cases) {
        EditRow(TableManager::SkillInfoTable(), skill, [](auto& row) { row.MaxLevel = LAST_LEVEL; });
        EditRow(TableManager::EffectInfoTable(), static_cast<int64_t>(effect), [](auto& row) {
            row.AddValue1 = PER_LEVEL;
            row.ModAddValue = 2;
        });
        // Another player's save may say anything; a power of it would make the buff endless.
        user.Skills().GetSkillInfo(skill)->Level = std::numeric_limits<int>::max();
        cast(*player);

        // Fetched after the cast and read straight away, since the list is the live one and not a
        // copy of this test.
        const std::vector<EffectData>& active = user.Effects().GetPlayerEffectList();
        const auto added = std::ranges::find(active, effect, &EffectData::EffectType);
        // Stops the test if the effect is missing; reading through end() would be undefined.
        ASSERT_NE(added, active.end()) << skill;
        // The expected values are 50 + 80 = 130 for the health buff and 1 + 80 = 81 for berserk.
        EXPECT_DOUBLE_EQ(added->EffectValue, firstValue + LAST_GROWTH) << skill;
    }
}

TEST_F(PlayerSkillsTest, ATappedHealHealsEvenBeyondWhatIsMissing) {
    // Only 10 points are missing, which auto play would refuse. A tap skips that condition, and
    // the health stops at 1000 instead of reaching 1290.
    player->CurHp = PLAYER_HP - 10;
    player->UseSkill(HEAL);

    EXPECT_DOUBLE_EQ(player->CurHp, PLAYER_HP);
}

TEST_F(PlayerSkillsTest, ACureLiftsOneCurse) {
    user.Effects().AddPlayerEffect(static_cast<int64_t>(EffectType::STUN), 1, 10);
    player->UseBuffSkill(CURE);

    EXPECT_FALSE(user.Effects().HasPlayerEffect(EffectType::STUN));
    // The cure takes the stun away but is itself a continuous effect, so it stays in the list.
    EXPECT_TRUE(user.Effects().HasPlayerEffect(EffectType::REMOVE_CURSE));
}

TEST_F(PlayerSkillsTest, AMaxHpBuffHealsByTheRiseOfTheMaximum) {
    player->CurHp = 100;
    // Read before the buff, because afterwards the old maximum is gone.
    const double before = player->GetMaxHp();
    player->UseBuffSkill(GROW);

    ASSERT_GT(player->GetMaxHp(), before);
    // Current health gains the same points as the maximum. If the maximum rose by 500, 100 would
    // become 600; it is not filled up and not scaled.
    EXPECT_DOUBLE_EQ(player->CurHp, 100 + player->GetMaxHp() - before);
}

TEST_F(PlayerSkillsTest, TheStageDrainsOverTimeThroughTheBarriersFirst) {
    // The stage drains only a demon that is not standing idle, so the state has to be set before
    // the first call.
    player->SetState(State::MOVE);
    player->Soul.SoulBarrier = 1000;
    player->UpdateStageDamage(900, MONSTER_LEVEL, 0);
    // With these inputs the drain is 1000 points a second, and one call takes the share of a
    // single frame.
    const double drain = 1000 * Time::DeltaTime();
    EXPECT_DOUBLE_EQ(player->Soul.SoulBarrier, 1000 - drain) << "the barrier holds all of it";
    EXPECT_DOUBLE_EQ(player->CurHp, PLAYER_HP);

    // The barrier covers a quarter and health pays the rest. For a drain of 20 the barrier would
    // give 5 and health would lose 15.
    player->Soul.SoulBarrier = drain / 4;
    player->UpdateStageDamage(900, MONSTER_LEVEL, 0);
    EXPECT_DOUBLE_EQ(player->Soul.SoulBarrier, 0);
    EXPECT_DOUBLE_EQ(player->CurHp, PLAYER_HP - drain * 3 / 4);

    const double hp = player->CurHp;
    player->UpdateStageDamage(900, 424242, 0);
    EXPECT_DOUBLE_EQ(player->CurHp, hp) << "a level without a row drains nothing";
    // The row for the level is back in use here, so only the idle state can hold the drain off.
    player->SetState(State::IDLE);
    player->UpdateStageDamage(900, MONSTER_LEVEL, 0);
    EXPECT_DOUBLE_EQ(player->CurHp, hp) << "nor does standing idle";
}

TEST_F(PlayerSkillsTest, AutoPlayUsesTheFirstReadySlotAndThenAttacksNormally) {
    // Auto play needs both switches: this one for the player and IsAuto on each equipped skill.
    user.Flags().SetAutoUseSkillMode(true);
    for (const int64_t id : {STRIKE, HEAL, CURE, GROW, DASH}) {
        user.Skills().GetEquippedSkillInfo(id)->IsAuto = true;
    }
    PlaceMonster(0.3f);
    player->DecideAttackState();
    EXPECT_EQ(player->State(), State::SKILL);
    EXPECT_EQ(player->UseAttackSkill, STRIKE);

    // The strike cools down; the heal is next, and its pause leaves a normal attack.
    player->CurHp = PLAYER_HP / 2;
    // Clears the cooldowns left by the strike, which would otherwise hold back the heal too.
    user.SkillCooldowns().ClearSkillCooltime();
    // With the strike out of auto play, the heal in slot 1 is the first that can be chosen.
    user.Skills().GetEquippedSkillInfo(STRIKE)->IsAuto = false;
    player->SetState(State::IDLE);
    player->DecideAttackState();
    EXPECT_GT(player->CurHp, PLAYER_HP / 2);
    // 0 marks a normal attack. The heal works without taking over the state, so the same decision
    // goes on to attack.
    EXPECT_EQ(player->UseAttackSkill, 0);
    // Which of the three attacks comes is left open. The range check relies on their enum values
    // standing in a row.
    EXPECT_GE(player->State(), State::ATTACK1);
    EXPECT_LE(player->State(), State::ATTACK3);
}

TEST_F(PlayerSkillsTest, AWalkingDemonDashesByItselfTowardsAMonsterOutOfReach) {
    user.Flags().SetAutoUseSkillMode(true);
    user.Skills().GetEquippedSkillInfo(DASH)->IsAuto = true;
    // Three units is out of the strike's reach, so the demon has a distance to close.
    PlaceMonster(3);
    player->SetState(State::MOVE);

    // Nothing here calls DecideAttackState: the walking player has to choose the dash during its
    // own updates, within one second.
    EXPECT_TRUE(StepUntil([this] { return player->State() == State::DASH; }, 1));
}

TEST_F(PlayerSkillsTest, BerserkRaisesTheAttackSpeedBeforeTheCompanionsAndNothingGoesBelowATenth) {
    EXPECT_FLOAT_EQ(player->GetAttackSpeed(), 1);
    user.Effects().AddPlayerEffect(static_cast<int64_t>(EffectType::BERSERK), 1, 10);
    EXPECT_FLOAT_EQ(player->GetAttackSpeed(), 1.5f);
    player->Soul.ATK_SPEED = 0.2f;
    // The companions' bonus multiplies the speed that berserk has already raised: 1.5 x (1 + 0.2)
    // = 1.8. Adding the two bonuses would give only 1.7.
    EXPECT_FLOAT_EQ(player->GetAttackSpeed(), 1.5f * 1.2f);

    // 1.5 x (1 - 5) = -6 would turn the speed negative, so the lower limit takes over.
    player->Soul.ATK_SPEED = -5;
    EXPECT_FLOAT_EQ(player->GetAttackSpeed(), GamePlayer::MIN_ATTACK_SPEED);
}

}  // namespace
}  // namespace ember
