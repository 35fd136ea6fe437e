#pragma once

#include "engine/async/Task.h"
#include "sdk/web/ConfigRecords.h"

namespace ember::vantel {

/// The root of the SDK. It downloads the configuration of the selected environment, and everything that
/// builds a URL asks it where the servers are. It outlives every scene.
class VantelManager : public Object {
public:
    static VantelManager& Get();

    /// A failure leaves the configuration as it was.
    Task<> LoadConfigAsync(CancellationToken token = {});

    Task<ResponseGetGameStatusData> RequestGetGameStatusData(ServerKey serverKey, std::string version,
                                                             CancellationToken token = {});

    bool IsLoadedConfig() const { return isLoadedConfig; }
    void SetConfig(ResponseConfig loaded);

    const std::vector<GameWebServiceData>& GameWebServices() const { return config.gameWebServices; }
    const AuthWebServerData& AuthWebServer() const { return config.authWebServer; }
    const PurchaseWebServerData& PurchaseWebServer() const { return config.purchaseWebServer; }
    const SharedStorageData& SharedStorage() const { return config.sharedStorage; }

    /// Throws when the configuration has no game server at that position.
    const std::string& GameBaseUrl(ServerKey serverKey) const;
    const std::string& AuthBaseUrl() const { return config.authWebServer.webServerBaseUrl; }

private:
    ResponseConfig config;
    bool isLoadedConfig = false;
};

}  // namespace ember::vantel
