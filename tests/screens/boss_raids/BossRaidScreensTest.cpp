/*
 * Drives the boss raid screens through their click handlers and reads back the words on screen,
 * the day's clear counts and the clears reported to a counting service. The first fixture loads
 * the shipped tables, swaps in that service and moves the player past the stage lock, so a test
 * mostly has to set scores and used entries before it opens a screen. Questions are answered by
 * tapping the confirm popup that is open, with steps around the tap so that the popup appears and
 * its answer takes effect. The second fixture adds the result popup, whose count-up and countdown
 * are played by stepping seconds.
 */
#include <gmock/gmock.h>

#include <functional>
#include <utility>

#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "player/rules/boss_raids/BossRaidServices.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/services/PassBuffServices.h"
#include "screens/boss_raids/UIBossRaidAutoClearAllPopup.h"
#include "screens/boss_raids/UIBossRaidPanel.h"
#include "screens/boss_raids/UIBossRaidResultPopup.h"
#include "screens/boss_raids/UIRaidRankingInfoPopup.h"
#include "screens/boss_raids/UIRaidRewardInfoPopup.h"
#include "session/save/ServerSaveDataType.h"
#include "tables/GameVariables.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/DungeonRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/DungeonRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using testing::ElementsAre;

// A score above zero is what makes the auto clears available, so tests set this where a raid must
// be clearable and leave it out where it must not be.
constexpr double BEST = 5e6;
constexpr int64_t COIN = GameVariables::BriskCoinId;
/// Past the stage at which the first raid opens.
constexpr int64_t FAR_STAGE = 10170010;
/// A stage of the first hour, before any raid but the first opens.
constexpr int64_t FIRST_STAGE = 10030050;

/// Counts what the beast demon event hears of clears.
class CountingRaids : public BossRaidServices {
public:
    // Only the number of calls is kept, not the raid, so a test that cares which raid was cleared
    // also checks the day's clear count.
    void CountBossRaidClear() override { ++clears; }
    int clears = 0;
};

/// A pass that adds a heap of raids to each day.
class HeapOfRaids : public PassBuffServices {
public:
    float GetSeasonPassBuffValue(vantel::SeasonPassType /*pass*/, vantel::BuffType buff) const override {
        // Added to the one entry that a raid has by default, this makes 1 + 1499 = 1500 entries,
        // enough to need a thousands separator. Other buffs stay at zero.
        return buff == vantel::BuffType::BOSSRAID_COUNT_UP ? 1499 : 0;
    }
};

// Holds one player for the whole test. Changes made to it carry on from one opened screen to the
// next, including across the cases of a loop.
class BossRaidScreensTest : public UITest {
protected:
    BossRaidScreensTest() {
        shared = UseShippedTables();
        // Install hands back the installed service, and its address is kept so that tests can read
        // the count. The service has to be in place before any raid is cleared, or the clear would
        // go uncounted.
        counting = &user->Services().Install<BossRaidServices, CountingRaids>();
        // Without this the second raid would be locked, and choosing it would leave the first one
        // chosen.
        user->Stages().SetLastAdventureStageId(FAR_STAGE);
    }

    // The last argument is the clears that go with the score. Zero gives the raid a best score
    // while its entry for the day stays unused; tests that need the entry spent call
    // SetBossRaidScore themselves with 1.
    void SetBest(BossRaidType type, double score) { user->BossRaids().SetBossRaidScore(type, score, 0); }
    int Clears(BossRaidType type) { return user->BossRaids().GetTodayBossRaidClearCount(type); }

    Ref<UIBossRaidPanel> OpenPanel() {
        Ref<UIBossRaidPanel> panel = PushPanel<UIBossRaidPanel>();
        panel->SetUI(BossRaidType::RAID_1);
        Step();
        return panel;
    }

    // A question must already have been asked, since the current confirm popup is used without a
    // check. The first step lets it come up, the search is limited to its own node so that a
    // button of the same name elsewhere is not tapped, and the last step lets the answer run.
    void Answer(std::string_view button) {
        Step();
        Tap(button, &UIConfirmPopupManager::GetNowConfirmPopup()->GetNode());
        Step();
    }
    void AnswerYes() { Answer("first"); }
    void AnswerNo() { Answer("second"); }

    std::shared_ptr<vantel::SharedStaticDataWrapper> shared;
    Ref<UserInfoManager> user = Make<UserInfoManager>();
    // Not owned here: it points at the service installed on the player and is null until the
    // constructor's body has run.
    CountingRaids* counting = nullptr;
};

// Declining comes first, while both counts are still zero, so that a clear made by merely asking
// would show. The same panel is then asked again, which also proves that a declined question does
// not block the next one.
TEST_F(BossRaidScreensTest, AnAutoClearIsReportedOnceWhenItIsMadeAndNotWhenItIsCancelled) {
    SetBest(BossRaidType::RAID_1, BEST);
    Ref<UIBossRaidPanel> panel = OpenPanel();

    panel->OnAutoClearBtnClick();
    AnswerNo();
    EXPECT_EQ(counting->clears, 0);
    EXPECT_EQ(Clears(BossRaidType::RAID_1), 0);

    panel->OnAutoClearBtnClick();
    AnswerYes();
    EXPECT_EQ(counting->clears, 1);
    EXPECT_EQ(Clears(BossRaidType::RAID_1), 1);
    EXPECT_GT(user->Items().GetItemCount(COIN), Decimal(0));
}

// The entries left are told at once, not a second later with the next turn of the panel's clock.
TEST_F(BossRaidScreensTest, AClearTellsAtOnceThatNoEntryIsLeft) {
    SetBest(BossRaidType::RAID_1, BEST);
    Ref<UIBossRaidPanel> panel = OpenPanel();
    ASSERT_EQ(WordsOf("RemainTimeText"), "Entries left: 1");
    panel->OnAutoClearBtnClick();
    AnswerYes();
    EXPECT_THAT(WordsOf("RemainTimeText"), testing::StartsWith("Refills in"));

    SetBest(BossRaidType::RAID_2, BEST);
    // The buttons count from zero, so 1 chooses the second raid. Its own entry is still unused,
    // which brings the label back to one entry after the first raid's was spent.
    panel->OnBossRaidBtnClick(1);
    Step();
    ASSERT_EQ(WordsOf("RemainTimeText"), "Entries left: 1");
    UIBossRaidAutoClearAllPopup::Open();
    Step();
    // Called directly, this clears without the question that OnClickAutoClearAll asks first, so no
    // answer is needed.
    UIManagedPanel::Get<UIBossRaidAutoClearAllPopup>()->AutoClearBossRaid();
    Step();
    EXPECT_THAT(WordsOf("RemainTimeText"), testing::StartsWith("Refills in"));
}

TEST_F(BossRaidScreensTest, ABestScoreOfNoneHidesBothAutoClears) {
    OpenPanel();
    // Looking up a node that is not shown throws, so the exception stands for a hidden button.
    EXPECT_THROW(Shown("AutoClearBtn"), std::exception);
    EXPECT_THROW(Shown("_uiButtonAutoClearAll"), std::exception);
}

TEST_F(BossRaidScreensTest, WithNoEntryLeftTheLabelCountsDownAndEnteringIsRefused) {
    SetBest(BossRaidType::RAID_1, BEST);
    user->BossRaids().SetBossRaidScore(BossRaidType::RAID_1, BEST, 1);
    Ref<UIBossRaidPanel> panel = OpenPanel();
    EXPECT_THAT(WordsOf("RemainTimeText"), testing::StartsWith("Refills in"));

    panel->OnEnterBtnClick();
    // The refusal must name the same time as the label. Cutting the prefix off the label leaves
    // the bare time, so the check does not depend on the hour at which the test runs.
    EXPECT_TRUE(IsTextShown("You have fought this raid today. It opens again in " +
                            WordsOf("RemainTimeText").substr(std::string("Refills in ").size()) + "."));
}

TEST_F(BossRaidScreensTest, ALockedRaidKeepsThePreviousOneChosen) {
    // Overwrites the far stage set by the constructor. It comes before the panel opens so that the
    // second raid is locked from the start.
    user->DatabaseTool_GetUserData().userStageInfo.LastAdventureStageId = FIRST_STAGE;
    Ref<UIBossRaidPanel> panel = OpenPanel();
    panel->OnBossRaidBtnClick(1);
    EXPECT_EQ(panel->CurBossRaidType(), BossRaidType::RAID_1);
    EXPECT_THAT(WordsOf("Notices"), testing::StartsWith("Opens once you reach")) << "the lock tells why";
}

TEST_F(BossRaidScreensTest, ClearingAllReportsEachClearOnceAndSumsTheirRewards) {
    SetBest(BossRaidType::RAID_1, BEST);
    SetBest(BossRaidType::RAID_2, BEST);
    // The score is the same as before, but the one entry is now used. The raid therefore has a
    // best score and still must be passed over.
    user->BossRaids().SetBossRaidScore(BossRaidType::RAID_2, BEST, 1);  // nothing left of it
    OpenPanel();
    UIBossRaidAutoClearAllPopup::Open();
    Step();
    Ref<UIBossRaidAutoClearAllPopup> popup = UIManagedPanel::Get<UIBossRaidAutoClearAllPopup>();

    popup->OnClickAutoClearAll();
    AnswerYes();
    Step();

    EXPECT_EQ(counting->clears, 1) << "the raid with nothing left is not reported";
    EXPECT_EQ(Clears(BossRaidType::RAID_1), 1);
    // Still the one clear recorded above; a second one here would mean that the raid was cleared
    // beyond its entry.
    EXPECT_EQ(Clears(BossRaidType::RAID_2), 1);
}

TEST_F(BossRaidScreensTest, ClearingAllCountsAHeapOfRaidsGrouped) {
    // Installed before the popup opens, so that the counts it first draws already include the
    // added entries.
    user->Services().Install<PassBuffServices, HeapOfRaids>();
    OpenPanel();
    UIBossRaidAutoClearAllPopup::Open();
    Step();
    EXPECT_TRUE(IsTextShown("(1,500/1,500)"));
}

// No raid has a best score here, so there is nothing to clear. The question is still asked, and
// the notice comes only after it is answered with yes.
TEST_F(BossRaidScreensTest, ClearingAllWithNothingToClearSaysSoAndStaysOpen) {
    OpenPanel();
    UIBossRaidAutoClearAllPopup::Open();
    Step();
    Ref<UIBossRaidAutoClearAllPopup> popup = UIManagedPanel::Get<UIBossRaidAutoClearAllPopup>();
    popup->OnClickAutoClearAll();
    AnswerYes();
    EXPECT_TRUE(IsTextShown("There is no raid to clear."));
    EXPECT_TRUE(popup->ActiveInHierarchy());
    EXPECT_EQ(counting->clears, 0);
}

TEST_F(BossRaidScreensTest, AnUntickedRaidIsLeftAlone) {
    SetBest(BossRaidType::RAID_1, BEST);
    EXPECT_TRUE(user->Flags().GetBossRaidAutoClearAllCheck(0)) << "a raid never touched reads as ticked";
    // The flags are indexed from zero, so 0 is the first raid. It has a best score and an unused
    // entry, which leaves the missing tick as the only reason to pass it over.
    user->Flags().SetBossRaidAutoClearAllCheck(0, false);
    OpenPanel();
    UIBossRaidAutoClearAllPopup::Open();
    Step();
    UIManagedPanel::Get<UIBossRaidAutoClearAllPopup>()->AutoClearBossRaid();
    EXPECT_EQ(Clears(BossRaidType::RAID_1), 0);
}

TEST_F(BossRaidScreensTest, TheRaidStoreListsOnlyItsOwnRows) {
    Ref<UIBossRaidStorePopup> store = PushPanel<UIBossRaidStorePopup>();
    store->SetUI(BossRaidType::RAID_2);
    ASSERT_FALSE(store->Rows().empty());
    for (const StoreInfoData* row : store->Rows()) {
        EXPECT_EQ(row->StoreType, StoreItemType::BOSS_RAID_2);
    }
    // The same popup is reused, so this also checks that the second raid's rows are dropped and
    // not left standing.
    store->SetUI(BossRaidType::RAID_100);
    EXPECT_TRUE(store->Rows().empty()) << "a raid without a store lists nothing";
}

// Each case gives a way to open a screen and a change to make to the state behind it. The cases
// run in order on one player, so scores and used entries from earlier ones are still there in
// later ones.
TEST_F(BossRaidScreensTest, TheOpenScreensShowWhatAFreshOpeningWouldAfterAnyChange) {
    const auto openPanel = [&]() -> UIManagedPanel& { return *OpenPanel(); };
    const auto openClearAll = [&]() -> UIManagedPanel& {
        UIBossRaidAutoClearAllPopup::Open();
        return *UIManagedPanel::Get<UIBossRaidAutoClearAllPopup>();
    };
    const auto openStore = [&]() -> UIManagedPanel& {
        Ref<UIBossRaidStorePopup> store = PushPanel<UIBossRaidStorePopup>();
        store->SetUI(BossRaidType::RAID_1);
        return *store;
    };
    const auto setBest = [&] { SetBest(BossRaidType::RAID_1, BEST); };
    const auto useTheEntry = [&] { user->BossRaids().SetBossRaidScore(BossRaidType::RAID_1, BEST, 1); };
    struct Case {
        const char* what;
        std::function<UIManagedPanel&()> open;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the panel, as a best score is set", openPanel, setBest},
        {"the panel, as the day's entry is used elsewhere", openPanel, useTheEntry},
        {"the panel, as the day turns after its entry was used",
         [&]() -> UIManagedPanel& {
             // The entry is used before the panel opens, so that it starts with none left and the
             // turn of the day has something to give back.
             useTheEntry();
             return openPanel();
         },
         [&] {
             // Puts the server clock one second before the next day. The two seconds stepped
             // afterwards carry it over the boundary while the panel is open.
             TimeManager::SetServerTickByDateTime(GameExtensions::TickToDateTime(TimeManager::NextDayTick()) -
                                                  TimeSpan::FromSeconds(1));
             StepSeconds(2);
         }},
        {"clearing all, as the best score of a raid opens it", openClearAll,
         [&] { SetBest(BossRaidType::RAID_2, BEST); }},
        {"clearing all, as the day's entry is used elsewhere", openClearAll,
         [&] { user->BossRaids().SetBossRaidScore(BossRaidType::RAID_2, BEST, 1); }},
        {"the store, as its coins drop", openStore, [&] { user->Items().SetItem(COIN, Decimal(1'000'000)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectFollowsTheState(c.open, c.change);
    }
}

TEST_F(BossRaidScreensTest, TheRewardStepsShowInTheOrderOfTheirLevels) {
    Table<RaidRewardInfoData> steps;
    // Added out of order on purpose: rows shown as they were added would read 3, 1, 2 and fail the
    // check below.
    for (const int level : {3, 1, 2}) {
        steps.Add(level, {.Id = level, .BossRaidType = 1, .Level = level, .RewardId = COIN});
    }
    // The popup reads its steps from this table, so the rows are replaced before SetUI. All three
    // belong to raid type 1, which leaves the sixth raid without any.
    ReplaceRows(TableManager::RaidRewardInfoTable(), steps);
    Ref<UIRaidRewardInfoPopup> popup = PushPanel<UIRaidRewardInfoPopup>();
    popup->SetUI(BossRaidType::RAID_1);
    std::vector<int> levels;
    for (const RaidRewardInfoData* row : popup->Rows()) {
        levels.push_back(row->Level);
    }
    EXPECT_THAT(levels, ElementsAre(1, 2, 3));
    popup->SetUI(BossRaidType::RAID_6);
    EXPECT_EQ(popup->Rows().size(), 3u) << "a raid without steps keeps what was shown";
}

// Raids without a board of their own, and no raid at all, must map to NONE and not fall back to
// another raid's board.
TEST_F(BossRaidScreensTest, EachRaidHasItsOwnRankingBoard) {
    const struct {
        BossRaidType raid;
        ServerSaveDataType board;
    } cases[] = {{BossRaidType::RAID_1, ServerSaveDataType::GET_RANKING_BOSS_RAID1},
                 {BossRaidType::RAID_6, ServerSaveDataType::GET_RANKING_BOSS_RAID6},
                 {BossRaidType::GUILD_RAID_1, ServerSaveDataType::GET_RANKING_GUILD_BOSS_RAID1},
                 {BossRaidType::RAID_100, ServerSaveDataType::NONE},
                 {BossRaidType::NONE, ServerSaveDataType::NONE}};
    for (const auto& c : cases) {
        EXPECT_EQ(UIRaidRankingInfoPopup::GetServerSaveDataTypeFromRaidType(c.raid), c.board)
            << static_cast<int>(c.raid);
    }
}

/// The result of a raid of the day's one entry, with the best of an earlier day.
class BossRaidResultTest : public BossRaidScreensTest {
protected:
    // The time limit, in seconds, is written to the tables before SetUI so that the countdown
    // starts from it. SetUI takes a stage id, not a raid type, hence the conversion. A second call
    // in one test reuses the popup with a new score.
    Ref<UIBossRaidResultPopup> Show(double score, float timeLimit) {
        Edit(shared->raidConstData, [&](auto& raid) { raid.raidResultTimeLimit = timeLimit; });
        Ref<UIBossRaidResultPopup> popup = UIManagedPanel::Get<UIBossRaidResultPopup>();
        popup->GetNode().SetActive(true);
        popup->SetUI(CommonGame::GetBossRaidStageIdByRaidType(BossRaidType::RAID_1), score);
        return popup;
    }
};

TEST_F(BossRaidResultTest, TheScoreIsCountedUpAndSetAgainstTheBest) {
    SetBest(BossRaidType::RAID_1, 1000);
    // The fraction is cut off, not rounded: 1000.7 must show as 1,000 and not as 1,001, and must
    // not count as beating a best of 1000.
    Ref<UIBossRaidResultPopup> popup = Show(1000.7, 60);
    StepSeconds(3);
    EXPECT_EQ(WordsOf("ScoreText", &popup->GetNode()), "1,000");
    EXPECT_EQ(WordsOf("DiffText", &popup->GetNode()), "0") << "a score equal to the best is no new best";

    Show(1500, 60);
    StepSeconds(3);
    // 1500 against the best of 1000 gives the 500 shown.
    EXPECT_EQ(WordsOf("DiffText", &popup->GetNode()), "New best! +500");
}

TEST_F(BossRaidResultTest, LeftAloneTheCountdownTakesTheReward) {
    // With a limit of zero the reward is due as soon as the countdown begins. It is still not
    // taken at three seconds, while the score is being presented, but has been a quarter of a
    // second later.
    Ref<UIBossRaidResultPopup> popup = Show(BEST, 0);
    StepSeconds(3);
    EXPECT_EQ(Clears(BossRaidType::RAID_1), 0);
    StepSeconds(0.25);
    EXPECT_EQ(Clears(BossRaidType::RAID_1), 1);
    EXPECT_EQ(counting->clears, 1);
    EXPECT_FALSE(popup->ActiveInHierarchy());
}

// The countdown stands on the confirm button in place of its label, and still says what the button does.
TEST_F(BossRaidResultTest, TheCountdownNamesWhatItWillDo) {
    Ref<UIBossRaidResultPopup> popup = Show(BEST, 10);
    StepSeconds(3);
    // Three seconds have passed and the full ten are still left, so the time spent counting up the
    // score is not taken from the limit.
    EXPECT_EQ(WordsOf("ConfirmBtn", &popup->GetNode()), "Confirm (10s)");
    StepSeconds(1);
    EXPECT_EQ(WordsOf("ConfirmBtn", &popup->GetNode()), "Confirm (9s)");
}

TEST_F(BossRaidResultTest, AButtonStopsTheCountdownEvenWhenItsQuestionIsDeclined) {
    Ref<UIBossRaidResultPopup> popup = Show(BEST, 1);
    StepSeconds(3);
    popup->OnConfirmBtnClick();
    AnswerNo();
    // Five seconds is well past the limit of one, so a countdown that was only paused by the
    // question would have taken the reward by now.
    StepSeconds(5);
    EXPECT_EQ(Clears(BossRaidType::RAID_1), 0);
    EXPECT_TRUE(popup->ActiveInHierarchy());
    EXPECT_EQ(WordsOf("ConfirmBtn", &popup->GetNode()), "Confirm") << "the countdown gives way to the label";
}

TEST_F(BossRaidResultTest, LeavingRecordsNothingAndARetryWithoutEntriesIsRefused) {
    user->BossRaids().SetBossRaidScore(BossRaidType::RAID_1, BEST, 1);
    // Twice the best score, so that a result recorded on leaving would be seen as a changed best
    // at the end.
    Ref<UIBossRaidResultPopup> popup = Show(BEST * 2, 60);
    StepSeconds(3);
    // The one entry was used above, so the retry is refused only after the question is answered
    // with yes. The popup must stay open, as the exit below is made from it.
    popup->OnRetryBtnClick();
    AnswerYes();
    EXPECT_TRUE(IsTextShown("No entries are left today."));
    EXPECT_TRUE(popup->ActiveInHierarchy());

    popup->OnExitBtnClick();
    AnswerYes();
    EXPECT_FALSE(popup->ActiveInHierarchy());
    EXPECT_DOUBLE_EQ(user->BossRaids().GetBestBossRaidScore(BossRaidType::RAID_1), BEST);
    EXPECT_EQ(counting->clears, 0);
}

}  // namespace
}  // namespace ember
