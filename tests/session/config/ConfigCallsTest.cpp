/*
 * Checks the loading of the configuration and then of the static data, both of which may fail, be
 * tried again and are kept once loaded. The configuration supplies the game server and CDN
 * addresses, so it has to load before the tables or the game status can be asked for. Callbacks
 * write a word into a list, and the tests compare that list and the number of requests.
 */
#include <gmock/gmock.h>

#include "engine/base/Version.h"
#include "engine/platform/Settings.h"
#include "sdk/static_data/CatalogRecords.h"
#include "sdk/web/VantelSettings.h"
#include "sdk/web/Wire.h"
#include "session/QXVantelManager.h"
#include "session/config/ConfigCalls.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/shared/GameStatusRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeTransport.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using namespace testing;
using namespace vantel;

constexpr float TIMEOUT_SECONDS = 2;

class ConfigCallsTest : public EngineTest {
protected:
    ConfigCallsTest() {
        Settings::Current().env = Env::Local;
        Settings::Current().localConfigUrl = QXVantelManager::GetConfigUrl("https://config.test");
    }

    void ServeConfig() {
        network.Answer(
            "https://config.test/config.json",
            Json::Write(ResponseConfig{.gameWebServices = {{.webServerBaseUrl = "https://game.test"}},
                                       .sharedStorage = {.cdnBaseUrl = "https://cdn.test"}}));
    }

    void ServeTables(ShippedSharedTables::JsonByKey overrides) {
        // The catalog and the files lie in a folder named after the app version. Each catalog
        // entry has to name exactly the file served here, key plus _1.bin, or the table isn't
        // found.
        const std::string folder = Format("https://cdn.test/shared/static-data/{0}/", AppVersion());
        std::vector<StaticDataCatalogData> entries;
        for (const auto& [key, json] : ShippedSharedTables::Publish(SharedTableFiles(std::move(overrides)))) {
            entries.push_back({key, key + "_1.bin", "2024-01-01T00:00:00Z"});
            // Table files are encoded with the salt from the settings; plain JSON wouldn't be
            // readable to the loader.
            network.Answer(folder + key + "_1.bin",
                           Wire::EncodeTableFile(json, VantelSettings::Get().Salt()));
        }
        network.Answer(folder + "_catalog.json", Json::Write(StaticDataCatalog{entries}));
    }

    // The word is captured by value, since the callback runs after this function has returned.
    ConfigCalls::Action Note(std::string what) {
        return [this, what] { outcomes.push_back(what); };
    }

    void LoadConfig() { Await(calls.LoadConfigFromVantel(Note("loaded"), Note("failed"))); }
    void LoadTables() { Await(calls.LoadStaticData(Note("loaded"), Note("failed"), TIMEOUT_SECONDS)); }

    FakeTransport& network = FakeTransport::Install();
    ConfigCalls& calls = Make<QXVantelManager>()->Of<ConfigCalls>();
    std::vector<std::string> outcomes;
};

TEST_F(ConfigCallsTest, TheConfigurationIsTriedUntilItLoadsAndThenKept) {
    // No answer has been set up yet, so this first try fails and must not be remembered as the
    // result.
    LoadConfig();
    ServeConfig();
    LoadConfig();
    LoadConfig();
    // An exception thrown by the success callback ends in the failure callback and doesn't escape.
    // Empty callbacks are allowed too, as the next call shows.
    Await(calls.LoadConfigFromVantel([] { throw Error("broken"); }, Note("threw")));
    Await(calls.LoadConfigFromVantel({}, {}));
    EXPECT_THAT(outcomes, ElementsAre("failed", "loaded", "loaded", "threw"));
    // Five loads make two requests: the failed one and the one that succeeded. The rest use the
    // kept configuration.
    EXPECT_THAT(network.Sent(), SizeIs(2));

    network.Answer("https://game.test/game-status?version=6.1.3", R"({"serverState":2})");
    EXPECT_EQ(Await(calls.LoadGameStatusData("6.1.3")).serverState, ServerState::Maintenance);
}

TEST_F(ConfigCallsTest, ARefusedConfigurationFailsAndIsAskedForAgain) {
    // An HTTP success with a non-zero success code counts as a failure, and the next load sends a
    // new request.
    network.Answer("https://config.test/config.json", R"({"successCode":1})");
    LoadConfig();
    ServeConfig();
    LoadConfig();
    EXPECT_THAT(outcomes, ElementsAre("failed", "loaded"));
    EXPECT_THAT(network.Sent(), SizeIs(2));
}

TEST_F(ConfigCallsTest, TheStaticDataIsTriedUntilItLoadsAndThenKept) {
    ServeConfig();
    Await(calls.LoadConfigFromVantel({}, {}));
    // The CDN address is known but no catalog is served yet, so the load fails and the failed
    // state is set.
    LoadTables();
    EXPECT_TRUE(VantelStaticData::Get().IsFailed());

    ServeTables({{"mailBundleData", R"([{"id":0,"bundle":"{\"itemId\":100}"}])"},
                 {"gameStatus", R"({"queueLimitCount":17})"}});
    // A single table can be loaded while the whole set is still marked as failed. It adds nothing
    // to the outcomes, as it is given no noting callback.
    EXPECT_EQ(
        Await(calls.LoadSingleStaticData<GameStatus>("gameStatus", TIMEOUT_SECONDS, {})).queueLimitCount, 17);
    LoadTables();
    EXPECT_FALSE(VantelStaticData::Get().IsFailed());
    // The bundle column is JSON inside a JSON string, so reaching itemId 100 shows that the inner
    // text was parsed too.
    EXPECT_EQ(MailbundleManager::GetMailBundle(0).at(0).itemId, 100);

    // Once loaded, another load still calls its success callback but sends no request.
    const size_t requests = network.Sent().size();
    LoadTables();
    EXPECT_THAT(outcomes, ElementsAre("failed", "loaded", "loaded"));
    EXPECT_THAT(network.Sent(), SizeIs(requests));
}

}  // namespace
}  // namespace ember
