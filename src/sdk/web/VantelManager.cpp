#include "sdk/web/VantelManager.h"

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Resettable.h"
#include "engine/json/Json.h"
#include "engine/platform/DataFolder.h"
#include "sdk/web/Answer.h"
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
    // A refusal names no server: taken for the configuration, it would be kept and never asked for again.
    if (const std::optional<Exception409> refusal = EnvelopeRefusalOf(body)) {
        throw InvalidOperationError(Format("The configuration was refused with {0}", refusal->code));
    }
    ResponseConfig loaded = Json::Parse<ResponseConfig>(body);
    // A backend that a friend's game joins by its invited link hands over the keys of its requests and files.
    if (!loaded.sdkKey.empty() && !loaded.fileKey.empty()) {
        Settings::Current().KeepJoinedKeys(DataFolder::Path(),
                                           {.sdkKey = loaded.sdkKey, .fileKey = loaded.fileKey});
    }
    SetConfig(std::move(loaded));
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
