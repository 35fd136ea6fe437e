#include "player/records/PlayerRecords.h"
#include "player/rules/events/UseItemEventRules.h"
#include "tables/GameVariables.h"
#include "tables/rows/EventRows.h"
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
        records.userSubDataInfo.UseItemEventCountMap.Set(EVENT, 10);
    }

    UseItemEventRules& events = state.UseItemEvent();
    CanReceiveUseItemEventRewardErrorType error{};
};

TEST_F(UseItemEventRulesTest, ASavedLevelBelowTheFirstReceivesTheFirstReward) {
    for (const int saved : {-1, INT_MIN}) {
        records.userSubDataInfo.ReceivedUseItemEventMap.Set(EVENT, saved);
        EXPECT_EQ(events.GetReceivedUseItemEventLevel(EVENT), 0) << saved;
        EXPECT_TRUE(events.ReceiveUseItemEventReward(EVENT, error)) << saved;
        EXPECT_EQ(events.GetReceivedUseItemEventLevel(EVENT), 1) << saved;
    }
    EXPECT_EQ(CountOf(GOLD), 2 * 100);
}

}  // namespace
}  // namespace ember
