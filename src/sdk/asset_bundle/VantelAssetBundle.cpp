/*
 * Passes size and download requests to the current store, turning the polled state of a download
 * into progress signals and a final result. One shared instance serves all callers. Byte counts
 * are also put into readable text here.
 */
#include "sdk/asset_bundle/VantelAssetBundle.h"

#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Resettable.h"

namespace ember::vantel {
namespace {

constexpr std::array SIZES = {"Bytes", "KB", "MB", "GB", "TB"};
constexpr double UNIT_STEP = 1024;
constexpr double PROGRESS_STEP = 1.1;

Resettable<VantelAssetBundle> instance;

}  // namespace

VantelAssetBundle& VantelAssetBundle::Get() {
    return *instance;
}

Task<int64_t> VantelAssetBundle::GetDownloadSizeAsync(std::string key, CancellationToken token) {
    const int64_t size = co_await WithCancellation(store->DownloadSize(key), token);
    Log::Info(Format("[AssetBundleLoader.GetDownloadSizeAsync] getDownloadSize:{0}", size));
    co_return size;
}

Task<bool> VantelAssetBundle::DownloadAsync(std::string key, CancellationToken token) {
    const std::unique_ptr<AssetDownload> download = store->DownloadDependencies(key);
    float reported = 0;
    while (download->Status() == AssetDownload::State::Running) {
        // Steps are relative to the last report: after 0.5 the next must exceed 0.55. After 0.95
        // it would have to exceed 1.045, so listeners must take completion from the task's result,
        // not wait for a signal of 1.
        if (const float fraction = download->CompletedFraction(); reported * PROGRESS_STEP < fraction) {
            reported = fraction;
            onProgressChange.Emit(fraction);
        }
        co_await NextFrame(token);
    }
    // A download that has ended before the first check skips the loop and emits no progress at
    // all.
    co_return download->Status() == AssetDownload::State::Succeeded;
}

std::string VantelAssetBundle::BytesToSize(int64_t bytes) {
    auto size = static_cast<double>(bytes);
    size_t unit = 0;
    // 1536 bytes divide once and give "1.5 KB". The second condition stops at the last unit, so
    // 1024 TB stays "1024 TB" instead of running past the array.
    while (size >= UNIT_STEP && unit + 1 < SIZES.size()) {
        size /= UNIT_STEP;
        unit++;
    }
    return Format("{0:0.##} {1}", size, SIZES[unit]);
}

}  // namespace ember::vantel
