/*
 * Loads the config and the shared static data, reports the outcome through callbacks, and asks for
 * the game's status. Both loads turn a standard exception into the failure action, so a caller
 * learns of it from the callback and not from the await. The static data keeps its outcome in a
 * failed flag as well.
 */
#include "session/config/ConfigCalls.h"

#include "core/log/DebugWrapper.h"
#include "engine/platform/Device.h"
#include "sdk/web/VantelManager.h"
#include "session/QXVantelManager.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/shared/CurrencyRows.h"

namespace ember {
namespace {

void Run(const ConfigCalls::Action& action) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (action) {
        action();
    }
}

}  // namespace

Task<> ConfigCalls::LoadConfigFromVantel(Action success, Action failure) {
    try {
        vantel::VantelManager& sdk = vantel::VantelManager::Get();
        if (!sdk.IsLoadedConfig()) {
            co_await sdk.LoadConfigAsync(Token());
        }

        DebugWrapper::Log("[QXVANTEL]반텔 Config 로드 완료");
        Run(success);
    } catch (const std::exception& error) {
        DebugWrapper::LogErrorFormat("[QXVANTEL]반텔 Config 로드 실패 - {0}", error.what());
        Run(failure);
    }
}

Task<> ConfigCalls::LoadStaticData(Action success, Action failure, float timeOutTime) {
    vantel::VantelStaticData& data = session.Static();
    try {
        const std::string baseUrl = AnnounceStaticDataUrl();
        if (!data.IsLoadedSharedStaticData()) {
            co_await data.LoadSharedStaticDataAsync(Token(), baseUrl, timeOutTime);
            // The mail cache is given the address of rows in the shared tables, so this has to
            // follow the load.
            MailbundleManager::InitMailBundleCache(&data.Shared().mailBundleData.Rows());
        }

        DebugWrapper::Log("[QXVANTEL] 스태틱 데이터 불러오기 성공");
        // Cleared before the action runs, so that it already sees the new state; if the action
        // throws, the handler sets the flag again.
        data.SetIsFailed(false);
        Run(success);
    } catch (const std::exception& error) {
        DebugWrapper::LogErrorFormat("[QXVANTEL] 스태틱 데이터 불러오기 실패 - {0}", error.what());
        data.SetIsFailed(true);
        Run(failure);
    }
}

Task<vantel::ResponseGetGameStatusData> ConfigCalls::LoadGameStatusData(std::string version) {
    return vantel::VantelManager::Get().RequestGetGameStatusData(session.ServerKey(), std::move(version),
                                                                 Token());
}

std::string ConfigCalls::AnnounceStaticDataUrl() {
    const std::string& cdnBaseUrl = vantel::VantelManager::Get().SharedStorage().cdnBaseUrl;
    // The parts are joined as they are, so the base must not end in a slash. Version 1.2.3 gives a
    // path ending in /shared/static-data/1.2.3.
    const std::string url = cdnBaseUrl + "/shared/static-data/" + Device::Current().Version();
    DebugWrapper::Log("[QXVANTEL] 스태틱 데이터 불러오기 시도 - " + url);
    return url;
}

}  // namespace ember
