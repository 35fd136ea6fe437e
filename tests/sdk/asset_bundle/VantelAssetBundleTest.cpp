/*
 * Drives the asset bundle singleton through a fake store whose downloads replay a fixed list of
 * fractions, and through content it reports as needing no download. The subscriber collects what
 * the bundle publishes, so the tests compare the raw steps with the thinned ones. A size formatter
 * is checked separately with a table of byte counts.
 */
#include <gmock/gmock.h>

#include "engine/base/Errors.h"
#include "sdk/asset_bundle/VantelAssetBundle.h"
#include "tests/support/EngineTest.h"

namespace ember::vantel {
namespace {

using VantelAssetBundleTest = EngineTest;

class SteppingDownload : public AssetDownload {
public:
    // Status stays Running while step is below 7, the number of fractions. CompletedFraction moves
    // step on, so it may be called only after Status has said Running; an eighth call would index
    // past the array.
    State Status() override { return step < FRACTIONS.size() ? State::Running : State::Succeeded; }
    float CompletedFraction() override { return FRACTIONS[step++]; }

private:
    static constexpr std::array FRACTIONS = {0.f, 0.05f, 0.06f, 0.5f, 0.52f, 0.95f, 1.f};

    size_t step = 0;
};

struct SteppingStore : ShippedAssetStore {
    std::unique_ptr<AssetDownload> DownloadDependencies(const std::string&) override {
        return std::make_unique<SteppingDownload>();
    }
};

TEST_F(VantelAssetBundleTest, ThinsOutProgressAndCanBeCancelled) {
    VantelAssetBundle& bundle = VantelAssetBundle::Get();
    bundle.SetStore(std::make_unique<SteppingStore>());
    std::vector<float> progress;
    bundle.OnProgressChange().Subscribe([&](float fraction) { progress.push_back(fraction); });

    EXPECT_TRUE(Await(bundle.DownloadAsync("key")));
    // Of the seven fractions, 0, 0.52 and 1 are not published, so a listener cannot rely on seeing
    // 1 to learn that a download ended.
    EXPECT_THAT(progress, testing::ElementsAre(0.05f, 0.06f, 0.5f, 0.95f));

    CancellationSource source;
    // The store builds a new SteppingDownload for each request, so this second download starts
    // again at step 0.
    const Task<bool> download = bundle.DownloadAsync("key", source.Token());
    source.Cancel();
    EXPECT_THROW(Await(download), OperationCanceled);
}

TEST_F(VantelAssetBundleTest, ShippedContentNeedsNoDownload) {
    VantelAssetBundle& bundle = VantelAssetBundle::Get();
    EXPECT_EQ(Await(bundle.GetDownloadSizeAsync("shared_tables")), 0);
    EXPECT_TRUE(Await(bundle.DownloadAsync("shared_tables")));
    // An unknown key throws when its size is asked for, but makes a download answer false.
    EXPECT_THROW(Await(bundle.GetDownloadSizeAsync("unknown")), KeyNotFoundError);
    EXPECT_FALSE(Await(bundle.DownloadAsync("unknown")));
}

TEST_F(VantelAssetBundleTest, WritesSizes) {
    // 1536 / 1024 gives 1.5 KB. One byte under 1 MB is 1023.999 KB, which rounds to 1024 KB
    // without moving up a unit, and 2^50 bytes stay in TB as 1024.
    const std::pair<int64_t, const char*> cases[] = {
        {-5, "-5 Bytes"},           {1023, "1023 Bytes"},   {1536, "1.5 KB"},
        {(1 << 20) - 1, "1024 KB"}, {1LL << 50, "1024 TB"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(VantelAssetBundle::BytesToSize(bytes), text);
    }
}

}  // namespace
}  // namespace ember::vantel
