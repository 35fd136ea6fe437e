/*
 * Drives the activity log rules on a test player and checks the outcome in that player's own
 * records. The fixture binds the rules and the log group to one state, so a test can seed the maps
 * directly, call a rule and read the maps back. Entries are keyed or listed by server ticks, which
 * decide both collisions and expiry.
 */
#include "player/rules/activity_log/ActivityLogRules.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using testing::ElementsAre;

class ActivityLogRulesTest : public PlayerTest {
protected:
    // A negative argument gives a tick in the future, as DaysAgo(-70) does below.
    int64_t DaysAgo(double days) const { return services.ServerTimeKstNow().AddDays(-days).Ticks(); }

    ActivityLogRules& rules = state.ActivityLog();
    UserActivityLogGroupData& log = records.activityLogGroupInfo;
};

// The second purchase meets the key of the first and is dropped, while the trailing 1 gives the
// third a key of its own. Login counts add up instead: 1 + 2 = 3.
TEST_F(ActivityLogRulesTest, KeepsOnePurchaseATickAndSumsTheRest) {
    ExpectChangesMarked([&] {
        rules.AddUserActivityLog(ActivityType::BUY_STORE_ITEM, 1);
        rules.AddUserActivityLog(ActivityType::BUY_STORE_ITEM, 2);
        rules.AddUserActivityLog(ActivityType::BUY_STORE_ITEM, 3, 1);
        rules.AddUserActivityLog(ActivityType::LOGIN_COUNT, 1);
        rules.AddUserActivityLog(ActivityType::LOGIN_COUNT, 2);
    });

    EXPECT_THAT(log.BuyStoreItemMap.Values(), ElementsAre(1, 3));
    EXPECT_EQ(rules.GetUserActivityLogData(ActivityType::LOGIN_COUNT), 3);
    ExpectNoChange([&] { rules.AddUserActivityLog(ActivityType::LOGIN_COUNT, "a text"); });
}

// An entry that has reached its limit goes: 7 days for store purchases, 30 for the black market,
// 60 for mail ids. The sold-exchange keys are cleared whatever they hold, and a mail id dated
// ahead stays.
TEST_F(ActivityLogRulesTest, ForgetsWhatIsOldEnough) {
    log.SelledExchangeDBKeySet = {5};
    log.BuyStoreItemMap = {{DaysAgo(7), 1}, {DaysAgo(6.9), 2}};
    log.BlackMarketItemMap = {{DaysAgo(30), 3}, {DaysAgo(29), 4}};
    records.userSubDataInfo.ReceivedPublicMailIdSet = {DaysAgo(60), DaysAgo(59), DaysAgo(-70)};

    ExpectChangesMarked([&] { rules.RemoveExpiredActivityLog(); });

    EXPECT_TRUE(log.SelledExchangeDBKeySet.empty());
    EXPECT_THAT(log.BuyStoreItemMap.Values(), ElementsAre(2));
    EXPECT_THAT(log.BlackMarketItemMap.Values(), ElementsAre(4));
    EXPECT_THAT(records.userSubDataInfo.ReceivedPublicMailIdSet.ToVector(),
                ElementsAre(DaysAgo(59), DaysAgo(-70)));
}

}  // namespace
}  // namespace ember
