/*
 * Answers download requests from what the build already contains: a known key has 0 bytes left and
 * a download that has already ended. An unknown key is an error when its size is asked, but a
 * failed download when it is fetched.
 */
#include "sdk/asset_bundle/AssetStore.h"

#include "engine/base/Errors.h"
#include "engine/platform/Assets.h"

namespace ember::vantel {
namespace {

class EndedDownload : public AssetDownload {
public:
    explicit EndedDownload(bool succeeded) : succeeded(succeeded) {}

    State Status() override { return succeeded ? State::Succeeded : State::Failed; }
    float CompletedFraction() override { return 1; }

private:
    bool succeeded;
};

bool IsShipped(const std::string& key) {
    // A folder may not exist as an asset itself, so a key also counts when something is listed
    // under it. An empty folder counts as missing.
    return Assets::Exists(key) || !Assets::List(key).empty();
}

}  // namespace

Task<int64_t> ShippedAssetStore::DownloadSize(std::string key) {
    if (!IsShipped(key)) {
        throw KeyNotFoundError("There is no content under the key " + key);
    }
    co_return 0;
}

std::unique_ptr<AssetDownload> ShippedAssetStore::DownloadDependencies(const std::string& key) {
    return std::make_unique<EndedDownload>(IsShipped(key));
}

}  // namespace ember::vantel
