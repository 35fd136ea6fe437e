#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/Task.h"

namespace ember::vantel {

/// One download of an AssetStore. Destroying it releases it.
class AssetDownload {
public:
    enum class State {
        Running,
        Succeeded,
        Failed,
    };

    virtual ~AssetDownload() = default;

    virtual State Status() = 0;

    /// From 0 to 1, while it runs.
    virtual float CompletedFraction() = 0;
};

/// Where downloadable content comes from.
class AssetStore {
public:
    virtual ~AssetStore() = default;

    /// The bytes that are not on the device yet.
    virtual Task<int64_t> DownloadSize(std::string key) = 0;

    /// Starts on the key's content and all that it depends on.
    virtual std::unique_ptr<AssetDownload> DownloadDependencies(const std::string& key) = 0;
};

/// The store of a build that ships with all its content. A key names an asset or a folder of them, and there
/// is never anything left to download.
class ShippedAssetStore : public AssetStore {
public:
    Task<int64_t> DownloadSize(std::string key) override;
    std::unique_ptr<AssetDownload> DownloadDependencies(const std::string& key) override;
};

}  // namespace ember::vantel
