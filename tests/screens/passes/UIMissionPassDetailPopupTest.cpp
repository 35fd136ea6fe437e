/*
 * Drives the mission pass popup over a scripted server, from its experience bar, reward track and
 * missions to its red dots and its closing at the pass's end. A test builds a server record, reads
 * it into the static pass cache with Init and opens the popup on pass 1; the cache has to be
 * filled first, as the popup is opened with what it holds. Two fixtures share that opening: one
 * for a pass with levels and missions, the other for a pass with a price and a shortcut. Tests
 * that change the record under an open popup also note the change by hand, since no answer was
 * read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/options/OptionManager.h"
#include "core/states/StateChanges.h"
#include "core/time/TimeManager.h"
#include "engine/widgets/ScrollView.h"
#include "player/models/mission_pass/MissionPass.h"
#include "player/rules/items/ItemRules.h"
#include "screens/passes/UIMissionPassDetailPopup.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "tables/GameVariables.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "tests/support/ShownUpgrades.h"
#include "tests/support/UITest.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using vantel::MissionPassMissionType;

// The addresses serve both to script an answer and to count what was sent, so each must match the
// popup's request exactly.
constexpr const char* MISSION_URL = "/mission-pass/7";
constexpr const char* LEVEL_REWARD_URL = "/mission-pass/7/receive/level/reward";
constexpr const char* BONUS_URL = "/mission-pass/7/receive/bonus/reward";
// Stepped after an opening or a click to let an answer arrive. The test of an ended pass gives its
// pass two seconds, so this value has to stay below that.
constexpr double ANSWER_SECONDS = 1;
/// The demon growth pass opens once the training missions are done.

const vantel::ShippedSharedTables::JsonByKey PASS = {
    {"missionPassData", R"([{"id": 1, "missionPassType": -1, "titleLmk": 21404, "helpLmk": -1}])"},
    {"missionPassMissionData", R"([{"id": 1, "titleLmk": 989012}, {"id": 2, "titleLmk": 989015},
                                   {"id": 3, "titleLmk": 989016}])"},
};

// The progress is left unset, so a mission made here has none of its 10 done. A test that wants
// one ready to claim fills in processAmount itself.
vantel::cloud::MissionPassMissionData Mission(int id, bool rewarded) {
    return {.id = id,
            .missionPassId = 1,
            .missionType = static_cast<int>(MissionPassMissionType::SummonDoll),
            .missionValue = 10,
            .isRewarded = rewarded};
}

/// The popup over a scripted server, opened on the first pass.
class MissionPassPopupTest : public PanelSessionTest<UIMissionPassDetailPopup> {
protected:
    using PanelSessionTest::PanelSessionTest;

    // Pass 1 must already be in the cache. The popup is returned by reference so that the
    // comparing helper can work on the panel itself.
    UIManagedPanel& OpenTheFirstPass() {
        Popup().Open(Player::MissionPass::GetMissionPassCacheById(1), {});
        StepSeconds(ANSWER_SECONDS);
        return Popup();
    }
};

class UIMissionPassDetailPopupTest : public MissionPassPopupTest {
protected:
    // The base is built first with the tables, so the mail bundle rows exist when their address is
    // taken here. The red dots are turned on before any popup opens, because RewardTabDot reads
    // one. The pass type of -1 needs no finished training.
    UIMissionPassDetailPopupTest() : MissionPassPopupTest(PASS) {
        MailbundleManager::InitMailBundleCache(&SharedData().mailBundleData.Rows());
        OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
    }

    /// Level 1 of three, 150 experience of which the levels ask 100 and 200, a day left.
    vantel::ServerDataMissionPass Record() const {
        // The end is written in UTC: nine hours are taken off Korean time. At 20:00 there, the
        // record says 11:00 on the next day, which is a day away. Without the subtraction the pass
        // would last nine hours longer than meant.
        return {.missionPassId = 1,
                .endTime = (TimeManager::ServerTimeKstNow() + TimeSpan::FromDays(1) - TimeSpan::FromHours(9))
                               .ToString("o"),
                .level = 1,
                .exp = 150,
                .restExp = 30,
                .rewardInfo = {{.id = 1, .isRewarded = true, .levelUpExp = 100},
                               {.id = 2, .levelUpExp = 200},
                               {.id = 3, .levelUpExp = 300}},
                .missionInfo = {Mission(1, true), Mission(2, false), Mission(3, false)}};
    }

    static bool RewardTabDot() { return Below("_uIReddotReward")->GetComponent<UIReddot>()->IsRedDotOn(); }

    // Fills the cache and then opens, in that order. A test may call it again with a changed
    // record to see the popup over the new state.
    void OpenOn(const vantel::ServerDataMissionPass& record) {
        Player::MissionPass::Init({.missionPasses = {record}});
        OpenTheFirstPass();
    }
};

TEST_F(UIMissionPassDetailPopupTest,
       TheOpenPassShowsWhatAFreshOpeningWouldOnceTheServerTellsOfMoreExperience) {
    Player::MissionPass::Init({.missionPasses = {Record()}});
    // The experience grows from 150 to 180 under the open popup, so a bar that counts from 100
    // moves from 50 to 80 of 100.
    ExpectFollowsTheState([&]() -> UIManagedPanel& { return OpenTheFirstPass(); },
                          [&] {
                              vantel::ServerDataMissionPass grown = Record();
                              grown.exp = 180;
                              Player::MissionPass::Init({.missionPasses = {grown}});
                              // As the answer's reading tells.
                              StateChanges::Note();
                          });
}

// The numbers are raised until both sides of the bar pass a thousand after the last level's 100 is
// taken off: 1600 - 100 is 1,500 and 2500 - 100 is 2,400. Grouping applied before the subtraction
// would not give these texts.
TEST_F(UIMissionPassDetailPopupTest, TheExperienceAndTheRestAreGrouped) {
    vantel::ServerDataMissionPass record = Record();
    record.exp = 1600;
    record.restExp = 3000;
    record.rewardInfo[1].levelUpExp = 2500;
    OpenOn(record);
    EXPECT_EQ(TextOf("_textMissionExp"), "1,500/2,400");
    EXPECT_EQ(TextOf("_textBonusRewardExp"), "3,000/0");
}

// Level 1 is reached at 100 and the next at 200, so 150 experience shows as 50 of 100, and the
// level shown is the one being worked towards.
TEST_F(UIMissionPassDetailPopupTest, TheBarCountsFromTheLastLevelAndTakenMissionsSortLast) {
    OpenOn(Record());
    EXPECT_EQ(TextOf("_textMissionLevel"), "2");
    EXPECT_EQ(TextOf("_textMissionExp"), "50/100");
    // Without a step per bonus the whole rest shows.
    EXPECT_EQ(TextOf("_textBonusRewardExp"), "30/0");

    Popup().OnTabBtnClick(static_cast<int>(UIMissionPassDetailPopup::TabType::MISSION));
    StepSeconds(ANSWER_SECONDS);
    const auto& missions = Player::MissionPass::GetMissionPassCacheById(1)->MissionPassMissions;
    // The size is asserted first because the lines below index into the list. Mission 1 comes
    // first in the record but is already rewarded, so it moves behind 2 and 3, which keep their
    // order.
    ASSERT_EQ(missions.size(), 3U);
    EXPECT_EQ(missions[0]->Id(), 2);
    EXPECT_EQ(missions[1]->Id(), 3);
    EXPECT_EQ(missions[2]->Id(), 1);
}

// The experience is 2150 where the last level asks 2000 and the one before it 1900. The bar spans
// 100, and the 250 gained since 1900 is capped to it.
TEST_F(UIMissionPassDetailPopupTest, PastTheLastLevelTheBarIsFullAndTheTrackOpensOnTheLastRewardWaiting) {
    vantel::ServerDataMissionPass record = Record();
    constexpr int LONG_TRACK = 20;
    // Twenty levels make the track long enough to scroll, so that its start and its end are
    // different places.
    for (int id = 4; id <= LONG_TRACK; ++id) {
        record.rewardInfo.push_back({.id = id, .levelUpExp = id * 100});
    }
    // Every reward is marked as taken and the last one is then released, which leaves a single
    // free reward for the track to open on.
    for (vantel::cloud::MissionPassRewardData& reward : record.rewardInfo) {
        reward.isRewarded = true;
    }
    record.rewardInfo.back().isRewarded = false;
    record.level = LONG_TRACK - 1;
    record.exp = LONG_TRACK * 100 + 150;
    OpenOn(record);
    EXPECT_EQ(TextOf("_textMissionExp"), "100/100");

    UIReuseScrollView& track =
        *Popup().GetNode().FindDescendant("_scrollViewReward")->GetComponent<UIReuseScrollView>();
    // The position is copied before the track is sent to its end. If the popup had opened anywhere
    // else, MoveTo would change it and the two would differ.
    const Vector2 opened = track.ScrollRect().ContentPosition();
    track.MoveTo(1.0F);
    EXPECT_EQ(opened, track.ScrollRect().ContentPosition())
        << "the last level's reward waits at the track's end";
}

// Goes through one pass without and then with its premium track, checking the dot and after it the
// two ways to claim.
TEST_F(UIMissionPassDetailPopupTest, APremiumRewardWaitsOnlyForAHolderAndTheBonusAsksOnlyWhenOneWaits) {
    vantel::ServerDataMissionPass record = Record();
    record.rewardInfo[0].isRewarded = true;
    OpenOn(record);
    // The only unlocked level's free reward is taken; its premium one waits for a buyer alone.
    EXPECT_FALSE(RewardTabDot());

    // Nothing but the holder flag changes between the two openings, so the dot that appears comes
    // from the premium reward of the level already reached.
    record.isPassActive = true;
    OpenOn(record);
    EXPECT_TRUE(RewardTabDot());

    // The record has 30 rest experience and no bonus to claim, so the click must end without a
    // request.
    Popup().OnClickReceiveBonusReward();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_TRUE(network->Sent(BONUS_URL).empty());

    network->Answer(LEVEL_REWARD_URL, R"({"missionPassId": 1})");
    network->Answer(MISSION_URL, R"({"missionPasses": []})");
    // The task is started and not awaited; the frames stepped next carry it to its request. Both
    // addresses are scripted beforehand, so the claim and a reading of the passes find an answer.
    Task<> receive = Popup().ReceiveRewardAsync();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_EQ(network->Sent(LEVEL_REWARD_URL).size(), 1U);
}

// The pass has two seconds left and OpenOn uses up one of them, so the popup is still open when
// the help is laid over it.
TEST_F(UIMissionPassDetailPopupTest, AnEndedPassClosesWithWhatIsOpenOverIt) {
    vantel::ServerDataMissionPass record = Record();
    record.endTime =
        (TimeManager::ServerTimeKstNow() + TimeSpan::FromSeconds(2) - TimeSpan::FromHours(9)).ToString("o");
    OpenOn(record);
    // Asserted because the test means nothing without a second panel on top of the pass.
    ASSERT_TRUE(UIHelpPopupManager::CreateHelpPopup("Mission pass", "How it works"));

    // Three seconds carry the clock past the end. Closing the top panel alone would leave the pass
    // in the stack, and taking out the pass alone would leave the help.
    StepSeconds(3);
    EXPECT_FALSE(UIPanelStackManager::Instance().Contains(Popup()));
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty()) << "nor is the help left over nothing";
}

// An unrelated change redraws the open popup, and neither the scrolled place nor the chosen tab
// may be reset by it.
TEST_F(UIMissionPassDetailPopupTest, TheRewardTracksPlaceAndTheTabOutlastAChange) {
    vantel::ServerDataMissionPass record = Record();
    constexpr int LONG_TRACK = 20;
    for (int id = 4; id <= LONG_TRACK; ++id) {
        record.rewardInfo.push_back({.id = id, .levelUpExp = id * 100});
    }
    OpenOn(record);
    ScrollView& track = Popup()
                            .GetNode()
                            .FindDescendant("_scrollViewReward")
                            ->GetComponent<UIReuseScrollView>()
                            ->ScrollRect();
    track.SetVerticalNormalizedPosition(0);
    Step();
    const Vector2 place = track.ContentPosition();
    // Proves that the track really moved. At zero, a redraw that jumps back to the start could not
    // be told from one that keeps the place.
    ASSERT_NE(place, Vector2::Zero());

    user->Items().AddItemCount(GameVariables::GoldItemId, 1000, LogSourceType::item_use);
    Step();
    EXPECT_EQ(track.ContentPosition(), place) << "a gold drop leaves the track where the finger left it";
    EXPECT_EQ(Popup().GetNode().FindDescendant("_goRewardWrap")->ActiveSelf(), true);
}

TEST_F(UIMissionPassDetailPopupTest, ARefusedMissionClaimSaysSoAndKeepsTheMission) {
    constexpr int DONE_MISSION = 2;
    vantel::ServerDataMissionPass record = Record();
    ASSERT_GE(record.missionInfo.size(), 2U);
    // Index 1 is mission 2. Its progress is set to the 10 it asks for, which makes it ready to
    // claim while mission 3 stays undone.
    record.missionInfo[1].processAmount = record.missionInfo[1].missionValue;
    OpenOn(record);
    Popup().OnTabBtnClick(static_cast<int>(UIMissionPassDetailPopup::TabType::MISSION));
    StepSeconds(ANSWER_SECONDS);
    network->Answer("/mission-pass/7/receive/mission/reward", R"({"successCode": 1})");
    Popup().OnClickMissionClear();
    StepSeconds(ANSWER_SECONDS);
    EXPECT_FALSE(LastNotice().empty()) << "the player is told that the claim did not go through";

    const std::shared_ptr<Player::MissionPassCache> pass = Player::MissionPass::GetMissionPassCacheById(1);
    ASSERT_TRUE(pass);
    // Looked up by id and not by index, since the popup sorts the list. The projection works on
    // the shared pointers directly because std::invoke dereferences them.
    const auto done =
        std::ranges::find(pass->MissionPassMissions, DONE_MISSION, &Player::MissionPassMissionCache::Id);
    // Guards the dereference below, which would be undefined on the end iterator.
    ASSERT_NE(done, pass->MissionPassMissions.end());
    EXPECT_FALSE((*done)->IsRewarded());
    EXPECT_TRUE((*done)->CanReceive()) << "the mission stays to claim";
}

// Claims through the model and not through a click, so the result popup has to come from the
// answer itself. SWORD must equal the itemId in the scripted text, as the shown upgrade of 3 is
// looked up by it.
TEST_F(UIMissionPassDetailPopupTest, AnUpgradedRewardShowsItsUpgrade) {
    constexpr int64_t SWORD = 10101;
    Player::MissionPass::Init({.missionPasses = {Record()}});
    network->Answer(
        "/mission-pass/7/receive/level/reward",
        R"({"missionPassId": 1, "rewardedBundles": [{"itemId": 10101, "itemCount": 1, "itemUpgrade": 3}]})");
    ASSERT_TRUE(Await(Player::MissionPass::AsyncMissionPassLevelReward(1)).IsSuccess());
    StepSeconds(ANSWER_SECONDS);
    const Ref<UIBulkUpgradeResultPopup> result = UIManagedPanel::Get<UIBulkUpgradeResultPopup>();
    ASSERT_TRUE(result && result->ActiveInHierarchy());
    EXPECT_EQ(ShownUpgradeOf(result->GetNode(), SWORD), 3);
}

/// The demon growth pass, whose shortcut the popup shows while its premium track is not bought.
class UIMissionPassShortcutTest : public MissionPassPopupTest {
protected:
    // Unlike PASS, this row has type 0 and a price of 300, so the training has to be finished
    // before the pass is opened.
    UIMissionPassShortcutTest()
        : MissionPassPopupTest({{"missionPassData", R"([{"id": 1, "missionPassType": 0, "titleLmk": 21404,
                                                      "priceCurrencyId": 102, "priceCurrencyAmount": 300}])"}}) {
        OptionManager::SetOption(OptionType::TURN_ON_REDDOT_SYSTEM, 1);
        FinishTraining();
        record = {
            .missionPassId = 1,
            .endTime = (TimeManager::ServerTimeKstNow() + TimeSpan::FromDays(1) - TimeSpan::FromHours(9))
                           .ToString("o"),
            .rewardInfo = {{.id = 1, .levelUpExp = 100}}};
        Player::MissionPass::Init({.missionPasses = {record}});
    }

    // Kept as a member so that a test can copy it and change one field. The holder flag is left
    // unset, which is what keeps the shortcut in view.
    vantel::ServerDataMissionPass record;
};

TEST_F(UIMissionPassShortcutTest, TheShortcutsRedDotFollowsTheRedGemsForThePrice) {
    // The order counts: the first change gives exactly the price of 300 and the second spends the
    // same 300. The dot is thus followed both when the price comes within reach and when it is
    // lost again.
    const std::function<void()> changes[] = {
        [&] { user->Items().AddItemCount(GameVariables::GemItemId, 300, LogSourceType::item_use); },
        [&] { user->Items().UseItem(GameVariables::GemItemId, 300, LogSourceType::item_use); },
    };
    for (const std::function<void()>& change : changes) {
        ExpectFollowsTheState([&]() -> UIManagedPanel& { return OpenTheFirstPass(); }, change);
    }
}

TEST_F(UIMissionPassShortcutTest, TheShortcutGoesOnceThePremiumTrackIsBoughtElsewhere) {
    ExpectFollowsTheState([&]() -> UIManagedPanel& { return OpenTheFirstPass(); },
                          [&] {
                              // A copy with the holder flag alone changed, so any difference in
                              // the popup comes from the purchase.
                              vantel::ServerDataMissionPass bought = record;
                              bought.isPassActive = true;
                              Player::MissionPass::Init({.missionPasses = {bought}});
                              // As the answer's reading tells.
                              StateChanges::Note();
                          });
}

}  // namespace
}  // namespace ember
