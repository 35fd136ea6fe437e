/*
 * Drives the event panel through taps and reads back its texts, buttons, notices and the player's
 * records. The fixture loads the shipped tables, fixes the server clock and owns one player. A
 * test writes that player's event record first, then opens the panel, since the record decides
 * what an opening draws. The claims, the bonus line, restarts and redraws under an open panel are
 * then checked against the item counts and event rules as well as against the screen.
 */
#include <gmock/gmock.h>

#include "core/time/TimeManager.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/events/UserEventRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/items/ItemServices.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/user_events/UIEventInfoPanel.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/EventRows.h"
#include "tests/support/ButtonLooks.h"
#include "tests/support/Flashes.h"
#include "tests/support/Notices.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The first four level goals are 10, 15, 24 and 37; their bonus rewards are all gems of one kind.
constexpr int PAST_FOUR_GOALS = 40;
// The four bonuses add up to 300 + 600 + 900 + 1200 = 3000 of this one item, which is what lets a
// test tell summed rewards from listed ones.
constexpr int64_t BONUS_ITEM = GameVariables::BlueGemItemId;
constexpr int BONUS_OF_FOUR = 300 + 600 + 900 + 1200;

class UIEventInfoPanelTest : public UITest {
protected:
    // The member initializer of user has already run when this body starts, so the player exists
    // before the tables are loaded and the clock is set.
    UIEventInfoPanelTest() {
        vantel::VantelStaticData::Get().SetShared(
            SharedTables({{"contentsLock", R"({"eventPanel": false})"}}));
        LoadShippedTables();
        // The noon date is the base for the reset times that tests count back in days, and it lies
        // past the end of the dated kinds.
        TimeManager::SetServerTickByDateTime(DateTime(2030, 3, 10, 12, 0, 0));
    }

    // LEVEL is taken to be the tab that a pushed panel starts on, so just the other kinds switch
    // tabs and refresh. A test may call this again after changing a record, to get an opening that
    // reads the new values.
    Ref<UIEventInfoPanel> Open(GameEventType kind = GameEventType::LEVEL) {
        Ref<UIEventInfoPanel> panel = PushPanel<UIEventInfoPanel>();
        if (kind != GameEventType::LEVEL) {
            panel->SetTabBtn(kind);
            panel->RefreshUI(true);
        }
        Step();
        return panel;
    }

    // Hands out the live record, so a write through it changes the player's state directly, with
    // no event rule run and no redraw asked for.
    UserEventData& Record(GameEventType kind) const { return user->Records().userEventMap[kind]; }

    // Ids come in the order of the table's rows, and callers rely on that when they take front()
    // as the first goal. The lookup is dereferenced unchecked, so the kind needs rows in the
    // table.
    std::vector<int64_t> GoalsOf(GameEventType kind) const {
        std::vector<int64_t> ids;
        for (const EventInfoData* row : *TableManager::CachedEventInfoTable().GetValue(kind)) {
            ids.push_back(row->Id);
        }
        return ids;
    }

    Ref<UserInfoManager> user = Make<UserInfoManager>();
};

// A value of 40 passes the goals 10, 15, 24 and 37, so one tap pays four base and four bonus
// rewards. The count is compared with the one taken before, which keeps the check independent of
// what a new player starts with.
TEST_F(UIEventInfoPanelTest, ClaimingAllSumsEachItemIntoOneEntry) {
    Record(GameEventType::LEVEL).EventValue = PAST_FOUR_GOALS;
    Record(GameEventType::LEVEL).ActivateAdditionalReward = true;
    const Decimal before = user->Items().GetItemCount(BONUS_ITEM);
    Open();
    Tap("ReceiveAllBtn");

    EXPECT_EQ(user->Items().GetItemCount(BONUS_ITEM) - before, Decimal(BONUS_OF_FOUR));
    Ref<UIBulkUpgradeResultPopup> grid = UIManagedPanel::Get<UIBulkUpgradeResultPopup>();
    ASSERT_TRUE(UIPanelStackManager::Instance().Contains(*grid));
    StepSeconds(2);
    // Four base rewards of four kinds, and the four bonus rewards as one.
    EXPECT_EQ(grid->GetNode().GetComponentsInChildren<UIItemSlot>().size(), 5u);

    // The result popup has to go first, so that the second tap lands on the panel again. By then
    // nothing is left to claim, and the notice says so.
    PressBack();
    Tap("ReceiveAllBtn");
    EXPECT_EQ(LastNotice(), "Every reward has been received.");
}

TEST_F(UIEventInfoPanelTest, EachKindShowsItsTimeAndItsButtons) {
    Open();
    EXPECT_EQ(WordsOf("RemainTimeText"), "This event does not start over.");
    Shown("AcquireAdditionalRewardBtn");
    Shown("ReceiveAllBtn");

    // The dated kinds ended long ago: no bonus line, and the claim of all stands alone in the middle.
    Open(GameEventType::KILL);
    // Shown throws when the named object is not on screen, so the throw is the proof of absence.
    EXPECT_THROW(Shown("AcquireAdditionalRewardBtn"), std::exception);
    EXPECT_THROW(Shown("ReceiveAllBtn"), std::exception);
    Shown("ReceiveAllCenterBtn");
}

// The two reset times lie on either side of the 14 day interval: 13 days back is still too early,
// 15 days back is past it.
TEST_F(UIEventInfoPanelTest, AFinishedKindStartsOverOnlyAfterItsInterval) {
    constexpr GameEventType KIND = GameEventType::KILL_MIMIC;
    UserEventData& record = Record(KIND);
    // Both halves of a finished kind are set here: a count beyond its goals, and each goal's id
    // marked as received.
    record.EventValue = 1'000'000;
    for (const int64_t id : GoalsOf(KIND)) {
        record.ReceivedEventIdSet.Add(id);
    }
    record.LastResetTime = TimeManager::ServerTimeTick() - 13 * TimeSpan::TICKS_PER_DAY;
    Open(KIND);
    Tap("ResetEventBtn");
    EXPECT_THAT(LastNotice(), StartsWith("The event can start over in"));

    // The record changes behind the open panel, so the panel is opened anew to read the later
    // state.
    record.LastResetTime = TimeManager::ServerTimeTick() - 15 * TimeSpan::TICKS_PER_DAY;
    Open(KIND);
    EXPECT_EQ(WordsOf("RemainTimeText"), "The event can start over now.");
    Tap("ResetEventBtn");
    // Answers the confirmation that the restart asks for; until then the event keeps its count.
    Tap("first");
    EXPECT_EQ(LastNotice(), "The event starts over.");
    EXPECT_EQ(user->UserEvents().GetEventValue(KIND), 0);
}

// The player is given no gems here, so the tap must lead to the confirm popup and leave the bonus
// line locked.
TEST_F(UIEventInfoPanelTest, TheBonusLineWithoutTheGemsOffersTheGemStore) {
    Open();
    Tap("AcquireAdditionalRewardBtn");
    EXPECT_FALSE(user->UserEvents().IsActivatedAdditionalEventReward(GameEventType::LEVEL));
    Shown("UIConfirmPopup");
}

// The purchase leaves 6000 - 2500 = 3500 gems, still enough for a second one. The second tap is
// therefore turned away because the line is held, and the unchanged balance shows that nothing was
// charged again.
TEST_F(UIEventInfoPanelTest, TheBonusLineIsBoughtOnceWithGems) {
    constexpr int GEMS = 6000;
    constexpr int LEVEL_PRICE = 2500;
    user->Items().AddItemCount(GameVariables::GemItemId, Decimal(GEMS), LogSourceType::none);
    Record(GameEventType::LEVEL).EventValue = 1;
    Open();
    Tap("AcquireAdditionalRewardBtn");
    Tap("first");
    EXPECT_EQ(LastNotice(), "Bonus rewards unlocked!");
    EXPECT_TRUE(user->UserEvents().IsActivatedAdditionalEventReward(GameEventType::LEVEL));
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), Decimal(GEMS - LEVEL_PRICE));

    Tap("AcquireAdditionalRewardBtn");
    EXPECT_EQ(LastNotice(), "The bonus rewards are already unlocked.");
    EXPECT_EQ(user->Items().GetItemCount(GameVariables::GemItemId), Decimal(GEMS - LEVEL_PRICE));
}

// A player who spent the gems left after the pass is told that it is held, not offered gems to buy it.
TEST_F(UIEventInfoPanelTest, TheBonusLineBoughtSaysSoAlsoWithoutTheGemsOfItsPrice) {
    Record(GameEventType::LEVEL).ActivateAdditionalReward = true;
    Open();
    Tap("AcquireAdditionalRewardBtn");
    EXPECT_EQ(LastNotice(), "The bonus rewards are already unlocked.");
    EXPECT_EQ(FindShown("UIConfirmPopup"), nullptr) << "no offer of the gem store";
}

// Base rewards are claimed up to the last goal but one, so the panel opens scrolled past them.
// Buying the pass gives those same goals an unclaimed bonus, and the view has to return to the
// first of them.
TEST_F(UIEventInfoPanelTest, ABoughtPassBringsTheFirstGoalWithABonusIntoView) {
    constexpr int PAST_EVERY_GOAL = 100000;
    user->Items().AddItemCount(GameVariables::GemItemId, Decimal(6000), LogSourceType::none);
    Record(GameEventType::LEVEL).EventValue = PAST_EVERY_GOAL;
    const std::vector<int64_t> goals = GoalsOf(GameEventType::LEVEL);
    // Written as i + 1 < size() because size() - 1 would wrap around on an empty list. The last
    // goal stays unclaimed.
    for (size_t i = 0; i + 1 < goals.size(); ++i) {
        int64_t rewardId = 0;
        Decimal value;
        ASSERT_TRUE(user->UserEvents().ReceiveEventReward(goals[i], rewardId, value));
    }
    // Takes the smallest event id among the active rows, whatever order the search returns them
    // in. Zero means that no row has been found yet, so the ids themselves must not be zero.
    const auto firstInView = [] {
        int64_t first = 0;
        for (const UIEventInfoPanelSlot* row : Node::FindComponents<UIEventInfoPanelSlot>()) {
            if (row->GetNode().ActiveInHierarchy() && (first == 0 || row->EventId() < first)) {
                first = row->EventId();
            }
        }
        return first;
    };
    Open();
    ASSERT_NE(firstInView(), goals.front()) << "the opening passes the goals taken";

    Tap("AcquireAdditionalRewardBtn");
    Tap("first");
    EXPECT_EQ(firstInView(), goals.front());
}

/// A spend that waits for the backend's answer until the test gives it.
struct HeldSpend : ItemServices {
    // Completes at once without running the callback, so the caller sees a spend that has been
    // sent but not answered. A second spend would replace the held one.
    Task<> ItemConsumeAsync(int64_t, Decimal, SpendOptions options) override {
        held = std::move(options);
        co_return;
    }

    SpendOptions held;
};

TEST_F(UIEventInfoPanelTest, TheBonusLineReadsAsBoughtOnlyOnceTheBackendTakesTheGems) {
    HeldSpend& backend = user->Services().Install<ItemServices, HeldSpend>();
    user->Items().AddItemCount(GameVariables::GemItemId, Decimal(6000), LogSourceType::none);
    Record(GameEventType::LEVEL).EventValue = 1;
    Open();
    Tap("AcquireAdditionalRewardBtn");
    Tap("first");
    EXPECT_NE(LastNotice(), "Bonus rewards unlocked!");
    EXPECT_FALSE(user->UserEvents().IsActivatedAdditionalEventReward(GameEventType::LEVEL));

    backend.held.RunCallback();
    Step();
    EXPECT_EQ(LastNotice(), "Bonus rewards unlocked!");
    EXPECT_TRUE(user->UserEvents().IsActivatedAdditionalEventReward(GameEventType::LEVEL));
}

// The reward slot has the same name in the rows, so each tap is limited to the first row's node.
// The assertion on its id ties that row to the goal checked afterwards.
TEST_F(UIEventInfoPanelTest, ARowPaysItsRewardOnATapAndOnlyOnce) {
    const int64_t firstGoal = GoalsOf(GameEventType::LEVEL).front();
    Record(GameEventType::LEVEL).EventValue = PAST_FOUR_GOALS;
    Open();
    const std::vector<UIEventInfoPanelSlot*> rows = Node::FindComponents<UIEventInfoPanelSlot>();
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(rows.front()->EventId(), firstGoal);
    Tap("RewardItemSlot", &rows.front()->GetNode());
    EXPECT_TRUE(user->UserEvents().IsReceivedEventReward(firstGoal));
    EXPECT_TRUE(IsTextShown("Event reward received!"));

    Tap("RewardItemSlot", &rows.front()->GetNode());
    EXPECT_EQ(LastNotice(), "You have already received this reward.");
}

/// The flash of a claimed row passes, as its check mark stays.
TEST_F(UIEventInfoPanelTest, TheFlashOfAClaimedRowPasses) {
    Record(GameEventType::LEVEL).EventValue = PAST_FOUR_GOALS;
    const Ref<UIEventInfoPanel> panel = Open();
    const std::vector<UIEventInfoPanelSlot*> rows = Node::FindComponents<UIEventInfoPanelSlot>();
    ASSERT_FALSE(rows.empty());
    // Other flashes may already be showing, so the claim is measured as one more than this count,
    // and its end as a return to it.
    const int lasting = ShownFlashes(panel->GetNode());
    Tap("RewardItemSlot", &rows.front()->GetNode());
    StepSeconds(0.3);
    EXPECT_EQ(ShownFlashes(panel->GetNode()), lasting + 1) << "the claimed row flashes";
    StepSeconds(3);
    EXPECT_EQ(ShownFlashes(panel->GetNode()), lasting);
}

/// A goal's count is grouped in its title as in its gauge.
TEST_F(UIEventInfoPanelTest, AGoalsCountIsGroupedInItsTitle) {
    Open(GameEventType::KILL_MIMIC);
    EXPECT_TRUE(IsTextShown("Defeat 1,300 mimics"));
}

TEST_F(UIEventInfoPanelTest, TheOpenPanelFollowsTheGoalsReachedElsewhere) {
    // Starting from 0 and adding 40 crosses four goals at once while the panel is open, without a
    // tap on it.
    Record(GameEventType::LEVEL).EventValue = 0;
    ExpectFollowsTheState([&]() -> UIManagedPanel& { return *Open(); },
                          [&] { user->UserEvents().AddEventValue(GameEventType::LEVEL, PAST_FOUR_GOALS); });
}

// Looks one step after the tap, while the mark is still shrinking. A redraw that set the mark to
// its final size would fail here, and the small margin over 1 keeps rounding from passing as a
// tween.
TEST_F(UIEventInfoPanelTest, AReceiptsMarkTweensOnThroughTheRedrawsThatFollow) {
    Record(GameEventType::LEVEL).EventValue = PAST_FOUR_GOALS;
    Open();
    Node& reward = Shown("RewardItemSlot");
    Tap("RewardItemSlot");
    Step();

    // The mark grows in from larger than it ends.
    EXPECT_GT(Shown("checkMark", &reward).LocalScale().x, 1.01f);
}

// The times that end while the panel is open, the kill event's end and a finished kind's wait to start over,
// leave it as a fresh opening draws it then: the tabs of the kinds still running, a restart that can be
// pressed.
TEST_F(UIEventInfoPanelTest, WhatATimeEndsUnderTheOpenPanelIsDrawnAsAFreshOpening) {
    constexpr int64_t SECONDS_LEFT = 2;
    constexpr int64_t TICKS_LEFT = SECONDS_LEFT * TimeSpan::TICKS_PER_SECOND;
    constexpr GameEventType RESTARTING = GameEventType::KILL_MIMIC;
    UserEventData& record = Record(RESTARTING);
    record.EventValue = 1'000'000;
    for (const int64_t id : GoalsOf(RESTARTING)) {
        record.ReceivedEventIdSet.Add(id);
    }
    // Read before the loop, because the loop moves the server clock.
    const int64_t later = TimeManager::ServerTimeTick();
    struct Case {
        GameEventType kind;
        int64_t now;
    };
    for (const Case& c : {Case{GameEventType::LEVEL, GameVariables::GameEventExpireTimeTick - TICKS_LEFT},
                          Case{RESTARTING, later}}) {
        TimeManager::SetServerTickByDateTime(DateTime(c.now));
        // Puts the end of the wait two seconds after now. Three seconds later 14 days and one
        // second have passed since the reset, so both the wait and, in the first case, the kill
        // event have ended.
        record.LastResetTime = c.now - 14 * TimeSpan::TICKS_PER_DAY + TICKS_LEFT;
        ExpectFollowsTheState([&]() -> UIManagedPanel& { return *Open(c.kind); },
                              [&] { StepSeconds(SECONDS_LEFT + 1); });
    }
}

TEST_F(UIEventInfoPanelTest, ClaimAllLooksOnWhileARewardWaitsWhateverTheRedDotOptions) {
    // The player has switched the event's dot off; the rewards wait all the same.
    user->Reddots().SetReddotOption(ReddotType::USER_EVENT_LEVEL, false);
    Record(GameEventType::LEVEL).EventValue = PAST_FOUR_GOALS;
    Open();

    const UIButton* claimAll = Shown("ReceiveAllBtn").GetComponent<UIButton>();
    ASSERT_NE(claimAll, nullptr);
    EXPECT_TRUE(LooksOn(*claimAll));
}

}  // namespace
}  // namespace ember
