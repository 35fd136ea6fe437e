/*
 * Checks the pass page of the beast demon event: how the track of levels is drawn for a number of
 * summons, which rewards are marked, and what a claim sends, grants and reloads. OpenPass scripts
 * the status, quest and pass answers, pushes the popup and turns it to the pass page; tests then
 * read the slots' nodes or call the page's claim. Slots are told apart by the target they display.
 * The bag lasts through a test, so grants are measured against a count taken before the claim.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/options/OptionManager.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/beast_demon_event/BeastDemonEventRewards.h"
#include "screens/beast_demon_event/UIBeastDemonEventPassPage.h"
#include "screens/beast_demon_event/UIBeastDemonEventPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "tables/mail/MailBundles.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/ServerTimes.h"
#include "tests/support/ShownUpgrades.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using Page = UIBeastDemonEventPopup::EventPage;

constexpr const char* STATUS_URL = "/beast-demon-event/7/event-status";
constexpr const char* QUEST_URL = "/beast-demon-event/7/daily-quest";
constexpr const char* PASS_URL = "/beast-demon-event/7/summon-pass";
constexpr const char* CLAIM_URL = "/beast-demon-event/7/receive/reward/summon-pass";
constexpr int REWARD_ITEM = 20129;

/// What one level's slot draws.
struct Drawn {
    // Fill of the two halves of the level's track, from 0 to 1. The top half leads to the next
    // higher target and the bottom half to the next lower one, because the list runs from the last
    // level down.
    float top = 0;
    float bottom = 0;
    bool reached = false;
    /// Its rewards stand on the left of the track.
    bool onLeft = false;
};

/// The pass page of the event's popup over a scripted server, with three levels at 2, 6 and 10 summons.
class UIBeastDemonEventPassPageTest : public PanelSessionTest<UIBeastDemonEventPopup> {
protected:
    // All three levels share bundle 56, which is expected to hold three rewards; the three marks
    // counted for a cleared level and the look at left3 in DrawnLevels rest on that.
    UIBeastDemonEventPassPageTest()
        : PanelSessionTest({{"beastDemonEventSummonPassData",
                             R"([{"id": 0, "missionValue": 2, "rewardMailBundleId": 56},
                                 {"id": 1, "missionValue": 6, "rewardMailBundleId": 56},
                                 {"id": 2, "missionValue": 10, "rewardMailBundleId": 56}])"}}) {
        user->Contents().SetContentsLockData(vantel::ContentsLock{});
        Make<OptionManager>();
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
    }

    /// The run, from an hour ago to a day ahead, with the summons and lists given.
    void Answer(const char* url, int summons, const std::string& lists) {
        // The times are worked out from the server clock at each call, so the event is running
        // whenever the test runs. The lists are pasted in before the closing brace and must be
        // whole JSON members without braces of their own.
        const DateTime now = TimeManager::ServerTimeKstNow();
        network->Answer(url, R"({"startTime": ")" + ServerText(now - TimeSpan::FromHours(1)) +
                                 R"(", "endTime": ")" + ServerText(now + TimeSpan::FromDays(1)) +
                                 R"(", "summonCount": )" + std::to_string(summons) + ", " + lists + "}");
    }

    /// Opens the popup on its pass page with the summons and the server's pass entries.
    void OpenPass(int summons, const std::string& steps) {
        // All three addresses get the same summons and lists, so the popup cannot meet one count
        // in its status and another on a page. They are scripted before the push so that no
        // request finds its answer missing.
        const std::string lists = R"("quest": [], "summonPass": )" + steps;
        Answer(STATUS_URL, summons, lists);
        Answer(QUEST_URL, summons, lists);
        Answer(PASS_URL, summons, lists);
        PushPanel<UIBeastDemonEventPopup>();
        StepSeconds(0.5);
        Popup().SetPage(Page::Pass);
        StepSeconds(0.5);
    }

    /// Each slot in view, by the target that it shows, in the order of the list from the top.
    static std::map<std::string, Drawn> DrawnLevels(std::vector<std::string>* order = nullptr) {
        // The map sorts its keys as text, with "10" ahead of "2" and "6", so it cannot tell the
        // order on screen; the optional vector records that as the slots are visited.
        std::map<std::string, Drawn> levels;
        for (const ViewBeastDemonEventPassSlot* slot :
             Popup().GetNode().GetComponentsInChildren<ViewBeastDemonEventPassSlot>()) {
            const Node& node = slot->GetNode();
            const std::string target = node.FindDescendant("numberText")->GetComponent<Text>()->GetText();
            // A slot counts as left by its left3 layout alone, so one drawn in left2 would read as
            // not on the left.
            levels[target] = {
                .top = node.FindDescendant("topOnImg")->GetComponent<Image>()->FillAmount(),
                .bottom = node.FindDescendant("bottomOnImg")->GetComponent<Image>()->FillAmount(),
                .reached = node.FindDescendant("numberOnImg")->ActiveInHierarchy(),
                .onLeft = node.FindDescendant("left3")->ActiveInHierarchy(),
            };
            if (order) {
                order->push_back(target);
            }
        }
        return levels;
    }
};

TEST_F(UIBeastDemonEventPassPageTest, TheTrackRunsFromTheLastLevelDownAndFillsHalfWayInTwoHalves) {
    // Targets 2 and 6 lie 4 apart, so each half of the track between them stands for 2 summons. At
    // 4 summons, (4 - 2) / 2 = 1 fills the lower half and nothing is left for the upper.
    OpenPass(4, "[]");
    ASSERT_TRUE(IsShown("_passPage"));
    std::vector<std::string> order;
    const std::map<std::string, Drawn> levels = DrawnLevels(&order);
    EXPECT_EQ(order, (std::vector<std::string>{"10", "6", "2"})) << "the static targets, without entries";

    EXPECT_FLOAT_EQ(levels.at("2").top, 1) << "half-way to the next target fills the lower level's top half";
    EXPECT_FLOAT_EQ(levels.at("2").bottom, 0) << "the first level has no bottom half";
    EXPECT_FLOAT_EQ(levels.at("6").bottom, 0);
    EXPECT_FLOAT_EQ(levels.at("6").top, 0);
    EXPECT_FLOAT_EQ(levels.at("10").top, 0) << "the last level has no top half";
    EXPECT_TRUE(levels.at("2").reached);
    EXPECT_FALSE(levels.at("6").reached);
    EXPECT_TRUE(levels.at("2").onLeft) << "odd levels on the left, even ones on the right";
    EXPECT_FALSE(levels.at("6").onLeft);
    EXPECT_TRUE(levels.at("10").onLeft);
}

TEST_F(UIBeastDemonEventPassPageTest, TheGaugeFollowsTheSummonsBetweenTargets) {
    struct Case {
        int summons;
        float lowerTop;
        float upperBottom;
    };
    // With halves of 2 summons, 3 gives (3 - 2) / 2 = 0.5 in the lower half, and 5 gives a full
    // lower half and (5 - 4) / 2 = 0.5 in the upper. At 2 both are empty, at 6 both are full, and
    // 9 shows that a passed target stays at 1.
    for (const Case& c : {Case{2, 0, 0}, Case{3, 0.5F, 0}, Case{5, 1, 0.5F}, Case{6, 1, 1}, Case{9, 1, 1}}) {
        OpenPass(c.summons, "[]");
        const std::map<std::string, Drawn> levels = DrawnLevels();
        EXPECT_FLOAT_EQ(levels.at("2").top, c.lowerTop) << c.summons;
        EXPECT_FLOAT_EQ(levels.at("6").bottom, c.upperBottom) << c.summons;
        Popup().OnBackBtnClick();
        Step();
    }
}

TEST_F(UIBeastDemonEventPassPageTest, ALevelWithOneRewardShowsThatRewardAlone) {
    constexpr int ONE_REWARD_BUNDLE = 1;
    // Guards the premise: with more rewards in this bundle the count of 1 below would fail without
    // any fault of the page.
    ASSERT_EQ(GameExtensions::GetMailBundleDtoArrayById(ONE_REWARD_BUNDLE).size(), 1U);
    // The server's entry names another bundle for this level than the table does, and the slot
    // must follow the entry.
    OpenPass(0, R"([{"id": 1, "missionValue": 6, "rewardMailBundleId": )" +
                    std::to_string(ONE_REWARD_BUNDLE) + "}]");
    for (const ViewBeastDemonEventPassSlot* slot :
         Popup().GetNode().GetComponentsInChildren<ViewBeastDemonEventPassSlot>()) {
        const Node& node = slot->GetNode();
        if (node.FindDescendant("numberText")->GetComponent<Text>()->GetText() != "6") {
            continue;
        }
        int shown = 0;
        // The second level stands on the right. Its single reward is expected in the right3 layout
        // with the other places hidden, so each visible item slot adds 1.
        for (const UIItemSlot* item : node.FindDescendant("right3")->GetComponentsInChildren<UIItemSlot>()) {
            shown += item->GetNode().ActiveInHierarchy();
        }
        EXPECT_EQ(shown, 1);
        return;
    }
    FAIL() << "no slot shows the level of 6 summons";
}

TEST_F(UIBeastDemonEventPassPageTest, OnlyAClearedUnclaimedLevelMarksItsRewardsInItsOneLayout) {
    OpenPass(7, R"([{"id": 0, "missionValue": 2, "rewardMailBundleId": 56, "isCleared": true},
                    {"id": 1, "missionValue": 6, "rewardMailBundleId": 56, "isCleared": true,
                     "isRewarded": true}])");
    // Level 2 is cleared and unclaimed, so its three rewards are marked. Level 6 is already
    // claimed, and level 10 has no entry and lies beyond the 7 summons, so neither has a mark.
    const std::map<std::string, int> marksOf = {{"2", 3}, {"6", 0}, {"10", 0}};
    for (const ViewBeastDemonEventPassSlot* slot :
         Popup().GetNode().GetComponentsInChildren<ViewBeastDemonEventPassSlot>()) {
        const Node& node = slot->GetNode();
        const std::string target = node.FindDescendant("numberText")->GetComponent<Text>()->GetText();
        int layouts = 0;
        int marks = 0;
        // Marks are counted in active layouts alone, and the layout count of 1 catches a slot that
        // draws two of them over each other.
        for (const char* name : {"left2", "left3", "right2", "right3"}) {
            const Node& layout = *node.FindDescendant(name);
            if (!layout.ActiveInHierarchy()) {
                continue;
            }
            ++layouts;
            for (const Node* mark : layout.FindDescendant("marks")->Children()) {
                marks += mark->ActiveInHierarchy();
            }
        }
        EXPECT_EQ(layouts, 1) << target;
        EXPECT_EQ(marks, marksOf.at(target)) << target;
    }
}

TEST_F(UIBeastDemonEventPassPageTest, TappingAClearedRewardClaimsEveryClearedLevelAtOnce) {
    OpenPass(7, R"([{"id": 0, "missionValue": 2, "rewardMailBundleId": 56, "isCleared": true},
                    {"id": 1, "missionValue": 6, "rewardMailBundleId": 56, "isCleared": true}])");
    // The same item comes twice, and both counts must reach the bag: 10 + 5 = 15.
    network->Answer(CLAIM_URL, R"({"rewardedBundles": [{"itemId": 20129, "itemCount": 10},
                                                       {"itemId": 20129, "itemCount": 5}]})");
    const Decimal before = user->Items().GetItemCount(REWARD_ITEM);

    // Calls the page's claim directly. It sends -1 where a level's id would go, and one request
    // covers both cleared levels.
    Await(Popup().GetNode().GetComponentInChildren<UIBeastDemonEventPassPage>()->PassAllReward());
    StepSeconds(0.5);
    const std::vector<HttpRequest> sent = network->Sent(CLAIM_URL);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_NE(sent[0].body.find(R"("summonPassDataId":-1)"), std::string::npos) << sent[0].body;
    EXPECT_EQ(user->Items().GetItemCount(REWARD_ITEM), before + Decimal(15));
    // One of the two requests came from opening the page, the other from the reload.
    EXPECT_EQ(SentTo(PASS_URL), 2U) << "the pass reloads after the claim";

    network->Answer(CLAIM_URL, R"({"successCode": 3})");
    Await(Popup().GetNode().GetComponentInChildren<UIBeastDemonEventPassPage>()->PassAllReward());
    StepSeconds(0.5);
    EXPECT_EQ(user->Items().GetItemCount(REWARD_ITEM), before + Decimal(15)) << "a refusal grants nothing";
    EXPECT_EQ(SentTo(PASS_URL), 2U) << "nor reloads";
}

// The claim takes no lock, so the player may turn to another tab or close the popup before its answer: the
// rewards are the player's, nothing of the pass comes back over what is in view, and the pass tab's red dot
// goes with the reward.
TEST_F(UIBeastDemonEventPassPageTest, AnUpgradedRewardShowsItsUpgrade) {
    constexpr int64_t SWORD = 10101;
    BeastDemonEventRewards::ShowAndGrant({{.itemId = SWORD, .itemCount = 1, .itemUpgrade = 3}}, true);
    Step();
    const Ref<UIBulkGridResultPopup> grid = UIManagedPanel::Get<UIBulkGridResultPopup>();
    ASSERT_TRUE(grid && grid->ActiveInHierarchy());
    EXPECT_EQ(ShownUpgradeOf(grid->GetNode(), SWORD), 3);
}

TEST_F(UIBeastDemonEventPassPageTest, AClaimAnsweredAfterThePlayerLeftThePassShowsNothingOverWhatIsInView) {
    for (const bool closes : {false, true}) {
        OpenPass(7, R"([{"id": 0, "missionValue": 2, "rewardMailBundleId": 56, "isCleared": true}])");
        network->Answer(CLAIM_URL, R"({"rewardedBundles": [{"itemId": 20129, "itemCount": 10}]})");
        // Taken anew in each round, because the first round has already granted its 10.
        const Decimal before = user->Items().GetItemCount(REWARD_ITEM);

        // The claim is started but not awaited, so the player leaves while it is out. The pass
        // answer is changed to the claimed state before any reload can read it, as the red dot
        // check below needs.
        Task<> claim = Popup().GetNode().GetComponentInChildren<UIBeastDemonEventPassPage>()->PassAllReward();
        Answer(PASS_URL, 7, R"("quest": [], "summonPass": [{"id": 0, "missionValue": 2,
                                "rewardMailBundleId": 56, "isCleared": true, "isRewarded": true}])");
        if (closes) {
            Popup().OnBackBtnClick();
        } else {
            Popup().SetPage(Page::Quest);
        }
        StepSeconds(0.5);
        EXPECT_EQ(user->Items().GetItemCount(REWARD_ITEM), before + Decimal(10)) << closes;
        // The cast gives null both for another kind of panel and for no panel at all, so the check
        // also holds when closing the popup has left the stack empty.
        EXPECT_EQ(dynamic_cast<UIBulkGridResultPopup*>(UIPanelStackManager::Instance().GetLastPanel()),
                  nullptr)
            << closes;
        if (!closes) {
            EXPECT_TRUE(IsShown("_questPage"));
            EXPECT_FALSE(IsShown("_passPage"));
            EXPECT_FALSE(Below("_passTabRedDot")->GetComponent<UIReddot>()->IsRedDotOn());
            Popup().OnBackBtnClick();
        }
        Step();
    }
}

}  // namespace
}  // namespace ember
