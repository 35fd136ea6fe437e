/*
 * Checks where each experiment's letter comes from, be it the backend's list, the shared tables or
 * the local client, and which decisions are posted back. The fixture publishes the rows, answers
 * the two variation urls and installs a client that records what it is asked and told. A test
 * changes these before it awaits Init, then compares the manager's letters, the client's records
 * and the posted bodies. Letters count from A as 0, so a defaultKey of 1 means B.
 */
#include <gmock/gmock.h>

#include <functional>

#include "core/time/TimeManager.h"
#include "engine/json/Json.h"
#include "engine/platform/Settings.h"
#include "player/UserInfoManager.h"
#include "player/models/ab_test/VantelZovuriManager.h"
#include "sdk/static_data/VantelStaticData.h"
#include "sdk/web/Req.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using namespace testing;
using vantel::ABTestVariationKey;

/// Experiments 1 and 2 are finished with winner C, 3 to 5 run and 6 is ready; the backend holds B for 1.
/// Experiment 4 targets level 999 and waits for it, 5 targets it and does not wait.
constexpr const char* ROWS = R"([
    {"experimentKey":1,"testState":2,"winnerKey":2,"defaultKey":1},
    {"experimentKey":2,"testState":2,"winnerKey":2,"defaultKey":1},
    {"experimentKey":3,"testState":1,"defaultKey":1},
    {"experimentKey":4,"testState":1,"defaultKey":3,"minUserLevel":999,"isWaitUntilCondition":true},
    {"experimentKey":5,"testState":1,"defaultKey":4,"minUserLevel":999},
    {"experimentKey":6,"testState":0,"defaultKey":5}])";

class VantelZovuriManagerTest : public SessionTest {
protected:
    // The members declared below are built before this body runs, so the managers and the client
    // already exist when the tables and answers are set.
    VantelZovuriManagerTest() {
        Publish(false);
        network->Answer("/variation", R"({"successCode":0,"list":[{"experimentKey":1,"variation":"B"}]})");
        network->Answer("/variation/set", R"({"successCode":0})");
        // Old enough that LoginEvent stays silent for this character, which the exposure test
        // relies on.
        session.SetCharacterCreatedTime(TimeManager::ServerTimeKstNow().AddDays(-31));
    }

    // A second call replaces the rows of the first, so a test can swap in its own experiments
    // after the constructor has published ROWS.
    void Publish(bool isLocked, std::string rows = ROWS) {
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"contentsLock", Format(R"({{"zovuri":{0}}})", isLocked ? "true" : "false")},
            {"abTestData", std::move(rows)},
        }));
    }

    // Keeps the order of sending, which matters because the tests compare with ElementsAre.
    std::vector<std::string> Posted() const {
        std::vector<std::string> bodies;
        for (const HttpRequest& request : network->Sent("/variation/set")) {
            bodies.push_back(request.body);
        }
        return bodies;
    }

    UserInfoManager& user = *Make<UserInfoManager>();
    VantelZovuriManager& manager = *Make<VantelZovuriManager>();
    LocalABTestClient& client = ABTestClient::Install<LocalABTestClient>();
};

TEST_F(VantelZovuriManagerTest, TheBackendsLettersStayAndTheRunningExperimentsAreDecided) {
    // Before Init the answer is A, even though the table already names C as this experiment's
    // winner.
    EXPECT_EQ(manager.GetVariationKeyById(1), ABTestVariationKey::A);
    Await(manager.Init());
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_EQ(client.userId, "7");
    EXPECT_EQ(client.properties.At("operating_system_code"), "AOS");

    using enum ABTestVariationKey;
    // In order: 1 keeps the backend's B over the winner C, 2 takes its winner, 3 is decided by the
    // client, and 4, 5 and 6 fall back to their defaultKey of 3, 4 and 5.
    const std::vector<ABTestVariationKey> letters = {B, C, A, D, E, F};
    for (int key = 1; key <= 6; ++key) {
        EXPECT_EQ(manager.GetVariationKeyById(key), letters[key - 1]) << key;
    }
    EXPECT_THAT(client.decided, ElementsAre(3));
    // Experiment 4 also ends on its default but is not posted, because it still waits for its
    // level. Experiment 5 does not wait, so its default is final and is sent.
    EXPECT_THAT(Posted(), ElementsAre(R"({"experimentKey":3,"variation":"A","reason":"local"})",
                                      R"({"experimentKey":5,"variation":"E","reason":"byStaticData"})"));
}

TEST_F(VantelZovuriManagerTest, TheClientStartsWithTheLiveKeyOfTheInstallationsSettings) {
    // The two keys differ, so the check shows which of them Init handed to the client.
    Settings::Current().testServerSdkKey = "installationtestabtestsdkkey0000";
    Settings::Current().liveServerSdkKey = "installationliveabtestsdkkey0000";
    Await(manager.Init());
    EXPECT_EQ(client.sdkKey, "installationliveabtestsdkkey0000");
}

TEST_F(VantelZovuriManagerTest, AnUnreadableVersionFailsItsRowAndTheNextRowsAreStillDecided) {
    // An unreadable version counts as a condition not met. Row 7 does not wait, so its default B
    // is posted; row 8 waits and keeps C unposted; row 9 has no condition and goes to the client,
    // which gives A and not the default D.
    Publish(false, R"([
        {"experimentKey":7,"testState":1,"defaultKey":1,"minVersion":"1.x"},
        {"experimentKey":8,"testState":1,"defaultKey":2,"maxVersion":"x.0","isWaitUntilCondition":true},
        {"experimentKey":9,"testState":1,"defaultKey":3}])");
    Await(manager.Init());

    EXPECT_EQ(manager.GetVariationKeyById(7), ABTestVariationKey::B);
    EXPECT_EQ(manager.GetVariationKeyById(8), ABTestVariationKey::C);
    EXPECT_THAT(client.decided, ElementsAre(9));
    EXPECT_THAT(Posted(), ElementsAre(R"({"experimentKey":7,"variation":"B","reason":"byStaticData"})",
                                      R"({"experimentKey":9,"variation":"A","reason":"local"})"));
}

TEST_F(VantelZovuriManagerTest, ARefusedListIsDecidedAfresh) {
    // The refused answer still carries B for experiment 3, and the A expected below shows that the
    // list is ignored. Experiment 1 falls back to its winner C.
    network->Answer("/variation", R"({"successCode":5,"list":[{"experimentKey":3,"variation":"B"}]})");
    Await(manager.Init());
    EXPECT_EQ(manager.GetVariationKeyById(1), ABTestVariationKey::C);
    EXPECT_EQ(manager.GetVariationKeyById(3), ABTestVariationKey::A);
}

// Unheard, the backend may hold letters of its own: nothing is decided or posted over them, each experiment
// keeps the table's letter, the start goes on, and no event is told on a letter the backend never gave.
TEST_F(VantelZovuriManagerTest, AnUnansweredListLeavesEachExperimentOnTheTablesLetter) {
    constexpr int SERVER_ERROR_STATUS = 500;
    const std::function<void()> failures[] = {
        [this] { network->Stall("/variation"); },
        [this] { network->Answer("/variation", R"({"error":{"code":500}})", SERVER_ERROR_STATUS); },
        [this] { network->Drop("/variation"); },
    };
    using enum ABTestVariationKey;
    // Experiments 1 and 2 show their winner. Experiment 3 shows its default B, where a decision by
    // the client would have given A.
    const std::vector<ABTestVariationKey> letters = {C, C, B, D, E, F};
    for (size_t each = 0; each < std::size(failures); ++each) {
        SCOPED_TRACE(each);
        failures[each]();
        bool ended = false;
        // The lambda captures nothing and takes pointers as parameters, because the lambda object
        // is gone once this statement ends while the coroutine is still suspended. Parameters are
        // copied into the coroutine's frame, and captures would be left dangling.
        const Task<> init = [](VantelZovuriManager* abTests, bool* done) -> Task<> {
            co_await abTests->Init();
            *done = true;
        }(&manager, &ended);
        // One second past the limit, so that the stalled request has timed out too.
        StepSeconds(vantel::Req::TIMEOUT_SECONDS + 1);
        EXPECT_TRUE(ended);
        for (int key = 1; key <= 6; ++key) {
            EXPECT_EQ(manager.GetVariationKeyById(key), letters[key - 1]) << key;
        }
        EXPECT_THAT(client.decided, IsEmpty());
        EXPECT_THAT(Posted(), IsEmpty());
        EXPECT_FALSE(manager.IsInitialized());
    }
}

TEST_F(VantelZovuriManagerTest, AnExposureIsToldOnceAndAnOldPlayerLogsInUntold) {
    Await(manager.Init());
    manager.TreatmentExposureEvent(3, "seen");
    manager.TreatmentExposureEvent(3, "seen");
    // No row has the key 99, so this exposure is not told, just like the repeated one above it.
    manager.TreatmentExposureEvent(99, "seen");
    manager.LoginEvent(session.CharacterCreatedTime());
    manager.LoginEvent(TimeManager::ServerTimeKstNow());
    manager.PostEvent("opened", {{"create_date", "mine"}, {"where", "shop"}});

    // One exposure, one login and one posted event remain of the six calls. ASSERT stops the test
    // here, since the lines below index into the list.
    ASSERT_THAT(client.events, SizeIs(3));
    EXPECT_EQ(client.events[0].key, "treatment_exposure");
    EXPECT_EQ(client.events[1].key, "login");
    EXPECT_EQ(client.events[2].properties.At("where"), "shop");
    // The manager's own create_date wins over a caller's property of the same name, while other
    // properties such as where pass through.
    EXPECT_NE(client.events[2].properties.At("create_date"), "mine");
}

TEST_F(VantelZovuriManagerTest, TheContentLockSwitchesItAllOff) {
    Publish(true);
    Await(manager.Init());
    manager.PostEvent("opened", {});
    EXPECT_FALSE(manager.IsInitialized());
    EXPECT_THAT(client.events, IsEmpty());
    // With no path given this looks at the requests as a whole: under the lock not even the list
    // is asked for.
    EXPECT_THAT(network->Sent(), IsEmpty());
    EXPECT_EQ(manager.GetVariationKeyById(1), ABTestVariationKey::A);
}

}  // namespace
}  // namespace ember
