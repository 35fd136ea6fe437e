/*
 * Checks what reaches the analytics logger when the live service reports the start and end of a
 * stage. A noting logger is installed in place of the real one, and the test reads its events and
 * last parameters after a step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "player/services/AnalyticsServices.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/analytics/FirebaseLogger.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NotedAnalytics.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

constexpr int64_t STAGE = 11;
// The values expected in the "result" parameter of play_end.
constexpr int DEFEAT = 0;
constexpr int WIN = 1;

/// What the rules of the player who is playing report, as the analytics service receives it.
class LiveAnalyticsServicesTest : public EngineTest {
protected:
    LiveAnalyticsServicesTest() {
        vantel::VantelStaticData::Get().SetShared(
            SharedTables({{"firebaseEventData", R"([{"logName": "play_end", "isService": true}])"}}));
        auto owned = std::make_unique<NotedAnalytics>();
        // The pointer is taken before ownership moves to FirebaseLogger, so it is good only while
        // that logger stays installed.
        analytics = owned.get();
        FirebaseLogger::Install(std::move(owned));
        FirebaseLogger::SetIsFirebaseInitDone(true);
    }

    int64_t LastResult() const {
        for (const EventParameter& parameter : analytics->lastParameters) {
            if (parameter.name == "result") {
                return std::get<int64_t>(parameter.value);
            }
        }
        // Neither WIN nor DEFEAT, so an event without a result fails the comparison.
        return -1;
    }

    const std::unique_ptr<AnalyticsServices> services = AnalyticsServices::MakeLive();
    NotedAnalytics* analytics = nullptr;
};

TEST_F(LiveAnalyticsServicesTest, AStagesStartAndEndAreLoggedWithItsResult) {
    services->LogPlayStart("ADVENTURE", 0, STAGE);
    Step();
    EXPECT_EQ(analytics->events, std::vector<std::string>{"play_start"});

    size_t ends = 0;
    // The count must rise to 1 and then 2, which shows that LastResult reads the new event each
    // time.
    for (const auto& [isSuccess, result] : {std::pair{true, WIN}, std::pair{false, DEFEAT}}) {
        services->LogPlayEnd("ADVENTURE", 0, STAGE, isSuccess);
        Step();
        EXPECT_EQ(analytics->CountOf("play_end"), ++ends);
        EXPECT_EQ(LastResult(), result) << isSuccess;
    }
}

}  // namespace
}  // namespace ember
