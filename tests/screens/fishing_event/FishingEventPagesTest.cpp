/*
 * Runs the pass, quest and jackpot pages of the fishing event against small tables and scripted
 * server answers. Answer scripts a season's status and has FishingEvent read it, Open pushes the
 * panel and turns to a page, and the row helpers then look inside the slots of its lists. Claims
 * go out through the slots' own buttons and are counted by URL. The pages draw from the event's
 * record, so a second Answer while a page is open also tests that it follows changes.
 */
#include <gtest/gtest.h>

#include <ranges>
#include <string>

#include "core/input/InputManager.h"
#include "core/time/TimeManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/models/fishing_event/FishingEvent.h"
#include "screens/fishing_event/UIFishingEventJackpotPage.h"
#include "screens/fishing_event/UIFishingEventMissionPage.h"
#include "screens/fishing_event/UIFishingEventPanel.h"
#include "screens/fishing_event/UIFishingEventPassPage.h"
#include "screens/fishing_event/UIFishingEventRecord.h"
#include "screens/fishing_event/ViewFishingEventMissonSlot.h"
#include "screens/fishing_event/ViewFishingEventPassSlot.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/TableManager.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/FishingEventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/screens/fishing_event/FishingEventScreenTest.h"
#include "tests/support/Notices.h"
#include "tests/support/SharedTables.h"
#include "tests/support/ShownUpgrades.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::FishingEvent;

constexpr const char* QUEST_URL = "/fishing-event/7/quest/";
constexpr const char* QUEST_CLAIM_URL = "/fishing-event/7/receive/reward/quest/";
constexpr const char* PASS_CLAIM_URL = "/fishing-event/7/receive/reward/fishing-pass/";

/// The fishing event's pages over a scripted server, in the middle of a fishing day, with a pass of three
/// levels and four quests.
class FishingEventPagesTest : public FishingEventScreenTest {
protected:
    // The tests lean on these numbers: pass levels at 10, 20 and 40 lures, quests with a goal of
    // 10, and a jackpot bonus rate of 0.001 per fish point. Answer comes last so that a record
    // with no lures used exists before any page opens.
    FishingEventPagesTest()
        : FishingEventScreenTest(
              {{"fishingEventConstData",
                R"({"lureMax": 3, "requireLureCnt": 1, "warningTime": 24, "jackpotBonusRate": 0.001, "jackpotBonusRewardMailBundleId": 3,
                                 "lurePerBonusPassReward": 50, "maxBonusPassRewardCnt": 10})"},
               {"fishingEventPassData",
                R"([{"id": 1, "level": 1, "missionValue": 10, "freeRewardMailBundleId": 3,
                                  "exportRewardMailBundleId": 5, "masterRewardMailBundleId": 31},
                                 {"id": 2, "level": 2, "missionValue": 20, "freeRewardMailBundleId": 3,
                                  "exportRewardMailBundleId": 5, "masterRewardMailBundleId": 31},
                                 {"id": 3, "level": 3, "missionValue": 40, "freeRewardMailBundleId": 3,
                                  "exportRewardMailBundleId": 5, "masterRewardMailBundleId": 31}])"},
               {"fishingEventMissionData",
                R"([{"id": 1, "questNameLmk": 955020, "questValue": 10, "rewardMailBundleId": 3},
                                 {"id": 2, "questNameLmk": 955020, "questValue": 10, "rewardMailBundleId": 3},
                                 {"id": 3, "questNameLmk": 955020, "questValue": 10, "rewardMailBundleId": 3},
                                 {"id": 4, "questNameLmk": 955020, "questValue": 10, "rewardMailBundleId": 3}])"}}) {
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        Answer(R"("characterInfo": {"accLureUsedCount": 0})");
    }

    /// A season of one day from a day ago to a day ahead, with the parts given.
    void Answer(const std::string& parts) {
        const std::string body = SeasonStatus(parts);
        for (const char* url : {STATUS_URL, PASS_URL, QUEST_URL}) {
            network->Answer(url, body);
        }
        Await(FishingEvent::UpdateFishingData());
    }

    // The first wait lets the panel finish opening before the page is turned, and the second lets
    // the page build its rows before a test looks for them.
    void Open(UIFishingEventPanel::EventPage page) {
        PushPanel<UIFishingEventPanel>();
        StepSeconds(0.5);
        Popup().SetPage(page);
        StepSeconds(0.5);
    }

    template <class Page>
    static Page& PageOf(std::string_view name) {
        return *Below(name)->GetComponent<Page>();
    }

    // The index is the row's place in the list as shown, not the id of the level or quest in it:
    // in the quest test row 3 holds quest 1.
    template <class Slot>
    static Slot& Row(std::string_view page, int index) {
        const Node* list = Below(std::string(page) + "/reuseScrollView");
        return *list->GetComponent<UIReuseScrollView>()->GetItem<Slot>(index);
    }

    /// Each step of the path is a name somewhere below the last.
    static const Node& NodeIn(const Component& slot, std::string_view path) {
        const Node* node = &slot.GetNode();
        for (const auto step : std::views::split(path, '/')) {
            node = node->FindDescendant(std::string_view(step.begin(), step.end()));
            // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
            // function that returns one. The message gives the whole path.
            EXPECT_TRUE(node) << path;
        }
        return *node;
    }

    static float FillOf(const Component& slot, std::string_view name) {
        return NodeIn(slot, name).GetComponent<Image>()->FillAmount();
    }

    static bool ShownIn(const Component& slot, std::string_view path) {
        return NodeIn(slot, path).ActiveInHierarchy();
    }
};

// With 8 lures row 0's upper half is at 8/10 = 0.8 and no level is reached, so the list starts at
// 0. With 25, level 2 is reached: row 1's upper half, 15 to 20, is full, and the list starts at
// row 1 of 3, or 1/3. With 41 the last line, 40 to 41, is full too and the list starts at 2/3. Row
// 0's lower half, 10 to 15, is full in both later cases.
TEST_F(FishingEventPagesTest, ThePassLinesRunHalfwayToTheNeighboursAndTheListStartsAtTheLastLevelReached) {
    struct Case {
        int used;
        float upper0, lower0, upper1, lower2;
        float position;
    };
    // Row 0 runs 0..10..15, row 1 15..20..30, row 2 30..40..41.
    for (const Case& c :
         {Case{8, 0.8f, 0, 0, 0, 0}, Case{25, 1, 1, 1, 0, 1.0f / 3}, Case{41, 1, 1, 1, 1, 2.0f / 3}}) {
        Answer(R"("characterInfo": {"accLureUsedCount": )" + std::to_string(c.used) + "}");
        Open(UIFishingEventPanel::EventPage::Pass);
        EXPECT_FLOAT_EQ(FillOf(Row<ViewFishingEventPassSlot>("passPage", 0), "upLineOnImg"), c.upper0)
            << c.used;
        EXPECT_FLOAT_EQ(FillOf(Row<ViewFishingEventPassSlot>("passPage", 0), "downLineOnImg"), c.lower0)
            << c.used;
        EXPECT_FLOAT_EQ(FillOf(Row<ViewFishingEventPassSlot>("passPage", 1), "upLineOnImg"), c.upper1)
            << c.used;
        EXPECT_FLOAT_EQ(FillOf(Row<ViewFishingEventPassSlot>("passPage", 2), "downLineOnImg"), c.lower2)
            << c.used;
        EXPECT_FLOAT_EQ(PageOf<UIFishingEventPassPage>("passPage").LastReachedPosition(), c.position)
            << c.used;
        EXPECT_EQ(ShownIn(Row<ViewFishingEventPassSlot>("passPage", 0), "numberWarpOnImg"), c.used >= 10);
        // The panel is closed so that the next case opens it afresh, with its own starting
        // position.
        Popup().OnBackBtnClick();
        Step();
    }
}

// 12 lures reach level 1 at 10 but not level 2 at 20. At level 1 the free reward is already taken,
// the expert track is not held and the master track is, so only the master reward waits.
TEST_F(FishingEventPagesTest, ACleardLevelWaitsOnTheTracksHeldAndOtherwiseStaysLocked) {
    Answer(R"("characterInfo": {"accLureUsedCount": 12, "isActivateMasterPass": true},
              "fishingPassInfo": {"isMasterPassActivate": true,
                                  "fishingPass": [{"id": 1, "isCleared": true, "isFreePassRewarded": true}]})");
    Open(UIFishingEventPanel::EventPage::Pass);
    const ViewFishingEventPassSlot& row = Row<ViewFishingEventPassSlot>("passPage", 0);
    EXPECT_FALSE(ShownIn(row, "free/canGet")) << "taken";
    EXPECT_FALSE(ShownIn(row, "expert/canGet")) << "the expert track is not held";
    EXPECT_TRUE(ShownIn(row, "expertLock"));
    EXPECT_TRUE(ShownIn(row, "master1/canGet1"));
    EXPECT_FALSE(ShownIn(row, "masterLock"));
    EXPECT_FALSE(ShownIn(Row<ViewFishingEventPassSlot>("passPage", 1), "master1/canGet1")) << "not reached";

    // Three rewards are pressed but two claims go out. The expert reward is locked and sends
    // nothing, the master claim is refused once, and the refusal must leave it claimable so that
    // the next press sends again.
    NodeIn(row, "expert").GetComponent<UIItemSlot>()->OnBtnClick();
    StepSeconds(0.5);
    EXPECT_EQ(SentTo(PASS_CLAIM_URL), 0U) << "a locked reward only tells of itself";
    network->Answer(PASS_CLAIM_URL, R"({"successCode": 3})");
    NodeIn(row, "master1").GetComponent<UIItemSlot>()->OnBtnClick();
    StepSeconds(0.5);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.") << "a refused claim says so";
    network->Answer(PASS_CLAIM_URL, R"({"successCode": 0})");
    NodeIn(row, "master1").GetComponent<UIItemSlot>()->OnBtnClick();
    StepSeconds(0.5);
    EXPECT_EQ(SentTo(PASS_CLAIM_URL), 2U);
}

// The record may change under the page in view, as when the next season is read at the turn of the last one:
// the rows then show what a fresh opening would.
TEST_F(FishingEventPagesTest, ThePassInViewFollowsTheRecordWhenItChanges) {
    Answer(R"("characterInfo": {"accLureUsedCount": 12},
              "fishingPassInfo": {"fishingPass": [{"id": 1, "isCleared": true}]})");
    Open(UIFishingEventPanel::EventPage::Pass);
    ASSERT_TRUE(ShownIn(Row<ViewFishingEventPassSlot>("passPage", 0), "free/canGet"));

    // The page is not opened again here: the rows in view have to drop the waiting reward and the
    // reached mark by themselves.
    Answer(R"("characterInfo": {"accLureUsedCount": 0}, "fishingPassInfo": {"fishingPass": []})");
    StepSeconds(0.5);
    EXPECT_FALSE(ShownIn(Row<ViewFishingEventPassSlot>("passPage", 0), "free/canGet"));
    EXPECT_FALSE(ShownIn(Row<ViewFishingEventPassSlot>("passPage", 0), "numberWarpOnImg"));
}

// The line that the lures used fill runs from each level's mark towards its neighbours' marks, so some of it
// shows above and below the mark.
TEST_F(FishingEventPagesTest, ThePassLineShowsAboveAndBelowEachLevelsMark) {
    Open(UIFishingEventPanel::EventPage::Pass);
    const ViewFishingEventPassSlot& row = Row<ViewFishingEventPassSlot>("passPage", 1);
    const auto rectOf = [](const Node& node) {
        // RectTransform::Of takes a node that is not const, while NodeIn gives a const one; the
        // cast is there only to read the rectangle.
        return RectTransform::Of(const_cast<Node&>(node)).WorldRect();
    };
    const Rect mark = rectOf(*NodeIn(row, "numberText").Parent());
    // Greater y is higher on the screen, so the upper line has to reach above the mark's top edge
    // and the lower line below its bottom edge.
    EXPECT_GT(rectOf(NodeIn(row, "upLineOnImg")).YMax(), mark.YMax())
        << "the upper half hides under the mark";
    EXPECT_LT(rectOf(NodeIn(row, "downLineOnImg")).YMin(), mark.YMin())
        << "the lower half hides under the mark";
}

// Quest 3 is marked cleared and comes first. Quest 2 has reached 10 of 10 without the server's
// mark, quest 4 is at 3 of 10, and quest 1 is already rewarded and goes last. The order is
// therefore 3, 2, 4, 1, and the row indexes below follow it.
TEST_F(FishingEventPagesTest, QuestsWaitingComeFirstThenThoseUnderWayThenThoseTakenAndAMetGoalIsSent) {
    Answer(R"("quest": [{"id": 1, "isCleared": true, "isRewarded": true, "progressAmount": 10},
                        {"id": 2, "progressAmount": 10},
                        {"id": 3, "isCleared": true, "progressAmount": 10},
                        {"id": 4, "progressAmount": 3}])");
    Open(UIFishingEventPanel::EventPage::Quest);
    EXPECT_EQ(PageOf<UIFishingEventMissionPage>("missionPage").MissionEventId(),
              (std::vector<int>{3, 2, 4, 1}));
    const ViewFishingEventMissonSlot& taken = Row<ViewFishingEventMissonSlot>("missionPage", 3);
    EXPECT_TRUE(ShownIn(taken, "lockObj"));
    EXPECT_FALSE(ShownIn(taken, "_goReceiveButton"));
    EXPECT_EQ(NodeIn(taken, "_textGage").GetComponent<Text>()->GetText(), "10/10");

    network->Answer(QUEST_CLAIM_URL, R"({"successCode": 0})");
    const ViewFishingEventMissonSlot& unmarked = Row<ViewFishingEventMissonSlot>("missionPage", 1);
    EXPECT_FALSE(ShownIn(unmarked, "lockObj"));
    unmarked.ButtonReceive().TargetButton()->clicked.Emit();
    StepSeconds(0.5);
    EXPECT_EQ(SentTo(QUEST_CLAIM_URL), 1U) << "its goal is met, though the server has not marked it";
    // Row 2 holds quest 4, still at 3 of 10, so the number of claims sent must stay at one.
    Row<ViewFishingEventMissonSlot>("missionPage", 2).ButtonReceive().TargetButton()->clicked.Emit();
    StepSeconds(0.5);
    EXPECT_EQ(SentTo(QUEST_CLAIM_URL), 1U) << "a quest under way sends nothing";
}

TEST_F(FishingEventPagesTest, AQuestClaimKeepsThePlayerUntilItsAnswerAndARefusalSaysSo) {
    Answer(R"("quest": [{"id": 1, "isCleared": true, "progressAmount": 10}])");
    Open(UIFishingEventPanel::EventPage::Quest);
    const auto claim = [] {
        Row<ViewFishingEventMissonSlot>("missionPage", 0).ButtonReceive().TargetButton()->clicked.Emit();
    };
    network->Answer(QUEST_CLAIM_URL, R"({"successCode": 3})");
    claim();
    // Checked before any time is stepped, while the answer is still outstanding. The lock must be
    // released on a refusal as well, or the player would be stuck on the page.
    EXPECT_TRUE(InputManager::IsLocked()) << "come later, its rewards would show over whatever came since";
    StepSeconds(0.5);
    EXPECT_FALSE(InputManager::IsLocked());
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
}

// The answer names the item, its upgrade of 3 and the quest's new state together. The result popup
// has to take the upgrade from the answer, since showing the plain item would lose it.
TEST_F(FishingEventPagesTest, AnUpgradedQuestRewardShowsItsUpgrade) {
    constexpr int64_t SWORD = 10101;
    Answer(R"("quest": [{"id": 1, "isCleared": true, "progressAmount": 10}])");
    Open(UIFishingEventPanel::EventPage::Quest);
    network->Answer(QUEST_CLAIM_URL,
                    R"({"rewardedBundles": [{"itemId": 10101, "itemCount": 1, "itemUpgrade": 3}],
                                         "quest": [{"id": 1, "isCleared": true, "isRewarded": true}]})");
    Row<ViewFishingEventMissonSlot>("missionPage", 0).ButtonReceive().TargetButton()->clicked.Emit();
    StepSeconds(0.5);
    const Ref<UIBulkUpgradeResultPopup> result = UIManagedPanel::Get<UIBulkUpgradeResultPopup>();
    ASSERT_TRUE(result && result->ActiveInHierarchy());
    EXPECT_EQ(ShownUpgradeOf(result->GetNode(), SWORD), 3);
}

TEST_F(FishingEventPagesTest, ARefusedBonusClaimSaysSo) {
    // One bonus is ready to receive, so the button has something to claim and the refusal can come
    // from the server.
    Answer(R"("fishingPassInfo": {"receivableBonusRewardCount": 1})");
    Open(UIFishingEventPanel::EventPage::Pass);
    network->Answer("/receive/reward/fishing-pass/bonus/", R"({"successCode": 3})");
    Below("passPage/receive")->GetComponent<UIButton>()->TargetButton()->clicked.Emit();
    StepSeconds(0.5);
    EXPECT_EQ(LastNotice(), "That did not go through. Please try again.");
}

TEST_F(FishingEventPagesTest, TheBonusCountsAndAQuestsProgressAreGrouped) {
    // The goals are raised above a thousand so that both sides of each fraction need a separator,
    // as in 1,200/2,000. The tables are edited before the record is read and the panel opened, so
    // the pages are drawn with the new goals.
    Edit(vantel::VantelStaticData::Get().Shared().fishingEventConstData, [](auto& rules) {
        rules.maxBonusPassRewardCnt = 2000;
        rules.lurePerBonusPassReward = 2500;
    });
    Edit(vantel::VantelStaticData::Get().Shared().fishingEventMissionData,
         [](auto& rows) { rows.at(0).questValue = 2000; });
    Answer(R"("fishingPassInfo": {"obtainedBonusRewardCount": 1200, "bonusRewardProgressAmount": 1500,
                                  "receivableBonusRewardCount": 1300},
              "quest": [{"id": 1, "progressAmount": 1500}])");
    Open(UIFishingEventPanel::EventPage::Pass);
    const auto& pass = PageOf<UIFishingEventPassPage>("passPage");
    EXPECT_EQ(NodeIn(pass, "textBonusRewardCount").GetComponent<Text>()->GetText(), "1,200/2,000");
    EXPECT_EQ(NodeIn(pass, "textBonusRewardLure").GetComponent<Text>()->GetText(), "1,500/2,500");
    EXPECT_EQ(NodeIn(pass, "canReceiveCntText").GetComponent<Text>()->GetText(), "1,300");

    Popup().SetPage(UIFishingEventPanel::EventPage::Quest);
    StepSeconds(0.5);
    const ViewFishingEventMissonSlot& quest = Row<ViewFishingEventMissonSlot>("missionPage", 0);
    EXPECT_EQ(NodeIn(quest, "_textGage").GetComponent<Text>()->GetText(), "1,500/2,000");
}

TEST_F(FishingEventPagesTest, TheJackpotShowsTheShareOfTheDaysPointsWithTheRouletteHeldOffItsEnds) {
    struct Case {
        int mine, total;
        const char* rate;
        float gauge;
        bool dim;
    };
    for (const Case& c : {Case{50, 200, "25.00%", 0.25f, false}, Case{1, 1000, "0.10%", 0.005f, false},
                          Case{200, 200, "100.00%", 0.995f, false}, Case{0, 500, "0.00%", 0, true},
                          Case{0, 0, "0.00%", 0, true}}) {
        Answer(R"("characterInfo": {"dailyJackpotPoint": )" + std::to_string(c.mine) +
               R"(}, "totalJackpotPoint": )" + std::to_string(c.total));
        Open(UIFishingEventPanel::EventPage::JackPot);
        EXPECT_EQ(TextOf("jackPotPage/rateText"), c.rate) << c.mine << "/" << c.total;
        EXPECT_FLOAT_EQ(Below("jackPotPage/rouletteGauge")->GetComponent<Image>()->FillAmount(), c.gauge);
        EXPECT_EQ(IsShown("jackPotPage/deem"), c.dim);
        Popup().OnBackBtnClick();
        Step();
    }
}

// Once a day's draw begins, the next day's draw is ahead, as the page shown afresh counts down to it.
TEST_F(FishingEventPagesTest, TheJackpotCountdownGoesOnToTheNextDaysDrawOnceADaysBegins) {
    const DateTime now = TimeManager::ServerTimeKstNow();
    const auto at = [now](TimeSpan from) { return "\"" + ServerText(now + from) + "\""; };
    // The first day ends and settles in five seconds, and the eight seconds stepped later carry
    // the open page past that draw. The second day settles a day from now, so the countdown has a
    // next draw to turn to.
    const std::string firstDraw = at(TimeSpan::FromSeconds(5));
    const std::string body = R"({"seasonInfo": {"seasonId": 3, "startTime": )" + at(-TimeSpan::FromDays(1)) +
                             R"(, "endTime": )" + at(TimeSpan::FromDays(3)) + R"(, "fishingSeasons": [
        {"startTime": )" + at(-TimeSpan::FromDays(1)) +
                             R"(, "endTime": )" + firstDraw + R"(, "settlementStartTime": )" + firstDraw +
                             R"(},
        {"startTime": )" + at(TimeSpan::FromHours(1)) +
                             R"(, "endTime": )" + at(TimeSpan::FromDays(1)) + R"(, "settlementStartTime": )" +
                             at(TimeSpan::FromDays(1)) + "}]}}";
    // Only the status answer is replaced, as the days of the season are read from it; the other
    // URLs keep what the constructor scripted.
    network->Answer(STATUS_URL, body);
    Await(FishingEvent::UpdateFishingData());
    Open(UIFishingEventPanel::EventPage::JackPot);
    StepSeconds(8);
    // Kept from the page that stayed open through the draw. Turning to another page and back then
    // draws the countdown anew, and the two texts must agree.
    const std::string followed = TextOf("jackPotPage/remainTime");

    Popup().SetPage(UIFishingEventPanel::EventPage::Fishing);
    StepSeconds(0.5);
    Popup().SetPage(UIFishingEventPanel::EventPage::JackPot);
    StepSeconds(0.5);
    EXPECT_EQ(followed, TextOf("jackPotPage/remainTime"));
}

// 2500 fish points at a rate of 0.001 make 2.5, of which two whole steps count, and with the 3
// passed in that gives 6. 999 points make 0.999, no whole step, so the count is 0 and the bonus is
// hidden together with its caption.
TEST_F(FishingEventPagesTest, TheJackpotBonusGrowsWithTheFishPointsInWholeSteps) {
    for (const auto& [fishPoints, count] : {std::pair{2500, 6}, std::pair{999, 0}}) {
        Answer(R"("totalFishPoint": )" + std::to_string(fishPoints));
        EXPECT_EQ(UIFishingEventJackpotPage::BonusCount(3), count) << fishPoints;
        Open(UIFishingEventPanel::EventPage::JackPot);
        EXPECT_EQ(IsShown("jackPotPage/bonusWrap"), count > 0) << "with its caption, " << fishPoints;
        Popup().OnBackBtnClick();
        Step();
    }
}

// The event's status names each drawn day's winner: the records of the jackpot show them.
TEST_F(FishingEventPagesTest, TheJackpotRecordsShowTheWinnerOfADayThatTheServerNames) {
    Answer(R"("history": [{"dailySeasonId": 1, "isSettled": true, "characterId": 12,
                          "languageDivisionServerId": 1, "nickname": "Winner", "appearanceType": 0}])");
    Open(UIFishingEventPanel::EventPage::JackPot);
    // The clickable part sits somewhere beneath the named node, so it is looked up among the
    // children and its signal emitted directly.
    Below("jackPotPage/prevBtn")->GetComponentInChildren<Button>()->clicked.Emit();
    StepSeconds(0.5);
    const Ref<UIFishingEventRecord> record = UIManagedPanel::Get<UIFishingEventRecord>();
    ASSERT_TRUE(record && record->ActiveInHierarchy());
    EXPECT_EQ(record->SelectedDay(), 1) << "the first day with a winner is chosen";
    const std::string words = WordsIn(record->GetNode());
    EXPECT_NE(words.find("Winner"), std::string::npos) << words;
    // A winner comes without a rank, and a placeholder such as -1 must not reach the screen.
    EXPECT_EQ(words.find("-1"), std::string::npos) << "a winner has no place to show: " << words;
}

}  // namespace
}  // namespace ember
