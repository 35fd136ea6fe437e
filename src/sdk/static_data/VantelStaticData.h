#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/json/Json.h"
#include "sdk/static_data/DataLoader.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::vantel {

/// Owns the shared static data that the whole game reads: it loads the tables at start, reloads those that
/// change, and tells whoever asked to know. It outlives every scene.
class VantelStaticData : public Object {
public:
    static VantelStaticData& Get();

    /// Throws until tables have been loaded or set.
    SharedStaticDataWrapper& Shared() const;
    bool HasShared() const { return shared != nullptr; }
    void SetShared(DataLoader::Tables tables) { shared = std::move(tables); }

    bool IsLoadedSharedStaticData() const { return isLoadedSharedStaticData; }
    void SetIsLoadedSharedStaticData(bool isLoaded) { isLoadedSharedStaticData = isLoaded; }

    /// The start-up flow's note that its last load failed.
    bool IsFailed() const { return isFailed; }
    void SetIsFailed(bool failed) { isFailed = failed; }

    /// A failure leaves the tables as they were.
    Task<> LoadSharedStaticDataAsync(CancellationToken token, std::string baseUrl, float timeOutTime);

    /// Loads a table that is one record, and leaves the shared tables alone.
    template <class T>
    Task<T> LoadSingleStaticDataAsync(CancellationToken token, std::string baseUrl, std::string fieldName,
                                      float timeOutTime) {
        co_return Json::Parse<T>(
            co_await dataLoader.LoadSingleDataAsync(baseUrl, fieldName, token, true, timeOutTime));
    }

    /// Takes over the tables that have changed, and runs their callbacks, or with `absolute` all callbacks.
    /// False before the first load, and when anything fails.
    Task<bool> ReloadShared(CancellationToken token, bool absolute);

    /// `type` is a table's accessor name, such as "ContentsLock".
    void AddStaticDataReload(const std::string& type, std::function<void()> action);
    void InvokeStaticDataReload(const std::string& type) const;
    void InvokeAllStaticData() const;

private:
    void NotifyOfChanges();

    DataLoader dataLoader;
    DataLoader::Tables shared;
    std::optional<std::string> lastBaseUrl;
    bool isLoadedSharedStaticData = false;
    bool isFailed = false;
    OrderedMap<std::string, std::vector<std::function<void()>>> reloadDic;
};

}  // namespace ember::vantel
