/*
 * Checks the battle HUD as stages, fights and missions change beneath it. The fixture fills small
 * tables of themes and stages, makes the user and the game manager, shows one panel and notes in a
 * list the stages the panel asks to select. Most tests call SetUI with a stage id, then the calls
 * that a stage's start or its boss would bring, and look at which nodes are shown, seen or open to
 * a tap. Others compare rectangles before and after, to show that nothing moves while gauges,
 * scores or buttons come and go. The rest follow training missions, quests, the skill bar and
 * option changes into the panel, often through events.
 */
#include <gmock/gmock.h>

#include "battle/GameManager.h"
#include "battle/flow/StageSelection.h"
#include "core/options/OptionManager.h"
#include "core/options/OptionType.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/events/EventServices.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/spirit_blessing/SpiritBlessingServices.h"
#include "player/rules/stages/StageRules.h"
#include "player/services/PlayerServices.h"
#include "screens/hud/UICompactHud.h"
#include "screens/hud/UIEffectInfoPopup.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UITrainingMissionInfo.h"
#include "screens/skill_bar/UIDefaultView.h"
#include "screens/skill_bar/UIGamePanelSkillListView.h"
#include "screens/skills/UISkillInfoPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/analytics/FirebaseLogger.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MissionRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/PassRows.h"
#include "tests/support/Flashes.h"
#include "tests/support/NotedAnalytics.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/panels/UIStateFollower.h"

namespace ember {
namespace {

using enum ThemeContentsType;

constexpr int64_t FOREST = 1;
constexpr int64_t CAVE = 2;
constexpr int64_t SOUL_TOWER = 200003;
constexpr int64_t GUILD_HUNT = 15000;
// The theme boss and boss raid themes take the number of their contents type as their id, unlike
// the adventure lands above.
constexpr auto THEME_BOSS_THEME = static_cast<int64_t>(THEME_BOSS);
constexpr int64_t THEME_BOSS_STAGE = 4001;
constexpr auto BOSS_RAID_THEME = static_cast<int64_t>(BOSS_RAID);

class UIGamePanelTest : public UITest {
protected:
    UIGamePanelTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        // Each table is emptied first and then filled, so that a test knows all the stages the
        // panel can find. Tests that need another kind of fight add their rows with PutRows on top
        // of these.
        ReplaceRows(TableManager::ThemeInfoTable(), {});
        PutRows(TableManager::ThemeInfoTable(), {{.Id = FOREST, .ThemeContentsType = ADVENTURE},
                                                 {.Id = CAVE, .ThemeContentsType = ADVENTURE},
                                                 {.Id = SOUL_TOWER, .ThemeContentsType = SoulTower},
                                                 {.Id = GUILD_HUNT, .ThemeContentsType = GUILDBOSS_RAID},
                                                 {.Id = THEME_BOSS_THEME, .ThemeContentsType = THEME_BOSS}});
        ReplaceRows(TableManager::StageInfoTable(), {});
        PutRows(
            TableManager::StageInfoTable(),
            {{.Id = 101, .ThemeId = FOREST, .StageNo = 1, .Name = TextId{917001}},
             {.Id = 102, .ThemeId = FOREST, .StageNo = 2},
             {.Id = 103, .ThemeId = FOREST, .StageNo = 3, .IsBossStage = true},
             {.Id = 104, .ThemeId = FOREST, .StageNo = 4},
             {.Id = 105, .ThemeId = FOREST, .StageNo = 5, .IsBossStage = true},
             {.Id = 106, .ThemeId = FOREST, .StageNo = 6},
             {.Id = 201, .ThemeId = CAVE, .StageNo = 1, .IsBossStage = true},
             {.Id = 707, .ThemeId = SOUL_TOWER, .StageNo = 7},
             {.Id = 1501, .ThemeId = GUILD_HUNT, .StageNo = 1},
             {.Id = THEME_BOSS_STAGE, .ThemeId = THEME_BOSS_THEME, .StageNo = 1, .ActivateStageId = 101}});
        user = Make<UserInfoManager>();
        Make<GameManager>();
        Show(R"(<UIGamePanel name="panel"/>)");
        panel = &UIGamePanel::Instance();
        // Keeps the id of each stage selection that is raised, in order. The list grows over a
        // whole test, so a test that makes several choices clears it in between.
        UIEventManager::Register(
            UIEventType::EVENT_STAGE_SELECT, panel,
            [this](const StageSelectEventData& data) { selected.push_back(data.StageId); });
    }

    // Reads the node's own switch alone: a node under a hidden parent still counts as shown. The
    // name has to exist, since the result is used unchecked.
    bool IsShown(std::string_view name) { return panel->GetNode().FindDescendant(name)->ActiveSelf(); }

    /// Shown, and not faded out of sight.
    bool IsSeen(std::string_view name) {
        const Node& node = *panel->GetNode().FindDescendant(name);
        const CanvasGroup* fade = node.GetComponent<CanvasGroup>();
        // A node without a CanvasGroup cannot be faded as a whole, so its switch decides.
        return node.ActiveSelf() && (!fade || fade->Alpha() > 0);
    }

    /// A boss raid's stage 1301 and an event dungeon's 2001, beside the guild hunt's 1501.
    void PutRaidStages() {
        // The theme ids are again the numbers of their contents types; only the stage ids are
        // chosen here. The guild hunt's theme and stage come from the fixture.
        constexpr auto BOSS_HUNT = static_cast<int64_t>(BOSS_RAID);
        constexpr auto EVENT_HUNT = static_cast<int64_t>(EVENT_DUNGEON);
        PutRows(TableManager::ThemeInfoTable(), {{.Id = BOSS_HUNT, .ThemeContentsType = BOSS_RAID},
                                                 {.Id = EVENT_HUNT, .ThemeContentsType = EVENT_DUNGEON}});
        PutRows(TableManager::StageInfoTable(), {{.Id = 1301, .ThemeId = BOSS_HUNT, .StageNo = 1},
                                                 {.Id = 2001, .ThemeId = EVENT_HUNT, .StageNo = 1}});
    }

    // Sets how far the adventure has come, adds cleared stages and taps the boss button. Cleared
    // stages add up over the calls within a test; the last stage is replaced.
    void ChallengeAfter(int64_t lastStageId, std::initializer_list<int64_t> cleared) {
        user->Stages().SetLastAdventureStageId(lastStageId);
        for (int64_t id : cleared) {
            user->Stages().CheatAddClearStage(id);
        }
        panel->OnAdventureBossBtnClick();
    }

    /// Over an open tab's view, where the battle area is short.
    void PutOverATab() {
        // The game is put to sleep so that it starts nothing by itself. Moving the panel under a
        // rectangle 880 high makes it compact at the next step, which is checked before a test
        // relies on it.
        GameManager::Instance().SetActive(false);
        panel->GetNode().SetParent(Show(R"(<Rect anchor="top-edge" height="880"/>)"));
        Step();
        ASSERT_TRUE(panel->GetNode().GetComponent<UICompactHud>()->IsCompact());
    }

    /// Where they stand; a rectangle read is laid out first.
    std::vector<Rect> RectsOf(std::initializer_list<std::string_view> names) {
        // Runs a frame first, so that the changes made just before are in the layout that is read.
        Step();
        std::vector<Rect> rects;
        for (std::string_view name : names) {
            rects.push_back(RectTransform::Of(*panel->GetNode().FindDescendant(name)).WorldRect());
        }
        return rects;
    }

    /// In sight, and a finger's to tap.
    bool IsOffered(std::string_view name) {
        const Node& node = *panel->GetNode().FindDescendant(name);
        const CanvasGroup* fade = node.GetComponent<CanvasGroup>();
        // The strictest of the three checks: all parents must be on, the fade must leave something
        // to see, and the group must take hits. A button that keeps its room while it is faded out
        // fails here though IsShown would pass it.
        return node.ActiveInHierarchy() && (!fade || (fade->Alpha() > 0 && fade->BlocksHits()));
    }

    UserInfoManager* user = nullptr;
    UIGamePanel* panel = nullptr;
    std::vector<int64_t> selected;
};

TEST_F(UIGamePanelTest, AStageWithoutARowChangesNothing) {
    panel->SetUI(101);
    // There is no row 999, so the panel must keep stage 101 rather than take the id or lose its
    // state.
    panel->SetUI(999);
    EXPECT_EQ(panel->CurStageId(), 101);
}

TEST_F(UIGamePanelTest, ATowerTitleNamesTheFloor) {
    // The floor is the row's StageNo, 7, and not its id, 707.
    panel->SetUI(707);
    EXPECT_EQ(WordsOf("StageText"), "Soul Tower Floor 7");
}

TEST_F(UIGamePanelTest, ABattleFieldFightHasTheRaidLayoutWithoutTheSideButtons) {
    constexpr auto BATTLE_FIELD = static_cast<int64_t>(BattleField);
    PutRows(TableManager::ThemeInfoTable(), {{.Id = BATTLE_FIELD, .ThemeContentsType = BattleField}});
    PutRows(TableManager::StageInfoTable(), {{.Id = BATTLE_FIELD, .ThemeId = BATTLE_FIELD, .StageNo = 1}});
    // The adventure stage comes first, so that the side buttons are known to be on before the
    // battle field takes them away.
    panel->SetUI(101);
    ASSERT_TRUE(IsShown("GamePanelNormalSideUI"));
    panel->SetUI(BATTLE_FIELD);
    EXPECT_FALSE(IsShown("GamePanelNormalSideUI"));
    EXPECT_FALSE(IsShown("DefaultGaugeObj"));
    EXPECT_FALSE(IsShown("RootCompleteObj"));

    // A guild hunt leaves the side buttons as they were.
    panel->SetUI(101);
    panel->SetUI(1501);
    EXPECT_TRUE(IsShown("GamePanelNormalSideUI"));
}

// A battle field switches the banner's room off at its start, and a fight may end while the banner is up:
// either way the name goes, and the adventure's side buttons come back without it.
TEST_F(UIGamePanelTest, AStageNameWhoseRoomWentOffLeavesWithIt) {
    // Keeps the game from starting a stage of its own while the seconds below pass.
    GameManager::Instance().SetActive(false);
    constexpr auto BATTLE_FIELD = static_cast<int64_t>(BattleField);
    PutRows(TableManager::ThemeInfoTable(), {{.Id = BATTLE_FIELD, .ThemeContentsType = BattleField}});
    PutRows(TableManager::StageInfoTable(),
            {{.Id = BATTLE_FIELD, .ThemeId = BATTLE_FIELD, .StageNo = 1, .Name = TextId{917001}}});
    constexpr double BANNER_OVER_SECONDS = 5;
    const auto isNameSeen = [this] {
        const Node& banner = *panel->GetNode().FindDescendant("StartStageNameText");
        return banner.ActiveInHierarchy() && banner.GetComponent<Text>()->Alpha() > 0;
    };
    const struct {
        int64_t named;
        int64_t after;
        const char* what;
    } cases[] = {{BATTLE_FIELD, 101, "named with its room off"}, {101, BATTLE_FIELD, "its room off midway"}};
    // The first case names a battle field, whose room for the banner is off from the start. The
    // second names 101 and loses the room one second into the banner.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        panel->SetUI(each.named);
        panel->ShowStartStageText();
        StepSeconds(1);
        panel->SetUI(each.after);
        StepSeconds(BANNER_OVER_SECONDS);
        // Back in the adventure the banner's room is on again, so a name that had merely been
        // hidden with it would now come back into sight.
        panel->SetUI(101);
        Step();
        EXPECT_FALSE(isNameSeen());
    }
}

TEST_F(UIGamePanelTest, TheSkillBarTakesTheCompactListsEquipModeAway) {
    constexpr int64_t WAITING_SKILL = 11;
    UIGamePanelSkillListView& list = panel->GetSkillView();
    list.SetEquipSkillMode(WAITING_SKILL, true);
    ASSERT_TRUE(list.IsEquipMode());
    // Creating the full skill bar is all that is done here, and that alone has to end the compact
    // list's wait for a slot.
    Templates::Instantiate<UIDefaultView>("UIDefaultView");
    EXPECT_FALSE(list.IsEquipMode());
}

TEST_F(UIGamePanelTest, InARaidTheDemonsTwoGaugesReadTheSameFigure) {
    panel->SetUI(101);
    // Sets 900 before the raid, so that a gauge that is not updated by the later call would still
    // read 900 and be noticed.
    panel->SetPlayerGaugeBar(900, 1000);
    panel->SetUI(1501);
    panel->ShowRaidGauge();
    panel->SetPlayerGaugeBar(300, 1000);
    EXPECT_EQ(WordsOf("BossRaidLifeGaugeBar"), "300/1,000");
    EXPECT_EQ(WordsOf("LifeTimeGauge"), "300/1,000");
}

TEST_F(UIGamePanelTest, BehindAPopupTheStageChangesWithoutTheBlackCover) {
    panel->SetUI(101);
    PushPanel<UIEffectInfoPopup>();
    // With a popup on the stack none of the calls that would darken the screen may bring up the
    // cover: the fade in, the plain black, the stage name and the fade out are tried in turn.
    panel->FadeIn(1);
    EXPECT_FALSE(IsShown("FadingImage"));
    panel->SetBlack();
    panel->ShowStartStageText();
    EXPECT_FALSE(IsShown("FadingImage"));
    panel->FadeOut(1);
    EXPECT_FALSE(IsShown("FadingImage"));

    // In the open the cover still hides the change.
    PopPanel();
    panel->SetBlack();
    EXPECT_TRUE(IsShown("FadingImage"));
}

/// Each gain flashes as it is revealed, and its flash passes while the next run is still counted down.
TEST_F(UIGamePanelTest, TheFlashOfARevealedGainPassesBeforeTheNextRun) {
    constexpr double REVEALED_SECONDS = 1;
    constexpr double FLASH_PASSED_SECONDS = 1.5;
    GameManager& game = GameManager::Instance();
    game.SetActive(false);
    // The current stage and the one shown are both 101, while the repeat play is asked for 103;
    // the assertion below makes sure that the mode took hold.
    game.SetCurStageId(101);
    // A refused request still sets the repeat play it asks for.
    user->Stages().CheatAddClearStage(103);
    game.Selection().OnSelectStage({.StageId = 103, .IsRetry = true, .AutoPlayCount = 3});
    ASSERT_TRUE(game.Selection().IsAutoPlayMode());
    panel->SetUI(101);

    // Two rewards are passed, so two flashes are expected once both have been revealed.
    panel->ShowAutoStartTimer({{100, Decimal(5)}, {101, Decimal(1)}}, {});
    StepSeconds(REVEALED_SECONDS);
    Node& gains = Shown("AutoStartTimerObj");
    EXPECT_EQ(ShownFlashes(gains), 2);
    StepSeconds(FLASH_PASSED_SECONDS);
    // The countdown must still be on show; were its node already hidden, finding no flashes would
    // say nothing.
    ASSERT_TRUE(gains.ActiveInHierarchy());
    EXPECT_EQ(ShownFlashes(gains), 0) << "the gains pulse for as long as the countdown runs";
}

// Repeat play over the theme bosses goes on to the next boss that is back; once none is, the runs end on
// their results rather than on a stage that does not exist.
TEST_F(UIGamePanelTest, RepeatedThemeBossesEndOnTheirResultsOnceNoneIsBack) {
    // Asleep, so that it starts no stage of its own.
    GameManager::Instance().SetActive(false);
    panel->SetUI(THEME_BOSS_STAGE);
    int cancelled = 0;
    // Stage 101 is not cleared yet, so the boss 4001 is still closed and there is no next run: the
    // handler for the end is called once and no stage is selected.
    panel->ShowAutoStartTimer({{100, Decimal(5)}}, [&cancelled] { ++cancelled; });
    Step();
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(cancelled, 1);

    // Clearing 101 opens the boss, so the same call now selects it and leaves the count of
    // cancellations at 1.
    user->Stages().CheatAddClearStage(101);
    panel->ShowAutoStartTimer({{100, Decimal(5)}}, [&cancelled] { ++cancelled; });
    Step();
    EXPECT_EQ(selected, std::vector<int64_t>{THEME_BOSS_STAGE});
    EXPECT_EQ(cancelled, 1);
}

TEST_F(UIGamePanelTest, AFarmedStageOffersTheBossAndABossStageTheSurrender) {
    panel->SetUI(101);
    // SetUI decides which kind of stage it is, and SetStageBtn then brings in the button that
    // belongs to it: the boss challenge on 101, the surrender on the boss stage 103.
    panel->SetStageBtn(true);
    EXPECT_TRUE(IsOffered("StageBossBtn"));
    EXPECT_FALSE(IsOffered("SurrenderBtn"));

    panel->SetUI(103);
    panel->SetStageBtn(true);
    EXPECT_FALSE(IsOffered("StageBossBtn"));
    EXPECT_TRUE(IsOffered("SurrenderBtn"));

    // Taking the buttons away has to reach the surrender too, although the stage is still a boss
    // stage.
    panel->SetStageBtn(false);
    EXPECT_FALSE(IsOffered("SurrenderBtn"));
}

// A raid's fight is given up as the others are, by the same button in the stage buttons' column; its
// surrender waits for the boss's first wound by itself. The event dungeon gives up from its own view.
TEST_F(UIGamePanelTest, ARaidOffersTheSurrenderOfTheOtherFights) {
    PutRaidStages();
    const auto isSurrenderInView = [] {
        // Asks for the parents as well, because in the event dungeon the button's own switch would
        // not tell whether its column is in view.
        return UIGamePanel::Instance().GetNode().FindDescendant("SurrenderBtn")->ActiveInHierarchy();
    };
    for (const int64_t raid : {1301, 1501}) {
        SCOPED_TRACE(raid);
        // Takes the buttons away before the stage changes and brings them back after it, the same
        // order as at a stage's start.
        panel->SetStageBtn(false);
        panel->SetUI(raid);
        panel->SetStageBtn(true);
        EXPECT_TRUE(isSurrenderInView());
        EXPECT_FALSE(IsShown("AdventureBtnObj"));
        EXPECT_FALSE(IsShown("StageBossBtn"));
    }
    panel->SetUI(2001);
    panel->SetStageBtn(true);
    EXPECT_FALSE(isSurrenderInView());
}

// A raid's gauges and score come in with its boss, seconds after the start: Give up and the side buttons
// stand where they stood on the raid's first frame.
TEST_F(UIGamePanelTest, GiveUpAndTheSideButtonsStandStillAsARaidsGaugesAndScoreComeIn) {
    PutRaidStages();
    // A rectangle read is laid out first.
    const auto rectsNow = [this] {
        std::vector<Rect> rects;
        for (std::string_view name : {"SurrenderBtn", "sideButtons"}) {
            rects.push_back(RectTransform::Of(*panel->GetNode().FindDescendant(name)).WorldRect());
        }
        return rects;
    };
    for (const int64_t raid : {1301, 1501, 2001}) {
        SCOPED_TRACE(raid);
        // Each raid is entered from the adventure, so that the layout of the raid before it cannot
        // pass for the right one.
        panel->SetUI(101);
        panel->SetStageBtn(true);
        panel->SetStageBtn(false);
        panel->SetUI(raid);
        panel->SetStageBtn(true);
        const std::vector<Rect> firstFrame = rectsNow();
        // IsSeen rather than IsShown: the gauges and the score may hold their room while faded to
        // nothing, which keeps the buttons below from moving when they appear.
        EXPECT_FALSE(IsSeen("RaidGaugeObj"));
        EXPECT_FALSE(IsSeen("RaidDamageObj"));

        panel->ShowRaidGauge();
        EXPECT_EQ(rectsNow(), firstFrame);
        EXPECT_TRUE(IsSeen("RaidGaugeObj"));
        panel->SetActiveRaidDamageText(true);
        EXPECT_EQ(rectsNow(), firstFrame);
        EXPECT_TRUE(IsSeen("RaidDamageObj"));
    }
}

// A battle field's gauges and live ranking come in as its boss lands, and the ranking fills row by
// row: the effect icons and the quest bar below them stand where they stood on the fight's first frame.
TEST_F(UIGamePanelTest, TheEffectIconsStandStillAsABattleFieldsGaugesAndRankingComeIn) {
    constexpr auto BATTLE_FIELD = static_cast<int64_t>(BattleField);
    PutRows(TableManager::ThemeInfoTable(), {{.Id = BATTLE_FIELD, .ThemeContentsType = BattleField}});
    PutRows(TableManager::StageInfoTable(), {{.Id = BATTLE_FIELD, .ThemeId = BATTLE_FIELD, .StageNo = 1}});
    const auto rectsNow = [this] {
        std::vector<Rect> rects;
        for (std::string_view name : {"effectRow", "questLine"}) {
            rects.push_back(RectTransform::Of(*panel->GetNode().FindDescendant(name)).WorldRect());
        }
        return rects;
    };
    panel->SetUI(BATTLE_FIELD);
    const std::vector<Rect> firstFrame = rectsNow();
    // The ranking counts as seen when its room is visible and the list in it is switched on;
    // before the boss lands at least one of the two must be missing.
    EXPECT_FALSE(IsSeen("rankingRoom") && IsShown("ViewBattleFieldBattleRanking"));

    panel->ShowRaidGauge();
    panel->SetActiveBattleFieldRanking(true);
    EXPECT_EQ(rectsNow(), firstFrame);
    EXPECT_TRUE(IsSeen("rankingRoom") && IsShown("ViewBattleFieldBattleRanking"));
    // The rows are switched on one at a time, as a reveal would do it, and the layout is compared
    // after each, so that a failure names the row that pushed the icons.
    for (std::string_view row : {"row1", "row2", "row3", "row4", "row5"}) {
        panel->GetNode().FindDescendant(row)->SetActive(true);
        EXPECT_EQ(rectsNow(), firstFrame) << row;
    }
}

// Over a tab the stage buttons stand in a row beside the monsters' gauge. Each stage start takes Give up away
// until the fight begins: Stop, the quest bar and the side buttons stay where they are, and Give up comes
// back to its own place.
TEST_F(UIGamePanelTest, OverATabAStageStartMovesNothingBesideTheStageButtons) {
    PutOverATab();
    // Going on to bosses by itself is what brings up the Stop button, whose place is compared
    // below.
    GameManager::Instance().SetAutoStageBossMode(true);
    const auto rectsNow = [this] {
        return RectsOf({"stopAutoBtn", "SurrenderBtn", "questBox", "sideButtons"});
    };
    panel->SetUI(103);
    panel->SetStageBtn(true);
    ASSERT_TRUE(IsOffered("stopAutoBtn"));
    ASSERT_TRUE(IsOffered("SurrenderBtn"));
    // Lets the layout and the fades of the start come to rest, so that the rectangles kept for
    // comparison are those of the running fight.
    StepSeconds(1);
    const std::vector<Rect> fight = rectsNow();

    panel->SetStageBtn(false);
    // The surrender is among the compared rectangles even while it is away: it must keep its place
    // in the row, out of sight and closed to taps, or its neighbours would close up.
    EXPECT_EQ(rectsNow(), fight);
    EXPECT_FALSE(IsOffered("SurrenderBtn"));
    panel->SetUI(103);
    panel->SetStageBtn(true);
    EXPECT_EQ(rectsNow(), fight);
    EXPECT_TRUE(IsOffered("SurrenderBtn"));
}

// Over a tab too, a raid's gauges and score come in with its boss without moving Give up or the side
// buttons.
TEST_F(UIGamePanelTest, OverATabARaidsGaugesAndScoreMoveNoButton) {
    PutRaidStages();
    PutOverATab();
    // The event dungeon is left out here, since its surrender is not in this column.
    for (const int64_t raid : {1301, 1501}) {
        SCOPED_TRACE(raid);
        panel->SetStageBtn(false);
        panel->SetUI(raid);
        panel->SetStageBtn(true);
        // Taken with the stage buttons already back, as on the raid's first frame; the gauges and
        // the score are then added one after the other, each with its own comparison.
        const std::vector<Rect> firstFrame = RectsOf({"SurrenderBtn", "sideButtons", "questBox"});
        panel->ShowRaidGauge();
        EXPECT_EQ(RectsOf({"SurrenderBtn", "sideButtons", "questBox"}), firstFrame);
        panel->SetActiveRaidDamageText(true);
        EXPECT_EQ(RectsOf({"SurrenderBtn", "sideButtons", "questBox"}), firstFrame);
    }
}

// Boss and guild raids run at normal speed, so their Give up column offers no speed mode.
TEST_F(UIGamePanelTest, SpeedModeIsOfferedOnlyWhereTheFightRunsFaster) {
    PutRows(TableManager::ThemeInfoTable(), {{.Id = BOSS_RAID_THEME, .ThemeContentsType = BOSS_RAID}});
    PutRows(TableManager::StageInfoTable(), {{.Id = 1301, .ThemeId = BOSS_RAID_THEME, .StageNo = 1}});
    // The stage from which speed mode opens is read from the shared data instead of being written
    // here. A row is put in for it and the user's progress is set to it, so that the mode is open
    // and only the kind of stage decides.
    const int64_t speedModeFrom = SharedData().seasonPassConstData->speedModeMinStageId;
    PutRows(TableManager::StageInfoTable(), {{.Id = speedModeFrom, .ThemeId = FOREST, .StageNo = 50}});
    user->Stages().SetLastAdventureStageId(speedModeFrom);
    const std::pair<int64_t, bool> cases[] = {{102, true}, {707, true}, {1301, false}, {1501, false}};
    for (const auto& [stage, offered] : cases) {
        SCOPED_TRACE(stage);
        // Both the game and the panel are told of the stage, so that they agree on which fight is
        // running when the buttons are set.
        GameManager::Instance().SetCurStageId(stage);
        panel->SetUI(stage);
        panel->SetStageBtn(true);
        EXPECT_EQ(IsShown("_buttonSpeedMode"), offered);
    }
}

TEST_F(UIGamePanelTest, TheBossButtonChallengesTheNextStageOrALaterBoss) {
    // After 102 the next stage is 103, itself a boss. The tap also switches on going from boss to
    // boss, which is checked below.
    ChallengeAfter(102, {});
    EXPECT_EQ(selected, std::vector<int64_t>{103});
    EXPECT_TRUE(GameManager::Instance().AutoStageBossMode());

    // In the first half of a land, its first boss not yet beaten.
    selected.clear();
    // The stage after 101 is 102, but that is cleared already, so the choice goes on to the next
    // boss, 103.
    ChallengeAfter(101, {102});
    EXPECT_EQ(selected, std::vector<int64_t>{103});

    // In the second half, the opening boss of the next land.
    selected.clear();
    // 105 is cleared, and 106 is passed over because it has no boss; the next one is 201, the
    // first stage of the cave.
    ChallengeAfter(104, {105});
    EXPECT_EQ(selected, std::vector<int64_t>{201});
}

TEST_F(UIGamePanelTest, WithNoStageBeyondTheBossButtonOnlyTells) {
    // 201 is the last adventure stage in the table. The tower, the guild hunt and the theme boss
    // have higher ids but belong to other kinds of themes, so they must not be picked.
    ChallengeAfter(201, {});
    EXPECT_TRUE(selected.empty());
}

TEST_F(UIGamePanelTest, AfterTheTrainingAQuestInHandOutlivesTheLaunch) {
    constexpr int64_t LAST_MISSION = 9;
    ReplaceRows(TableManager::TrainingMissionInfoTable(), {});
    PutRows(TableManager::TrainingMissionInfoTable(),
            {{.Id = LAST_MISSION, .MissionNo = 9, .MissionType = TrainingMissionType::COMPLETE}});
    ReplaceRows(TableManager::QuestInfoTable(), {});
    PutRows(TableManager::QuestInfoTable(),
            {{.Id = 80, .ActivateLevel = 0, .Value = 10}, {.Id = 90, .Value = 5}});
    // A mission of type COMPLETE marks the end of the training, and from there on the bar deals
    // with quests.
    user->TrainingMissions().SetTrainingMission(LAST_MISSION, 0);
    QuestRules& quests = user->Quests();

    // No quest yet: one is picked.
    panel->Show();
    ASSERT_EQ(quests.GetCurQuestId(), 80);
    // One point of progress towards 10: were a quest picked anew by the event below, this would be
    // lost.
    quests.AddQuest(static_cast<QuestType>(80), 1);

    // A later launch raises the same event, and keeps the quest with its progress.
    UIEventManager::Call(UIEventType::UPDATE_TRAINING_MISSION,
                         UpdateTrainingMissionEventData{.ResetUI = true});
    EXPECT_EQ(quests.GetCurQuestId(), 80);
    EXPECT_EQ(quests.GetCurQuestValue(), 1);
}

TEST_F(UIGamePanelTest, TheQuestBarStepsAsideInTheFightsAgainstOthersAndTheEventDungeon) {
    ReplaceRows(TableManager::TrainingMissionInfoTable(), {});
    PutRows(TableManager::TrainingMissionInfoTable(),
            {{.Id = 9, .MissionNo = 9, .MissionType = TrainingMissionType::COMPLETE}});
    ReplaceRows(TableManager::QuestInfoTable(), {});
    PutRows(TableManager::QuestInfoTable(), {{.Id = 80, .Value = 10}});
    // Puts the training at its end, so that the bar is there for quests and its absence is due to
    // the fight.
    user->TrainingMissions().SetTrainingMission(9, 0);
    for (const ThemeContentsType type : {PVP, CovenantofBlood, BattleField, EVENT_DUNGEON}) {
        const auto themeId = static_cast<int64_t>(type);
        PutRows(TableManager::ThemeInfoTable(), {{.Id = themeId, .ThemeContentsType = type}});
        PutRows(TableManager::StageInfoTable(), {{.Id = themeId, .ThemeId = themeId, .StageNo = 1}});
        // Each kind of fight is entered from 101 with the bar on show, so the bar has to come back
        // after one fight before the next can take it away.
        panel->SetUI(101);
        ASSERT_TRUE(IsShown("ExtendedObj"));
        panel->SetUI(themeId);
        EXPECT_FALSE(IsShown("ExtendedObj")) << themeId;
    }
}

TEST_F(UIGamePanelTest, TheTrainingBarCountsTheMissionAndGoesWithTheChain) {
    ReplaceRows(TableManager::TrainingMissionInfoTable(), {});
    PutRows(TableManager::TrainingMissionInfoTable(),
            {{.Id = 1, .MissionNo = 1, .MissionType = TrainingMissionType::LEVEL_UP, .MissionValue = 5},
             {.Id = 9, .MissionNo = 9, .MissionType = TrainingMissionType::COMPLETE}});
    TrainingMissionRules& training = user->TrainingMissions();
    // Mission 1 stands at 3 of the 5 it asks for, so the count is shown without the mark of
    // completion.
    training.SetTrainingMission(1, 3);
    panel->Show();
    EXPECT_EQ(WordsOf("ValueText"), "(3/5)");
    EXPECT_TRUE(WordsOf("TitleText").starts_with("1."));
    EXPECT_FALSE(IsShown("CompleteObj"));

    // The rules are changed directly and the bar learns of it by the event; with ResetUI false the
    // same mission is refreshed in place.
    training.SetTrainingMission(1, 5);
    UIEventManager::Call(UIEventType::UPDATE_TRAINING_MISSION,
                         UpdateTrainingMissionEventData{.ResetUI = false});
    EXPECT_EQ(WordsOf("ValueText"), "(5/5)");
    EXPECT_TRUE(IsShown("CompleteObj"));

    // A level past the goal still reads the goal.
    training.SetTrainingMission(1, 7);
    UIEventManager::Call(UIEventType::UPDATE_TRAINING_MISSION,
                         UpdateTrainingMissionEventData{.ResetUI = false});
    EXPECT_EQ(WordsOf("ValueText"), "(5/5)");
    EXPECT_TRUE(IsShown("CompleteObj"));

    // The chain's last entry has nothing to count, so the reset takes the whole bar away.
    training.SetTrainingMission(9, 0);
    UIEventManager::Call(UIEventType::UPDATE_TRAINING_MISSION,
                         UpdateTrainingMissionEventData{.ResetUI = true});
    EXPECT_FALSE(IsShown("TrainingMissionInfo"));
}

// Notes what the end of the training asks for, in the order of the calls, instead of creating
// anything.
class NotedBlessingServices : public SpiritBlessingServices {
public:
    void CreateSpecialMission() override { asked.emplace_back("special mission"); }
    void CreateStarterPackage() override { asked.emplace_back("starter package"); }

    std::vector<std::string> asked;
};

// Counts the requests, so that a second one for the same event would show.
class NotedEventServices : public EventServices {
public:
    void CreateConsumeEvent() override { ++consumeEvents; }

    int consumeEvents = 0;
};

TEST_F(UIGamePanelTest, CollectingTheLastMissionOpensWhatTheEndOfTheTrainingOffers) {
    // The client tables are left out, so the missions put in below are the ones in use.
    auto shared = UseShippedTables({.clientTables = false});
    // The order of missions comes from the shared data: after 1 follows 9, the closing one, so
    // collecting mission 1 ends the training.
    Edit(shared->tutorialOrder, [](auto& order) { order.tutorialOrders = {1, 9}; });
    ReplaceRows(TableManager::TrainingMissionInfoTable(), {});
    PutRows(TableManager::TrainingMissionInfoTable(),
            {{.Id = 1, .MissionNo = 1, .MissionType = TrainingMissionType::LEVEL_UP, .MissionValue = 5},
             {.Id = 9, .MissionNo = 9, .MissionType = TrainingMissionType::COMPLETE}});
    auto& blessing = user->Services().Install<SpiritBlessingServices, NotedBlessingServices>();
    auto& events = user->Services().Install<EventServices, NotedEventServices>();
    // 5 of 5, so that the reward can be collected by the tap below.
    user->TrainingMissions().SetTrainingMission(1, 5);
    panel->Show();

    panel->GetNode()
        .FindDescendant("TrainingMissionInfo")
        ->GetComponent<UITrainingMissionInfo>()
        ->OnReceiveBtnClick();

    ASSERT_TRUE(user->TrainingMissions().IsLastTrainingMission());
    // The order counts as well: the starter package is asked for before the special mission.
    EXPECT_THAT(blessing.asked, testing::ElementsAre("starter package", "special mission"));
    EXPECT_EQ(events.consumeEvents, 1);
}

TEST_F(UIGamePanelTest, TheTrainingCountIsGrouped) {
    ReplaceRows(TableManager::TrainingMissionInfoTable(), {});
    PutRows(TableManager::TrainingMissionInfoTable(),
            {{.Id = 1, .MissionNo = 1, .MissionType = TrainingMissionType::LEVEL_UP, .MissionValue = 5000}});
    // Both the value and the goal are over a thousand, so each side of the count needs its
    // separator.
    user->TrainingMissions().SetTrainingMission(1, 1200);
    panel->Show();
    EXPECT_EQ(WordsOf("ValueText"), "(1,200/5,000)");
}

TEST_F(UIGamePanelTest, ACollectedTrainingRewardReportsTheClearAndTheFunnelStepOfItsPlace) {
    constexpr int64_t GOLD = 1;
    auto shared = UseShippedTables(
        {.shared = {{"firebaseEventData", R"([{"logName": "mission_clear", "isService": true}])"}},
         .clientTables = false});
    // Mission 4 is put second on purpose: its place, its id and its position in the table differ,
    // so the funnel step shows which one was used.
    Edit(shared->tutorialOrder, [](auto& order) { order.tutorialOrders = {7, 4, 9}; });
    auto owned = std::make_unique<NotedAnalytics>();
    // The reference is taken before the logger becomes the owner, and stays valid for as long as
    // the logger keeps the object.
    NotedAnalytics& analytics = *owned;
    FirebaseLogger::Install(std::move(owned));
    FirebaseLogger::SetIsFirebaseInitDone(true);
    // The reward points to this item, so the table needs a row for it.
    PutRows(TableManager::ItemInfoTable(), {{.Id = GOLD}});
    ReplaceRows(TableManager::TrainingMissionInfoTable(), {});
    PutRows(TableManager::TrainingMissionInfoTable(),
            {{.Id = 4,
              .MissionNo = 4,
              .MissionType = TrainingMissionType::LEVEL_UP,
              .MissionValue = 5,
              .RewardId1 = GOLD,
              .RewardValue1 = 10},
             {.Id = 9, .MissionNo = 9, .MissionType = TrainingMissionType::COMPLETE}});
    user->TrainingMissions().SetTrainingMission(4, 5);
    panel->Show();

    panel->GetNode()
        .FindDescendant("TrainingMissionInfo")
        ->GetComponent<UITrainingMissionInfo>()
        ->OnReceiveBtnClick();
    Step();
    ASSERT_EQ(analytics.events, (std::vector<std::string>{"mission_clear", "d0_flow_check"}));
    // Mission 4 is second in the server's order.
    EXPECT_EQ(std::get<int64_t>(analytics.lastParameters.at(0).value), 100);
    EXPECT_EQ(std::get<std::string>(analytics.lastParameters.at(1).value), "complete_mission2");
}

TEST_F(UIGamePanelTest, ASkillEquippedOntoAFullBarWaitsThereForItsSlot) {
    constexpr int64_t FIRST_SKILL = 11;
    constexpr int OPEN_SLOTS = 6;
    // Skills 11 to 16 fill the six slots and 17 is the one too many.
    constexpr int64_t NEW_SKILL = FIRST_SKILL + OPEN_SLOTS;
    SkillRules& skills = user->Skills();
    for (int64_t id = FIRST_SKILL; id <= NEW_SKILL; ++id) {
        PutRows(TableManager::SkillInfoTable(), {{.Id = id, .Grade = 1, .SkillType = SkillType::ATTACK}});
        skills.AddSkill(id);
    }
    // The index counts from 0, so the last of six open slots is 5.
    skills.SetOpenedSkillSlotIndex(OPEN_SLOTS - 1);
    // Clears the bar, so that slot i holds skill 11 + i after the loop, whatever adding the skills
    // did.
    skills.UnequipSkillAll();
    for (int i = 0; i < OPEN_SLOTS; ++i) {
        skills.EquipSkill(FIRST_SKILL + i, i);
    }
    // Automatic equipping is switched on once the bar is full: even so no skill may be pushed out,
    // and the user picks the slot.
    OptionManager::SetOption(OptionType::AUTO_EQUIP_SKILL, 1);
    Ref<UISkillInfoPopup> popup = PushPanel<UISkillInfoPopup>();
    popup->SetUI(NEW_SKILL);

    popup->OnEquipBtnClick();
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty()) << "the popup leaves the choice to the bar";
    // The popup has closed itself and the panel's list is now waiting for a slot to be tapped.
    EXPECT_TRUE(panel->GetSkillView().IsEquipMode());
}

// The fixture has no fight to step, so the frame's redraw pass runs alone.
TEST_F(UIGamePanelTest, TheOptionsButtonsFollowTheOptionsAsShownAfresh) {
    const auto look = [&] { return std::pair(IsShown("MailBtn"), IsShown("ArticleBtn")); };
    // Setting the stage again draws the buttons from the options, which gives the look that the
    // redraw has to match.
    const auto showAfresh = [&] {
        panel->SetUI(101);
        return look();
    };
    showAfresh();
    const std::function<void()> changes[] = {
        [&] { user->Services().SetOption(OptionType::TURN_ON_LOBBY_MAIL, 0); },
        [&] { user->Services().SetOption(OptionType::TURN_ON_LOBBY_ARTICLE, 0); },
    };
    // The changes add up: the article button is switched off with the mail button already gone, so
    // the pair differs from the last look each time.
    for (const std::function<void()>& change : changes) {
        const auto before = look();
        change();
        UIStateFollower::RedrawThoseInView();
        // Read before showAfresh runs, because that would redraw the buttons itself and hide a
        // redraw pass that did nothing.
        const auto followed = look();
        EXPECT_NE(followed, before);
        EXPECT_EQ(followed, showAfresh());
    }
}

}  // namespace
}  // namespace ember
