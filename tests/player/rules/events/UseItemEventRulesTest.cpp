/*
 * Checks how the ladder of rewards for spending items copes with saved numbers below zero. The
 * fixture supplies two rewards and a count that just reaches the first; the tests then plant
 * negative levels or reset counts in the records and expect the rules to treat them as zero. The
 * second test also opens a season of its own, because buying a reset needs a running event.
 */
#include "core/time/TimeManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/events/UseItemEventRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/EventRows.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/EventRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

constexpr int64_t GOLD = GameVariables::GoldItemId;
constexpr UseItemEventType EVENT = UseItemEventType::USE_BLUE_GEM;

/// A ladder of two rewards, for 10 and 20 gems spent.
class UseItemEventRulesTest : public PlayerTest {
protected:
    UseItemEventRulesTest() {
        ReplaceRows(TableManager::UseItemEventInfoTable(), {});
        PutRows(TableManager::UseItemEventInfoTable(), {{.Id = 1,
                                                         .Level = 1,
                                                         .EventType = EVENT,
                                                         .TargetValue = 10,
                                                         .RewardId = GOLD,
                                                         .RewardCount = 100},
                                                        {.Id = 2,
                                                         .Level = 2,
                                                         .EventType = EVENT,
                                                         .TargetValue = 20,
                                                         .RewardId = GOLD,
                                                         .RewardCount = 200}});
        // Exactly the first target, so one reward is due and the second, at 20, is not.
        records.userSubDataInfo.UseItemEventCountMap.Set(EVENT, 10);
    }

    UseItemEventRules& events = state.UseItemEvent();
    CanReceiveUseItemEventRewardErrorType error{};
};

// A negative level reads as 0, so the next reward is level 1. Adding one to a saved -1 would look
// for level 0, which has no row.
TEST_F(UseItemEventRulesTest, ASavedLevelBelowTheFirstReceivesTheFirstReward) {
    for (const int saved : {-1, INT_MIN}) {
        records.userSubDataInfo.ReceivedUseItemEventMap.Set(EVENT, saved);
        EXPECT_EQ(events.GetReceivedUseItemEventLevel(EVENT), 0) << saved;
        EXPECT_TRUE(events.ReceiveUseItemEventReward(EVENT, error)) << saved;
        EXPECT_EQ(events.GetReceivedUseItemEventLevel(EVENT), 1) << saved;
    }
    // Each pass writes the level back below zero, so the first reward of 100 is paid twice.
    EXPECT_EQ(CountOf(GOLD), 2 * 100);
}

TEST_F(UseItemEventRulesTest, AResetCostsAtLeastTheFirstPriceWhateverTheSaveCounts) {
    constexpr int64_t BLUE_GEM = GameVariables::BlueGemItemId;
    Edit(shared.contentsLock, [](auto& lock) { lock.thanksGivingEvent = false; });
    Edit(shared.routineEventData, [](auto& event) {
        event.eventStartTime = "2030-03-01T00:00:00";
        event.eventEndTime = "2030-03-22T00:00:00";
        event.useEventResetCostId = BLUE_GEM;
    });
    // Lies inside the window set above, from 1 to 22 March.
    TimeManager::SetServerTickByDateTime(DateTime(2030, 3, 10, 12, 0, 0));
    UserSubInfo& sub = records.userSubDataInfo;

    // A price worked out from the raw count would fall below the first one, and INT_MIN could
    // overflow on the way.
    for (const int saved : {-1, -3, INT_MIN}) {
        sub.ResetUseItemEventCount = saved;
        EXPECT_EQ(events.GetThanksGivingResetUseItemEventCostValue(), 2500) << saved;
    }

    sub.ResetUseItemEventCount = -3;
    sub.UseItemEventCountMap.Set(EVENT, 20);
    sub.ReceivedUseItemEventMap.Set(EVENT, 2);
    CanResetUseItemEventRewardEventErrorType resetError{};
    // One gem short of the price, then exactly the price: the amount charged must be the amount
    // quoted, even with -3 saved.
    Give(BLUE_GEM, 2499);
    EXPECT_FALSE(events.ResetUseItemEvent(EVENT, resetError));
    EXPECT_EQ(resetError, CanResetUseItemEventRewardEventErrorType::NOT_ENOUGH_COST);

    Give(BLUE_GEM, 2500);
    EXPECT_TRUE(events.ResetUseItemEvent(EVENT, resetError));
    EXPECT_EQ(CountOf(BLUE_GEM), 0);
    // The count ends at 0 even though the reset itself is paid in blue gems.
    EXPECT_EQ(events.GetUseItemEventValue(EVENT), 0);
}

}  // namespace
}  // namespace ember
