#include "sdk/web/VantelManager.h"

#include "engine/base/Resettable.h"
#include "engine/json/Json.h"
#include "sdk/web/Req.h"
#include "sdk/web/VantelSettings.h"

namespace ember::vantel {
namespace {

Resettable<VantelManager> instance;

}  // namespace

VantelManager& VantelManager::Get() {
    return *instance;
}

Task<> VantelManager::LoadConfigAsync(CancellationToken token) {
    const std::string body = co_await Req().GetBuffer(token, VantelSettings::Get().CurrentEnvConfigUrl());
    SetConfig(Json::Parse<ResponseConfig>(body));
}

Task<ResponseGetGameStatusData> VantelManager::RequestGetGameStatusData(ServerKey serverKey,
                                                                        std::string version,
                                                                        CancellationToken token) {
    const std::string url = GameBaseUrl(serverKey) + "/game-status?version=" + version;
    co_return Json::Parse<ResponseGetGameStatusData>(co_await Req().GetBuffer(token, url));
}

void VantelManager::SetConfig(ResponseConfig loaded) {
    config = std::move(loaded);
    isLoadedConfig = true;
}

const std::string& VantelManager::GameBaseUrl(ServerKey serverKey) const {
    const int index = static_cast<int>(serverKey);
    if (index < 0 || index >= std::ssize(config.gameWebServices)) {
        throw IndexOutOfRangeError("The configuration has no game server at position " +
                                   std::to_string(index));
    }
    return config.gameWebServices[index].webServerBaseUrl;
}

}  // namespace ember::vantel
