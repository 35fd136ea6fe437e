/*
 * Checks how the manager loads its configuration for the chosen environment and asks a game server
 * for its status. The manager and the settings are shared instances, so a test first selects the
 * environment and its address, then loads, then reads. A failed load throws and leaves the
 * previous configuration in use.
 */
#include <gmock/gmock.h>

#include "engine/json/Json.h"
#include "sdk/web/VantelManager.h"
#include "sdk/web/VantelSettings.h"
#include "tests/support/SdkTest.h"

namespace ember::vantel {
namespace {

using namespace testing;
using VantelManagerTest = SdkTest;

TEST_F(VantelManagerTest, LoadsTheSelectedEnvironmentAndKeepsItThroughFailures) {
    VantelManager& manager = VantelManager::Get();
    VantelSettings::Get().SetEnv(Env::Sandbox);
    VantelSettings::Get().SetSandboxConfigUrl("https://sandbox.test/config.json");
    network->Answer("sandbox.test", R"({"gameWebServices":[{"webServerBaseUrl":"a"},{"webServerBaseUrl":"b"}],
                                        "sharedStorage":{"cdnBaseUrl":"cdn"}})");
    Await(manager.LoadConfigAsync());

    // Three failures at different stages: a bad status, JSON that breaks off, and an environment
    // that doesn't exist. The broken JSON starts with an empty server list, so applying it piece
    // by piece would lose the servers.
    network->Answer("sandbox.test", "{}", 503);
    EXPECT_THROW(Await(manager.LoadConfigAsync()), HttpError);
    network->Answer("sandbox.test", R"({"gameWebServices":[],)");
    EXPECT_THROW(Await(manager.LoadConfigAsync()), JsonError);
    VantelSettings::Get().SetEnv(Env{3});
    EXPECT_THAT([&] { Await(manager.LoadConfigAsync()); },
                ThrowsMessage<Error>(StrEq("[VantelSetting] Invalid Env")));

    // The server key is an index into gameWebServices, so 1 is the second entry.
    EXPECT_EQ(manager.GameBaseUrl(ServerKey{1}), "b");
    EXPECT_EQ(manager.SharedStorage().cdnBaseUrl, "cdn");
}

TEST_F(VantelManagerTest, AsksOnlyAConfiguredGameServerForItsStatus) {
    VantelManager& manager = VantelManager::Get();
    network->Answer(GAME_URL + "/game-status?version=1.2.3", R"({"serverState":2})");
    EXPECT_EQ(Await(manager.RequestGetGameStatusData(ServerKey::ko0, "1.2.3")).serverState,
              ServerState::Maintenance);

    // Keys without a configured server are refused before anything is sent, so the count of
    // requests stays at 1.
    EXPECT_THROW(Await(manager.RequestGetGameStatusData(ServerKey::None, "1")), IndexOutOfRangeError);
    EXPECT_THROW(Await(manager.RequestGetGameStatusData(ServerKey{1}, "1")), IndexOutOfRangeError);
    EXPECT_THAT(network->Sent(), SizeIs(1));
}

}  // namespace
}  // namespace ember::vantel
