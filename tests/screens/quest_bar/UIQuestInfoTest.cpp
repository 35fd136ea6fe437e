/*
 * Drives the quest bar with hand-filled tables and checks what it shows: the quest, a level
 * mission in its place, the count, the complete mark, the flash and the guide's finger. The
 * fixture fills the tables, brings one user past the training with a quest of target 10, and then
 * shows the bar. Tests change the rules through the user and let the bar catch up by a call of
 * Show(), by the event that names a mission, or by a frame. A level mission is known by the key
 * that the bar reports, where 0 means that none is shown.
 */
#include "core/options/OptionManager.h"
#include "core/save/SecuredPrefs.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/MissionRecords.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "screens/adventure/UIAdventurePanel.h"
#include "screens/adventure/UINewAdeventurePanelWorld.h"
#include "screens/quest_bar/UIQuestInfo.h"
#include "screens/review/UIReviewPopup.h"
#include "screens/tutorial/GuideControls.h"
#include "sdk/static_data/VantelStaticData.h"
#include "sdk/ui/VantelButton.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MissionRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

// The row of type COMPLETE: a user set to it counts as done with the training, which the quest on
// the bar waits for. Setting FIRST_MISSION puts the training back in progress.
constexpr int64_t LAST_MISSION = 9;
constexpr int64_t FIRST_MISSION = 1;
// The reward of the quests put in here, so it needs its own row in the item table.
constexpr int64_t COIN_ID = 100;
// A quest type without a guide: clicking it unfinished gives a notice and makes no finger.
constexpr auto PLAY_TIME_QUEST = QuestType::PLAY_TIME;

class UIQuestInfoTest : public UITest {
protected:
    UIQuestInfoTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        // Emptied first, so that the two rows put next are the whole training and no shared row
        // stands between them.
        ReplaceRows(TableManager::TrainingMissionInfoTable(), {});
        PutRows(TableManager::TrainingMissionInfoTable(),
                {{.Id = FIRST_MISSION,
                  .MissionNo = 1,
                  .MissionType = TrainingMissionType::LEVEL_UP,
                  .MissionValue = 5},
                 {.Id = LAST_MISSION, .MissionNo = 9, .MissionType = TrainingMissionType::COMPLETE}});
        ReplaceRows(TableManager::QuestInfoTable(), {});
        // The target of 10 and the count of 0 are what the tests read as "(0/10)".
        PutRows(TableManager::QuestInfoTable(), {{.Id = static_cast<int64_t>(PLAY_TIME_QUEST),
                                                  .TitleText = TextId{917001},
                                                  .Value = 10,
                                                  .RewardId = COIN_ID,
                                                  .BaseRewardCount = 5}});
        PutRows(TableManager::ItemInfoTable(),
                {{.Id = COIN_ID, .ResName = "gallery_coin"},
                 {.Id = GameVariables::BlueGemItemId, .ResName = "gallery_coin"}});
        user = Make<UserInfoManager>();
        // The training and the quest are set before the bar is made, so the bar opens on the quest
        // without a further Show().
        user->TrainingMissions().SetTrainingMission(LAST_MISSION, 0);
        user->Quests().SetQuest(PLAY_TIME_QUEST);
        bar = Show(R"(<UIQuestInfo name="bar"/>)")->GetComponent<UIQuestInfo>();
    }

    // The found node is used unchecked, so the name must be in the bar's layout. ActiveSelf()
    // reads the node's own switch, whatever its parents say.
    bool IsShown(std::string_view name) const { return bar->GetNode().FindDescendant(name)->ActiveSelf(); }

    UserInfoManager* user = nullptr;
    UIQuestInfo* bar = nullptr;
};

// Two things hide the bar: a training still in progress, and the option turned off, which holds
// back a level mission as well as the quest.
TEST_F(UIQuestInfoTest, TheQuestWaitsForTheEndOfTheTrainingAndTheOption) {
    EXPECT_TRUE(IsShown("ExtendedObj"));
    EXPECT_EQ(bar->CurInfoType(), UIQuestInfo::InfoType::QUEST);
    EXPECT_EQ(WordsOf("ValueText", &bar->GetNode()), "(0/10)");

    user->TrainingMissions().SetTrainingMission(FIRST_MISSION, 0);
    bar->Show();
    EXPECT_FALSE(IsShown("ExtendedObj"));

    user->TrainingMissions().SetTrainingMission(LAST_MISSION, 0);
    OptionManager::SetOption(OptionType::TURN_ON_QUEST_INFO, 0);
    // The last number is the mission's target. The mission is made with the training over, so the
    // option alone can be what keeps it off the bar.
    user->LevelMissions().MakeLevelMissionData(LevelMissionType::KILL_MONSTER_COUNT, 50, 0, 10);
    bar->Show();
    EXPECT_FALSE(IsShown("ExtendedObj"));
    EXPECT_EQ(bar->ShownLevelMission(), 0);
}

TEST_F(UIQuestInfoTest, TheQuestAndTheLevelMissionCountsAreGrouped) {
    // A row with the same id takes the place of the fixture's, raising the target from 10 to 3600
    // so that the count needs a separator.
    PutRows(TableManager::QuestInfoTable(), {{.Id = static_cast<int64_t>(PLAY_TIME_QUEST),
                                              .TitleText = TextId{917001},
                                              .Value = 3600,
                                              .RewardId = COIN_ID,
                                              .BaseRewardCount = 5}});
    user->Quests().SetQuest(PLAY_TIME_QUEST);
    bar->Show();
    EXPECT_EQ(WordsOf("ValueText", &bar->GetNode()), "(0/3,600)");

    LevelMissionRules& missions = user->LevelMissions();
    missions.MakeLevelMissionData(LevelMissionType::KILL_MONSTER_COUNT, 50, 0, 5000);
    bar->Show();
    const int64_t shown = bar->ShownLevelMission();
    ASSERT_NE(shown, 0);
    // Setting the value goes to the rules; the event with the mission's key then has the bar write
    // the new count.
    missions.SetLevelMissionValue(shown, 1200);
    UIEventManager::Call(UIEventType::UPDATE_LEVEL_MISSION, UpdateLevelMissionEventData{.DBKey = shown});
    EXPECT_EQ(WordsOf("ValueText", &bar->GetNode()), "(1,200/5,000)");
}

/// A count that runs past its target is held at it, with the complete mark, for the quest and the mission.
TEST_F(UIQuestInfoTest, TheCountIsHeldAtItsTargetOnceMet) {
    struct Case {
        int progress;
        const char* shown;
        bool complete;
    };
    // One below the target, the target itself and one past it: 17 of 10 reads "(10/10)", not
    // "(17/10)".
    const Case cases[] = {{9, "(9/10)", false}, {10, "(10/10)", true}, {17, "(10/10)", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        // AddQuest() adds to the count, so the quest is set anew for each case; otherwise 9 and
        // then 10 would make 19.
        user->Quests().SetQuest(PLAY_TIME_QUEST);
        user->Quests().AddQuest(PLAY_TIME_QUEST, c.progress);
        bar->Show();
        EXPECT_EQ(WordsOf("ValueText", &bar->GetNode()), c.shown);
        EXPECT_EQ(IsShown("CompleteObj"), c.complete);
    }

    LevelMissionRules& missions = user->LevelMissions();
    // The same target as the quest's, so the same cases serve. SetLevelMissionValue() sets the
    // count outright and needs no reset between them.
    missions.MakeLevelMissionData(LevelMissionType::KILL_MONSTER_COUNT, 50, 0, 10);
    bar->Show();
    const int64_t shown = bar->ShownLevelMission();
    ASSERT_NE(shown, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        missions.SetLevelMissionValue(shown, c.progress);
        UIEventManager::Call(UIEventType::UPDATE_LEVEL_MISSION, UpdateLevelMissionEventData{.DBKey = shown});
        EXPECT_EQ(WordsOf("ValueText", &bar->GetNode()), c.shown);
        EXPECT_EQ(IsShown("CompleteObj"), c.complete);
    }
}

// Follows one mission through its life on the bar: a click too early gives a notice, a met target
// keeps it there with the complete mark, and the click after that takes the reward and brings the
// quest back.
TEST_F(UIQuestInfoTest, ALevelMissionStaysUntilItsRewardIsTaken) {
    LevelMissionRules& missions = user->LevelMissions();
    missions.MakeLevelMissionData(LevelMissionType::KILL_MONSTER_COUNT, 50, 0, 10);
    bar->Show();
    const int64_t shown = bar->ShownLevelMission();
    ASSERT_NE(shown, 0);

    bar->OnReceiveBtnClick();
    EXPECT_TRUE(IsTextShown("Finish the mission first."));

    missions.SetLevelMissionValue(shown, 10);
    UIEventManager::Call(UIEventType::UPDATE_LEVEL_MISSION, UpdateLevelMissionEventData{.DBKey = shown});
    // A fresh Show() must not drop a mission that is complete but not yet taken, or its reward
    // could no longer be claimed from the bar.
    bar->Show();
    EXPECT_EQ(bar->ShownLevelMission(), shown);
    EXPECT_TRUE(IsShown("CompleteObj"));

    bar->OnReceiveBtnClick();
    // The taken mission can still be looked up by its key; a CompleteTime other than 0 is what
    // marks it as taken.
    EXPECT_NE(missions.GetLevelMissionData(shown)->CompleteTime, 0);
    EXPECT_EQ(bar->CurInfoType(), UIQuestInfo::InfoType::QUEST);

    // The quest that follows counts on, though the taken mission is still held.
    user->Quests().AddQuest(PLAY_TIME_QUEST, 4);
    EXPECT_EQ(WordsOf("ValueText", &bar->GetNode()), "(4/10)");
}

/// A mission that leaves the held ones while on the bar gives the bar back to the quest, as on a fresh bar.
TEST_F(UIQuestInfoTest, AMissionThatIsGoneGivesWayToTheQuest) {
    LevelMissionRules& missions = user->LevelMissions();
    missions.MakeLevelMissionData(LevelMissionType::KILL_MONSTER_COUNT, 50, 0, 10);
    bar->Show();
    const int64_t shown = bar->ShownLevelMission();
    ASSERT_NE(shown, 0);

    missions.RemoveAddMissionReward(shown);
    // Neither Show() nor an event follows the removal: the bar has to notice within a frame that
    // its mission is gone.
    Step();
    EXPECT_EQ(bar->CurInfoType(), UIQuestInfo::InfoType::QUEST);
    EXPECT_EQ(WordsOf("ValueText", &bar->GetNode()), "(0/10)");
}

/// The missions that a new level brings take the quest's place on the bar in view, as on a fresh bar.
TEST_F(UIQuestInfoTest, ALevelMissionThatComesWhileTheQuestIsShownTakesItsPlace) {
    ASSERT_EQ(bar->CurInfoType(), UIQuestInfo::InfoType::QUEST);
    user->LevelMissions().MakeLevelMissionData(LevelMissionType::KILL_MONSTER_COUNT, 50, 0, 5);
    // As with a removal, one frame is enough for the bar to find the new mission by itself.
    Step();
    EXPECT_EQ(bar->CurInfoType(), UIQuestInfo::InfoType::LEVEL_MISSION);
    EXPECT_EQ(WordsOf("ValueText", &bar->GetNode()), "(0/5)");

    // A bar that the fight put aside stays aside.
    bar->SetActiveQuestInfo(false);
    user->LevelMissions().MakeLevelMissionData(LevelMissionType::KILL_MONSTER_COUNT, 60, 0, 8);
    Step();
    EXPECT_FALSE(IsShown("ExtendedObj"));
}

/// A quest that has no shortcut, or that this game does not know, only tells.
TEST_F(UIQuestInfoTest, AnUnfinishedQuestWithoutAGuideOnlyTells) {
    constexpr auto UNKNOWN_QUEST = static_cast<QuestType>(250);
    // The unknown type gets a full row as well, so the missing guide is what the two quests share,
    // not missing data.
    PutRows(TableManager::QuestInfoTable(), {{.Id = static_cast<int64_t>(UNKNOWN_QUEST),
                                              .TitleText = TextId{917001},
                                              .Value = 10,
                                              .RewardId = COIN_ID,
                                              .BaseRewardCount = 5}});
    for (const QuestType quest : {PLAY_TIME_QUEST, UNKNOWN_QUEST}) {
        SCOPED_TRACE(static_cast<int>(quest));
        user->Quests().SetQuest(quest);
        bar->Show();
        bar->OnReceiveBtnClick();
        EXPECT_TRUE(IsTextShown("Keep playing to finish this quest."));
        EXPECT_EQ(bar->NowFinger(), nullptr);
    }
}

/// The flash of a count that moves goes out once it has run, and a bar shown again is not left lit.
TEST_F(UIQuestInfoTest, TheFlashOfACountGoesOut) {
    const Node& flash = *bar->GetNode().FindDescendant("EffectImageTweener");
    user->Quests().AddQuest(PLAY_TIME_QUEST, 1);
    ASSERT_TRUE(flash.ActiveSelf());
    // Two seconds outlast the flash, which then puts itself out.
    StepSeconds(2);
    EXPECT_FALSE(flash.ActiveSelf());

    user->Quests().AddQuest(PLAY_TIME_QUEST, 1);
    ASSERT_TRUE(flash.ActiveSelf());
    // Hidden in the middle of a flash, with no frame before the check: hiding has to put the flash
    // out itself, since its run is cut short.
    bar->SetActiveQuestInfo(false);
    EXPECT_FALSE(flash.ActiveSelf());
}

// The finger is made as a child of the control it points at, and the bar keeps hold of it until
// the panels change.
TEST_F(UIQuestInfoTest, AFingerGoesWithTheNextChangeOfPanels) {
    Node* target = Show(R"(<SmallButton name="target" text="Go"/>)");
    bar->CreateFinger(*target);
    ASSERT_NE(bar->NowFinger(), nullptr);
    EXPECT_TRUE(bar->NowFinger()->IsChildOf(target));

    // No frame passes before the check, so the finger is dropped by the push itself.
    PushPanel<UIReviewPopup>();
    EXPECT_EQ(bar->NowFinger(), nullptr);

    // Every guide makes a new one.
    bar->CreateFinger(*target);
    EXPECT_NE(bar->NowFinger(), nullptr);
}

TEST_F(UIQuestInfoTest, AnUnfinishedQuestPutsTheFingerOnTheControlOfItsScreen) {
    // The quest's screen is already in view, so the click has a control to point at straight away.
    Node* dolls = Show("<UIDollView/>");
    PutRows(TableManager::QuestInfoTable(), {{.Id = static_cast<int64_t>(QuestType::COMPOSE_DOLL),
                                              .TitleText = TextId{917001},
                                              .Value = 1,
                                              .RewardId = COIN_ID,
                                              .BaseRewardCount = 5}});
    user->Quests().SetQuest(QuestType::COMPOSE_DOLL);
    // No Show() stands between the new quest and the click, so the click must already act on
    // COMPOSE_DOLL and not on the fixture's quest.
    bar->OnReceiveBtnClick();
    ASSERT_NE(bar->NowFinger(), nullptr);
    EXPECT_TRUE(bar->NowFinger()->IsChildOf(dolls->FindDescendant("ComposeAllBtn")));
}

TEST_F(UIQuestInfoTest, ALairBossQuestPutsTheFingerOnTheFirstLairOfTheMap) {
    // The fixture's rows describe no dungeons, so the map needs the shipped tables before it can
    // have lairs.
    LoadShippedTables();
    SecuredPrefs::Init();
    // Called directly with the quest's type, so neither a quest row nor a click is needed to
    // follow the guide.
    bar->MoveContent(QuestType::CLEAR_THEME_BOSS, TextId{10329});
    const UIAdventurePanel* map = Node::FindComponent<UIAdventurePanel>();
    ASSERT_NE(map, nullptr);
    // Index 0 is the first lair on the map; the finger must hang below that button's own node.
    const UINewAdventureStageBtn* lair = GuideControls::StageButton(*map, 0);
    ASSERT_NE(lair, nullptr);
    ASSERT_NE(bar->NowFinger(), nullptr);
    EXPECT_TRUE(bar->NowFinger()->IsChildOf(&lair->ButtonStage()->GetNode()));
}

}  // namespace
}  // namespace ember
