#pragma once

#include <string>
#include <vector>

#include "tables/shared/ServerState.h"

namespace ember {
class Fields;
}

namespace ember::vantel {

/// A position in the configuration's list of game servers.
enum class ServerKey {
    None = -1,
    ko0 = 0,
};

/// One game server. No base URL here or below ends in a slash.
struct GameWebServiceData {
    std::string gameServerCode;
    std::string webServerBaseUrl;
    std::string storageName;
    std::string storageBaseUrl;
    std::string cdnBaseUrl;

    /// As JSON.
    std::string ToString() const;

    void Describe(Fields& f);
};

struct AuthWebServerData {
    std::string webServerBaseUrl;

    void Describe(Fields& f);
};

struct PurchaseWebServerData {
    std::string webServerBaseUrl;

    void Describe(Fields& f);
};

struct SharedStorageData {
    std::string storageName;
    std::string storageBaseUrl;
    std::string cdnBaseUrl;

    void Describe(Fields& f);
};

/// The configuration file of an environment: where each of its servers is.
struct ResponseConfig {
    std::vector<GameWebServiceData> gameWebServices;
    AuthWebServerData authWebServer;
    PurchaseWebServerData purchaseWebServer;
    SharedStorageData sharedStorage;
    /// What the game signs and unscrambles with for this backend, handed over with an invited link's
    /// configuration alone; empty otherwise.
    std::string sdkKey;
    std::string fileKey;

    void Describe(Fields& f);
};

struct ResponseGetGameStatusData {
    ServerState serverState = ServerState::Play;
    std::vector<std::string> localizedNotice;
    std::string startTime;
    std::string endTime;

    void Describe(Fields& f);
};

}  // namespace ember::vantel
