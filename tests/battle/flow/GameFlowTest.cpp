/*
 * Drives the stage flow and the queue of blows through a real GameManager over small tables filled
 * by the tests. The base fixture puts the rows, creates the manager and the demon, and stops the
 * routines of the game's start, so that a test runs what it starts itself, frame by frame. Stage
 * tests ask for a stage and wait until the fight runs on the expected one; blow tests strike
 * through Hits() and read MissileDataList before or after the delays run out. Tables, user and
 * monster list are shared state, edited before the call that reads them.
 */
#include <gmock/gmock.h>

#include "battle/GameManager.h"
#include "battle/actors/GameDropItem.h"
#include "battle/actors/GameMonster.h"
#include "battle/actors/GamePlayer.h"
#include "battle/actors/GamePlayerUser.h"
#include "battle/flow/DropCollection.h"
#include "battle/flow/HitQueue.h"
#include "battle/flow/MonsterDamage.h"
#include "battle/flow/PlayerDamage.h"
#include "battle/flow/StageEnding.h"
#include "battle/flow/StageSelection.h"
#include "battle/flow/StageStarts.h"
#include "core/options/OptionManager.h"
#include "core/resources/ResourceManager.h"
#include "core/time/TimeManager.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Text.h"
#include "player/EnemyInfoManager.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/events/UseItemEventRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/speed_mode/SpeedModeRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/save/SaveLoadManager.h"
#include "player/stats/StatSource.h"
#include "screens/hud/UIGamePanel.h"
#include "services/analytics/FirebaseLogger.h"
#include "services/log/ServiceLog.h"
#include "services/sign_in/FirebaseWrapper.h"
#include "tables/GameVariables.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/EventRows.h"
#include "tables/shared/PassRows.h"
#include "tests/support/PlayerTest.h"
#include "ui/panels/UICanvas.h"

namespace ember {
namespace {

constexpr int64_t FARMING_THEME = 9100;
constexpr int64_t FARMING_STAGE = 910001;
constexpr int64_t PAID_THEME = 9200;
constexpr int64_t PAID_STAGE = 920001;
constexpr int64_t LATER_STAGE = 910002;
constexpr int64_t UNLOCKING_STAGE = 910003;
constexpr int64_t ARRANGEMENT = 9100;
// No row is put for this arrangement, so a wave that names it has no places for its monsters.
constexpr int64_t LOST_ARRANGEMENT = 9199;
constexpr int64_t LOST_WAVES_STAGE = 910004;
constexpr int64_t MONSTER = 9101;
constexpr int64_t BOSS = 9102;
constexpr int64_t ENTRY_ITEM = 9301;
constexpr int64_t WEAPON = 10101;
// These two ids are also BOSS_THEME and NORMAL_ONE in ABossRunEndsWhenItGoesBackToFarming. A test
// that needed both would have one row stand in for the other.
constexpr int64_t CASTLE_THEME = 9500;
constexpr int64_t CASTLE_STAGE = 950001;

/// A scene with the game manager and the demon, over a farming stage of two waves and a boss.
class GameFlowTest : public PlayerTest {
protected:
    GameFlowTest() {
        // The adventure theme is free. The gold dungeon asks 5 of ENTRY_ITEM and the fixture hands
        // out none, so a test that wants PAID_STAGE to open must give the user the item first.
        PutRows(TableManager::ThemeInfoTable(),
                {{.Id = FARMING_THEME, .ThemeContentsType = ThemeContentsType::ADVENTURE},
                 {.Id = PAID_THEME,
                  .ThemeContentsType = ThemeContentsType::GOLD_DUNGEON,
                  ._enterCost = 5,
                  .EnterCostId = ENTRY_ITEM}});
        // Round counts the boss: 3 rounds are two waves of the arrangement and then the boss.
        // LATER_STAGE needs the clear of UNLOCKING_STAGE, and LOST_WAVES_STAGE is the same fight
        // with an arrangement that has no row.
        PutRows(TableManager::StageInfoTable(),
                {{.Id = FARMING_STAGE,
                  .ThemeId = FARMING_THEME,
                  .StageNo = 1,
                  .Round = 3,
                  .MonsterLv = 1,
                  .ArrangementIds = {ARRANGEMENT},
                  .MonsterIds = {MONSTER},
                  .BossId = BOSS},
                 {.Id = PAID_STAGE, .ThemeId = PAID_THEME, .StageNo = 1, .Round = 1},
                 {.Id = LATER_STAGE,
                  .ThemeId = FARMING_THEME,
                  .StageNo = 2,
                  .ActivateStageId = UNLOCKING_STAGE,
                  .Round = 3,
                  .MonsterLv = 1,
                  .ArrangementIds = {ARRANGEMENT},
                  .MonsterIds = {MONSTER},
                  .BossId = BOSS},
                 {.Id = UNLOCKING_STAGE, .ThemeId = FARMING_THEME, .StageNo = 3, .Round = 1},
                 {.Id = LOST_WAVES_STAGE,
                  .ThemeId = FARMING_THEME,
                  .StageNo = 4,
                  .Round = 3,
                  .MonsterLv = 1,
                  .ArrangementIds = {LOST_ARRANGEMENT},
                  .MonsterIds = {MONSTER},
                  .BossId = BOSS}});
        // A 1 is a monster and a 0 an empty place, so one wave is two monsters with a gap between
        // them.
        PutRows(TableManager::StageArrangeInfoTable(), {{.Id = ARRANGEMENT, .Arranges = {1, 0, 1}}});
        PutRows(TableManager::MonsterInfoTable(), {{.Id = MONSTER}, {.Id = BOSS}});
        PutRows(TableManager::ItemInfoTable(), {{.Id = ENTRY_ITEM, .Type = ItemType::COST}});
        // Row 0 is the normal blow. The hits built by hand below carry SkillId 0, and a monster's
        // blow whose skill has no row queues nothing, so the blow tests depend on this row.
        PutRows(TableManager::SkillInfoTable(), {{.Id = 0}});
        // The stage to which a refused or missing stage falls back. Tests of other fallbacks
        // replace it.
        user.Stages().SetPrevAdventureStageId(FARMING_STAGE);

        Make<ResourceManager>();  // The fighters build their bodies through it.
        Node* root = Node::Create("Game");
        game = root->AddComponent<GameManager>();
        game->Player = Node::Create("Player", root)->AddComponent<GamePlayer>();
        game->Player->CurHp = 100;
        // The step comes before the stop: the game's start gets its frame here, and the routines
        // it launches can then be stopped.
        Step();
        game->StopAllRoutines();  // Not the game start: the tests start what they need.
    }

    // Reads the places in the list's own order, so a comparison with a sequence checks the order
    // of the monsters as well as where they stand.
    std::vector<float> MonsterXs() {
        std::vector<float> xs;
        for (const GameMonster* monster : game->MonsterList()) {
            xs.push_back(monster->GetNode().Position().x);
        }
        return xs;
    }

    Decimal Held(int64_t itemId) { return user.Items().GetItemCount(itemId); }

    // The id alone is not enough: tests strike monsters or read gauges as soon as this holds, and
    // that needs the fight itself under way.
    bool IsFarming() {
        return game->CurState() == GameState::ROUNDING && game->CurStageId() == FARMING_STAGE;
    }

    /// A castle's stage of one wave of two monsters, and a wave of its boss when it names one, built under
    /// the fight's screen.
    void ShowCastleStage(int64_t bossId = 0) {
        PutRows(TableManager::ThemeInfoTable(),
                {{.Id = CASTLE_THEME, .ThemeContentsType = ThemeContentsType::SIEGE}});
        // Without a boss there is one round, and the list holds the arrangement's 2 monsters. With
        // one, a second round adds it at the end, and the list holds 3.
        PutRows(TableManager::StageInfoTable(), {{.Id = CASTLE_STAGE,
                                                  .ThemeId = CASTLE_THEME,
                                                  .StageNo = 1,
                                                  .Round = bossId == 0 ? 1 : 2,
                                                  .MonsterLv = 1,
                                                  .ArrangementIds = {ARRANGEMENT},
                                                  .MonsterIds = {MONSTER},
                                                  .BossId = bossId}});
        // The canvas must exist before Build asks it for its VIEW layer, and the panel before
        // SetUI is called on it through its instance.
        for (const char* name : {"UIManagers", "UICanvas"}) {
            Templates::Instantiate(name);
        }
        Build(R"(<UIGamePanel name="panel"/>)", UICanvas::Instance().GetLayerData(CanvasLayerType::VIEW));
        UIGamePanel::Instance().SetUI(CASTLE_STAGE);
        game->Stages().CreateStage(CASTLE_STAGE);
    }

    /// Kills all but the castle's last monster and walks the demon up to it, where the banner may show.
    void MeetTheLastMonsterOfCastle(int64_t bossId, bool bannerShows) {
        ShowCastleStage(bossId);
        ASSERT_GE(game->MonsterList().size(), 2u);
        // The stage was built without being started, so the state of a running fight is set by
        // hand.
        game->SetState(GameState::ROUNDING, GameResult::NONE);
        GameMonster& last = *game->MonsterList().back();
        ASSERT_EQ(last.IsBoss, bossId != 0);
        // The last monster is spared, since the banner is about meeting it. The others get 10 HP
        // against a blow of 20, so one hit kills whatever HP their level gave them.
        for (GameMonster* monster : game->MonsterList()) {
            if (monster != &last) {
                monster->CurHp = monster->EstimatedHp = monster->MaxHp = 10;
                game->MonsterHits().DamageToMonster(*monster,
                                                    {.SkillId = 0, .Target = monster, .DamageToTarget = 20});
            }
        }
        // Standing on the very spot of the last monster puts the demon in reach of it without
        // playing out the walk.
        game->Player->GetNode().SetPosition(last.GetNode().Position());
        const Node* banner = UIGamePanel::Instance().GetNode().FindDescendant("BossStart");
        ASSERT_TRUE(banner);
        // Hidden beforehand, so a banner seen after ShowBossName was shown by that call.
        ASSERT_FALSE(banner->ActiveInHierarchy());

        game->Stages().ShowBossName();

        EXPECT_EQ(banner->ActiveInHierarchy(), bannerShows);
    }

    UserInfoManager& user = *Make<UserInfoManager>();
    GameManager* game = nullptr;
};

TEST_F(GameFlowTest, AGameStartedFromTheTitleResumesTheFarmingStage) {
    Make<TimeManager>();
    // Nothing here names a stage: the game resumes the one that the fixture recorded as the last
    // adventure stage.
    user.SetLoadFromTitle(true);
    game->FirstStartGame();

    EXPECT_TRUE(StepUntil([this] { return IsFarming(); }));
}

TEST_F(GameFlowTest, BuildsWavesLeftToRightWithTheBossLast) {
    game->Stages().CreateStage(FARMING_STAGE);

    // Places are 0.3 apart. The first wave takes 1.2 and 1.8, with 1.5 left empty by the
    // arrangement's 0; the second takes 3.0 and 3.6, and the boss comes last at 5.4.
    EXPECT_THAT(MonsterXs(),
                testing::Pointwise(testing::FloatNear(1e-5F), std::vector{1.2F, 1.8F, 3.0F, 3.6F, 5.4F}));
    EXPECT_TRUE(game->MonsterList().back()->IsBoss);
    EXPECT_EQ(game->CurStageId(), FARMING_STAGE);
}

TEST_F(GameFlowTest, ReplayingTheStageReusesItsMonsters) {
    game->Stages().CreateStage(FARMING_STAGE);
    const std::vector<GameMonster*> first = game->MonsterList();
    game->Stages().CreateStage(FARMING_STAGE);

    // Pointers are compared, not rows: the second build must take the five monsters of the first
    // back into use. Their order in the list is left open.
    EXPECT_THAT(game->MonsterList(), testing::UnorderedElementsAreArray(first));
}

TEST_F(GameFlowTest, AStageThatCannotBePaidForReturnsToFarming) {
    // The user holds no ENTRY_ITEM against a price of 5. The held count is checked as well, since
    // a refused entry must not drive it below 0.
    game->StartRoutine(game->Stages().StartStageRoutine(PAID_STAGE, 0));

    EXPECT_TRUE(StepUntil([this] { return IsFarming(); }));
    EXPECT_EQ(Held(ENTRY_ITEM), 0);
}

/// A theme whose price climbs with the stage charges the stage entered at its own step, whatever stage a
/// screen last priced.
TEST_F(GameFlowTest, AStageIsPaidAtTheStepOfItsOwnNumber) {
    // From stage 1 the price is 5 and from stage 10 it is 9. SetStageLevel leaves the shared theme
    // row as a screen pricing stage 10 would, and entering stage 1 must still take 5: the 20 held
    // become 15, not 11.
    constexpr int64_t TIERED_THEME = 9400;
    constexpr int64_t FIRST_TIERED_STAGE = 940001;
    constexpr int FIRST_STEP_PRICE = 5;
    constexpr int TENTH_STAGE = 10;
    PutRows(TableManager::ThemeInfoTable(), {{.Id = TIERED_THEME,
                                              .ThemeContentsType = ThemeContentsType::GOLD_DUNGEON,
                                              .EnterCostId = ENTRY_ITEM,
                                              .EnterCosts = {FIRST_STEP_PRICE, 9},
                                              .ChangeCostStageLevel = {1, TENTH_STAGE}}});
    PutRows(TableManager::StageInfoTable(),
            {{.Id = FIRST_TIERED_STAGE, .ThemeId = TIERED_THEME, .StageNo = 1, .Round = 1}});
    constexpr int HELD = 20;
    user.Items().SetItem(ENTRY_ITEM, HELD);
    TableManager::ThemeInfoTable().TryGetValue(TIERED_THEME)->SetStageLevel(TENTH_STAGE);

    game->StartRoutine(game->Stages().StartStageRoutine(FIRST_TIERED_STAGE, 0));

    // The charge falls inside the routine, so the test waits for the count to move before it
    // checks by how much.
    ASSERT_TRUE(StepUntil([this] { return Held(ENTRY_ITEM) != HELD; }));
    EXPECT_EQ(Held(ENTRY_ITEM), HELD - FIRST_STEP_PRICE);
}

TEST_F(GameFlowTest, AnEntryPaidWithTheItemThatTheSeasonCountsIsCountedOnce) {
    const int64_t counted = GameVariables::ThanksgivingDrawEventCostId();
    EditRow(TableManager::ThemeInfoTable(), PAID_THEME, [&](auto& row) { row.EnterCostId = counted; });
    Edit(shared.routineEventData, [](auto& event) { event.useItemActivate = true; });
    user.Contents().SetContentsLockData(vantel::ContentsLock{});
    TimeManager::SetServerTickByDateTime(DateTime(2020, 1, 5));
    constexpr int HELD = 20;
    user.Items().SetItem(counted, HELD);

    game->StartRoutine(game->Stages().StartStageRoutine(PAID_STAGE, 0));

    ASSERT_TRUE(StepUntil([&] { return Held(counted) != HELD; }));
    // The price is read off what left the user's items, so the test does not depend on the theme's
    // figure. Counted twice, the event would show double, 10 for 5 paid.
    const int paid = HELD - Held(counted).ToInt();
    EXPECT_EQ(user.UseItemEvent().GetUseItemEventValue(GameVariables::CurrentThanksGivingUseItemEventType),
              paid);
}

// A restored save may farm beyond a stage whose clear it lacks, which the game's start enters as it stands.
TEST_F(GameFlowTest, AContentsEndReturnsToTheFarmedStageThatANewChoiceCouldNotEnter) {
    user.Stages().SetPrevAdventureStageId(LATER_STAGE);
    game->Stages().CreateStage(PAID_STAGE);

    // Without IsRetry the choice is held against the clear of UNLOCKING_STAGE, which this user
    // lacks, so the paid stage stays current.
    game->Selection().OnSelectStage({.StageId = LATER_STAGE, .IsRetry = false});
    Step();
    EXPECT_EQ(game->CurStageId(), PAID_STAGE) << "a choice of the stage still needs the clear";

    // The same stage with IsRetry set is taken as a return to where the user was, and the missing
    // clear is not asked for.
    game->Selection().OnSelectStage({.StageId = LATER_STAGE, .IsRetry = true});
    EXPECT_TRUE(StepUntil(
        [this] { return game->CurState() == GameState::ROUNDING && game->CurStageId() == LATER_STAGE; }));
}

// The fields share one theme, and each fights in its own land: the water field's in the fen that its tab
// shows, not in the theme's volcano.
TEST_F(GameFlowTest, EachBattleFieldFightsInItsOwnScenery) {
    // The field's stage id is its theme's id followed by the stage's number in two digits, here
    // 02. Theme and stage both name a background, so the test can tell which of them won.
    constexpr auto FIELD_THEME = static_cast<int64_t>(ThemeContentsType::BattleField);
    constexpr int64_t WATER_FIELD = FIELD_THEME * 100 + 2;
    PutRows(TableManager::ThemeInfoTable(), {{.Id = FIELD_THEME,
                                              .ThemeContentsType = ThemeContentsType::BattleField,
                                              .BackgroundResName = "bg_ember_throne"}});
    PutRows(
        TableManager::StageInfoTable(),
        {{.Id = WATER_FIELD, .ThemeId = FIELD_THEME, .StageNo = 2, .BackgroundResName = "bg_drowned_fen"}});
    // The scenery is built as a child of this node, which starts empty, so the first child to
    // appear is the background that was chosen.
    game->RootBackground = Node::Create("Background", &game->GetNode());

    game->StartRoutine(game->Stages().StartBattleFieldStageRoutine(WATER_FIELD, 0));
    ASSERT_TRUE(StepUntil([this] { return !game->RootBackground->Children().empty(); }));
    EXPECT_EQ(game->RootBackground->Children().front()->Name(), "bg_drowned_fen");
}

TEST_F(GameFlowTest, AStageWithoutARowReturnsToFarming) {
    // The stage table has no row 424242, so the start has nothing to build and goes to the
    // recorded farming stage.
    game->Stages().StartStage(424242, 0);

    EXPECT_TRUE(StepUntil([this] { return IsFarming(); }));
}

TEST_F(GameFlowTest, AFarmingStageThatTheTablesNoLongerHaveStartsTheAdventureOver) {
    // A copy of the farming stage serves as the adventure's first stage. Both the stage asked for
    // and the recorded one are missing here, so falling back to the recorded one would lead to a
    // missing row again.
    StageInfoData first = TableManager::StageInfoTable()[FARMING_STAGE];
    first.Id = LifeCycleRules::FIRST_STAGE_ID;
    PutRows(TableManager::StageInfoTable(), {first});
    user.Stages().SetPrevAdventureStageId(424242);
    game->Stages().StartStage(424242, 0);

    EXPECT_TRUE(StepUntil([this] {
        return game->CurState() == GameState::ROUNDING &&
               game->CurStageId() == LifeCycleRules::FIRST_STAGE_ID;
    }));
}

TEST_F(GameFlowTest, AStartWaitsWhileTheGameIsBusyAndDropsASecondRequest) {
    // CLEAR holds the start back: after a full second the current stage id is still 0. Once END is
    // set, the waiting request goes through without being made again.
    game->SetCurState(GameState::CLEAR);
    game->Stages().StartStage(FARMING_STAGE, 0);
    game->Stages().StartStage(PAID_STAGE, 0);
    StepSeconds(1);
    EXPECT_EQ(game->CurStageId(), 0);

    game->SetCurState(GameState::END);
    EXPECT_TRUE(StepUntil([this] { return IsFarming(); }));
}

// A content's launcher waits for the end of a clear or a defeat without starting a stage, and may then give
// up: the stage that the game goes on to must still follow.
TEST_F(GameFlowTest, TheNextStageFollowsALauncherThatWaitedAndGaveUp) {
    // Each end of a fight is paired with a way the game goes on from it, so StartStage and
    // StartNextStage are both tried behind a waiting launcher.
    const std::vector<std::pair<GameState, std::function<void()>>> ends = {
        {GameState::CLEAR, [this] { game->Stages().StartStage(FARMING_STAGE, 0); }},
        {GameState::GAME_OVER, [this] { game->Selection().StartNextStage(FARMING_STAGE, false); }},
    };
    for (const auto& [state, goOn] : ends) {
        SCOPED_TRACE(EnumName(state));
        game->SetCurState(state);
        // The launcher is asked first and so waits ahead of the stage. Its action is empty, which
        // plays one that gives up when its turn comes. The task is kept in a local that lasts
        // until this round of the loop is over.
        const Task<> launcher = game->Stages().ExecuteWhenStageReadyAsync("", [] {});
        goOn();

        game->SetCurState(GameState::END);
        EXPECT_TRUE(StepUntil([this] { return IsFarming(); }));
    }
}

TEST_F(GameFlowTest, AStagePickedWhileTheClearEndsIsNotReplacedByTheClearsNextStage) {
    game->SetCurState(GameState::CLEAR);
    // The player's pick comes first and the clear's own next stage second, while both still have
    // to wait for END. The two stages have different ids, so the current one tells which request
    // was kept.
    game->Selection().StartNextStage(LOST_WAVES_STAGE, false);
    game->Stages().StartStage(FARMING_STAGE, 0);

    game->SetCurState(GameState::END);
    ASSERT_TRUE(StepUntil([this] { return game->CurState() == GameState::ROUNDING; }));
    EXPECT_EQ(game->CurStageId(), LOST_WAVES_STAGE);
    // Two more seconds give a start that was merely delayed, and not dropped, the time to show
    // itself.
    StepSeconds(2);
    EXPECT_EQ(game->CurStageId(), LOST_WAVES_STAGE);
}

// A start waits out its fade; one that another start replaced meanwhile must leave the new stage's screen
// alone.
TEST_F(GameFlowTest, AStartReplacedDuringItsFadeLeavesTheNextStagesButtonsShown) {
    for (const char* name : {"UIManagers", "UICanvas"}) {
        Templates::Instantiate(name);
    }
    Build(R"(<UIGamePanel name="panel"/>)", UICanvas::Instance().GetLayerData(CanvasLayerType::VIEW));
    UIGamePanel::Instance().SetUI(FARMING_STAGE);
    const Node* challenge = UIGamePanel::Instance().GetNode().FindDescendant("StageBossBtn");
    // The first start fades for 3 seconds and is replaced after 0.5. The 3 seconds stepped at the
    // end carry the clock past the moment when that first fade would have ended, and the button
    // must still be shown then.
    game->Stages().StartStage(FARMING_STAGE, 3);
    StepSeconds(0.5);

    game->Stages().StartStage(FARMING_STAGE, 0);
    ASSERT_TRUE(StepUntil([challenge] { return challenge->ActiveSelf(); }));
    StepSeconds(3);
    EXPECT_TRUE(challenge->ActiveSelf());
}

TEST_F(GameFlowTest, ADropOfSeveralPiecesOfEquipmentGrantsEachPiece) {
    const int before = user.Equipment().GetTotalEquipmentCount();
    // One drop with a count of 3 must raise the total by 3, not by 1 for the single drop. It lies
    // where the demon stands, so it is within reach.
    game->Drops().CreateDropItem(Vector3{}).SetItem(WEAPON, 3, false);

    game->Drops().GetDroppedItems(false);

    EXPECT_EQ(user.Equipment().GetTotalEquipmentCount(), before + 3);
}

TEST_F(GameFlowTest, DropsArePickedUpOnlyOnceTheDemonReachesThem) {
    // The demon reaches the drop at 0.05 but not the one at 0.1. With false the pick-up takes what
    // is in reach, 1 item; with true it takes the rest wherever it lies, 2 more, which makes 3.
    GameDropItem& ahead = game->Drops().CreateDropItem(Vector3{0.1F, 0, 0});
    ahead.SetItem(ENTRY_ITEM, 2, false);
    GameDropItem& behind = game->Drops().CreateDropItem(Vector3{0.05F, 0, 0});
    behind.SetItem(ENTRY_ITEM, 1, false);

    game->Drops().GetDroppedItems(false);
    EXPECT_FALSE(ahead.IsGained);
    EXPECT_TRUE(behind.IsGained);
    EXPECT_EQ(Held(ENTRY_ITEM), 1);

    game->Drops().GetDroppedItems(true);
    EXPECT_EQ(Held(ENTRY_ITEM), 3);
}

TEST_F(GameFlowTest, ADropBeyondWhatThirtyTwoBitsHoldIsGrantedWhole) {
    // The largest signed 32-bit number is 2,147,483,647. Cut to that width, 3,000,000,000 would
    // come out as -1,294,967,296.
    constexpr int64_t LATE_STAGE_GOLD = 3'000'000'000;
    game->Drops().CreateDropItem(Vector3{}).SetItem(ENTRY_ITEM, LATE_STAGE_GOLD, false);

    game->Drops().GetDroppedItems(false);

    EXPECT_EQ(Held(ENTRY_ITEM), Decimal(LATE_STAGE_GOLD));
}

TEST_F(GameFlowTest, KillingTheLastMonsterClearsTheStageAndFarmsOn) {
    game->Stages().StartStage(FARMING_STAGE, 0);
    ASSERT_TRUE(StepUntil([this] { return IsFarming(); }));
    for (GameMonster* monster : game->MonsterList()) {
        monster->CurHp = monster->EstimatedHp = monster->MaxHp = 10;
    }

    // The loop walks a copy, so it does not depend on what a kill does to the live list.
    for (GameMonster* monster : std::vector(game->MonsterList())) {
        game->MonsterHits().DamageToMonster(*monster,
                                            {.SkillId = 0, .Target = monster, .DamageToTarget = 20});
    }
    // Read without a step in between: the last kill turns the state to CLEAR and records the clear
    // within the call. Going back to farming takes frames, so that is waited for.
    EXPECT_EQ(game->CurState(), GameState::CLEAR);
    EXPECT_TRUE(user.Stages().IsClearStage(FARMING_STAGE));
    EXPECT_TRUE(StepUntil([this] { return IsFarming(); }));
}

// A run of bosses that cannot go on farms again as a player's own: a challenge dungeon entered later by hand
// must not climb its next stage by itself and spend another entry.
TEST_F(GameFlowTest, ABossRunEndsWhenItGoesBackToFarming) {
    constexpr int64_t BOSS_THEME = 9500;
    constexpr int64_t LAST_THEME = 99990;
    constexpr int64_t NORMAL_ONE = 950001;
    constexpr int64_t BOSS_ONE = 950002;
    constexpr int64_t BLOCKED_BOSS = 950004;
    constexpr int64_t LAST_NORMAL = 999901;
    constexpr int64_t LAST_BOSS = 999902;
    // The ordinary stages and the bosses differ in a flag here, and BLOCKED_BOSS alone gets a
    // condition, the clear of UNLOCKING_STAGE, which the user lacks.
    const auto stage = [](int64_t id, int64_t themeId, int number, bool isBoss) {
        return StageInfoData{.Id = id,
                             .ThemeId = themeId,
                             .StageNo = number,
                             .ActivateStageId = id == BLOCKED_BOSS ? UNLOCKING_STAGE : 0,
                             .IsBossStage = isBoss,
                             .Round = 3,
                             .MonsterLv = 1,
                             .ArrangementIds = {ARRANGEMENT},
                             .MonsterIds = {MONSTER},
                             .BossId = BOSS};
    };
    PutRows(TableManager::ThemeInfoTable(),
            {{.Id = BOSS_THEME, .ThemeContentsType = ThemeContentsType::ADVENTURE},
             {.Id = LAST_THEME, .ThemeContentsType = ThemeContentsType::ADVENTURE}});
    PutRows(TableManager::StageInfoTable(),
            {stage(NORMAL_ONE, BOSS_THEME, 1, false), stage(BOSS_ONE, BOSS_THEME, 1, true),
             stage(950003, BOSS_THEME, 2, false), stage(BLOCKED_BOSS, BOSS_THEME, 2, true),
             stage(LAST_NORMAL, LAST_THEME, 1, false), stage(LAST_BOSS, LAST_THEME, 1, true)});

    struct Road {
        const char* name;
        int64_t beaten;
        int64_t farmed;
    };
    // Beating BOSS_ONE leads on to the boss of stage 2, which may not be entered; beating
    // LAST_BOSS leads to no further land. Both must end on the ordinary stage that was farmed
    // before.
    for (const Road road : {Road{"a boss that may not be entered", BOSS_ONE, NORMAL_ONE},
                            Road{"the last land", LAST_BOSS, LAST_NORMAL}}) {
        user.Stages().SetPrevAdventureStageId(road.farmed);
        // The fight is skipped: the state, the beaten stage and the boss mode are set as a won
        // boss fight leaves them, and the clear routine goes on from there. The mode is switched
        // on anew in each round, since the round before has switched it off.
        game->SetCurState(GameState::CLEAR);
        game->SetCurStageId(road.beaten);
        game->SetAutoStageBossMode(true);

        game->StartRoutine(game->Ending().ClearRoutine());
        ASSERT_TRUE(StepUntil([&] {
            return game->CurState() == GameState::ROUNDING && game->CurStageId() == road.farmed;
        })) << road.name;
        EXPECT_FALSE(game->AutoStageBossMode()) << road.name;
    }

    // The third way out of a run has no clear at all: the entry cannot be paid, so the start
    // itself falls back to farming and must switch the mode off.
    user.Stages().SetPrevAdventureStageId(FARMING_STAGE);
    game->SetAutoStageBossMode(true);
    game->StartRoutine(game->Stages().StartStageRoutine(PAID_STAGE, 0));
    ASSERT_TRUE(StepUntil([this] { return IsFarming(); }));
    EXPECT_FALSE(game->AutoStageBossMode()) << "a stage that cannot be paid for";
}

TEST_F(GameFlowTest, AWaveWhoseArrangementIsGoneIsSkippedAndTheStageCanStillBeCleared) {
    // The farming stage is built first, so that five monsters are already standing. With both
    // waves skipped the new stage holds its boss alone, which also shows that the old monsters are
    // gone from the list.
    game->Stages().CreateStage(FARMING_STAGE);
    game->Stages().StartStage(LOST_WAVES_STAGE, 0);
    ASSERT_TRUE(StepUntil([this] { return game->CurState() == GameState::ROUNDING; }));
    ASSERT_EQ(game->MonsterList().size(), 1U);
    GameMonster& boss = *game->MonsterList().front();
    ASSERT_TRUE(boss.IsBoss);
    boss.CurHp = boss.EstimatedHp = boss.MaxHp = 10;

    game->MonsterHits().DamageToMonster(boss, {.SkillId = 0, .Target = &boss, .DamageToTarget = 20});
    EXPECT_EQ(game->CurState(), GameState::CLEAR);
}

TEST_F(GameFlowTest, EveryKillCountsTowardsTheLevelMissionOfKills) {
    constexpr int64_t MISSION_KEY = 1;
    // The target of 100 lies well above the kills of one stage, so the mission stays active and
    // its count can be read at the end.
    user.Records().levelMissionGroupInfo.ActiveMissionMap.Add(
        MISSION_KEY, UserLevelMissionInfo{.DBKey = MISSION_KEY,
                                          .MissionType = LevelMissionType::KILL_MONSTER_COUNT,
                                          .TargetMissionValue = 100});
    game->Stages().StartStage(FARMING_STAGE, 0);
    ASSERT_TRUE(StepUntil([this] { return IsFarming(); }));
    for (GameMonster* monster : game->MonsterList()) {
        monster->CurHp = monster->EstimatedHp = monster->MaxHp = 10;
    }

    // The copy serves both the loop and the final count: five monsters, the boss among them, must
    // add 5 to the mission.
    const std::vector<GameMonster*> monsters = game->MonsterList();
    for (GameMonster* monster : monsters) {
        game->MonsterHits().DamageToMonster(*monster,
                                            {.SkillId = 0, .Target = monster, .DamageToTarget = 20});
    }
    EXPECT_EQ(user.Records().levelMissionGroupInfo.ActiveMissionMap.At(MISSION_KEY).CurMissionValue,
              std::ssize(monsters));
}

TEST_F(GameFlowTest, TheStageGaugeReadsTheBossFromTheMomentItStandsAlone) {
    for (const char* name : {"UIManagers", "UICanvas"}) {
        Templates::Instantiate(name);
    }
    Build(R"(<UIGamePanel name="panel"/>)", UICanvas::Instance().GetLayerData(CanvasLayerType::VIEW));
    game->Stages().StartStage(FARMING_STAGE, 0);
    ASSERT_TRUE(StepUntil([this] { return IsFarming(); }));
    UIGamePanel::Instance().SetUI(FARMING_STAGE);
    const auto gauge = [] {
        const Node* bar = UIGamePanel::Instance().GetNode().FindDescendant("MonsterGauge");
        return bar->GetComponentInChildren<Text>()->GetText();
    };

    // The boss gets 5,000 HP and the others 10, so its maximum cannot be mistaken for a count of
    // monsters. The boss is left unhurt, and the gauge is read with no step after the last
    // ordinary kill.
    for (GameMonster* monster : game->MonsterList()) {
        monster->CurHp = monster->EstimatedHp = monster->MaxHp = monster->IsBoss ? 5000 : 10;
    }
    for (GameMonster* monster : std::vector(game->MonsterList())) {
        if (!monster->IsBoss) {
            game->MonsterHits().DamageToMonster(*monster,
                                                {.SkillId = 0, .Target = monster, .DamageToTarget = 20});
        }
    }
    EXPECT_EQ(gauge(), "0/5,000");
}

TEST_F(GameFlowTest, TheWaveGaugeCountsTheStartAndEachKillOutOfOneTotal) {
    for (const char* name : {"UIManagers", "UICanvas"}) {
        Templates::Instantiate(name);
    }
    Build(R"(<UIGamePanel name="panel"/>)", UICanvas::Instance().GetLayerData(CanvasLayerType::VIEW));
    UIGamePanel::Instance().SetUI(FARMING_STAGE);
    game->Stages().StartStage(FARMING_STAGE, 0);
    ASSERT_TRUE(StepUntil([this] { return IsFarming(); }));
    const auto gauge = [] {
        const Node* bar = UIGamePanel::Instance().GetNode().FindDescendant("MonsterGauge");
        return bar->GetComponentInChildren<Text>()->GetText();
    };
    // The total takes in both waves and the boss, 2 + 2 + 1 = 5. The gauge opens at 5/5 and one
    // kill makes it 4/5: the second number must not shrink with the first.
    const int total = static_cast<int>(game->MonsterList().size());
    ASSERT_GE(total, 3);
    EXPECT_EQ(gauge(), Format("{0}/{0}", total));

    for (GameMonster* monster : game->MonsterList()) {
        monster->CurHp = monster->EstimatedHp = monster->MaxHp = 10;
    }
    GameMonster& first = *game->MonsterList().front();
    ASSERT_FALSE(first.IsBoss);
    game->MonsterHits().DamageToMonster(first, {.SkillId = 0, .Target = &first, .DamageToTarget = 20});
    EXPECT_EQ(gauge(), Format("{0}/{1}", total - 1, total));
}

// A castle's wave has no boss: its last foe standing leaves the count at one, not a full gauge.
TEST_F(GameFlowTest, TheLastOrdinaryMonsterStandingReadsAsOneLeft) {
    ShowCastleStage();
    ASSERT_EQ(game->MonsterList().size(), 2u);
    // The stage was built without StartStage, so the gauge is given its opening 2/2 by hand.
    UIGamePanel::Instance().SetMonsterGaugeBar(2, 2);
    for (GameMonster* monster : game->MonsterList()) {
        monster->CurHp = monster->EstimatedHp = monster->MaxHp = 10;
    }
    GameMonster& first = *game->MonsterList().front();

    game->MonsterHits().DamageToMonster(first, {.SkillId = 0, .Target = &first, .DamageToTarget = 20});
    // Two seconds pass before the reading, so a gauge that jumped to full a little later would be
    // caught too.
    StepSeconds(2);

    const Node* bar = UIGamePanel::Instance().GetNode().FindDescendant("MonsterGauge");
    ASSERT_TRUE(bar);
    const Text* count = bar->GetComponentInChildren<Text>();
    ASSERT_TRUE(count);
    EXPECT_EQ(count->GetText(), "1/2");
}

// No boss fights in a castle's wave: its last monster is met without a boss's banner.
TEST_F(GameFlowTest, TheLastOrdinaryMonsterIsMetWithoutABossBanner) {
    // A boss id of 0 means that the stage has none. The next test runs the same steps with a boss
    // at the end, so the two differ in nothing but the last monster.
    MeetTheLastMonsterOfCastle(0, false);
}

TEST_F(GameFlowTest, ACastlesBossIsMetWithItsBanner) {
    MeetTheLastMonsterOfCastle(BOSS, true);
}

TEST_F(GameFlowTest, AnOrdinaryStageIsLostAtItsTimeLimitWhateverTheSoulsImmunity) {
    game->Stages().StartStage(FARMING_STAGE, 0);
    ASSERT_TRUE(StepUntil([this] { return IsFarming(); }));
    // The clock is set to the limit itself instead of being played out. The immunity is first
    // shown to work against a hit as large as the HP left; the end by time must then kill the
    // demon in a way that the immunity does not stop.
    game->GamePlayTimeTick = static_cast<float>(StageEnding::ORDINARY_TIME_LIMIT_TICKS);
    GamePlayer& player = *game->Player;
    player.Soul.IsDamageImmunityActive = true;
    const double before = player.CurHp;
    player.GetHurt(before);
    EXPECT_EQ(player.CurHp, before) << "the soul's immunity drops a hit";

    game->Ending().CheckGameOver();
    EXPECT_TRUE(game->Player->IsDead());
    EXPECT_EQ(game->CurState(), GameState::GAME_OVER);
    EXPECT_TRUE(StepUntil([this] { return game->CurState() == GameState::END; }));
}

TEST_F(GameFlowTest, ABlowReachesTheFirstMonsterInRangeAndThoseJustBehindButNoBossBehind) {
    game->SetCurStageId(
        FARMING_STAGE);  // A monster takes its part, boss or not, only on a stage that exists.
    const auto place = [this](float x, bool isBoss) {
        GameMonster* monster = game->Stages().CreateMonster(MONSTER, 1, isBoss, 0);
        monster->GetNode().SetPosition(Vector3{x, 0, 0});
        monster->CurHp = monster->EstimatedHp = monster->MaxHp = 10;
        return monster;
    };
    // The first monster is in touch of the demon at 0. The one called close stands 0.095 behind it
    // and is hit; far stands 0.195 behind and is not. The boss is nearer to the first than far is,
    // and is spared for being a boss.
    GameMonster* first = place(0.005F, false);
    GameMonster* close = place(0.1F, false);
    GameMonster* boss = place(0.105F, true);
    GameMonster* far = place(0.2F, false);

    const std::vector<GameMonster*> hitFirst = {first, close, boss, far};
    EXPECT_THAT(game->Hits().AttackMonster(0, 0, 0, 0, 0, 0, 0, false, &hitFirst),
                testing::ElementsAre(first, close));

    // Reach is judged from the list's first monster. Here that is far, which the demon cannot
    // touch, so the blow falls on nobody although a monster in reach comes after it.
    const std::vector<GameMonster*> outOfReach = {far, first};
    EXPECT_THAT(game->Hits().AttackMonster(0, 0, 0, 0, 0, 0, 0, false, &outOfReach), testing::IsEmpty());
    // A range of 2 reaches one spacing of 0.3 and a little more: the edge lies between 0.31 and
    // 0.32.
    EXPECT_TRUE(HitQueue::IsInAttackRange(0, 0.31F, 0, 0, 2));
    EXPECT_FALSE(HitQueue::IsInAttackRange(0, 0.32F, 0, 0, 2));
}

TEST_F(GameFlowTest, ADebuffShowsOneEffectThatRidesOnTheMonster) {
    Templates::Define("test_debuff_fx", "<Node><SpriteRenderer/></Node>");
    game->SetCurStageId(FARMING_STAGE);
    GameMonster* monster = game->Stages().CreateMonster(MONSTER, 1, false, 0);
    monster->GetNode().SetPosition(Vector3{1, 0, 0});
    // Hidden sprites are counted as well, so the difference of 1 below is one new effect and not
    // an old one switched on.
    const size_t sprites = Node::FindComponents<SpriteRenderer>(Inactive::INCLUDE).size();

    monster->ShowBuffIcon(EffectType::STUN, "test_debuff_fx");
    const std::vector<SpriteRenderer*> after = Node::FindComponents<SpriteRenderer>(Inactive::INCLUDE);
    ASSERT_EQ(after.size(), sprites + 1);
    // The last sprite found is taken for the new effect. Being the monster's child is what carries
    // it along when the monster moves from 1 to 2.
    Node& effect = after.back()->GetNode();
    EXPECT_EQ(effect.Parent(), &monster->GetNode());
    monster->GetNode().SetPosition(Vector3{2, 0, 0});
    EXPECT_FLOAT_EQ(effect.Position().x, 2) << "it goes where the monster goes";
}

TEST_F(GameFlowTest, ARunOfRepeatPlayEndsAtItsLastStart) {
    game->SetCurStageId(FARMING_STAGE);
    game->Selection().OnSelectStage({.StageId = FARMING_STAGE, .IsRetry = true, .AutoPlayCount = 3});
    StageSelection& selection = game->Selection();

    // AddAutoPlayCount counts one start. After two of three the run still goes on with a count of
    // 2; the third ends it, and the count goes back to 0 instead of standing at 3.
    EXPECT_EQ(game->MaxAutoPlayCount(), 3);
    selection.AddAutoPlayCount();
    selection.AddAutoPlayCount();
    EXPECT_EQ(game->CurAutoPlayCount(), 2);
    EXPECT_TRUE(selection.IsAutoPlayMode());
    selection.AddAutoPlayCount();
    EXPECT_FALSE(selection.IsAutoPlayMode());
    EXPECT_EQ(game->CurAutoPlayCount(), 0);
}

// A run chosen afresh while another still goes on counts its own stages: five runs asked for are five played.
TEST_F(GameFlowTest, ARunChosenDuringAnotherCountsFromItsOwnFirstStage) {
    game->SetCurStageId(FARMING_STAGE);
    // The user gets the entry item up front, so that the price of PAID_STAGE does not stand in the
    // way of the second run.
    user.Items().SetItem(ENTRY_ITEM, 100);
    StageSelection& selection = game->Selection();
    selection.OnSelectStage({.StageId = FARMING_STAGE, .IsRetry = true, .AutoPlayCount = 3});
    selection.AddAutoPlayCount();
    selection.AddAutoPlayCount();

    // IsRetry is false, which makes this a new choice: the count of 2 left by the first run must
    // be dropped, and the start that follows is number 1 of 5.
    selection.OnSelectStage({.StageId = PAID_STAGE, .IsRetry = false, .AutoPlayCount = 5});
    selection.AddAutoPlayCount();

    EXPECT_EQ(game->MaxAutoPlayCount(), 5);
    EXPECT_EQ(game->CurAutoPlayCount(), 1);

    // The paid stage is made current by hand, as if the run's first fight had been played. The
    // retry that carries the run on must then not reset the count.
    game->SetCurStageId(PAID_STAGE);
    selection.OnSelectStage({.StageId = PAID_STAGE, .IsRetry = true, .AutoPlayCount = 5});
    EXPECT_EQ(game->CurAutoPlayCount(), 1) << "the run going on to its next stage keeps its count";
}

TEST_F(GameFlowTest, AMonsterBlowIsTakenByTheSoulTheBeastDemonAndTheWingInTurn) {
    GamePlayer& player = *game->Player;
    player.Soul.SoulBarrier = 10;
    player.BeastDemon.BeastDemonBarrier = 5;
    player.Wing.WingBarrier = 100;
    const double before = player.CurHp;

    // Each barrier takes what it can and passes the rest on: 40 less 10 is 30, less 5 is 25, and
    // the wing's 100 drops to 75 with nothing left for the HP.
    game->PlayerHits().DamageToPlayer(
        player,
        {.SkillId = 0, .Target = &player, .DamageType = DamageType::NORMAL_DAMAGE, .DamageToTarget = 40});
    EXPECT_EQ(player.Soul.SoulBarrier, 0);
    EXPECT_EQ(player.BeastDemon.BeastDemonBarrier, 0);
    EXPECT_EQ(player.Wing.WingBarrier, 75);
    EXPECT_EQ(player.CurHp, before);

    // The hit still carries its damage of 40; its type alone makes it harmless. The wing is the
    // barrier to watch, because the other two are already empty.
    game->PlayerHits().DamageToPlayer(
        player, {.SkillId = 0, .Target = &player, .DamageType = DamageType::EVADE, .DamageToTarget = 40});
    EXPECT_EQ(player.Wing.WingBarrier, 75) << "a miss takes nothing";
}

/// A monster of level 3 whose blow, worked by hand: 200 base damage x 150% for its level x 100% for the
/// skill.
class MonsterBlowTest : public GameFlowTest {
protected:
    static constexpr int64_t ORDEAL_THEME = 9400;
    static constexpr int64_t ORDEAL_STAGE = 940001;
    static constexpr double BLOW = 300;
    static constexpr float DAMAGE_DELAY = 0.5f;

    MonsterBlowTest() {
        // An accuracy of 100 lets the blow land; the test of the miss sets it back to 0.
        EditRow(TableManager::MonsterInfoTable(), MONSTER, [](MonsterInfoData& row) {
            row.BaseDamage = 200;
            row.BaseAcc = 100;
        });
        PutRows(TableManager::MonsterLevelInfoTable(), {{.Level = 3, .ModAcc = 100, .ModDamage = 150}});
        EditRow(TableManager::SkillInfoTable(), 0, [](SkillInfoData& row) {
            row.ModDamage = 100;
            row.DamageDelay = DAMAGE_DELAY;
        });
        PutRows(
            TableManager::ThemeInfoTable(),
            {{.Id = ORDEAL_THEME, .ThemeContentsType = ThemeContentsType::ORDEAL_DUNGEON, .Difficulty = 1}});
        PutRows(TableManager::StageInfoTable(), {{.Id = ORDEAL_STAGE,
                                                  .ThemeId = ORDEAL_THEME,
                                                  .StageNo = 1,
                                                  .StageElementType = ElementType::EARTH}});
        // The monster is made on an ordinary stage. The ordeal's test changes the current stage
        // afterwards, and the blow's multiplier comes from the stage current when it strikes, not
        // from the one on which the monster was made.
        game->SetCurStageId(FARMING_STAGE);
        monster = game->Stages().CreateMonster(MONSTER, 3, false, 0);
        monster->GetNode().SetActive(false);  // It strikes only when told to.
        // The totals are worked out again once the stat is set. The HP left is a number of its
        // own, filled by hand to the same 10,000 so that losses can be read against it.
        user.StatsOf(StatSource::BASE).Set(StatType::ADD_HP, 10000);
        user.TotalStats().UpdateUserBattlePower(false);
        game->Player->CurHp = 10000;
        // A monster's blow is queued in a running fight and not after its end, as
        // AMissingRowOrAStandingFightQueuesNothing shows, so the tests need this state before they
        // strike.
        game->SetState(GameState::ROUNDING, GameResult::NONE);
    }

    // Hands out the queue's own entry and not a copy: read it before the frames that land the
    // blow, which take it off the list.
    const MissileData& OnlyHit() const {
        EXPECT_EQ(game->MissileDataList().size(), 1u);
        return game->MissileDataList().front();
    }

    GameMonster* monster = nullptr;
};

TEST_F(MonsterBlowTest, IsFixedWhenStruckAndLandsOnceBothDelaysHaveRunOut) {
    // The hit is read before a single frame runs, so its type and its 300 were settled at the
    // strike and do not wait for the landing.
    game->Hits().AttackPlayer(*monster, 0, 0.25f);
    const MissileData& hit = OnlyHit();
    EXPECT_EQ(hit.DamageType, DamageType::NORMAL_DAMAGE);
    EXPECT_DOUBLE_EQ(hit.DamageToTarget, BLOW);
    EXPECT_FLOAT_EQ(hit.DamageDelayTime, DAMAGE_DELAY);
    EXPECT_FLOAT_EQ(hit.KnockBackPower, 0.25f);
    EXPECT_EQ(hit.Target, game->Player.Get());

    // The first frame ends the effect's wait of 0; the blow then waits its own half second.
    StepSeconds(DAMAGE_DELAY / 2);
    EXPECT_EQ(game->MissileDataList().size(), 1u);
    EXPECT_DOUBLE_EQ(game->Player->CurHp, 10000);
    EXPECT_TRUE(StepUntil([this] { return game->MissileDataList().empty(); }));
    // The stage's own wear on a fighter in the fight may take its share of the frame too.
    constexpr double WEAR_OF_A_FRAME = 20;
    EXPECT_NEAR(game->Player->CurHp, 10000 - BLOW, WEAR_OF_A_FRAME);
}

TEST_F(MonsterBlowTest, StandsStillOutsideTheFight) {
    game->Hits().AttackPlayer(*monster, 0, 0);
    // The blow is queued while the fight runs, and the fight ends afterwards. A full second, twice
    // the delay, then passes without counting it down, so it stays in the queue and takes no HP.
    game->SetState(GameState::END, GameResult::NONE);
    StepSeconds(2 * DAMAGE_DELAY);
    EXPECT_EQ(game->MissileDataList().size(), 1u);
    EXPECT_DOUBLE_EQ(game->Player->CurHp, 10000);
}

TEST_F(MonsterBlowTest, AMonsterThatCannotAimMissesAndIsQueuedAsAMiss) {
    // Without accuracy the blow is a miss, yet it still goes into the queue, and its delay runs
    // out without any HP being taken.
    EditRow(TableManager::MonsterInfoTable(), MONSTER, [](MonsterInfoData& row) { row.BaseAcc = 0; });
    game->Hits().AttackPlayer(*monster, 0, 0);
    EXPECT_EQ(OnlyHit().DamageType, DamageType::EVADE);
    StepSeconds(2 * DAMAGE_DELAY);
    EXPECT_DOUBLE_EQ(game->Player->CurHp, 10000);
}

TEST_F(MonsterBlowTest, TheOrdealsEarthFloorsMultiplyTheBlow) {
    game->SetCurStageId(ORDEAL_STAGE);
    game->Hits().AttackPlayer(*monster, 0, 0);
    // An earth floor's curse is 1000%: the blow lands tenfold.
    EXPECT_DOUBLE_EQ(OnlyHit().DamageToTarget, 10 * BLOW);
}

TEST_F(MonsterBlowTest, AMissingRowOrAStandingFightQueuesNothing) {
    // Skill 99 has no row, though the fight is running. The second blow has its row, but the fight
    // is over. The queue is checked once for both.
    game->Hits().AttackPlayer(*monster, 99, 0);
    game->SetState(GameState::END, GameResult::NONE);
    game->Hits().AttackPlayer(*monster, 0, 0);
    EXPECT_TRUE(game->MissileDataList().empty());
}

/// The demon's blows on two monsters side by side, with stats worked by hand: 200 HP, a life steal of 5 and
/// 10% of the HP, so 25 healed for each landed normal blow.
class DemonBlowTest : public GameFlowTest {
protected:
    static constexpr double LIFE_STEAL_HEAL = 5 + 200 * 10 / 100.0;
    static constexpr int64_t SKILL = 9501;

    DemonBlowTest() {
        PutRows(TableManager::SkillInfoTable(), {{.Id = SKILL, .SkillType = SkillType::ATTACK, .Range = 2}});
        StatMap& base = user.StatsOf(StatSource::BASE);
        base.Set(StatType::ADD_HP, 200);
        base.Set(StatType::LIFE_STEAL, 5);
        base.Set(StatType::MOD_LIFE_STEAL, 10);
        game->SetCurStageId(FARMING_STAGE);
        // The second monster stands 0.095 behind the first, close enough for a normal blow to take
        // both. With 1,000 HP each, shares of their HP are easy to read.
        for (const float x : {0.005F, 0.1F}) {
            GameMonster* monster = game->Stages().CreateMonster(MONSTER, 1, false, 0);
            monster->GetNode().SetPosition(Vector3{x, 0, 0});
            monster->CurHp = monster->EstimatedHp = monster->MaxHp = 1000;
            pair.push_back(monster);
        }
    }

    std::vector<GameMonster*> pair;
};

TEST_F(DemonBlowTest, ANormalBlowStealsLifeFromEachMonsterItLandsOnAndASkillNone) {
    // What these tests show of the arguments: the first is the skill, 0 for a normal blow; the
    // second multiplies the blow on the first monster and the third adds a share of that monster's
    // HP; the fourth changes the skill's range; the seventh, with the flag after it set, is a
    // share of the demon's own HP dealt as a fixed blow; the last is the row of monsters to
    // strike. A 0 leaves an extra out.
    ASSERT_THAT(game->Hits().AttackMonster(0, 0, 0, 0, 0, 0, 0, false, &pair),
                testing::ElementsAre(pair[0], pair[1]));
    ASSERT_EQ(game->MissileDataList().size(), 2u);
    // Whether a blow lands is rolled, so the expected heal follows the type that came out, and the
    // test holds either way.
    for (const MissileData& hit : game->MissileDataList()) {
        const bool landed = hit.DamageType != DamageType::EVADE;
        EXPECT_DOUBLE_EQ(hit.HealToOwner, landed ? LIFE_STEAL_HEAL : 0);
    }

    user.Skills().AddSkill(SKILL);
    game->Hits().AttackMonster(SKILL, 0, 0, 0, 0, 0, 0, false, &pair);
    // No frame has run, so the first two hits are still queued and the skill's two come behind
    // them.
    ASSERT_EQ(game->MissileDataList().size(), 4u);
    EXPECT_DOUBLE_EQ(game->MissileDataList().back().HealToOwner, 0) << "a skill steals no life";
}

TEST_F(DemonBlowTest, TheExtrasAndTheHpShareReachTheFirstMonsterOnly) {
    // Twice the blow and a tenth of the monster's 1,000 HP, on the first alone.
    game->Hits().AttackMonster(0, 2, 0.1, 0, 0, 0, 0, false, &pair);
    const std::vector<MissileData>& hits = game->MissileDataList();
    ASSERT_EQ(hits.size(), 2u);
    // Each blow has a type of its own, so the two amounts are compared when the types agree. If
    // the second monster takes 50, the first takes 2 x 50 + 100 = 200.
    if (hits[0].DamageType == hits[1].DamageType) {
        EXPECT_NEAR(hits[0].DamageToTarget, 2 * hits[1].DamageToTarget + 100, 1e-6);
    }
    EXPECT_EQ(hits[0].MissileIndex, 0);
    EXPECT_EQ(hits[1].MissileIndex, 1);
    // The first monster's estimate drops when the blow is queued, before it lands. The second's
    // stays at 1,000, although a blow is on its way to it too.
    EXPECT_DOUBLE_EQ(pair[0]->EstimatedHp, 1000 - hits[0].DamageToTarget)
        << "the first target's HP is foreseen";
    EXPECT_DOUBLE_EQ(pair[1]->EstimatedHp, 1000);

    // A share of the demon's own HP is a fixed blow.
    game->Player->CurHp = 150;
    game->Hits().AttackMonster(0, 0, 0, 0, 0, 0, 0.5, true, &pair);
    // Entries 2 and 3 belong to this blow, behind the two still queued. The share is taken of the
    // 150 HP left and not of the whole 200: half is 75, carried by the first hit alone.
    EXPECT_DOUBLE_EQ(game->MissileDataList()[2].FiexdDamageToTarget, 75);
    EXPECT_DOUBLE_EQ(game->MissileDataList()[3].FiexdDamageToTarget, 0);
}

// A beast demon's or an ego's share of the demon's own HP is a fixed blow: one that misses must leave the
// monster standing in everyone's eyes, or no blow would seek it again.
TEST_F(DemonBlowTest, AFixedBlowForeseesTheMonstersEndOnlyWhenItStrikes) {
    // Half of 5,000 is 2,500, more than the monster's 1,000, so a blow that strikes takes the
    // estimate to -1,500 and the monster counts as dying. In the air the same blow misses, and the
    // estimate stays at 1,000.
    game->Player->CurHp = 5000;
    for (const bool isAloft : {true, false}) {
        GameMonster& first = *pair[0];
        first.CurHp = first.EstimatedHp = first.MaxHp;
        first.CurState = isAloft ? GameMonster::MonsterState::FLY_IDLE : GameMonster::MonsterState::IDLE;
        const size_t queued = game->MissileDataList().size();

        game->Hits().AttackMonster(0, 0, 0, 0, 0, 0, 0.5, true, &pair);
        // The hit is copied: the next AttackMonster adds to the queue, and a reference into the
        // vector could then dangle.
        const MissileData hit = game->MissileDataList()[queued];
        ASSERT_EQ(hit.DamageType == DamageType::EVADE, isAloft) << "a monster in the air evades every blow";
        EXPECT_EQ(first.WillDie(), !isAloft) << isAloft;
        EXPECT_DOUBLE_EQ(first.EstimatedHp, isAloft ? first.MaxHp : first.MaxHp - 2500) << isAloft;
        if (isAloft) {
            EXPECT_THAT(game->Hits().AttackMonster(0, 0, 0, 0, 0, 0, 0, false, &pair),
                        testing::ElementsAre(&first, pair[1]))
                << "the next blow seeks it again";
            // The miss is delivered by hand to play its last step as well: the HP left stays full,
            // in keeping with the estimate.
            game->MonsterHits().DamageToMonster(first, hit);
            EXPECT_DOUBLE_EQ(first.CurHp, first.MaxHp) << "the miss takes nothing";
        }
    }
}

TEST_F(DemonBlowTest, ASkillReachesByItsRangeUnlessItsCallerCutsItToTouching) {
    GameMonster* behind = game->Stages().CreateMonster(MONSTER, 1, false, 0);
    // The third monster stands 0.395 behind the first, just inside 0.3 + 0.1. The -1 in the second
    // call cuts the range from 2 to 1, which leaves the slack of 0.1 alone: the monster 0.095
    // behind is still hit and this one is not.
    behind->GetNode().SetPosition(Vector3{0.4F, 0, 0});
    behind->CurHp = behind->EstimatedHp = behind->MaxHp = 1000;
    const std::vector<GameMonster*> row = {pair[0], pair[1], behind};
    user.Skills().AddSkill(SKILL);

    // A range of 2 reaches one spacing of 0.3 and the slack of 0.1 past the first target.
    EXPECT_EQ(game->Hits().AttackMonster(SKILL, 0, 0, 0, 0, 0, 0, false, &row).size(), 3u);
    EXPECT_EQ(game->Hits().AttackMonster(SKILL, 0, 0, -1, 0, 0, 0, false, &row).size(), 2u);
}

TEST_F(DemonBlowTest, ARandomSkillStrikesItsCountOfTimesOneEffectAfterAnother) {
    constexpr int64_t VOLLEY = 9505;
    constexpr float CREATE_DELAY = 0.2F;
    PutRows(TableManager::SkillInfoTable(), {{.Id = VOLLEY,
                                              .SkillType = SkillType::RANDOM_ATTACK,
                                              .Range = 1,
                                              .AttackCount = 3,
                                              .CreateDelay = CREATE_DELAY}});
    user.Skills().AddSkill(VOLLEY);
    // One monster takes all three strikes: the result names it three times, and the queue gets
    // three hits whose effects wait 0, 0.2 and 0.4 seconds.
    const std::vector<GameMonster*> one = {pair[0]};

    EXPECT_THAT(game->Hits().AttackMonster(VOLLEY, 0, 0, 0, 0, 0, 0, false, &one),
                testing::ElementsAre(pair[0], pair[0], pair[0]));
    std::vector<float> delays;
    for (const MissileData& hit : game->MissileDataList()) {
        delays.push_back(hit.CreateDelayTime);
    }
    EXPECT_THAT(delays, testing::Pointwise(testing::FloatEq(), {0.F, CREATE_DELAY, 2 * CREATE_DELAY}));

    // With nobody to strike, the skill's count of 3 gives no hits, and the queue still holds just
    // the three of the first volley.
    const std::vector<GameMonster*> none;
    EXPECT_THAT(game->Hits().AttackMonster(VOLLEY, 0, 0, 0, 0, 0, 0, false, &none), testing::IsEmpty());
    EXPECT_EQ(game->MissileDataList().size(), 3u);
}

TEST_F(DemonBlowTest, TheSoulsFireFuryWaitsForItsTargetsAndBurnsOnlyTheFirst) {
    GamePlayer& player = *game->Player;
    // The power multiplies the blow on a monster that the soul may burn. With a target count of 0
    // the blow leaves it at 3; with 1 it is used and goes back to 1, which multiplies nothing.
    player.Soul.FireFuryPower = 3;
    player.Soul.TargetCount = 0;
    game->Hits().AttackMonster(0, 0, 0, 0, 0, 0, 0, false, &pair);
    EXPECT_EQ(player.Soul.FireFuryPower, 3) << "no target is its to burn yet";

    player.Soul.TargetCount = 1;
    game->Hits().AttackMonster(0, 0, 0, 0, 0, 0, 0, false, &pair);
    EXPECT_EQ(player.Soul.FireFuryPower, 1);
    // Hits 0 and 1 come from the blow without the fury and should match. Hits 2 and 3 come from
    // the blow with it, so 50 on the second monster goes with 150 on the first.
    const std::vector<MissileData>& hits = game->MissileDataList();
    ASSERT_EQ(hits.size(), 4u);
    if (hits[2].DamageType == hits[3].DamageType) {
        EXPECT_NEAR(hits[2].DamageToTarget, 3 * hits[3].DamageToTarget, 1e-6);
    }
    if (hits[0].DamageType == hits[1].DamageType) {
        EXPECT_NEAR(hits[0].DamageToTarget, hits[1].DamageToTarget, 1e-6);
    }
}

// An effect shown once appears over the first target alone, an ordinary one over each, and none while the
// player has turned the skills' effects off.
TEST_F(DemonBlowTest, ASkillsHitEffectAppearsOverItsTargetsAsItsRowAndTheOptionSay) {
    Templates::Define("test_hit_fx", "<Node><SpriteRenderer/></Node>");
    Make<OptionManager>();
    game->RootSkill = Node::Create("RootSkill", &game->GetNode());
    user.Skills().AddSkill(SKILL);
    game->SetState(GameState::END, GameResult::NONE);  // Only the test counts the hits down.
    StepSeconds(0.05);
    // Strikes once with the row and the option set as asked, and returns the x of the effects then
    // showing. Effects of earlier calls are hidden first, so the active ones belong to this blow.
    const auto effectsAfterABlow = [this](bool isShownOnce, float option) {
        EditRow(TableManager::SkillInfoTable(), SKILL, [isShownOnce](SkillInfoData& row) {
            row.FxName = "test_hit_fx";
            row.PlayFxOnce = isShownOnce;
        });
        OptionManager::SetOption(OptionType::TURN_ON_SKILL_EFFECT, option);
        for (Node* effect : game->RootSkill->Children()) {
            effect->SetActive(false);
        }
        game->Hits().AttackMonster(SKILL, 0, 0, 0, 0, 0, 0, false, &pair);
        game->Hits().UpdateMissileData();  // The effects show; the next count lands the blows.
        std::vector<float> xs;
        for (const Node* effect : game->RootSkill->Children()) {
            if (effect->ActiveSelf()) {
                xs.push_back(effect->Position().x);
            }
        }
        // Lands the blows and empties the queue, so the next call starts without hits left over
        // from this one.
        game->Hits().UpdateMissileData();
        EXPECT_TRUE(game->MissileDataList().empty());
        return xs;
    };
    const float first = pair[0]->GetNode().Position().x;
    const float second = pair[1]->GetNode().Position().x;

    EXPECT_THAT(effectsAfterABlow(true, 1), testing::ElementsAre(testing::FloatEq(first)));
    EXPECT_THAT(effectsAfterABlow(false, 1),
                testing::UnorderedElementsAre(testing::FloatEq(first), testing::FloatEq(second)));
    EXPECT_THAT(effectsAfterABlow(false, 0), testing::IsEmpty());
}

// A paused battle field fight runs its frames with no time passing: a blow whose effect is due shows it once.
TEST_F(DemonBlowTest, ABlowsEffectShowsOnceWhileTheFightStandsPaused) {
    Templates::Define("test_hit_fx", "<Node><SpriteRenderer/></Node>");
    Make<OptionManager>();
    OptionManager::SetOption(OptionType::TURN_ON_SKILL_EFFECT, 1);
    game->RootSkill = Node::Create("RootSkill", &game->GetNode());
    user.Skills().AddSkill(SKILL);
    EditRow(TableManager::SkillInfoTable(), SKILL, [](SkillInfoData& row) {
        row.FxName = "test_hit_fx";
        row.PlayFxOnce = true;
    });
    game->SetState(GameState::END, GameResult::NONE);  // Only the test counts the hits down.
    game->Hits().AttackMonster(SKILL, 0, 0, 0, 0, 0, 0, false, &pair);
    // The step at scale 0 makes the time of a frame 0, so the waits do not move during the three
    // updates below. An effect shown whenever its wait stands at its end would appear once per
    // update.
    Time::SetTimeScale(0);
    Step();

    for (int frame = 0; frame < 3; ++frame) {
        game->Hits().UpdateMissileData();
    }
    // The blows land meanwhile with their own hit marks: only the skill's effect is counted.
    const auto shown = std::ranges::count_if(game->RootSkill->Children(), [](const Node* effect) {
        return effect->ActiveSelf() && effect->Name() == "test_hit_fx";
    });
    // The time scale is static and outlives the fixture's scene, so it is set back before the test
    // ends.
    Time::SetTimeScale(1);
    EXPECT_EQ(shown, 1);
}

TEST_F(DemonBlowTest, ADebuffLandsOnAnOrdinaryMonsterButNoBossAndEachChanceIsSpentByItsRoll) {
    game->SetState(GameState::ROUNDING, GameResult::NONE);
    GameMonster* boss = game->Stages().CreateMonster(BOSS, 1, true, 0);
    boss->CurHp = boss->MaxHp = 1000;
    GamePlayer& player = *game->Player;
    constexpr float SURE = 101;  // Above any roll of 0 to 100.
    for (GameMonster* target : {pair[0], boss}) {
        player.Ego.StunChance = SURE;
        player.Ego.StunTime = 2;
        // The silence is kept at 0 in this part, because its extra blow would fill the queue that
        // must still be empty after the loop.
        player.Soul.SilenceChance = 0;
        game->Hits().UseDebuffSkill(*target);
        double value = 0;
        EXPECT_EQ(target->HasEffect(EffectType::STUN, value), target == pair[0]);
        EXPECT_EQ(player.Ego.StunChance, 0) << "a chance is spent whether it lands or not";
    }
    EXPECT_TRUE(game->MissileDataList().empty());

    // The soul's silence strikes once more with its extra damage, which cannot chain.
    game->MonsterList() = pair;
    player.Soul.SilenceChance = SURE;
    player.Soul.SilenceTime = 3;
    player.Soul.SilenceAddDamage = 2;
    game->Hits().UseDebuffSkill(*pair[1]);
    double value = 0;
    EXPECT_TRUE(pair[1]->HasEffect(EffectType::SILENCE, value));
    EXPECT_EQ(player.Soul.SilenceChance, 0);
    EXPECT_EQ(player.Soul.SilenceAddDamage, 0);
    ASSERT_FALSE(game->MissileDataList().empty());
    for (const MissileData& hit : game->MissileDataList()) {
        EXPECT_EQ(hit.SkillId, 0) << "the extra blow is a normal one";
    }
}

/// A skill fired outside the rotation does what its kind does: an attack strikes, a buff takes effect, and a
/// passive, a dash or a skill without a row does nothing.
TEST_F(DemonBlowTest, ASkillFiredDirectlyDoesWhatItsKindDoes) {
    constexpr int64_t BUFF = 9502;
    constexpr int64_t PASSIVE = 9503;
    constexpr int64_t DASH = 9504;
    PutRows(TableManager::SkillInfoTable(), {{.Id = BUFF, .SkillType = SkillType::BUFF, .EffectId1 = 10},
                                             {.Id = PASSIVE, .SkillType = SkillType::PASSIVE},
                                             {.Id = DASH, .SkillType = SkillType::DASH}});
    // The buff's effect has the id 10 and is read back below as MOD_STR.
    PutRows(TableManager::EffectInfoTable(), {{.Id = 10, .TriggerType = EffectTriggerType::CONTINUOUS}});
    for (const int64_t skill : {SKILL, BUFF, PASSIVE, DASH}) {
        user.Skills().AddSkill(skill);
    }
    // A skill fired directly is handed no monsters, so the pair must stand on the game's own list
    // to be struck.
    game->MonsterList() = pair;

    struct Case {
        int64_t skillId;
        size_t hits;
        bool isBuffed;
    };
    // The cases share one scene and their order matters, since queue and effects carry over. The
    // three that do nothing come first, then the buff, and the attack last, with 2 hits for the
    // pair and the buff still standing.
    for (const Case& each : {Case{424242, 0, false}, Case{PASSIVE, 0, false}, Case{DASH, 0, false},
                             Case{BUFF, 0, true}, Case{SKILL, 2, true}}) {
        game->Hits().UseSkillDirectly(each.skillId);
        EXPECT_EQ(game->MissileDataList().size(), each.hits) << each.skillId;
        EXPECT_EQ(user.Effects().HasPlayerEffect(EffectType::MOD_STR), each.isBuffed) << each.skillId;
    }
    EXPECT_EQ(game->MissileDataList().front().SkillId, SKILL);
}

/// The two fighters of a fight between players, each of 200 HP. Until the players' own blows are built the
/// blow of the formula is a miss of 0, so what is worked by hand is what the hit queue adds to it.
class FighterBlowTest : public GameFlowTest {
protected:
    static constexpr int64_t SKILL = 9601;
    static constexpr float SKILL_DELAY = 0.4F;
    static constexpr double MAX_HP = 200;
    static constexpr float SURE = 101;  // Above any roll of 0 to 100.

    FighterBlowTest() {
        PutRows(TableManager::SkillInfoTable(),
                {{.Id = SKILL, .SkillType = SkillType::ATTACK, .DamageDelay = SKILL_DELAY}});
        // The effect rows take the numbers of the effect types as their ids, so the stun and the
        // silence have a row each.
        PutRows(TableManager::EffectInfoTable(), {{.Id = static_cast<int64_t>(EffectType::STUN)},
                                                  {.Id = static_cast<int64_t>(EffectType::SILENCE)}});
        // Each fighter reads its hit points from its own side's snapshot, not from the live player.
        for (EnemyInfoManager* side : {&game->UserData(), &game->EnemyData()}) {
            side->StatsOf(StatSource::BASE).Set(StatType::ADD_HP, MAX_HP);
            side->TotalStats().UpdateUserBattlePower(false);
        }
        mine = Node::Create("Mine", &game->GetNode())->AddComponent<GamePlayerUser>();
        theirs = Node::Create("Theirs", &game->GetNode())->AddComponent<GamePlayerUser>();
        theirs->SetIsEnemy(true);
        game->UserPlayer = mine;
        game->EnemyPlayer = theirs;
        Step();
        // Set after the step, so the first frame cannot change them. Both differ from the whole
        // 200, so a share of the HP left can be told from a share of the whole.
        mine->CurHp = 150;
        theirs->CurHp = 80;
    }

    // Hands out the newest entry by reference: the queue must not be empty, and the next blow may
    // move it. A skill's own hit goes in after the extra blow of its silence, so this finds the
    // skill's.
    const MissileData& LastHit() const { return game->MissileDataList().back(); }

    GamePlayerUser* mine = nullptr;
    GamePlayerUser* theirs = nullptr;
};

TEST_F(FighterBlowTest, AMissingRowIsAMissAndQueuesNothing) {
    // The answer is the same as for a blow that missed its roll; the empty queue is what tells the
    // two apart.
    EXPECT_EQ(game->Hits().AttackPlayerUser(424242, *mine), DamageType::EVADE);
    EXPECT_TRUE(game->MissileDataList().empty());
}

TEST_F(FighterBlowTest, SharesOfTheDefendersHpAreCutByItsResistanceAndLandOnIt) {
    // A tenth of their 200 HP and half of their 80 left, each less a quarter: 15 + 30.
    theirs->Wing.MOD_REGISTANCE_FIXED_DMG = 0.25F;
    // The fourth argument is a share of the whole HP, the fifth a delay that takes the place of
    // the row's when it is not 0, and the sixth a share of the HP left. The last says whose HP is
    // meant, with false for the defender's.
    game->Hits().AttackPlayerUser(SKILL, *mine, 0, 0.1, 0, 0.5, false);
    EXPECT_EQ(LastHit().Owner, mine);
    EXPECT_EQ(LastHit().Target, theirs);
    EXPECT_DOUBLE_EQ(LastHit().DamageToTarget, 45);
    EXPECT_FLOAT_EQ(LastHit().DamageDelayTime, SKILL_DELAY);

    // The other side strikes back, with a delay of its own, on the unresisting 200 HP.
    game->Hits().AttackPlayerUser(SKILL, *theirs, 0, 0.1, 0.7F, 0, false);
    EXPECT_EQ(LastHit().Owner, theirs);
    EXPECT_EQ(LastHit().Target, mine);
    EXPECT_DOUBLE_EQ(LastHit().DamageToTarget, 20);
    EXPECT_FLOAT_EQ(LastHit().DamageDelayTime, 0.7F);

    // A resistance of 2 would turn the 20 + 40 = 60 into -60; the amount is held at 0 instead.
    theirs->Wing.MOD_REGISTANCE_FIXED_DMG = 2;
    game->Hits().AttackPlayerUser(SKILL, *mine, 0, 0.1, 0, 0.5, false);
    EXPECT_DOUBLE_EQ(LastHit().DamageToTarget, 0) << "a resistance above all heals nothing";
}

TEST_F(FighterBlowTest, AShareOfTheAttackersOwnHpIsCarriedAsItsFixedBlow) {
    game->Hits().AttackPlayerUser(SKILL, *mine, 0, 0.1, 0, 0, true);
    // With the flag set the share is of the attacker's own 200 HP: 20 goes into its beast demon's
    // fixed damage, while the hit itself carries 0 and the defender's number is left alone.
    EXPECT_DOUBLE_EQ(mine->BeastDemon.FIXED_DMG, 0.1 * MAX_HP);
    EXPECT_DOUBLE_EQ(LastHit().DamageToTarget, 0);
    EXPECT_DOUBLE_EQ(theirs->BeastDemon.FIXED_DMG, 0);

    // The share of what it has left wins over that of its whole HP.
    game->Hits().AttackPlayerUser(SKILL, *mine, 0, 0.1, 0, 0.5, true);
    // Half of the 150 left is 75. It replaces the 20 of the other share and is not added to it.
    EXPECT_DOUBLE_EQ(mine->BeastDemon.FIXED_DMG, 0.5 * 150);
}

TEST_F(FighterBlowTest, AMissStealsNoLifeAndSpendsTheFireFury) {
    EnemyInfoManager& own = game->UserData();
    // The life steal is set so that a heal of 0 comes from the miss and not from a missing stat.
    own.StatsOf(StatSource::BASE).Set(StatType::LIFE_STEAL, 5);
    own.TotalStats().UpdateUserBattlePower(false);
    mine->Soul.FireFuryPower = 3;
    // No accuracy reaches an evasion this high.
    EnemyInfoManager& target = game->EnemyData();
    target.StatsOf(StatSource::BASE).Set(StatType::ADD_EVA, 1e12);
    target.TotalStats().UpdateUserBattlePower(false);
    EXPECT_EQ(game->Hits().AttackPlayerUser(0, *mine), DamageType::EVADE);
    EXPECT_DOUBLE_EQ(LastHit().HealToOwner, 0);
    EXPECT_EQ(LastHit().DamageType, DamageType::EVADE);
    // The power goes back to 1 although the blow missed: striking spends it, not landing.
    EXPECT_EQ(mine->Soul.FireFuryPower, 1);
}

TEST_F(FighterBlowTest, TheCompanionsCurseTheOtherSideAndTheSoulsSilenceStrikesAgain) {
    mine->Ego.StunChance = SURE;
    mine->Ego.StunTime = 2;
    mine->Soul.SilenceChance = SURE;
    mine->Soul.SilenceTime = 3;
    mine->Soul.SilenceAddDamage = 2;
    // One call runs the whole chain: stun and silence are cast and their chances spent, the
    // silence queues its extra normal blow, and the skill's own hit goes in last. The curses end
    // up on the snapshot of the other side, not on the live player.
    game->Hits().AttackPlayerUser(SKILL, *mine);

    PlayerEffectRules& cursed = theirs->Snapshot().Effects();
    EXPECT_TRUE(cursed.HasPlayerEffect(EffectType::STUN));
    EXPECT_TRUE(cursed.HasPlayerEffect(EffectType::SILENCE));
    EXPECT_EQ(mine->Ego.StunChance, 0);
    EXPECT_EQ(mine->Soul.SilenceChance, 0);
    EXPECT_EQ(mine->Soul.SilenceAddDamage, 0);
    const std::vector<MissileData>& hits = game->MissileDataList();
    ASSERT_EQ(hits.size(), 2u) << "the silence's extra blow, then the skill's";
    EXPECT_EQ(hits[0].SkillId, 0);
    EXPECT_EQ(hits[0].Owner, mine);
    EXPECT_EQ(hits[1].SkillId, SKILL);
}

TEST_F(FighterBlowTest, AnEffectStillCoolingDownIsNotCastAgain) {
    PlayerEffectRules& cursed = theirs->Snapshot().Effects();
    // Adding the stun and taking it off at once leaves its cooldown running with the effect itself
    // gone. A sure chance must still not cast it then, and is spent all the same.
    cursed.AddPlayerEffect(static_cast<int64_t>(EffectType::STUN), 1, 1, *theirs, 5);
    cursed.RemovePlayerEffect(EffectType::STUN);
    mine->Ego.StunChance = SURE;
    game->Hits().UseDebuffSkill(*mine, *theirs);
    EXPECT_FALSE(cursed.HasPlayerEffect(EffectType::STUN));
    EXPECT_EQ(mine->Ego.StunChance, 0);
}

TEST_F(FighterBlowTest, ASkillFiredDirectlyByAFighterStrikesTheOtherSide) {
    // The enemy strikes here, so the hit must go to the player's side: the target is found from
    // who attacks. The skill without a row afterwards leaves the queue at one hit.
    game->Hits().UseSkillDirectly(SKILL, *theirs);
    ASSERT_EQ(game->MissileDataList().size(), 1u);
    EXPECT_EQ(LastHit().Owner, theirs);
    EXPECT_EQ(LastHit().Target, mine);
    game->Hits().UseSkillDirectly(424242, *theirs);
    EXPECT_EQ(game->MissileDataList().size(), 1u);
}

TEST_F(GameFlowTest, LeavingForTheRestartSceneStopsSavingAndAnalytics) {
    const SaveLoadManager& saves = *Make<SaveLoadManager>();
    FirebaseWrapper::Instance().Init();
    // Checked before the move, so that the false afterwards is a change the move made.
    ASSERT_TRUE(FirebaseWrapper::Instance().IsInitDone());

    game->MoveToRestartGameScene(0);

    EXPECT_FALSE(FirebaseWrapper::Instance().IsInitDone());
    EXPECT_TRUE(saves.IsLock());
}

// The new player's funnel counts the first battle as its step 18, between the loaded scene and its fade-out.
TEST_F(GameFlowTest, TheFirstBattleIsStepEighteenOfTheNewPlayersFunnel) {
    // Both switches go on before the call, so that the event is logged. The test then looks for it
    // as text, with index and tag side by side in this very form.
    FirebaseLogger::Instance().Service().SetCollectionEnabled(true);
    FirebaseLogger::SetIsFirebaseInitDone(true);
    game->CallAfterDelay();
    Step(2);
    EXPECT_NE(ServiceLog::ReadAll().find(R"("index":18,"tag":"start_battle")"), std::string::npos);
}

// The speed bought for a while ends with its time, not at the next stage that happens to start.
TEST_F(GameFlowTest, AFightRunsAtNormalSpeedOnceTheSpeedModeTimeRunsOut) {
    // A minimum stage id of 0 shuts no stage out of the speed mode, and the speed of 2 is what the
    // time scale is checked against.
    Edit(shared.seasonPassConstData, [](auto& settings) {
        settings.speedModeMinStageId = 0;
        settings.speedValue = 2;
        settings.speedModeTime = 600;
    });
    user.StatsOf(StatSource::BASE).Set(StatType::ADD_HP, 1e12);  // The demon outlasts the time.
    user.TotalStats().UpdateUserBattlePower(false);
    user.SpeedMode().SetRemainSpeedModeTime(4);
    game->Stages().StartStage(FARMING_STAGE, 0);
    ASSERT_TRUE(StepUntil([this] { return IsFarming(); }));
    ASSERT_TRUE(StepUntil([] { return Time::TimeScale() == 2; }));

    // The 4 seconds run out in the middle of a long fight. The fight is still on a second later,
    // so the scale must have gone from 2 back to 1 without waiting for a next stage.
    ASSERT_TRUE(StepUntil([this] { return user.SpeedMode().GetRemainSpeedModeTime() == 0; }));
    StepSeconds(1);

    ASSERT_TRUE(IsFarming());
    EXPECT_EQ(Time::TimeScale(), 1);
}

// The minutes that an activation grants are minutes of the clock, whatever the frame rate.
TEST_F(GameFlowTest, SpeedModeTimeDrainsByTheClock) {
    constexpr float LEFT = 100;
    user.SpeedMode().SetRemainSpeedModeTime(LEFT);
    game->Stages().StartStage(FARMING_STAGE, 0);
    ASSERT_TRUE(StepUntil([this] { return IsFarming(); }));
    // Starting the stage may already have used some of the 100, so the drain is measured from
    // here: 10 seconds stepped must take 10, give or take 0.1.
    const float before = user.SpeedMode().GetRemainSpeedModeTime();

    StepSeconds(10);

    EXPECT_NEAR(user.SpeedMode().GetRemainSpeedModeTime(), before - 10, 0.1);
}

}  // namespace
}  // namespace ember
