#pragma once

#include "engine/platform/VirtualDevice.h"
#include "sdk/web/VantelManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeTransport.h"

namespace ember::vantel {

/// The fixture for code that talks to the backend: the configuration is loaded, and the test scripts the
/// network.
class SdkTest : public EngineTest {
protected:
    static inline const std::string GAME_URL = "https://game.test";
    static inline const std::string AUTH_URL = "https://auth.test";

    SdkTest() { Connect(); }

    /// A new run of the game on the same data folder, with no routes yet.
    void RestartGame() {
        Restart();
        Connect();
    }

    FakeTransport* network = nullptr;
    VirtualDevice* device = nullptr;

private:
    void Connect() {
        network = &FakeTransport::Install();
        device = &Device::Install<VirtualDevice>();
        VantelManager::Get().SetConfig(
            {.gameWebServices = {{.webServerBaseUrl = GAME_URL}}, .authWebServer = {AUTH_URL}});
    }
};

}  // namespace ember::vantel
