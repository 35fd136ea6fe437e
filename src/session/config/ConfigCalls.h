#pragma once

#include <functional>
#include <string>

#include "sdk/static_data/VantelStaticData.h"
#include "sdk/web/ConfigRecords.h"
#include "session/SessionCalls.h"

namespace ember {

/// What the game needs before anything else: where the servers are, whether they are open, and the shared
/// static data.
class ConfigCalls : public SessionCalls {
public:
    using Action = std::function<void()>;
    using SessionCalls::SessionCalls;

    // These two load once a run, and after that succeed at once. Either action may be empty, and a `success`
    // that throws counts as a failure.

    Task<> LoadConfigFromVantel(Action success, Action failure);
    Task<> LoadStaticData(Action success, Action failure, float timeOutTime);

    Task<vantel::ResponseGetGameStatusData> LoadGameStatusData(std::string version);

    /// Reads one table by itself, and leaves the shared tables alone. The load ends with the caller's token:
    /// a screen that is left before the answer must not leave a failing task behind.
    template <class T>
    Task<T> LoadSingleStaticData(std::string fieldName, float timeOutTime, CancellationToken token) {
        return vantel::VantelStaticData::Get().LoadSingleStaticDataAsync<T>(
            std::move(token), AnnounceStaticDataUrl(), std::move(fieldName), timeOutTime);
    }

private:
    /// Logs the address under which this version's tables lie, and gives it.
    static std::string AnnounceStaticDataUrl();
};

}  // namespace ember
