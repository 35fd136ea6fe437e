/*
 * Loads the shared tables through the DataLoader, holds the current set in `shared`, and runs the
 * callbacks that are registered under table names. The first load also records the base URL,
 * without which ReloadShared gives up. After a reload the new tables are put in place first and
 * the callbacks run second, so a callback reads the new data.
 */
#include "sdk/static_data/VantelStaticData.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Resettable.h"

namespace ember::vantel {
namespace {

constexpr float RELOAD_TIMEOUT_SECONDS = 15;

Resettable<VantelStaticData> instance;

}  // namespace

VantelStaticData& VantelStaticData::Get() {
    return *instance;
}

SharedStaticDataWrapper& VantelStaticData::Shared() const {
    if (!shared) {
        throw NullReferenceError("The shared static data has not been loaded");
    }
    return *shared;
}

Task<> VantelStaticData::LoadSharedStaticDataAsync(CancellationToken token, std::string baseUrl,
                                                   float timeOutTime) {
    // Recorded before the wait, so ReloadShared has a URL even when this load throws.
    lastBaseUrl = baseUrl;
    const auto loaded =
        co_await dataLoader.LoadAllAsync(baseUrl, token, true, nullptr, timeOutTime, LoadMode::Whole);
    if (shared) {
        // The game may still hold rows of the earlier load, and overwriting keeps those alive.
        shared->Overwrite(*loaded);
    } else {
        shared = loaded;
    }
    // Reached only when the load did not throw; a failure leaves the flag as it was.
    isLoadedSharedStaticData = true;
}

Task<bool> VantelStaticData::ReloadShared(CancellationToken token, bool absolute) {
    if (!lastBaseUrl) {
        co_return false;
    }
    try {
        // The assignment happens only once the load has returned, so a failed load keeps the old
        // tables. A callback that throws further down also ends in false, but by then the new
        // tables are in place.
        shared = co_await dataLoader.LoadAllAsync(*lastBaseUrl, token, true, shared, RELOAD_TIMEOUT_SECONDS,
                                                  LoadMode::Reload);
        if (absolute) {
            InvokeAllStaticData();
        } else {
            NotifyOfChanges();
        }
        co_return true;
    } catch (const std::exception& error) {
        Log::Error(std::string("StaticData Load Failed - ") + error.what());
        co_return false;
    }
}

/// When a callback throws, the changes stay noted, and the next reload tells of them again.
void VantelStaticData::NotifyOfChanges() {
    // The names are copied so that the loop walks a fixed list, whatever a callback does to the
    // loader's own.
    for (const std::string& name : std::vector(dataLoader.RemoteCheck())) {
        InvokeStaticDataReload(name);
    }
    dataLoader.ClearChanges();
}

void VantelStaticData::AddStaticDataReload(const std::string& type, std::function<void()> action) {
    // An empty function is dropped here, since calling one later would throw.
    if (action) {
        reloadDic[type].push_back(std::move(action));
    }
}

// Callbacks run in the order they were added. A type that has none is passed over.
void VantelStaticData::InvokeStaticDataReload(const std::string& type) const {
    if (const auto* registered = reloadDic.Find(type)) {
        // A copy, since a callback may register another.
        for (const auto& action : std::vector(*registered)) {
            action();
        }
    }
}

void VantelStaticData::InvokeAllStaticData() const {
    for (const std::string& type : reloadDic.Keys()) {
        InvokeStaticDataReload(type);
    }
}

}  // namespace ember::vantel
