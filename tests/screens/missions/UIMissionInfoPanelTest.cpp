/*
 * Drives the mission panel through taps and simulated steps, and checks what it shows and pays for
 * daily missions, level missions and achievements. The tests write progress straight into the
 * player's rules and records, open the panel, then compare item counts, shown words and the input
 * lock with what the rules answer. The fixture's helpers build on one another: a level mission is
 * started, its goal is met, the level tab is opened and the reward is taken, which leaves the
 * bonus. Progress is mostly set before the panel is pushed; where it changes behind an open panel,
 * a Step or a tap comes before the widgets are read.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "core/input/InputManager.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/DayMissionRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "screens/missions/UIMissionInfoPanel.h"
#include "screens/missions/UIMissionInfoPanelSlot.h"
#include "screens/notices/IconNotice.h"
#include "screens/top_bar/UITopBar.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ApplovinMaxManager.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/MissionRows.h"
#include "tests/support/ButtonLooks.h"
#include "tests/support/ScriptedAdNetwork.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIFxRectangle.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

class UIMissionInfoPanelTest : public UITest {
protected:
    UIMissionInfoPanelTest() { UseShippedTables(); }

    // The table is keyed by the mission type's own number, so the enum value is cast to find its
    // row.
    static const MissionInfoData& Row(MissionType type) {
        return TableManager::MissionInfoTable()[static_cast<int64_t>(type)];
    }

    /// Meets the goal of a daily mission, and answers what its reward item holds then.
    Decimal Complete(MissionType type) {
        // The value is set to the goal itself, the smallest count that completes the mission. The
        // item count is read after that and before any tap, so a later difference from it is the
        // reward alone.
        user->DayMissions().SetDayMission(type, Row(type).Value);
        return user->Items().GetItemCount(Row(type).RewardId);
    }

    /// Starts a level mission of killing monsters and answers its key.
    int64_t StartLevelMission() {
        constexpr int ACTIVATE_LEVEL = 50;
        user->LevelMissions().MakeLevelMissionData(LevelMissionType::KILL_MONSTER_COUNT, ACTIVATE_LEVEL, 0,
                                                   LEVEL_MISSION_GOAL);
        // The rules choose the key, so it is read back from the map. The first entry is the new
        // mission only while no other level mission is active, so a test should call this once and
        // keep the answer.
        return user->Records().levelMissionGroupInfo.ActiveMissionMap.begin()->first;
    }

    /// Opens the panel on its level missions.
    void OpenLevelTab() {
        // Leaves the level tab drawn: callers read its widgets or tap its buttons straight away,
        // without another Step.
        PushPanel<UIMissionInfoPanel>();
        Step();
        Tap("levelTab");
    }

    /// A level mission done, its reward taken on the open panel and its bonus left to claim.
    int64_t TakeAMissionsRewardLeavingItsBonus() {
        const int64_t dbKey = StartLevelMission();
        // The goal is met before the tab opens, so the button already offers the reward when it is
        // tapped. The mission stays active after that receipt, and the next tap on the same button
        // goes for the bonus.
        user->LevelMissions().SetLevelMissionValue(dbKey, LEVEL_MISSION_GOAL);
        OpenLevelTab();
        Tap("RewardBtn");
        return dbKey;
    }

    /// The daily missions of the rows that play the receipt's effect.
    static std::vector<MissionType> HighlightedDayMissions() {
        // Mission types are collected instead of row positions, because a receipt reorders the
        // list and a position would then point to another mission.
        std::vector<MissionType> types;
        for (UIMissionInfoPanelSlot* slot :
             UICanvas::Instance().GetNode().GetComponentsInChildren<UIMissionInfoPanelSlot>()) {
            // A row counts as highlighted when an effect component is found anywhere below its
            // node; how far the effect has run plays no part.
            if (!slot->GetNode().GetComponentsInChildren<UIFxRectangle>().empty()) {
                types.push_back(slot->CurDayMissionType());
            }
        }
        return types;
    }

    // Counts on whichever tab is open. It serves where the rows have been refilled with
    // achievements, and a daily mission type would say nothing about them.
    static size_t HighlightedRows() { return HighlightedDayMissions().size(); }

    // Goal of the missions that StartLevelMission makes. Tests meet it exactly or go past it: a
    // value of 4 * 100 = 400 must still read as 100/100.
    static constexpr int64_t LEVEL_MISSION_GOAL = 100;
    // Made by its initializer, so it exists before the constructor body puts the tables in.
    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

TEST_F(UIMissionInfoPanelTest, ADailyRewardIsTakenOnce) {
    const Decimal before = Complete(MissionType::KILL_MONSTER);
    PushPanel<UIMissionInfoPanel>();
    Step();

    // The finished mission is listed first, so its button is the first.
    Tap("RewardBtn");
    const Decimal reward(Row(MissionType::KILL_MONSTER).RewardValue);
    EXPECT_EQ(user->Items().GetItemCount(Row(MissionType::KILL_MONSTER).RewardId), before + reward);
    EXPECT_TRUE(user->DayMissions().IsDayMissionRewardReceived(MissionType::KILL_MONSTER));
    // It counts towards clearing the day's missions.
    EXPECT_EQ(user->DayMissions().GetDayMissionValue(MissionType::CLEAR_DAY_MISSION), 1);

    // Receive all finds nothing more, and grants nothing twice.
    Tap("ReceiveAllBtn");
    EXPECT_EQ(user->Items().GetItemCount(Row(MissionType::KILL_MONSTER).RewardId), before + reward);
    EXPECT_FALSE(user->DayMissions().CanReceiveDayMissionReward(MissionType::KILL_MONSTER));
}

TEST_F(UIMissionInfoPanelTest, TheReceiptsEffectPlaysOnTheMissionTakenAfterTheListReorders) {
    // Two finished missions are needed. With one alone, the taken row would have no waiting reward
    // to fall below, and an effect left behind at the first position could go unnoticed.
    Complete(MissionType::PLAY_TIME);
    Complete(MissionType::CLEAR_STAGE);
    PushPanel<UIMissionInfoPanel>();
    Step();

    // The first row is the play time; once taken, it falls below the stages still to take.
    Tap("RewardBtn");
    // The comparison is by mission: an effect that stayed at the first position would answer
    // CLEAR_STAGE here, as that mission moves up when the play time is taken.
    EXPECT_EQ(HighlightedDayMissions(), std::vector<MissionType>{MissionType::PLAY_TIME});
}

TEST_F(UIMissionInfoPanelTest, TheReceiptsEffectPassesAndNeverFollowsARowToAnotherMission) {
    // An upper bound in simulated seconds. The effect must be over by then, but its exact length
    // is not pinned.
    constexpr double LONGER_THAN_A_FLASH = 3;
    Complete(MissionType::PLAY_TIME);
    Complete(MissionType::CLEAR_STAGE);
    PushPanel<UIMissionInfoPanel>();
    Step();

    Tap("RewardBtn");
    // Asserted, because the zero counts that follow would also hold if the effect had never
    // started.
    ASSERT_EQ(HighlightedDayMissions(), std::vector<MissionType>{MissionType::PLAY_TIME});
    // The rows are filled for the achievements at once: none of them carries the daily mission's effect.
    Tap("achievementTab");
    EXPECT_EQ(HighlightedRows(), 0U);
    Tap("dayTab");
    // Coming back to the daily list does not restart the effect, although the play time's row is
    // listed there again.
    EXPECT_EQ(HighlightedRows(), 0U);

    // Taken and left to run, it ends by itself.
    Tap("RewardBtn");
    ASSERT_EQ(HighlightedDayMissions(), std::vector<MissionType>{MissionType::CLEAR_STAGE});
    StepSeconds(LONGER_THAN_A_FLASH);
    EXPECT_EQ(HighlightedRows(), 0U);
}

TEST_F(UIMissionInfoPanelTest, ThePlayTimeCountsInMinutesAsItsTitleDoes) {
    // 76 seconds are one whole minute and 16 seconds, so the gauge must read 1, neither 76 nor a
    // rounded up 2. The goal in the table is in seconds too, hence its division by 60 below.
    constexpr int SECONDS_PLAYED = 76;
    user->DayMissions().SetDayMission(MissionType::PLAY_TIME, SECONDS_PLAYED);
    PushPanel<UIMissionInfoPanel>();
    Step();

    const std::string gauge = Format("1/{0} min", Row(MissionType::PLAY_TIME).Value / 60);
    EXPECT_TRUE(IsTextShown(gauge)) << gauge;
}

TEST_F(UIMissionInfoPanelTest, ARowsButtonLightsOnceItsGoalIsReachedExactly) {
    // Looks the row up anew on each call instead of keeping a button, since the list may be
    // reordered once the goal is met and the same button could then serve another mission. The
    // throw makes an absent row fail the test with words, where a null pointer would crash it.
    const auto buttonOf = [](MissionType type) -> UIButton& {
        for (UIMissionInfoPanelSlot* slot : Node::FindComponents<UIMissionInfoPanelSlot>()) {
            if (slot->CurDayMissionType() == type) {
                return *slot->GetNode().FindDescendant("RewardBtn")->GetComponent<UIButton>();
            }
        }
        throw std::runtime_error("no row of the mission");
    };
    // One below the goal must look off, and Complete then sets the goal exactly. For a goal of 100
    // that means 99 is off and 100 is on, so a comparison with > in place of >= would show.
    user->DayMissions().SetDayMission(MissionType::KILL_MONSTER, Row(MissionType::KILL_MONSTER).Value - 1);
    PushPanel<UIMissionInfoPanel>();
    Step();
    EXPECT_FALSE(LooksOn(buttonOf(MissionType::KILL_MONSTER)));

    Complete(MissionType::KILL_MONSTER);
    // The panel is not reopened: one step has to be enough for its rows to take up the new value.
    Step();
    EXPECT_TRUE(LooksOn(buttonOf(MissionType::KILL_MONSTER)));
}

TEST_F(UIMissionInfoPanelTest, ThePlayTimeAchievementCountsInWholeMinutes) {
    constexpr int64_t TICKS_PER_MINUTE = TimeSpan::TICKS_PER_MINUTE;
    // The table is emptied first, so the row put in next is the only achievement, and no shipped
    // one can show the same words or be listed above it.
    ReplaceRows(TableManager::AchievementInfoTable(), {});
    PutRows(TableManager::AchievementInfoTable(), {{.Id = 1,
                                                    .Level = 1,
                                                    .AchievementType = AchievementType::ACC_USER_PLAY_TIME,
                                                    .TargetValue = 120 * TICKS_PER_MINUTE,
                                                    .RewardId = GameVariables::BlueGemItemId,
                                                    .RewardCount = 1}});
    // Keep the order of rows, refresh, value: the refresh has to see the replaced table, and it
    // must not run after the value is set, where it could change it.
    user->Achievements().RefreshAchievementValue();
    // Value and goal are both held in ticks, here 150 minutes against 120. The shown count is the
    // smaller of the two in minutes, so the row reads 120/120 and not 150/120 or a raw number of
    // ticks.
    user->Achievements().SetAchievementValue(AchievementType::ACC_USER_PLAY_TIME, 150 * TICKS_PER_MINUTE);
    PushPanel<UIMissionInfoPanel>();
    Step();
    Tap("achievementTab");

    // Ready, so listed first; its count stops at the goal.
    EXPECT_TRUE(IsTextShown("120/120"));
}

TEST_F(UIMissionInfoPanelTest, ALevelMissionsCountIsGrouped) {
    // Made by hand because the helper's goal of 100 is too short for a thousands separator. The
    // value set below, 1200, stays under the goal of 5000, so capping at the goal plays no part in
    // the text.
    user->LevelMissions().MakeLevelMissionData(LevelMissionType::KILL_MONSTER_COUNT, 50, 0, 5000);
    const int64_t dbKey = user->Records().levelMissionGroupInfo.ActiveMissionMap.begin()->first;
    user->LevelMissions().SetLevelMissionValue(dbKey, 1200);
    OpenLevelTab();
    EXPECT_TRUE(IsTextShown("1,200/5,000"));
}

TEST_F(UIMissionInfoPanelTest, TheAchievementsNoticeGroupsItsTotalAsTheIconDoes) {
    // Four digits, so that the grouped "2,700" differs from the plain number.
    constexpr int64_t REWARD = 2700;
    // One achievement alone, ready once.
    ReplaceRows(TableManager::AchievementInfoTable(), {});
    PutRows(TableManager::AchievementInfoTable(), {{.Id = 1,
                                                    .Level = 1,
                                                    .AchievementType = AchievementType::MAX_SKILL_COUNT,
                                                    .TargetValue = 1,
                                                    .RewardId = GameVariables::BlueGemItemId,
                                                    .RewardCount = REWARD}});
    user->Achievements().RefreshAchievementValue();
    // A value of 1 against a target of 1 makes the achievement ready once, so the total of the tap
    // on receive all is a single reward.
    user->Achievements().SetAchievementValue(AchievementType::MAX_SKILL_COUNT, 1);
    PushPanel<UIMissionInfoPanel>();
    Step();
    Tap("achievementTab");

    Tap("ReceiveAllBtn");
    const std::vector<UINoticeItem*> notices = Node::FindComponents<UINoticeItem>();
    // Asserted before front() is called, as front() on an empty vector is undefined.
    ASSERT_EQ(notices.size(), 1U);
    std::vector<std::string> words;
    // Which child holds the sentence is left open: the words of all texts below the notice are
    // gathered, and one of them must match exactly.
    for (const Text* text : notices.front()->GetNode().GetComponentsInChildren<Text>()) {
        words.push_back(text->PlainText());
    }
    EXPECT_THAT(words, testing::Contains("Achievement rewards received: 2,700"));
}

TEST_F(UIMissionInfoPanelTest, ACountPastItsGoalReadsTheGoal) {
    const int64_t kills = Row(MissionType::KILL_MONSTER).Value;
    const int64_t minutes = Row(MissionType::PLAY_TIME).Value / 60;
    // The values go well past their goals: kills to twice the goal plus one, play time to three
    // times its goal, the level mission to 400 of 100. The surplus is large enough to change the
    // shown number even after seconds become minutes.
    user->DayMissions().SetDayMission(MissionType::KILL_MONSTER, kills * 2 + 1);
    user->DayMissions().SetDayMission(MissionType::PLAY_TIME, Row(MissionType::PLAY_TIME).Value * 3);
    const int64_t dbKey = StartLevelMission();
    user->LevelMissions().SetLevelMissionValue(dbKey, LEVEL_MISSION_GOAL * 4);
    PushPanel<UIMissionInfoPanel>();
    Step();

    // Both placeholders take argument 0, so the count and the goal are held to the same number.
    EXPECT_TRUE(IsTextShown(Format("{0}/{0}", kills))) << kills;
    EXPECT_TRUE(IsTextShown(Format("{0}/{0} min", minutes))) << minutes;
    Tap("levelTab");
    EXPECT_TRUE(IsTextShown(Format("{0}/{0}", LEVEL_MISSION_GOAL)));
}

TEST_F(UIMissionInfoPanelTest, ACompletedMissionWithoutItsBonusShowsItsOwnCount) {
    constexpr int64_t SAVED_COUNT = 36;
    const int64_t dbKey = StartLevelMission();
    // A reference into the player's record, so the assignments below change the saved mission
    // itself. Writing it directly allows a state that meeting the goal would not give: completed,
    // with a count of 36 out of 100.
    UserLevelMissionInfo& saved = user->Records().levelMissionGroupInfo.ActiveMissionMap.At(dbKey);
    saved.CurMissionValue = SAVED_COUNT;
    // A completed mission is marked by its time, not by its count. A row that drew the goal for
    // completed missions would read 100/100 here.
    saved.CompleteTime = TimeManager::ServerTimeTick();
    OpenLevelTab();

    EXPECT_TRUE(IsTextShown(Format("{0}/{1}", SAVED_COUNT, LEVEL_MISSION_GOAL)));
}

TEST_F(UIMissionInfoPanelTest, TheBonusBarRunsDownOverTheBonusHour) {
    constexpr float HALF = 0.5F;
    // A hundredth of the hour is 36 seconds, which leaves room for the clock to move between
    // writing the record and drawing the bar.
    constexpr float TOLERANCE = 0.01F;
    const int64_t dbKey = StartLevelMission();
    UserLevelMissionInfo& saved = user->Records().levelMissionGroupInfo.ActiveMissionMap.At(dbKey);
    saved.CurMissionValue = LEVEL_MISSION_GOAL;
    // Completed half an hour ago, in ticks. The bonus lasts one hour, so (60 - 30) / 60 = 0.5 of
    // the bar is left.
    saved.CompleteTime = TimeManager::ServerTimeTick() - TimeSpan::TICKS_PER_HOUR / 2;
    // Checks the setup first: without a bonus to claim, the fill of the bar would say nothing
    // about the time left.
    ASSERT_TRUE(user->LevelMissions().CanReceiveAdditionalLevelMissionReward(dbKey));
    OpenLevelTab();

    EXPECT_NEAR(Shown("FrontGaugeImage").GetComponent<Image>()->FillAmount(), HALF, TOLERANCE);
}

TEST_F(UIMissionInfoPanelTest, ReceiveAllTakesEveryFinishedMissionButNotAnUnfinishedOne) {
    Complete(MissionType::GACHA_DOLL);
    Complete(MissionType::GACHA_RUNE);
    PushPanel<UIMissionInfoPanel>();
    Step();

    Tap("ReceiveAllBtn");
    EXPECT_TRUE(user->DayMissions().IsDayMissionRewardReceived(MissionType::GACHA_DOLL));
    EXPECT_TRUE(user->DayMissions().IsDayMissionRewardReceived(MissionType::GACHA_RUNE));
    // This mission was given no progress, so it stands for the unfinished ones that receive all
    // must pass over.
    EXPECT_FALSE(user->DayMissions().IsDayMissionRewardReceived(MissionType::GACHA_SKILL));
    // Two receipts count for clearing the day's missions, for a later click.
    EXPECT_EQ(user->DayMissions().GetDayMissionValue(MissionType::CLEAR_DAY_MISSION), 2);
    EXPECT_FALSE(user->DayMissions().IsDayMissionRewardReceived(MissionType::CLEAR_DAY_MISSION));
}

TEST_F(UIMissionInfoPanelTest, ALevelMissionPaysOnceAndWithTheAdPassItsBonusAtOnce) {
    LevelMissionRules& missions = user->LevelMissions();
    const int64_t dbKey = StartLevelMission();
    // The reward and the balance are read before the first tap, so each later balance can be
    // written as a sum from this starting point.
    const Decimal reward = missions.GetLevelMissionData(dbKey)->RewardValue;
    const Decimal gemsBefore = user->Items().GetItemCount(GameVariables::BlueGemItemId);
    OpenLevelTab();

    // An unmet goal pays nothing.
    Tap("RewardBtn");
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::BlueGemItemId), gemsBefore);

    // The goal is met while the tab is open: the button that has just paid nothing now pays the
    // reward.
    missions.SetLevelMissionValue(dbKey, LEVEL_MISSION_GOAL);
    Tap("RewardBtn");
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::BlueGemItemId), gemsBefore + reward);
    // A time above zero marks the mission as completed, and the bonus hour is counted from it.
    EXPECT_GT(missions.GetLevelMissionData(dbKey)->CompleteTime, 0);
    ASSERT_TRUE(missions.CanReceiveAdditionalLevelMissionReward(dbKey));
    EXPECT_EQ(WordsOf("MissionTitleText"), "Watch an ad");

    // With the ad pass the bonus comes without an ad, and only once.
    user->Records().userSubDataInfo.IsAdPassActivated = true;
    // Read while the bonus is still open to claim; after the tap the rules no longer offer it.
    const Decimal bonus = missions.GetLevelMissionAdditionalRewardValue(dbKey);
    Tap("RewardBtn");
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::BlueGemItemId), gemsBefore + reward + bonus);
    EXPECT_FALSE(missions.CanReceiveAdditionalLevelMissionReward(dbKey));
    // The receipt without an ad must also leave the input free, or the player could tap nothing
    // afterwards.
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIMissionInfoPanelTest, ABonusWhoseAdCannotPlayPaysNothingAndFreesTheScreen) {
    LevelMissionRules& missions = user->LevelMissions();
    const int64_t dbKey = TakeAMissionsRewardLeavingItsBonus();
    // Taken after the first reward was paid, so from here on the balance must not move at all.
    const Decimal gemsBefore = user->Items().GetItemCount(GameVariables::BlueGemItemId);

    // No ad network is ready here, so the ad ends at once with its error.
    Tap("RewardBtn");
    Step();
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::BlueGemItemId), gemsBefore);
    // A failed ad does not use the bonus up: it stays open to claim, and the player can try again
    // within the hour.
    EXPECT_TRUE(missions.CanReceiveAdditionalLevelMissionReward(dbKey));
    EXPECT_TRUE(IsTextShown(AdsManager::GetNotEnoughAdsMsg()));
    EXPECT_FALSE(InputManager::IsLocked());
    // The loading object is sought below the panel and asked for its own flag, since Shown is of
    // use only for nodes that are on the screen.
    EXPECT_FALSE(Shown("UIMissionInfoPanel").FindDescendant("AdLoadingObj")->ActiveSelf());
}

TEST_F(UIMissionInfoPanelTest, ABonusWhoseHourEndsDuringItsAdSaysTheTimeRanOut) {
    auto owned = std::make_unique<ScriptedAdNetwork>();
    // The raw pointer is taken before ownership moves into InstallNetwork, because `owned` is null
    // afterwards. It is valid as long as the installed network lives.
    ScriptedAdNetwork* network = owned.get();
    // Set before the tap, so the ad starts to play and does not end at once with an error.
    network->ready = true;
    ApplovinMaxManager::InstallNetwork(std::move(owned));
    AdsManager::Instance();
    LevelMissionRules& missions = user->LevelMissions();
    const int64_t dbKey = TakeAMissionsRewardLeavingItsBonus();
    const Decimal gemsBefore = user->Items().GetItemCount(GameVariables::BlueGemItemId);

    Tap("RewardBtn");
    ASSERT_EQ(network->shows, 1);
    // The test plays the ad's events through this listener, so a null here has to stop it.
    ASSERT_NE(network->listener, nullptr);
    // The mission is still there while the ad plays, so its absence at the end comes from the hour
    // running out. The completion is then moved back by an hour and one tick, just beyond the
    // bonus time.
    ASSERT_NE(missions.GetLevelMissionData(dbKey), nullptr);
    // The bonus hour runs out while the ad plays to its end.
    user->Records().levelMissionGroupInfo.ActiveMissionMap.At(dbKey).CompleteTime =
        TimeManager::ServerTimeTick() - TimeSpan::TICKS_PER_HOUR - 1;
    const AdInfo info{.adUnitId = "unit", .networkName = "network", .placement = "mission", .revenue = 0};
    // The reward event comes before the hidden event, as for an ad watched to its end and then
    // closed. The refusal is thus due to the time and not to a skipped ad.
    network->listener->OnRewardedAdReceivedRewardEvent("unit", info);
    network->listener->OnRewardedAdHiddenEvent("unit", info);
    // The outcome follows the ad after a delay; the extra 0.1 seconds carry the clock past it.
    StepSeconds(AdsManager::REWARD_DELAY_SECONDS + 0.1);

    EXPECT_EQ(user->Items().GetItemCount(GameVariables::BlueGemItemId), gemsBefore);
    EXPECT_TRUE(IsTextShown("The time for the bonus reward has run out."));
    // The tab follows: the mission whose hour is over is gone from it.
    EXPECT_EQ(missions.GetLevelMissionData(dbKey), nullptr);
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(UIMissionInfoPanelTest, APlayerAtTheFirstBatchLevelWithItsMissionsDoneIsToldNoneWaitsNow) {
    // The player's level and the last batch's level are the same and no mission is active, so the
    // tab is empty because the batch is used up. A player below the starting level gets other
    // words, which the next test reads.
    user->Character().SetUserLevel(GameVariables::LevelMissionStartUserLevel);
    user->Records().levelMissionGroupInfo.LastLevelMissionLevel = GameVariables::LevelMissionStartUserLevel;
    OpenLevelTab();
    EXPECT_EQ(WordsOf("EmptySlotText"), "There is no level mission now. New ones come every ten levels.");
}

TEST_F(UIMissionInfoPanelTest, ThePanelReopensOnItsLastTabAndTheBackKeyClosesIt) {
    PushPanel<UIMissionInfoPanel>();
    Step();
    Tap("levelTab");
    EXPECT_EQ(WordsOf("EmptySlotText"), "Level missions open at level 50.");

    PressBack();
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
    // No tab is tapped after this second opening, so the level tab can come only from what was
    // remembered across the closing.
    PushPanel<UIMissionInfoPanel>();
    Step();
    EXPECT_EQ(UIManagedPanel::Get<UIMissionInfoPanel>()->CurTabType(),
              UIMissionInfoPanel::TabType::LEVEL_MISSION);
}

TEST_F(UIMissionInfoPanelTest, TheTopBarCarriesTheTitleWhileThePanelIsShown) {
    Show(R"(<UITopBar name="bar"/>)");
    const Node& bar = UITopBar::Instance().GetNode();
    // The body is held once and asked for its own flag, so the same node is checked while the
    // panel is open and after the back key.
    const Node& body = *bar.FindDescendant("RootObj");

    PushPanel<UIMissionInfoPanel>();
    Step();
    EXPECT_TRUE(body.ActiveSelf());
    EXPECT_EQ(bar.FindDescendant("NameText")->GetComponent<Text>()->GetText(), "Missions");

    PressBack();
    EXPECT_FALSE(body.ActiveSelf());
}

TEST_F(UIMissionInfoPanelTest, TheOpenPanelShowsWhatAFreshOpeningWouldAfterAGoalIsMet) {
    // The first callback opens the panel and the second changes the state behind it. The goal is
    // met through the rules, without a tap, so the open panel has to take the change up by itself.
    ExpectFollowsTheState(
        []() -> UIManagedPanel& {
            Ref<UIMissionInfoPanel> panel = PushPanel<UIMissionInfoPanel>();
            return *panel;
        },
        [&] { Complete(MissionType::KILL_MONSTER); });
}

TEST_F(UIMissionInfoPanelTest, TheChosenTabOutlastsAChange) {
    StartLevelMission();
    OpenLevelTab();
    // Read on the level tab. The change that follows concerns a daily mission, so a panel that
    // fell back to the daily tab on refresh would show another title.
    const std::string title = WordsOf("TitleText");
    Complete(MissionType::KILL_MONSTER);
    Step();
    EXPECT_EQ(WordsOf("TitleText"), title);
}

TEST_F(UIMissionInfoPanelTest, ReceiveAllLooksOnWhileARewardWaitsWhateverTheRedDotOptions) {
    // The player has switched the mission dots off; the rewards wait all the same.
    user->Reddots().SetReddotOption(ReddotType::CAN_ACQUIRE_DAY_MISSION_REWARD, false);
    user->Reddots().SetReddotOption(ReddotType::CAN_ACQUIRE_LEVEL_MISSION_REWARD, false);
    Complete(MissionType::KILL_MONSTER);
    PushPanel<UIMissionInfoPanel>();
    Step();
    EXPECT_TRUE(LooksOn(*Shown("ReceiveAllBtn").GetComponent<UIButton>()));

    // Started and finished while the daily tab is open. Each of the two tabs has its own dot
    // option, so the button is checked on both.
    const int64_t dbKey = StartLevelMission();
    user->LevelMissions().SetLevelMissionValue(dbKey, LEVEL_MISSION_GOAL);
    Tap("levelTab");
    EXPECT_TRUE(LooksOn(*Shown("ReceiveAllBtn").GetComponent<UIButton>()));
}

}  // namespace
}  // namespace ember
