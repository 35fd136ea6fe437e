/*
 * Checks the boss monsters of the raids, the guild raid, the battle field and the event dungeon:
 * hit points, groggy phases, attack patterns, summons, entrances and scores. The base fixture
 * builds a small world from test rows and animations, and the derived ones replace the theme row
 * and constants, which decide whether an emptied boss dies or rises again. Place creates a boss at
 * the start of its entrance and Entered skips that; tests then hit it, step time and compare. The
 * GameManager's monster list, the game state, the time scale and the shared tables are common to
 * the bosses of a test. Loops therefore destroy each boss and clear the list before placing the
 * next one.
 */
#include <gmock/gmock.h>

#include <functional>

#include "battle/GameManager.h"
#include "battle/actors/GameActor.h"
#include "battle/actors/GameMonsterBattleField.h"
#include "battle/actors/GameMonsterBossRaid1.h"
#include "battle/actors/GameMonsterBossRaid2.h"
#include "battle/actors/GameMonsterBossRaid3.h"
#include "battle/actors/GameMonsterBossRaid4.h"
#include "battle/actors/GameMonsterBossRaid5.h"
#include "battle/actors/GameMonsterBossRaid5_Normal.h"
#include "battle/actors/GameMonsterBossRaid6.h"
#include "battle/actors/GameMonsterContent.h"
#include "battle/actors/GameMonsterEventDungeon.h"
#include "battle/actors/GameMonsterGuildBossRaid1.h"
#include "battle/actors/GameMonsterStatusBar.h"
#include "battle/actors/GamePlayer.h"
#include "battle/flow/BattleFieldStage.h"
#include "battle/flow/EventDungeonStage.h"
#include "core/camera/CameraHandler.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/async/Time.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/event_dungeon/EventDungeon.h"
#include "player/rules/speed_mode/SpeedModeRules.h"
#include "player/stats/StatMap.h"
#include "player/stats/StatSource.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/SummonEventRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

using MonsterState = GameMonster::MonsterState;
using testing::ElementsAreArray;

constexpr int64_t STAGE_ID = 990401;
constexpr int64_t THEME_ID = 990401;
constexpr int LEVEL = 990401;
constexpr int64_t BOSS = 990401;
constexpr int64_t TICKS_PER_SECOND = 10'000'000;
// Four different ids, so the order of a boss's attacks can be read back from UseSkillId; the
// patterns below are written as indexes into this list.
const std::vector<int64_t> SKILLS{1000, 1022, 1023, 1001};

// One body serves the demon, the bosses and their minions, so each of them plays the small test
// controller defined in the fixture.
constexpr const char* BODY = R"(
    <Node class="GameActor" ModelRenderer="Model" ModelAnimator="Model" ShadowObj="Shadow" Top="Top"
          ColliderWidth="0.5">
      <Node name="Model"><SpriteRenderer/><Animator controller="test_raid"/></Node>
      <Node name="Shadow"/>
      <Node name="Top" position="0 0.9"/>
    </Node>)";

/// A raid under way: the demon, and one raid boss that the test places.
struct RaidBossesTest : EngineTest {
    // The order counts: the shipped tables are loaded before the test's rows are put on top, and
    // the templates and rows exist before the player or a boss is initialised from them.
    RaidBossesTest() {
        LoadShippedTables();
        // The short clips run for 0.2 seconds and then let the monster go on, while the looping
        // ones hold until the code leaves their state. This is what the step times in the tests
        // are measured against.
        AnimationLibrary::Shared().Add({{"test_raid.anim", R"(
            clip test_still 1
            clip test_short 0.2
            controller test_raid
              state idle test_still loop
              state move test_still loop
              state hurt test_short
              state die test_short
              state lift test_short next=fly_idle
              state fly_idle test_still loop
              state fly_attack test_short next=fly_idle
              state landing test_short
              state groggy_start test_short
              state groggy test_still loop
              state groggy_end test_short
              state special_appear_start test_still loop
              state special_appear_end test_short
              state player_hurt_1 test_short
              state attack_1 test_short
              state attack_2 test_short
              state attack_3 test_short)"}});
        Templates::Define("player_1", BODY);
        Templates::Define("test_raid_body", BODY);
        Make<ResourceManager>();
        Make<SoundManager>();
        user.StatsOf(StatSource::BASE).Set(StatType::ADD_HP, 1000);
        Node* manager = Node::Create("GameManager");
        // Switched off before the component is added, so the manager does not run on an active
        // node and the game state is what the test sets next.
        manager->SetActive(false);
        manager->AddComponent<GameManager>();
        game = &GameManager::Instance();
        game->SetCurState(GameState::ROUNDING);
        game->SetCurStageId(STAGE_ID);
        PutRows(TableManager::ThemeInfoTable(),
                {{.Id = THEME_ID, .ThemeContentsType = ThemeContentsType::BOSS_RAID}});
        PutRows(TableManager::StageInfoTable(),
                {{.Id = STAGE_ID, .ThemeId = THEME_ID, .IsBossStage = true, .MonsterLv = LEVEL}});
        // ModHp is a percentage of the monster row's BaseHp: 100 percent of the boss's 100 gives
        // 100 hit points.
        PutRows(TableManager::MonsterLevelInfoTable(), {{.Level = LEVEL, .ModHp = 100}});
        // Each boss that summons asks for a minion id of its own, so there is a row for each of
        // them, with few hit points and a single skill.
        const auto minion = [](int64_t id) {
            return MonsterInfoData{
                .Id = id, .ResName = "test_raid_body", .BaseHp = 10, .Range = 1, .skillIds = {1000}};
        };
        PutRows(TableManager::MonsterInfoTable(),
                {{.Id = BOSS, .ResName = "test_raid_body", .BaseHp = 100, .Range = 1, .skillIds = SKILLS},
                 minion(GameMonsterBossRaid2::MINION_ID),
                 minion(GameMonsterBossRaid3::MINION_ID),
                 minion(GameMonsterBossRaid4::MINION_ID),
                 minion(GameMonsterBossRaid5::MINION_ID),
                 minion(GameMonsterBossRaid5_Normal::MINION_ID),
                 minion(GameMonsterEventDungeon4::MINION_ID)});
        // Created last, because its body, its stats and the manager it is handed to are set up
        // above.
        player = Make<GamePlayer>();
        player->Init({0, 0, 0});
        game->Player = player;
    }

    template <class Boss>
    Boss& Place(float x = 5) {
        // Init begins the entrance, so a boss from here is still appearing. A test that wants to
        // fight at once uses Entered instead.
        auto* boss = Node::Create("boss", game->RootMonster)->AddComponent<Boss>();
        boss->GetNode().SetPosition({x, 0, 0});
        boss->Init(BOSS, LEVEL, true, STAGE_ID, 10);
        // The boss is created without the manager's own spawning, so it has to be entered in the
        // list by hand. Counting, scoring and summoning all look there.
        game->MonsterList().push_back(boss);
        return *boss;
    }

    /// The same, with its entrance over at once.
    template <class Boss>
    Boss& Entered() {
        Boss& boss = Place<Boss>();
        // Stopping the routines cuts the entrance off before a frame of it has run, and setting
        // IDLE then gives the boss the resting state that the entrance would have ended in.
        boss.StopAllRoutines();
        boss.SetState(MonsterState::IDLE);
        return boss;
    }

    /// What the fight does with a hit on a raid boss.
    static void Hit(GameMonster& boss, double damage) {
        // A miss is a blow of 0: it adds nothing to the groggy gauge but still reaches GetHurt,
        // which is where the combo ends. The gauge is raised before the damage, so the hit that
        // fills it already lands on a groggy boss.
        if (damage > 0) {
            boss.AddGroggyReachingCount(1);
        }
        boss.GetHurt(damage);
    }

    static void MakeGroggy(GameMonsterContent& boss) {
        // The limit is read once, since the hit that fills the gauge also raises it for the next
        // level. If the boss had progress already, it goes groggy before the loop ends and the
        // remaining hits count towards its combo.
        for (int hits = boss.GetMaxGroggyReachingCount(); hits > 0; --hits) {
            Hit(boss, 1);
        }
    }

    /// The skills of the boss's next attacks, each started from rest.
    template <class Boss>
    std::vector<int64_t> Attacks(Boss& boss, int count) {
        // No time passes between the attacks, so only the choice of skill is exercised. The
        // pattern goes on where the last call stopped, and the final attack is left running for
        // tests that step into it.
        std::vector<int64_t> skills;
        for (int each = 0; each < count; ++each) {
            boss.SetState(MonsterState::IDLE);
            boss.StartAttack();
            skills.push_back(boss.UseSkillId);
        }
        return skills;
    }

    int CountMonsters(int64_t monsterId) const {
        return static_cast<int>(std::ranges::count(game->MonsterList(), monsterId, &GameMonster::MonsterId));
    }

    // Sets the clock without running a frame. Damage growth is computed from this value alone, so
    // a test may also set it back to a smaller one.
    void PlayFor(double seconds) { game->GamePlayTimeTick = static_cast<float>(seconds * TICKS_PER_SECOND); }

    UserInfoManager& user = *Make<UserInfoManager>();
    GameManager* game = nullptr;
    GamePlayer* player = nullptr;
};

// Pins the threshold from both sides: 44 hits are not enough and the 45th is. The next threshold
// comes with groggy level 2, and the gauge starts again from 0.
TEST_F(RaidBossesTest, AFreshBossNeedsFortyFiveHitsForItsFirstGroggyAndFiftyForTheNext) {
    auto& boss = Entered<GameMonsterBossRaid1>();
    EXPECT_DOUBLE_EQ(boss.MaxHp, GameVariables::MaxBossRaidHp1);
    EXPECT_DOUBLE_EQ(boss.CurHp, GameVariables::MaxBossRaidHp1);

    for (int hits = 0; hits < 44; ++hits) {
        Hit(boss, 1);
    }
    EXPECT_FALSE(boss.IsGroggy());
    Hit(boss, 1);

    EXPECT_TRUE(boss.IsGroggy());
    EXPECT_EQ(boss.State(), MonsterState::GROGGY_START);
    EXPECT_EQ(boss.GroggyLevel, 2);
    EXPECT_EQ(boss.GroggyReachingCount, 0);
    EXPECT_EQ(boss.GetMaxGroggyReachingCount(), 50);

    Hit(boss, 1);
    EXPECT_EQ(boss.GroggyReachingCount, 0) << "a groggy boss gathers no progress";
    // Eight seconds outlast the start, the groggy itself and the end, so the boss is back at rest
    // and the next hit counts again.
    StepSeconds(8);
    EXPECT_FALSE(boss.IsGroggy());
    EXPECT_EQ(boss.State(), MonsterState::IDLE);
    Hit(boss, 1);
    EXPECT_EQ(boss.GroggyReachingCount, 1);
}

TEST_F(RaidBossesTest, OnlyHitsWhileTheFightRunsCountTowardsTheScoreAndTheCombo) {
    auto& boss = Entered<GameMonsterBossRaid1>();
    // Hit points and score are separate: outside the running fight the boss loses 100 hit points,
    // but AccDamage stays at 0. Of the 200 dealt in the two blows only the second 100 is scored.
    game->SetCurState(GameState::WAITING);
    Hit(boss, 100);
    EXPECT_DOUBLE_EQ(boss.CurHp, GameVariables::MaxBossRaidHp1 - 100);
    EXPECT_DOUBLE_EQ(boss.AccDamage, 0);

    game->SetCurState(GameState::ROUNDING);
    Hit(boss, 100);
    EXPECT_DOUBLE_EQ(boss.AccDamage, 100);

    MakeGroggy(boss);
    // Read after the boss has gone groggy, because the earlier hits filled part of the gauge and
    // the last hits of MakeGroggy have already raised the combo.
    const int combo = boss.Combo;
    Hit(boss, 10);
    EXPECT_EQ(boss.Combo, combo + 1);
    Hit(boss, 0);
    EXPECT_EQ(boss.Combo, combo + 1) << "a miss on a groggy boss keeps the combo";
    StepSeconds(8);
    Hit(boss, 0);
    EXPECT_EQ(boss.Combo, 0) << "a miss otherwise ends it";
}

TEST_F(RaidBossesTest, TheSecondToFourthRaidsCountEachHitTwice) {
    auto& second = Entered<GameMonsterBossRaid2>();
    auto& third = Entered<GameMonsterBossRaid3>();
    auto& fourth = Entered<GameMonsterBossRaid4>();
    // The three share the first raid's boss as their base, which is why one loop can test them.
    // Each has its own score and combo, so having them in play together does not mix the counts.
    for (GameMonsterBossRaid1* boss :
         std::initializer_list<GameMonsterBossRaid1*>{&second, &third, &fourth}) {
        Hit(*boss, 100);
        // A hit of 100 scores 200, and on a groggy boss one hit raises the combo by 2.
        EXPECT_DOUBLE_EQ(boss->AccDamage, 200);
        MakeGroggy(*boss);
        const int combo = boss->Combo;
        Hit(*boss, 1);
        EXPECT_EQ(boss->Combo, combo + 2);
    }
}

// The hit points come from fixed variables and not from the monster row, whose 100 would apply
// otherwise. Mind the pairing: GameMonsterBossRaid5 takes MaxBossRaidHp100, while the _Normal
// variant takes MaxBossRaidHp5.
TEST_F(RaidBossesTest, EachRaidBossStartsWithTheHitPointsOfItsRaid) {
    EXPECT_DOUBLE_EQ(Place<GameMonsterBossRaid2>().MaxHp, GameVariables::MaxBossRaidHp2);
    EXPECT_DOUBLE_EQ(Place<GameMonsterBossRaid3>().MaxHp, GameVariables::MaxBossRaidHp3);
    EXPECT_DOUBLE_EQ(Place<GameMonsterBossRaid4>().MaxHp, GameVariables::MaxBossRaidHp4);
    EXPECT_DOUBLE_EQ(Place<GameMonsterBossRaid5>().MaxHp, GameVariables::MaxBossRaidHp100);
    EXPECT_DOUBLE_EQ(Place<GameMonsterBossRaid5_Normal>().MaxHp, GameVariables::MaxBossRaidHp5);
    EXPECT_DOUBLE_EQ(Place<GameMonsterBossRaid6>().MaxHp, GameVariables::MaxBossRaidHp6);
}

// The base class of the raid bosses keeps the row's value, 100 at 100 percent, and is at rest
// straight after Init, without an entrance.
TEST_F(RaidBossesTest, AContentBossHasItsRowsHitPointsAndIsNoRaidBoss) {
    auto& boss = Place<GameMonsterContent>();
    EXPECT_DOUBLE_EQ(boss.MaxHp, 100);
    EXPECT_FALSE(boss.IsRaidBoss());
    EXPECT_EQ(boss.State(), MonsterState::IDLE);
}

TEST_F(RaidBossesTest, TheSecondRaidsBossSummonsOnItsSecondAttackAndStunsOnItsFifth) {
    auto& boss = Entered<GameMonsterBossRaid2>();
    // The pattern has five steps: first skill, summon, first skill, third, fourth. Ten attacks
    // show that it starts over.
    EXPECT_THAT(Attacks(boss, 10), ElementsAreArray({SKILLS[0], SKILLS[1], SKILLS[0], SKILLS[2], SKILLS[3],
                                                     SKILLS[0], SKILLS[1], SKILLS[0], SKILLS[2], SKILLS[3]}));

    // The first boss has begun summons of its own in the attacks above. It is switched off so that
    // they do not add to the count of the fresh one.
    boss.SetActive(false);
    auto& fresh = Entered<GameMonsterBossRaid2>();
    Attacks(fresh, 2);
    StepSeconds(3);
    EXPECT_EQ(CountMonsters(GameMonsterBossRaid2::MINION_ID), 10);
    // Summons are put in front of the boss in the list, so the front is no longer the boss itself.
    EXPECT_EQ(game->MonsterList().front()->MonsterId, GameMonsterBossRaid2::MINION_ID);
    // The boss stands at 5, and the front minion appears 3.7 to its left, at 1.3.
    EXPECT_NEAR(game->MonsterList().front()->GetNode().Position().x, 5 - 3.7f, 1e-4);
}

TEST_F(RaidBossesTest, GoingGroggyStopsASummonMidway) {
    auto& boss = Entered<GameMonsterBossRaid2>();
    Attacks(boss, 2);
    // Late enough for the summon to be under way and early enough that no minion is out yet; the
    // count of 0 at the end depends on this moment.
    StepSeconds(0.8);
    MakeGroggy(boss);
    StepSeconds(3);
    EXPECT_EQ(CountMonsters(GameMonsterBossRaid2::MINION_ID), 0);
}

TEST_F(RaidBossesTest, TheThirdRaidsBossSummonsEverySeventhAttackAndOtherwiseStrikesWithAnElement) {
    auto& boss = Entered<GameMonsterBossRaid3>();
    const std::vector<int64_t> skills = Attacks(boss, 14);
    for (size_t each = 0; each < skills.size(); ++each) {
        // Counted from 0, the attacks 0 and 7 are the summons. The others use ids from 16701 to
        // 16706, which are not in the boss's own list, so a range is checked and not an order.
        if (each % 7 == 0) {
            EXPECT_EQ(skills[each], SKILLS[0]);
        } else {
            EXPECT_GE(skills[each], 16701);
            EXPECT_LE(skills[each], 16706);
        }
    }
}

TEST_F(RaidBossesTest, DisablingTheThirdRaidsBossMidEntranceClearsItsEffects) {
    auto& boss = Place<GameMonsterBossRaid3>();
    // Far enough into the entrance for its effects to exist; the assertion below makes sure that
    // there is something to clear.
    StepSeconds(0.2);
    ASSERT_FALSE(boss.FxObjList().empty());
    // The reference is kept because the list is about to be emptied. The effect counts as cleared
    // whether its node has been destroyed or merely switched off.
    const Ref<Node> effect = boss.FxObjList().front();
    boss.SetActive(false);
    EXPECT_TRUE(boss.FxObjList().empty());
    EXPECT_TRUE(!effect || !effect->ActiveSelf());
}

// These three go through their four skills in order and begin again, with no summon pattern or
// groggy level in between.
TEST_F(RaidBossesTest, TheLaterBossesUseTheirSkillsByTheirOwnPatterns) {
    EXPECT_THAT(Attacks(Entered<GameMonsterBossRaid4>(), 6),
                ElementsAreArray({SKILLS[0], SKILLS[1], SKILLS[2], SKILLS[3], SKILLS[0], SKILLS[1]}));
    EXPECT_THAT(Attacks(Entered<GameMonsterBossRaid6>(), 5),
                ElementsAreArray({SKILLS[0], SKILLS[1], SKILLS[2], SKILLS[3], SKILLS[0]}));
    EXPECT_THAT(Attacks(Entered<GameMonsterBossRaid5_Normal>(), 5),
                ElementsAreArray({SKILLS[0], SKILLS[1], SKILLS[2], SKILLS[3], SKILLS[0]}));
}

TEST_F(RaidBossesTest, TheFestivalBossWidensItsPatternWithEachGroggyAndRisesInLevel) {
    auto& boss = Entered<GameMonsterBossRaid5>();
    EXPECT_EQ(boss.GetMaxGroggyReachingCount(), 60);
    // Before its first groggy the boss knows only the first skill. At groggy level 2 it alternates
    // between the first two.
    EXPECT_THAT(Attacks(boss, 4), ElementsAreArray({SKILLS[0], SKILLS[0], SKILLS[0], SKILLS[0]}));

    MakeGroggy(boss);
    EXPECT_EQ(boss.GetMaxGroggyReachingCount(), 80);
    // Long enough for the groggy to end, since the new level and the wider pattern are looked at
    // once the boss is up again.
    StepSeconds(10);
    EXPECT_EQ(boss.MonsterLevel, 300);
    EXPECT_THAT(Attacks(boss, 4), ElementsAreArray({SKILLS[0], SKILLS[1], SKILLS[0], SKILLS[1]}));
}

TEST_F(RaidBossesTest, TheFifthRaidsBossLiftsOffWithItsFourthSkillWithoutAnAttack) {
    auto& boss = Entered<GameMonsterBossRaid5_Normal>();
    Attacks(boss, 3);
    // Gives the third attack time to finish, so that the fourth starts from rest and not in the
    // middle of another routine.
    StepSeconds(1);
    boss.SetState(MonsterState::IDLE);
    boss.StartAttack();
    EXPECT_EQ(boss.State(), MonsterState::LIFT);
    // The lift clip takes 0.2 seconds, so by now the boss is well into its flight. Another 1.5
    // seconds bring it down and back to IDLE.
    StepSeconds(1.7);
    EXPECT_TRUE(boss.IsFlying());
    StepSeconds(1.5);
    EXPECT_EQ(boss.State(), MonsterState::IDLE);
}

TEST_F(RaidBossesTest, AGroggyThatCutsTheFifthRaidsFlightShortGivesTheBossItsShadowBack) {
    auto& boss = Entered<GameMonsterBossRaid5_Normal>();
    Attacks(boss, 3);
    StepSeconds(1);
    boss.SetState(MonsterState::IDLE);
    boss.StartAttack();
    // Just past the 0.2 second lift: the boss is in the air and its shadow is off. Both are
    // asserted, since without them the test would prove nothing about the shadow's return.
    StepSeconds(0.3);
    ASSERT_TRUE(boss.IsFlying());
    ASSERT_FALSE(boss.Actor->ShadowObj->ActiveSelf());

    // A blow queued before the lift lands in the air and fills the groggy gauge.
    MakeGroggy(boss);
    // The groggy has ended the flight routine before its own landing could switch the shadow on,
    // so the recovery from the groggy has to do it.
    StepSeconds(10);
    ASSERT_FALSE(boss.IsGroggy());
    EXPECT_TRUE(boss.Actor->ShadowObj->ActiveSelf()) << "the boss stands on the ground again";
}

TEST_F(RaidBossesTest, TheLaterBossesHitHarderAsTheRaidGoesOn) {
    auto& third = Place<GameMonsterBossRaid3>();
    auto& fourth = Place<GameMonsterBossRaid4>();
    auto& sixth = Place<GameMonsterBossRaid6>();
    auto& first = Place<GameMonsterBossRaid1>();
    // The clock still stands at 0, and 100 is the plain damage. At 120 seconds the third and
    // fourth bosses are at 280, which is 1.5 more for each second, while the first raid's boss
    // does not change.
    EXPECT_DOUBLE_EQ(third.GetAddModDamage(), 100);
    PlayFor(120);
    EXPECT_DOUBLE_EQ(third.GetAddModDamage(), 280);
    EXPECT_DOUBLE_EQ(fourth.GetAddModDamage(), 280);
    EXPECT_DOUBLE_EQ(first.GetAddModDamage(), 100);
    // The clock goes back to half of that, and the sixth boss already reaches the same 280.
    PlayFor(60);
    EXPECT_DOUBLE_EQ(sixth.GetAddModDamage(), 280);
}

TEST_F(RaidBossesTest, TheEntranceWaitsForTheDemonAndThenStartsTheFight) {
    auto& boss = Place<GameMonsterBossRaid1>(5);
    // The demon is still at 0 and the boss's place is at 5, so three seconds pass without the boss
    // coming down, and the game stays in WAITING.
    StepSeconds(3);
    EXPECT_EQ(game->CurState(), GameState::WAITING);
    EXPECT_GT(boss.GetNode().Position().y, 1) << "it waits above its place";

    // Once the demon is there the boss lands. The entrance must then leave three things in order:
    // the boss on the ground, the game in ROUNDING and the time scale at the player's chosen
    // speed.
    player->GetNode().SetPosition({6, 0, 0});
    StepSeconds(8);
    EXPECT_FLOAT_EQ(boss.GetNode().Position().y, 0);
    EXPECT_EQ(game->CurState(), GameState::ROUNDING);
    EXPECT_FALSE(boss.IsAppearing());
    EXPECT_FLOAT_EQ(Time::TimeScale(), user.SpeedMode().GetGameSpeed());
}

TEST_F(RaidBossesTest, EveryRaidBossEndsItsEntranceAtAnySpeed) {
    // Each with the demon where a raid brings it in: the festival's boss makes the demon step forward.
    const std::vector<std::pair<float, std::function<GameMonsterContent&()>>> bosses{
        {1, [&]() -> GameMonsterContent& { return Place<GameMonsterBossRaid1>(1); }},
        {0, [&]() -> GameMonsterContent& { return Place<GameMonsterBossRaid2>(1); }},
        {0, [&]() -> GameMonsterContent& { return Place<GameMonsterBossRaid3>(1); }},
        {0, [&]() -> GameMonsterContent& { return Place<GameMonsterBossRaid4>(1); }},
        {-1, [&]() -> GameMonsterContent& { return Place<GameMonsterBossRaid5>(1); }},
        {0, [&]() -> GameMonsterContent& { return Place<GameMonsterBossRaid5_Normal>(1); }},
        {0, [&]() -> GameMonsterContent& { return Place<GameMonsterBossRaid6>(1); }},
    };
    for (const float speed : {1.0f, 4.0f}) {
        for (const auto& [fighterX, place] : bosses) {
            // Set again for each boss, because an entrance changes the time scale and leaves the
            // speed mode's value behind.
            Time::SetTimeScale(speed);
            player->GetNode().SetPosition({fighterX, 0, 0});
            player->SetState(GamePlayer::PlayerState::MOVE);
            GameMonsterContent& boss = place();
            // The limit of 30 turns an entrance that hangs into a failure that names the boss, not
            // a test that never ends.
            EXPECT_TRUE(StepUntil([&] { return !boss.IsAppearing(); }, 30)) << boss.GetNode().Name();
            EXPECT_EQ(game->CurState(), GameState::ROUNDING);
            EXPECT_FLOAT_EQ(Time::TimeScale(), user.SpeedMode().GetGameSpeed());
            // The old boss has to leave both the scene and the list, and one frame is run before
            // the next is placed, so that two entrances do not compete for the demon and the time
            // scale.
            boss.GetNode().Destroy();
            game->MonsterList().clear();
            Step();
        }
    }
}

TEST_F(RaidBossesTest, ABossThatFallsInTheSlowMotionOfItsAttackGivesTheGameItsSpeedBack) {
    auto& boss = Entered<GameMonsterBossRaid4>();
    // Tries up to two rounds of the four skills until one of them slows time down. The scale is
    // looked at before each further attack, so the loop stops with the slow motion still running.
    for (int attacks = 0; attacks < 2 * std::ssize(SKILLS) && Time::TimeScale() >= 1; ++attacks) {
        boss.SetState(MonsterState::IDLE);
        boss.StartAttack();
        StepSeconds(0.2);
    }
    // Without this the last expectation would also hold for a boss that had never slowed the game.
    ASSERT_LT(Time::TimeScale(), 1);

    // Dying cuts the attack off before it can restore the speed itself, so the change of state has
    // to do so, or the game would stay slow after the fight.
    boss.SetState(MonsterState::DIE);
    EXPECT_FLOAT_EQ(Time::TimeScale(), user.SpeedMode().GetGameSpeed());
}

TEST_F(RaidBossesTest, AGroggyThatCutsAZoomingAttackShortGivesTheCameraItsViewBack) {
    // The camera is instantiated after the core managers; with it in the scene the zoom of an
    // attack can be read from its orthographic value.
    Templates::Instantiate("CoreManagers");
    const CameraHandler* camera = Templates::Instantiate<CameraHandler>("GameCamera");
    ASSERT_NE(camera, nullptr);
    struct Case {
        const char* attack;
        std::function<GameMonsterContent&()> start;
        double secondsIntoZoom;
    };
    // Each case names an attack that zooms, starts it and says how long to wait until the view is
    // narrowed. The groggy has to fall inside that zoom.
    const std::vector<Case> cases{
        {"summon",
         [&]() -> GameMonsterContent& {
             auto& boss = Entered<GameMonsterBossRaid3>();
             Attacks(boss, 1);
             return boss;
         },
         0.8},
        {"special",
         [&]() -> GameMonsterContent& {
             auto& boss = Entered<GameMonsterBossRaid6>();
             // The third attack of the sixth raid's boss is the one that zooms; the two before it
             // only move the pattern on.
             Attacks(boss, 3);
             return boss;
         },
         0.3},
        // The summon of the second attack is over before the stun of the fifth.
        {"stun",
         [&]() -> GameMonsterContent& {
             auto& boss = Entered<GameMonsterBossRaid2>();
             Attacks(boss, 4);
             // Lets the second attack's summon end, so that the zoom measured afterwards belongs
             // to the fifth attack alone.
             StepSeconds(3);
             Attacks(boss, 1);
             return boss;
         },
         1.9},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.attack);
        // Taken anew for each case, before its attack begins, as the view that has to come back.
        const float view = camera->OrthographicValue();
        GameMonsterContent& boss = each.start();
        StepSeconds(each.secondsIntoZoom);
        // A smaller orthographic value shows less of the scene. This proves that the groggy really
        // interrupts a zoom.
        ASSERT_LT(camera->OrthographicValue(), view);

        MakeGroggy(boss);
        // Leaves time for the groggy to end and for the camera to glide back, hence the small
        // tolerance in the comparison.
        StepSeconds(15);
        EXPECT_NEAR(camera->OrthographicValue(), view, 1e-3);
        boss.GetNode().Destroy();
        game->MonsterList().clear();
        Step();
    }
}

/// The guild's raid: its boss climbs the guild dungeon's levels of 1,000, 4,000 and 9,000 hit points.
struct GuildBossTest : RaidBossesTest {
    // Runs after the base constructor, so the guild's levels and the GUILDBOSS_RAID theme replace
    // what was set up there under the same theme id.
    GuildBossTest() {
        vantel::VantelStaticData::Get().SetShared(
            SharedTables({{"guildDungeonLevelData", R"([{"hp":1000},{"hp":4000},{"hp":9000}])"}}));
        PutRows(TableManager::ThemeInfoTable(),
                {{.Id = THEME_ID, .ThemeContentsType = ThemeContentsType::GUILDBOSS_RAID}});
    }
};

TEST_F(GuildBossTest, TheBossStartsAtTheFirstLevelWhateverTheStageSays) {
    auto& boss = Place<GameMonsterGuildBossRaid1>();
    // Place passes the stage's large level to Init, yet the boss takes level 1 and the first row's
    // 1000 hit points.
    EXPECT_EQ(boss.MonsterLevel, 1);
    EXPECT_DOUBLE_EQ(boss.MaxHp, 1000);
    EXPECT_DOUBLE_EQ(boss.CurHp, 1000);
    EXPECT_EQ(boss.GetMaxGroggyReachingCount(), 200);
    EXPECT_TRUE(StepUntil([&] { return !boss.IsAppearing(); }, 30));
    EXPECT_EQ(game->CurState(), GameState::ROUNDING);
}

TEST_F(GuildBossTest, ABlowThatEmptiesTheBossCarriesItsOverkillIntoTheNextLevels) {
    // A blow of 1500 empties the 1000 and carries 500 over, so 4000 becomes 3500. With 5001 the
    // carried 4001 is more than 4000, so level 2 is skipped and the last 1 comes off the 9000. At
    // 14000 the carried 13000 passes level 2 and leaves 9000, which equals level 3 and leaves it
    // full.
    struct Case {
        double blow;
        int level;
        double hp;
    };
    // An overkill equal to the next level's hit points leaves that level full; a larger one skips it; past
    // the rows the boss stands one level beyond them with the last row's hit points.
    for (const Case& each : std::initializer_list<Case>{{999, 1, 1},
                                                        {1000, 2, 4000},
                                                        {1500, 2, 3500},
                                                        {5000, 2, 4000},
                                                        {5001, 3, 8999},
                                                        {14000, 3, 9000},
                                                        {14001, 4, 8999},
                                                        {1e9, 4, 9000}}) {
        auto& boss = Entered<GameMonsterGuildBossRaid1>();
        Hit(boss, each.blow);
        EXPECT_EQ(boss.MonsterLevel, each.level) << "a blow of " << each.blow;
        EXPECT_DOUBLE_EQ(boss.CurHp, each.hp) << "a blow of " << each.blow;
        // On a new level the maximum is set to what is left after the overkill, so its gauge
        // starts full. Only the boss that stays on level 1 keeps its maximum of 1000.
        EXPECT_DOUBLE_EQ(boss.MaxHp, each.level == 1 ? 1000 : each.hp) << "a blow of " << each.blow;
        EXPECT_NE(boss.State(), MonsterState::DIE);
        EXPECT_DOUBLE_EQ(boss.AccDamage, each.blow) << "the score counts the whole blow";
        boss.GetNode().Destroy();
        game->MonsterList().clear();
    }
}

TEST_F(GuildBossTest, TheBossHitsHarderTheMoreTimeIsLeft) {
    auto& boss = Entered<GameMonsterGuildBossRaid1>();
    PlayFor(300);
    // Three more for each second on the clock: 100 + 3 x 300 is 1000, and one second gives 103.
    EXPECT_NEAR(boss.GetAddModDamage(), 1000, 1e-3);
    PlayFor(1);
    EXPECT_NEAR(boss.GetAddModDamage(), 103, 1e-3);
}

TEST_F(GuildBossTest, OutsideTheGuildRaidAnEmptiedBossDies) {
    // The same class behaves differently by theme. The row is changed before the boss is created,
    // and the blow of 5000 that would lead to level 2 in the guild raid now kills it.
    PutRows(TableManager::ThemeInfoTable(),
            {{.Id = THEME_ID, .ThemeContentsType = ThemeContentsType::BOSS_RAID}});
    auto& boss = Entered<GameMonsterGuildBossRaid1>();
    Hit(boss, 5000);
    EXPECT_EQ(boss.State(), MonsterState::DIE);
}

/// The battle field's boss over levels whose hit points are 100, 200, 300... from the stage's level up.
struct BattleFieldBossTest : RaidBossesTest {
    // The rows end at LEVEL + 29, where the hit points are 3000; tests go one level further on
    // purpose.
    static constexpr int LEVELS = 30;

    BattleFieldBossTest() {
        // One level for each wave and no growth cycle keep the hit points easy to follow: 100,
        // 200, 300. A blow may clear two waves beyond the first, and the demon is knocked back
        // every second wave.
        SetConstants(
            R"("wavePerLevel": 1, "maxIncreaseLevel": 10, "calculateCount": 2, "knockbackCount": 2, "isKnockback": true,
                        "knockbackPower": 1, "scorePerWave": 100, "startIncreasingWave": 1000)");
        PutRows(TableManager::ThemeInfoTable(),
                {{.Id = THEME_ID, .ThemeContentsType = ThemeContentsType::BattleField}});
        for (int step = 0; step < LEVELS; ++step) {
            // ModHp is a percentage of the boss's BaseHp of 100, so the percentage and the hit
            // points are the same number. The first round replaces the base fixture's row for
            // LEVEL.
            PutRows(TableManager::MonsterLevelInfoTable(),
                    {{.Level = LEVEL + step, .ModHp = 100.0 * (step + 1)}});
        }
    }

    static void SetConstants(const std::string& fields) {
        // The constants are built anew from the given fields alone. A field that a test leaves out
        // does not keep the value from an earlier call, so name each one that the test relies on.
        vantel::VantelStaticData::Get().SetShared(
            SharedTables({{"battleFieldConstData", "{" + fields + "}"}}));
    }

    GameMonsterBattleField& Boss() { return Entered<GameMonsterBattleField>(); }
};

TEST_F(BattleFieldBossTest, AnEmptiedBossRisesAsTheNextWavesWithTheExcessCarriedUpToTheLimit) {
    struct Case {
        double overflow;  // beyond the first wave's hit points
        int wave;
        int levelStep;
        double hp;
    };
    // Wave 2 has 200 and wave 3 300; at most two waves beyond the first are cleared by one blow, and what
    // is left over then is lost.
    for (const Case& each : std::initializer_list<Case>{{0, 2, 1, 200},
                                                        {150, 2, 1, 50},
                                                        {210, 3, 2, 290},
                                                        {499, 3, 2, 1},
                                                        {510, 4, 3, 390},
                                                        {1e9, 4, 3, 400}}) {
        GameMonsterBattleField& boss = Boss();
        // Blows are given relative to the first wave's hit points, so the overflow column is
        // exactly what goes beyond them.
        const double first = boss.CurHp;
        boss.GetHurt(first + each.overflow);
        EXPECT_EQ(boss.WaveLevel, each.wave) << each.overflow;
        EXPECT_EQ(boss.MonsterLevel, LEVEL + each.levelStep) << each.overflow;
        EXPECT_DOUBLE_EQ(boss.CurHp, each.hp) << each.overflow;
        EXPECT_DOUBLE_EQ(boss.MaxHp, each.hp) << "each wave's gauge starts full";
        EXPECT_NE(boss.State(), MonsterState::DIE);
        boss.GetNode().Destroy();
        game->MonsterList().clear();
    }
}

TEST_F(BattleFieldBossTest, PastTheLastLevelRowTheWavesGoOnWithItsHitPoints) {
    constexpr double TOP_LEVEL_HP = 100.0 * LEVELS;
    GameMonsterBattleField& boss = Boss();
    // Moved by hand to the last level that has a row, while its hit points are still those of the
    // first. Emptying it then asks for a level without a row, which must not give 0 and kill the
    // boss.
    boss.MonsterLevel = LEVEL + LEVELS - 1;
    boss.GetHurt(boss.CurHp);
    boss.GetHurt(boss.CurHp / 2);

    EXPECT_EQ(boss.WaveLevel, 2);
    EXPECT_EQ(boss.MonsterLevel, LEVEL + LEVELS);
    EXPECT_DOUBLE_EQ(boss.MaxHp, TOP_LEVEL_HP);
    EXPECT_DOUBLE_EQ(boss.CurHp, TOP_LEVEL_HP / 2);
    EXPECT_NE(boss.State(), MonsterState::DIE);
}

TEST_F(BattleFieldBossTest, TheLevelStepGrowsEveryFewWavesUpToItsCap) {
    SetConstants(R"("wavePerLevel": 1, "increaseCycle": 3, "increaseLevel": 2, "maxIncreaseLevel": 4)");
    GameMonsterBattleField& boss = Boss();
    std::vector<int> levels;
    // The step starts at 1 and grows by 2 after every third wave: waves 1 and 2 give 1, waves 3 to
    // 5 give 3, and from wave 6 on it would be 5 but is held at 4. Passing level 0 makes the
    // result the bare step.
    for (int wave = 1; wave <= 7; ++wave) {
        boss.WaveLevel = wave;
        levels.push_back(boss.SetNextLevel(0));
    }
    EXPECT_THAT(levels, ElementsAreArray({1, 1, 3, 3, 3, 4, 4}));

    // The cycle is left out here and so counts as 0, which must mean no growth and not a division
    // by zero.
    SetConstants(R"("wavePerLevel": 1, "increaseLevel": 2, "maxIncreaseLevel": 4)");
    GameMonsterBattleField& steady = Boss();
    steady.WaveLevel = 3;
    EXPECT_EQ(steady.SetNextLevel(10), 11) << "without a cycle the step never grows";
}

TEST_F(BattleFieldBossTest, EverySecondWaveKnocksTheDemonBackUnlessKnockbacksAreOff) {
    GameMonsterBattleField& boss = Boss();
    // Each emptied wave adds one to the count. On reaching the constant's 2 it goes back to 0,
    // which is the sign of a knockback here.
    boss.GetHurt(boss.CurHp);
    EXPECT_EQ(boss.KnockbackCount(), 1);
    boss.GetHurt(boss.CurHp);
    EXPECT_EQ(boss.KnockbackCount(), 0) << "the second wave knocked the demon back";

    SetConstants(R"("wavePerLevel": 1, "knockbackCount": 2, "isKnockback": false)");
    GameMonsterBattleField& calm = Boss();
    // With knockbacks off the count simply runs on past 2 and is not reset.
    for (int wave = 0; wave < 3; ++wave) {
        calm.GetHurt(calm.CurHp);
    }
    EXPECT_EQ(calm.KnockbackCount(), 3);
}

TEST_F(BattleFieldBossTest, AFixedLevelKeepsTheLevelWhileTheWavesGoOn) {
    SetConstants(R"("wavePerLevel": 1, "maxIncreaseLevel": 10, "isfixedMonsterLevel": true)");
    GameMonsterBattleField& boss = Boss();
    // The wave rises to 2 and its hit points are those of LEVEL + 1, but the level shown by the
    // boss does not move.
    boss.GetHurt(boss.CurHp);
    EXPECT_EQ(boss.WaveLevel, 2);
    EXPECT_EQ(boss.MonsterLevel, LEVEL);
    EXPECT_DOUBLE_EQ(boss.CurHp, 200) << "the wave's hit points still follow the level it would have";
}

TEST_F(BattleFieldBossTest, OutsideTheBattleFieldTheEmptiedBossDies) {
    // Rising again belongs to the battle field's theme. Under another one the wave stays at 1 and
    // the normal death follows.
    PutRows(TableManager::ThemeInfoTable(),
            {{.Id = THEME_ID, .ThemeContentsType = ThemeContentsType::BOSS_RAID}});
    GameMonsterBattleField& boss = Boss();
    boss.GetHurt(boss.CurHp);
    EXPECT_EQ(boss.WaveLevel, 1);
    EXPECT_EQ(boss.State(), MonsterState::DIE);
}

TEST_F(BattleFieldBossTest, TheScoreCountsWholeWavesAndTheShareOfTheCurrentOneRoundedToEven) {
    // The score is (wave - 1) x perWave plus the lost share of perWave - 1, rounded half to even.
    // For wave 3 at a quarter lost this is 200 + 24.75, rounded to 225. A wave that is fully worn
    // down gives 99, so it stays one point short of the next wave's score.
    struct Case {
        std::string constants;
        int wave;
        double lostShare;
        int64_t score;
    };
    // With 100 a wave its damage counts 99 points; with 5, 4 points, where 1.5 and 2.5 both round to 2.
    const std::string hundred = R"("scorePerWave": 100)";
    const std::string five = R"("scorePerWave": 5)";
    for (const Case& each : std::vector<Case>{{hundred, 1, 0, 0},
                                              {hundred, 3, 0.25, 225},
                                              {hundred, 2, 1, 199},
                                              {five, 1, 0.375, 2},
                                              {five, 1, 0.625, 2},
                                              {five, 2, 0.125, 5},
                                              {R"("scorePerWave": 1)", 5, 0.5, 4}}) {
        SetConstants(each.constants);
        GameMonsterBattleField& boss = Boss();
        boss.WaveLevel = each.wave;
        // The shares are fractions of powers of two, so 800 gives exact hit points, and a tie such
        // as 1.5 really reaches the rounding as a tie.
        boss.MaxHp = 800;
        boss.CurHp = boss.MaxHp * (1 - each.lostShare);
        EXPECT_EQ(BattleFieldStage::GetBattleFieldScore(*game), each.score)
            << each.constants << " " << each.wave;
        boss.GetNode().Destroy();
        game->MonsterList().clear();
    }
}

TEST_F(BattleFieldBossTest, ABossWithoutHitPointsScoresOnlyItsWholeWaves) {
    GameMonsterBattleField& boss = Boss();
    boss.WaveLevel = 3;
    // A maximum of 0 allows no share to be worked out, so only the two finished waves count, at
    // 100 each.
    boss.MaxHp = 0;
    boss.CurHp = 0;
    EXPECT_EQ(BattleFieldStage::GetBattleFieldScore(*game), 200);
}

TEST_F(BattleFieldBossTest, AStrongMonsterOfTheRunningBattleFieldHasMoreHitPointsInEachWave) {
    using Player::BattleField;
    *BattleField::IsBattleField = true;
    *BattleField::CurrentMonsterCache = std::make_shared<BattleField::BattleFieldMonsterCache>(
        vantel::BattleFieldMonsterData{}, vantel::BattleFieldMonsterDto{},
        vantel::BattleFieldMonsterAttribute{.attributeType = vantel::BattleFieldAttributeType::StrongHP,
                                            .param0 = 2},
        vantel::BattleFieldMonsterDeleteTimeData{}, std::nullopt);
    GameMonsterBattleField& boss = Boss();
    // The level's 200 are multiplied by the attribute's param0 of 2. Below, the attribute is still
    // cached but the flag is off, and the plain 200 return.
    EXPECT_DOUBLE_EQ(boss.GetMonsterHp(LEVEL + 1), 400);
    *BattleField::IsBattleField = false;
    EXPECT_DOUBLE_EQ(boss.GetMonsterHp(LEVEL + 1), 200) << "only while the battle field's fight runs";
}

TEST_F(BattleFieldBossTest, TheBossRunsInFromTheRightAndThenTheFightBegins) {
    game->SetCurState(GameState::START);
    player->GetNode().SetPosition({-2, 0, 0});
    GameMonsterBattleField& boss = Place<GameMonsterBattleField>(2);
    // Two frames let the entrance begin and move the boss away from the place where the test has
    // put it.
    Step();
    Step();
    EXPECT_GT(boss.GetNode().Position().x, 10) << "it starts far to the right";
    EXPECT_EQ(game->CurState(), GameState::WAITING);
    EXPECT_TRUE(StepUntil([&] { return !boss.IsAppearing(); }, 30));
    // The run ends near the place at 2 that it was given and not exactly on it, hence the wide
    // tolerance.
    EXPECT_NEAR(boss.GetNode().Position().x, 2, 0.5);
    EXPECT_EQ(game->CurState(), GameState::ROUNDING);
}

TEST_F(BattleFieldBossTest, HitsWhileTheRunIsStoppedMoveTheWavesButNotTheScore) {
    GameMonsterBattleField& boss = Boss();
    game->SetCurState(GameState::WAITING);
    *Player::BattleField::IsStop = true;
    boss.GetHurt(boss.CurHp + 10);
    EXPECT_EQ(boss.WaveLevel, 2);
    EXPECT_DOUBLE_EQ(boss.AccDamage, 0);
    *Player::BattleField::IsStop = false;
    boss.GetHurt(10);
    EXPECT_DOUBLE_EQ(boss.AccDamage, 10);
}

TEST_F(BattleFieldBossTest, TheBarAboveTheBossFollowsItsHitPointsWithinAWave) {
    // Made from its full template, because the bare node that Place builds has no status bar to
    // look at. The steps of Place and Entered are therefore repeated here by hand.
    auto& boss = *Templates::Instantiate<GameMonsterBattleField>("GameMonsterBattleField", game->RootMonster);
    boss.GetNode().SetPosition({5, 0, 0});
    boss.Init(BOSS, LEVEL, true, STAGE_ID, 10);
    game->MonsterList().push_back(&boss);
    boss.StopAllRoutines();
    boss.SetState(MonsterState::IDLE);

    boss.GetHurt(boss.CurHp);
    ASSERT_EQ(boss.WaveLevel, 2);
    // The gauge has to follow the new wave's maximum: half of wave 2's 200 is 100. Measured
    // against the first wave's 100, the bar would still read full.
    boss.GetHurt(boss.MaxHp / 2);
    Step();
    const GameMonsterGaugeBar& gauge = *boss.StatusBar->HpBar;
    // A hidden bar passes. A visible one may still be moving towards one half, so anything up to
    // three quarters is accepted.
    EXPECT_FALSE(gauge.IsShown() && gauge.FillRatio() > 0.75f)
        << "the bar reads " << gauge.FillRatio() << " of a boss at half its hit points";
}

/// An event dungeon under way, over levels whose hit points are 100, 200, 300... from the stage's level up.
struct EventDungeonBossTest : RaidBossesTest {
    // The rows end at LEVEL + 59, with 6000 hit points at the last.
    static constexpr int LEVELS = 60;

    EventDungeonBossTest() {
        SetDungeon({});
        PutRows(TableManager::ThemeInfoTable(),
                {{.Id = THEME_ID, .ThemeContentsType = ThemeContentsType::EVENT_DUNGEON}});
        for (int step = 0; step < LEVELS; ++step) {
            PutRows(TableManager::MonsterLevelInfoTable(),
                    {{.Level = LEVEL + step, .ModHp = 100.0 * (step + 1)}});
        }
    }

    /// The event's dungeon: by default one level a wave up to ten, and no growth of the hit points.
    static void SetDungeon(vantel::SummonEventDungeonData row) {
        // A zero stands for not given and becomes the default, so a test cannot ask for a real
        // zero in these four fields. The others, such as increaseCycle and calculateCount, are
        // passed on unchanged. The late startIncreasingWave keeps growth out of tests that do not
        // name it.
        row.wavePerLevel = row.wavePerLevel ? row.wavePerLevel : 1;
        row.maxIncreaseLevel = row.maxIncreaseLevel ? row.maxIncreaseLevel : 10;
        row.scorePerWave = row.scorePerWave ? row.scorePerWave : 100;
        row.startIncreasingWave = row.startIncreasingWave ? row.startIncreasingWave : 1000;
        *Player::EventDungeon::CurrentEventDungeonCache = Player::EventDungeon::EventDungeonCache(row);
    }
};

TEST_F(EventDungeonBossTest, TheLevelStepGrowsByTheEventsCycle) {
    // The step starts at wavePerLevel, here 10, grows by 5 and is capped at 20. With a cycle of -1
    // wave 1 already gives 15, and from wave 2 on the cap holds.
    struct Case {
        int cycle;
        std::vector<int> steps;
    };
    // With a cycle of 3 the step leaving waves 1 and 2 is 10, leaving 3 to 5 it is 15, from 6 on 20; a
    // cycle of -1 grows it at every wave, and 0 never.
    for (const Case& each : std::vector<Case>{{3, {10, 10, 15, 15, 15, 20, 20}},
                                              {-1, {15, 20, 20, 20, 20, 20, 20}},
                                              {0, {10, 10, 10, 10, 10, 10, 10}}}) {
        SetDungeon(
            {.increaseCycle = each.cycle, .increaseLevel = 5, .maxIncreaseLevel = 20, .wavePerLevel = 10});
        GameMonsterEventDungeon& boss = Entered<GameMonsterEventDungeon>();
        std::vector<int> steps;
        for (int wave = 1; wave <= 7; ++wave) {
            // The wave is set by hand, so the step is read for each wave without fighting through
            // them. Level 0 makes the result the step itself.
            boss.WaveLevel = wave;
            steps.push_back(boss.SetNextLevel(0));
        }
        EXPECT_THAT(steps, ElementsAreArray(each.steps)) << each.cycle;
        boss.GetNode().Destroy();
        game->MonsterList().clear();
    }
}

TEST_F(EventDungeonBossTest, AnEmptiedBossRisesWithTheExcessCarriedAndItsHitPointsGrowFromTheEventsWave) {
    SetDungeon({.calculateCount = 0});
    GameMonsterEventDungeon& boss = Entered<GameMonsterEventDungeon>();
    // Wave 2 has 200 hit points, and the 50 beyond the first wave bring it to 150.
    boss.GetHurt(boss.CurHp + 50);
    EXPECT_EQ(boss.WaveLevel, 2);
    EXPECT_DOUBLE_EQ(boss.CurHp, 150) << "the excess is taken off the next wave";
    // The excess of 1000 would empty wave 3's 300 as well, but with a calculateCount of 0 the boss
    // stops there and starts that wave full.
    boss.GetHurt(boss.CurHp + 1000);
    EXPECT_EQ(boss.WaveLevel, 3) << "one blow passes one wave at most";
    EXPECT_DOUBLE_EQ(boss.CurHp, 300) << "and the rest of it is lost";
    EXPECT_NE(boss.State(), MonsterState::DIE);

    SetDungeon({.hpRate = 0.5, .startIncreasingWave = 3});
    GameMonsterEventDungeon& growing = Entered<GameMonsterEventDungeon>();
    // Wave 2 lies before the wave in which growth begins, so the level's 100 stay as they are.
    growing.WaveLevel = 2;
    EXPECT_DOUBLE_EQ(growing.GetMonsterHp(LEVEL), 100);
    growing.WaveLevel = 4;
    EXPECT_DOUBLE_EQ(growing.GetMonsterHp(LEVEL), 300) << "100 + 100 x 0.5 x 4";
    // There is no row for LEVEL + 60, so the last one, LEVEL + 59, is used with the same growth.
    // Below the first row there is nothing to fall back on, and the result is 0.
    EXPECT_DOUBLE_EQ(growing.GetMonsterHp(LEVEL + LEVELS), growing.GetMonsterHp(LEVEL + LEVELS - 1))
        << "past the last row, the last row's";
    EXPECT_DOUBLE_EQ(growing.GetMonsterHp(LEVEL - 1), 0) << "a level before the rows";
}

TEST_F(EventDungeonBossTest, TheScoreReadsTheBossBehindItsSummons) {
    GameMonsterEventDungeon& boss = Entered<GameMonsterEventDungeon>();
    EXPECT_EQ(EventDungeonStage::GetEventDungeonScore(*game), 0) << "a boss never hit";
    boss.GetHurt(boss.CurHp);
    EXPECT_EQ(EventDungeonStage::GetEventDungeonScore(*game), 100) << "wave 2 at full hit points";
    auto* minion = Node::Create("minion", game->RootMonster)->AddComponent<GameMonster>();
    minion->Init(GameMonsterEventDungeon4::MINION_ID, LEVEL, false, STAGE_ID, 1);
    // Put at the front, where summons go, so a score that simply read the first monster would look
    // at the minion.
    game->MonsterList().insert(game->MonsterList().begin(), minion);
    // One finished wave gives 100, and half of the remaining 99 is 49.5, which rounds to 50.
    boss.GetHurt(boss.CurHp / 2);
    EXPECT_EQ(EventDungeonStage::GetEventDungeonScore(*game), 150) << "half of 99, to the even 50";
}

TEST_F(EventDungeonBossTest, TheBossFallsInThenShowsTheScoreAndHitsDuringItsEntranceCountNoScore) {
    game->SetCurState(GameState::START);
    // The demon stands right beside the place where the boss comes down.
    player->GetNode().SetPosition({4.9f, 0, 0});
    GameMonsterEventDungeon& boss = Place<GameMonsterEventDungeon>(5);
    Step();
    EXPECT_EQ(boss.State(), MonsterState::SPECIAL_APPEAR_START);
    EXPECT_EQ(game->CurState(), GameState::WAITING);
    // The entrance is still running. The blow moves the boss to wave 2 while the score stays at 0;
    // only the 10 dealt after the entrance are counted.
    boss.GetHurt(boss.CurHp + 10);
    EXPECT_EQ(boss.WaveLevel, 2) << "the waves move";
    EXPECT_DOUBLE_EQ(boss.AccDamage, 0) << "but the score does not";
    EXPECT_TRUE(StepUntil([&] { return !boss.IsAppearing(); }, 30));
    EXPECT_EQ(game->CurState(), GameState::ROUNDING);
    boss.GetHurt(10);
    EXPECT_DOUBLE_EQ(boss.AccDamage, 10);
}

TEST_F(EventDungeonBossTest, TheStageDrainGrowsWithTheWaveFromTheEventsWave) {
    SetDungeon({.dotDamageRate = 0.5, .startIncreasingWave = 2});
    // Before the event's wave the factor is 1. From then on it is 1 + rate x wave: 1 + 0.5 x 2 is
    // 2, and 1 + 0.5 x 4 is 3.
    EXPECT_DOUBLE_EQ(game->WaveDotDamageFactor(1), 1);
    EXPECT_DOUBLE_EQ(game->WaveDotDamageFactor(2), 2);
    EXPECT_DOUBLE_EQ(game->WaveDotDamageFactor(4), 3);
}

TEST_F(EventDungeonBossTest, EachEventBossAttacksByItsOwnPattern) {
    GameMonsterEventDungeon2& second = Entered<GameMonsterEventDungeon2>();
    // The same five steps as the second raid's boss, run twice to show the repeat.
    EXPECT_THAT(Attacks(second, 10),
                ElementsAreArray({SKILLS[0], SKILLS[1], SKILLS[0], SKILLS[2], SKILLS[3], SKILLS[0], SKILLS[1],
                                  SKILLS[0], SKILLS[2], SKILLS[3]}));

    GameMonsterEventDungeon4& fourth = Entered<GameMonsterEventDungeon4>();
    const std::vector<int64_t> elemental = Attacks(fourth, 8);
    EXPECT_EQ(elemental[0], SKILLS[0]) << "the first attack summons";
    EXPECT_EQ(elemental[7], SKILLS[0]) << "and every seventh";
    for (size_t each = 1; each < 7; ++each) {
        EXPECT_GE(elemental[each], 16701);
        EXPECT_LE(elemental[each], 16706);
    }

    GameMonsterEventDungeon5& fifth = Entered<GameMonsterEventDungeon5>();
    EXPECT_THAT(Attacks(fifth, 4), ElementsAreArray({SKILLS[0], SKILLS[0], SKILLS[0], SKILLS[0]}))
        << "at groggy level 1 only the first skill";
    // Set directly, so the wider pattern is tested without going through a groggy.
    fifth.GroggyLevel = 2;
    EXPECT_THAT(Attacks(fifth, 4), ElementsAreArray({SKILLS[0], SKILLS[1], SKILLS[0], SKILLS[1]}));

    GameMonsterEventDungeon6& sixth = Entered<GameMonsterEventDungeon6>();
    sixth.StartAttack();
    // Returning to rest before each attack lets the pattern advance. After the fourth the state is
    // left alone, because the LIFT it brought is what the test looks at.
    sixth.SetState(MonsterState::IDLE);
    sixth.StartAttack();
    sixth.SetState(MonsterState::IDLE);
    sixth.StartAttack();
    sixth.SetState(MonsterState::IDLE);
    sixth.StartAttack();
    EXPECT_EQ(sixth.State(), MonsterState::LIFT) << "the fourth skill lifts off without an attack";
}

TEST_F(EventDungeonBossTest, SummonsComeBeforeTheBossAndEndWithItsGroggyOrDeath) {
    GameMonsterEventDungeon2& boss = Entered<GameMonsterEventDungeon2>();
    Attacks(boss, 2);
    // By now the summon of the second attack is complete, which fixes the count of 10 for the
    // comparison below.
    StepSeconds(2);
    EXPECT_EQ(CountMonsters(GameMonsterEventDungeon2::MINION_ID), 10);
    EXPECT_EQ(game->MonsterList().back(), &boss) << "the boss stays behind its summons";

    // These are the third to seventh attacks, and the seventh is the pattern's next summon. The
    // groggy follows before any time passes, so the count stays at 10 and does not reach 20.
    Attacks(boss, 5);
    boss.SetState(MonsterState::GROGGY_START);
    StepSeconds(2);
    EXPECT_EQ(CountMonsters(GameMonsterEventDungeon2::MINION_ID), 10) << "the groggy stopped the summon";
}

TEST_F(EventDungeonBossTest, TheLaterEventBossesHitHarderWhileMuchTimeIsLeft) {
    // Ten seconds on the clock add 1.5 a second for the fourth and fifth bosses, giving 115, and 5
    // a second for the sixth, giving 150. The first event boss stays at 100.
    PlayFor(10);
    EXPECT_DOUBLE_EQ(Entered<GameMonsterEventDungeon>().GetAddModDamage(), 100);
    EXPECT_DOUBLE_EQ(Entered<GameMonsterEventDungeon4>().GetAddModDamage(), 115);
    EXPECT_DOUBLE_EQ(Entered<GameMonsterEventDungeon5>().GetAddModDamage(), 115);
    EXPECT_DOUBLE_EQ(Entered<GameMonsterEventDungeon6>().GetAddModDamage(), 150);
}

TEST_F(EventDungeonBossTest, TheFifthBossRisesToItsLevelAfterAGroggyAndTheThresholdsAreTheirOwn) {
    GameMonsterEventDungeon5& fifth = Entered<GameMonsterEventDungeon5>();
    // The threshold depends on the class at groggy level 1: 60 here, 90 for the sixth boss, and 45
    // for the second, the same as a fresh first raid boss.
    EXPECT_EQ(fifth.GetMaxGroggyReachingCount(), 60);
    EXPECT_EQ(Entered<GameMonsterEventDungeon6>().GetMaxGroggyReachingCount(), 90);
    EXPECT_EQ(Entered<GameMonsterEventDungeon2>().GetMaxGroggyReachingCount(), 45);
    for (const auto& [groggyLevel, level] :
         std::vector<std::pair<int, int>>{{2, 300}, {9, 9000}, {12, 10000}}) {
        fifth.GroggyLevel = groggyLevel;
        // The level is looked up from the groggy level and replaces the old one. It does not rise
        // evenly, so a low, a high and a still higher groggy level are tried.
        fifth.SetMonsterLevelByGroggyLevel();
        EXPECT_EQ(fifth.MonsterLevel, level) << groggyLevel;
    }
}

TEST_F(EventDungeonBossTest, TheEventDragonLandsAtOnceWhenShocked) {
    // With the first skill in each place, the dragon's choice of skill no longer depends on its
    // position in the list.
    EditRow(TableManager::MonsterInfoTable(), BOSS,
            [](MonsterInfoData& row) { row.skillIds = {SKILLS[0], SKILLS[0], SKILLS[0]}; });
    GameMonsterEventDungeon3& dragon = Entered<GameMonsterEventDungeon3>();
    // No single attack is certain to start the flight, so the dragon attacks until it is in
    // flight. The limit of 100 keeps the loop finite, and the assertion after it reports a flight
    // that never came.
    for (int tries = 0; tries < 100 && !dragon.IsInFlight(); ++tries) {
        dragon.SetState(MonsterState::IDLE);
        dragon.StartAttack();
    }
    ASSERT_TRUE(dragon.IsInFlight());
    // Brings the flight to its descent with the dragon still in the air. The shock then has to cut
    // the rest short and lead to LANDING within one frame.
    StepSeconds(4.2);
    ASSERT_TRUE(dragon.IsFlying()) << "the descent has begun";
    dragon.AddEffect(EffectType::SHOCK, 1, 5, 0);
    Step();
    EXPECT_EQ(dragon.State(), MonsterState::LANDING);
}

}  // namespace
}  // namespace ember
