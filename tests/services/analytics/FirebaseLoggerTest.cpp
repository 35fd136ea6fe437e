/*
 * Checks the event logger and the purchase and level reports next to it. Events enter a queue that
 * waits for the analytics service to be ready and then sends one a frame, so a test sets the ready
 * flag and steps enough frames before it looks at NotedAnalytics. Rows of the shared tables decide
 * which events go out and how often. What goes to the service log is looked up in its text
 * instead.
 */
#include <string>
#include <vector>

#include "sdk/static_data/VantelStaticData.h"
#include "services/analytics/AttributionService.h"
#include "services/analytics/FirebaseLogger.h"
#include "services/analytics/SingularEventManager.h"
#include "services/log/ServiceLog.h"
#include "services/store/ProductDto.h"
#include "tables/values/SummonData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NotedAnalytics.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

// The level_up name appears twice with opposite switches, to show which row wins. Among the events
// logged below, stage_clear has an interval, 30 seconds, while play_end has none.
constexpr const char* EVENT_ROWS = R"([
    {"logName": "keep_alive", "isService": true, "reloadTime": 60},
    {"logName": "stage_clear", "isService": true, "reloadTime": 30},
    {"logName": "play_end", "isService": true},
    {"logName": "level_up", "isService": true},
    {"logName": "mission_clear", "isService": false},
    {"logName": "level_up", "isService": false}
])";

class FirebaseLoggerTest : public EngineTest {
protected:
    FirebaseLoggerTest() {
        // The tables are in place before the logger is installed, since they decide what it sends.
        vantel::VantelStaticData::Get().SetShared(
            SharedTables({{"firebaseEventData", EVENT_ROWS},
                          {"singularEventData", R"([{"eventName": "level", "eventParam": [10, 30, 50],
                                                     "isService": true}])"}}));
        auto owned = std::make_unique<NotedAnalytics>();
        // The logger owns the object; this pointer is only for reading what was noted.
        analytics = owned.get();
        FirebaseLogger::Install(std::move(owned));
    }

    FirebaseLogger& logger() { return FirebaseLogger::Instance(); }

    NotedAnalytics* analytics = nullptr;
};

TEST_F(FirebaseLoggerTest, EventsWaitForTheServiceAndGoOneAFrameInOrder) {
    logger().Logd0_flow_check(1, "a");
    logger().LogAdImpression(LogAdType::bird, 0.5);
    // Three frames would be enough for both events, so the empty list shows that they are held
    // back and not merely slow. They aren't lost either: each of the next two frames sends one,
    // the oldest first.
    Step(3);
    EXPECT_TRUE(analytics->events.empty());

    FirebaseLogger::SetIsFirebaseInitDone(true);
    Step();
    EXPECT_EQ(analytics->events, std::vector<std::string>{"d0_flow_check"});
    Step();
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"d0_flow_check", "ad_impression"}));
}

TEST_F(FirebaseLoggerTest, TheTableAndTheContentLockSwitchEvents) {
    FirebaseLogger::SetIsFirebaseInitDone(true);
    logger().LogMissionClear(LogMissionType::daily, "m", 1);  // switched off
    logger().LogLevelUp(LogSourceType::none, 2, 1);           // no source
    logger().LogLevelUp(LogSourceType::stat, 2, 1);           // the first row of a name counts
    // This name has no row in the table and is sent nevertheless.
    logger().LogPlayStart("adventure", 1, 1);                 // the content lock lets it through
    // More frames than the two expected events need, so one that should have been held back would
    // show up here.
    Step(5);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"level_up", "play_start"}));
}

TEST_F(FirebaseLoggerTest, ASummonOfNineteenKindsTakesTwoGroups) {
    std::vector<SummonData> results;
    for (int id = 1; id <= 19; ++id) {
        results.emplace_back(SummonItemType{}, id, 1, 0);
    }
    // Repeats the first id, so there are 20 results but still 19 kinds, and the first count
    // becomes 2.
    results.emplace_back(SummonItemType{}, 1, 1, 0);

    const auto parameters = FirebaseLogger::SummonParameters(LogSummonCostKey::bluejam, 300, results);

    // A group has 18 places. The 19th kind opens a second group, whose other 17 places are filled
    // with -1. Type, two result lists, two count lists and the cost make six parameters.
    ASSERT_EQ(parameters.size(), 6u);
    EXPECT_EQ(parameters[0].name, "type");
    EXPECT_EQ(parameters[2].name, "result_1");
    EXPECT_EQ(std::get<std::string>(parameters[2].value),
              "[19,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]");
    EXPECT_EQ(parameters[3].name, "result_count_0");
    EXPECT_EQ(std::get<std::string>(parameters[3].value).substr(0, 5), "[2,1,");
    EXPECT_EQ(std::get<std::string>(parameters[5].value), "300");
}

TEST_F(FirebaseLoggerTest, ARefreshedPropertyIsComputedAgainAndOnlyThatOne) {
    // Counts how often the value is computed, and is the value itself, so each read tells whether
    // it came from the cache.
    int computed = 0;
    FirebaseLogger::RegisterUserProperty(FirebaseUserPropertyKey::user_status_0,
                                         [&] { return std::to_string(++computed); });
    EXPECT_EQ(FirebaseLogger::GetUserPropertyStringValueByKey(FirebaseUserPropertyKey::user_status_0), "1");
    // A property that nobody registered reads as -1.
    EXPECT_EQ(FirebaseLogger::GetUserPropertyStringValueByKey(FirebaseUserPropertyKey::currency_0), "-1");

    FirebaseLogger::RefreshUserPropertyStringValueByKey(FirebaseUserPropertyKey::user_status_0);
    EXPECT_EQ(FirebaseLogger::GetUserPropertyStringValueByKey(FirebaseUserPropertyKey::user_status_0), "2");
    // Reading again gives 2 and not 3: only a refresh makes the next value, a read doesn't.
    EXPECT_EQ(FirebaseLogger::GetUserPropertyStringValueByKey(FirebaseUserPropertyKey::user_status_0), "2");
}

TEST_F(FirebaseLoggerTest, OneStageClearIsReportedPerInterval) {
    FirebaseLogger::SetIsFirebaseInitDone(true);
    // Comes before the first play end, so that the reporting of cleared stages is already running.
    logger().LogStageRoutine();
    logger().LogPlayEnd("adventure", 1, 11, 1);
    // Falls into the 30 seconds opened by stage 11 and is dropped, not postponed: 12 is missing
    // from the log even after the interval.
    logger().LogPlayEnd("adventure", 1, 12, 1);
    // One second more than the reloadTime of stage_clear, so the next clear is reported again.
    StepSeconds(31);
    logger().LogPlayEnd("adventure", 1, 13, 1);

    const std::string log = ServiceLog::ReadAll();
    EXPECT_NE(log.find(R"({"stageId":11})"), std::string::npos);
    EXPECT_EQ(log.find(R"({"stageId":12})"), std::string::npos);
    EXPECT_NE(log.find(R"({"stageId":13})"), std::string::npos);
    // Lets the queue empty itself at one event a frame. The interval limits stage_clear alone, so
    // all three play_end events arrive.
    StepSeconds(1);
    EXPECT_EQ(std::count(analytics->events.begin(), analytics->events.end(), "play_end"), 3);
}

TEST_F(FirebaseLoggerTest, TheFunnelStopsFromTheSecondRun) {
    FirebaseLogger::SetIsFirebaseInitDone(true);
    logger().LogUserInflow(1, "app_start");
    Step(2);
    EXPECT_EQ(analytics->events, std::vector<std::string>{"user_inflow"});

    // Begins a second run, which needs its own analytics object and the ready flag set again. With
    // both in place, the empty list can only come from the funnel being closed, not from waiting
    // events.
    Restart();
    auto owned = std::make_unique<NotedAnalytics>();
    NotedAnalytics* second = owned.get();
    FirebaseLogger::Install(std::move(owned));
    FirebaseLogger::SetIsFirebaseInitDone(true);
    logger().LogUserInflow(1, "app_start");
    Step(2);
    EXPECT_TRUE(second->events.empty());
}

TEST_F(FirebaseLoggerTest, APurchaseReceiptIsCleanedAndARestoredOneEarnsNothing) {
    const ProductDto product{.id = "zr_red_1000",
                             .localizedPrice = Decimal::Parse("4.99"),
                             .hasReceipt = true,
                             .receipt = R"({"signature":"sig","json":"a\\nb\\\\\\nc"})",
                             .isoCurrencyCode = "USD"};
    // The last argument marks the purchase as restored. Its revenue is then 0.0 in spite of the
    // price of 4.99, while the currency is kept.
    const JsonObject attributes = SingularEventManager::BuildAndroidPurchaseAttributes(product, {}, true);
    EXPECT_EQ(attributes.At("receipt_signature").AsString(), "sig");
    EXPECT_EQ(attributes.At("receipt").AsString(), R"({"signature":"sig","json":"abc"})");
    EXPECT_EQ(attributes.At("r").ToJson(), "0.0");
    EXPECT_EQ(attributes.At("pcc").AsString(), "USD");

    // The same product as a new purchase, which does write to the log.
    SingularEventManager::InAppPurchase(product, {}, false);
    EXPECT_EQ(ServiceLog::ReadAll().find(R"("sig")"), std::string::npos)
        << "no receipt or signature is logged";
}

TEST_F(FirebaseLoggerTest, OnlyTheListedLevelsAreReported) {
    // The row lists 10, 30 and 50. Level 30 is logged under the event name with the level
    // appended, level_30; 31 matches no entry exactly and is left out.
    SingularEventManager::UserLevelUp(30);
    SingularEventManager::UserLevelUp(31);
    const std::string log = ServiceLog::ReadAll();
    EXPECT_NE(log.find("level_30"), std::string::npos);
    EXPECT_EQ(log.find("level_31"), std::string::npos);
}

}  // namespace
}  // namespace ember
