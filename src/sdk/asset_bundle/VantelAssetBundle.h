#pragma once

#include <memory>
#include <string>

#include "engine/async/Signal.h"
#include "sdk/asset_bundle/AssetStore.h"

namespace ember::vantel {

/// The SDK's front to downloadable content: how much a key still needs, and its download with progress.
/// It outlives every scene.
class VantelAssetBundle : public Object {
public:
    static VantelAssetBundle& Get();

    ~VantelAssetBundle() override { EndLifetime(); }

    void SetStore(std::unique_ptr<AssetStore> newStore) { store = std::move(newStore); }

    Task<int64_t> GetDownloadSizeAsync(std::string key, CancellationToken token = {});

    /// False when the download fails.
    Task<bool> DownloadAsync(std::string key, CancellationToken token = {});

    /// Such as "1.5 KB".
    static std::string BytesToSize(int64_t bytes);

    /// With the completed fraction, whenever that has grown by more than a tenth of what was last told.
    Signal<float>& OnProgressChange() { return onProgressChange; }

private:
    std::unique_ptr<AssetStore> store = std::make_unique<ShippedAssetStore>();
    Signal<float> onProgressChange;
};

}  // namespace ember::vantel
