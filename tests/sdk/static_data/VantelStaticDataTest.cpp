/*
 * Runs the static data loader against a small file server kept in the fixture. Publish adds a
 * table file and points the catalog at it, Serve answers requests from that state, and Load or
 * Reload makes the loader fetch it. NextRun restarts the game between loads, so that what is left
 * on disk can be told from what is in memory. The tests then compare the number of .bin downloads
 * and the queue limit of the gameStatus table with what was published.
 */
#include <gmock/gmock.h>

#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "sdk/static_data/LocalRegistry.h"
#include "sdk/static_data/StaticDataCache.h"
#include "sdk/static_data/VantelStaticData.h"
#include "sdk/web/VantelSettings.h"
#include "sdk/web/Wire.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/ShippedSharedTables.h"
#include "tests/support/SdkTest.h"

namespace ember::vantel {
namespace {

using namespace testing;

const std::string BASE_URL = "https://cdn.test/shared/static-data/1.0";
constexpr float TIMEOUT_SECONDS = 2;

class VantelStaticDataTest : public SdkTest {
protected:
    // gameStatus is published last, so its catalog entry points at the file with limit 1, whatever
    // the shipped tables hold for that key.
    VantelStaticDataTest() {
        for (const auto& [key, json] : ShippedSharedTables::Publish({})) {
            Publish(key, json);
        }
        PublishQueueLimit(1);
        Serve();
    }

    static VantelStaticData& Data() { return VantelStaticData::Get(); }
    static int QueueLimit() { return Data().Shared().gameStatus->queueLimitCount; }

    // One counter drives both the file name and the catalog time, so publishing a key again gives
    // it a new URL and a later time. With version at 4, the next file ends in _5.bin and is dated
    // five seconds past midnight. The older file stays in files, but the catalog no longer names
    // it.
    void Publish(const std::string& key, const std::string& json) {
        const std::string fileName = Format("{0}_{1}.bin", key, ++version);
        files[BASE_URL + "/" + fileName] = json;
        entries[key] = {key, fileName, DateTime(2024, 1, 1).AddSeconds(version).ToString("o")};
    }

    // The doubled braces are escapes for Format: a limit of 2 gives {"queueLimitCount":2}.
    void PublishQueueLimit(int limit) {
        Publish("gameStatus", Format(R"({{"queueLimitCount":{0}}})", limit));
    }

    // Both handlers read files, entries and the salt when a request arrives, so a later Publish
    // shows up without calling Serve again. The catalog needs its own route because its URL is not
    // in files, where at() would throw.
    void Serve() {
        network->Route(BASE_URL, [this](const HttpRequest& request) {
            return HttpResponse::Answered(
                200, Wire::EncodeTableFile(files.at(request.url), VantelSettings::Get().Salt()));
        });
        network->Route(BASE_URL + "/_catalog.json", [this](const HttpRequest&) {
            return HttpResponse::Answered(200, Json::Write(StaticDataCatalog{entries.Values()}));
        });
    }

    // The download count starts again from zero here, which is why later expectations are not
    // running totals.
    void NextRun() {
        RestartGame();
        Serve();
    }

    void Load() { Await(Data().LoadSharedStaticDataAsync({}, BASE_URL, TIMEOUT_SECONDS)); }
    bool Reload(bool absolute = false) { return Await(Data().ReloadShared({}, absolute)); }
    size_t Downloads() const { return network->Sent(".bin").size(); }

    OrderedMap<std::string, StaticDataCatalogData> entries;
    std::map<std::string, std::string> files;
    int version = 0;
};

TEST_F(VantelStaticDataTest, DownloadsEverythingOnceAndLaterOnlyWhatIsNewer) {
    Load();
    EXPECT_EQ(Downloads(), 266);
    // The whole load may take two frames at most, so it cannot spend a frame on each table.
    EXPECT_LE(Time::FrameCount(), 2);

    NextRun();
    Load();
    EXPECT_EQ(Downloads(), 0);
    EXPECT_EQ(QueueLimit(), 1);

    PublishQueueLimit(2);
    NextRun();
    Load();
    EXPECT_EQ(Downloads(), 1);
    EXPECT_EQ(QueueLimit(), 2);
}

TEST_F(VantelStaticDataTest, FetchesACachedFileAgainWhenItIsDamagedMissingOrOfAnotherKey) {
    Load();
    // The changes are made on disk after a complete load, so they matter at the next run, when the
    // cache is read again. One damaged and one missing file make two downloads.
    Files::Write(DataFolder::TablePathOf("gameStatus.dat"), "damaged");
    Files::Remove(DataFolder::TablePathOf("contentsLock.dat"));
    NextRun();
    Load();
    EXPECT_EQ(Downloads(), 2);
    EXPECT_EQ(QueueLimit(), 1);

    NextRun();
    // With another key none of the files cached under the old one is accepted, so the full 266 are
    // fetched again.
    VantelSettings::Get().SetSdkKey("a new key");
    Load();
    EXPECT_EQ(Downloads(), 266);
}

TEST_F(VantelStaticDataTest, OneTableThatFailsFailsTheLoadAndARetryFetchesOnlyThat) {
    network->Answer("/gameStatus_", "<html>");
    EXPECT_THAT([&] { Load(); }, ThrowsMessage<Error>(StrEq("[StaticData.Load] timeout(2s")));
    EXPECT_FALSE(Data().IsLoadedSharedStaticData());
    EXPECT_FALSE(Data().HasShared());

    Serve();
    Load();
    // There was no restart, so the count runs on: 266 requests in the failed load, the bad file
    // among them, plus one in the retry.
    EXPECT_EQ(Downloads(), 267);
    EXPECT_EQ(QueueLimit(), 1);
}

TEST_F(VantelStaticDataTest, CancellingEndsTheLoad) {
    network->Stall("/gameStatus_");
    CancellationSource source;
    const Task<> load = Data().LoadSharedStaticDataAsync(source.Token(), BASE_URL, TIMEOUT_SECONDS);
    Step(2);
    source.Cancel();
    EXPECT_THROW(Await(load, 1), OperationCanceled);
}

TEST_F(VantelStaticDataTest, AReloadReplacesAndAnnouncesOnlyWhatChanged) {
    EXPECT_FALSE(Reload());
    Load();
    // The second load is served from the local cache, so the reload below also shows that cached
    // tables are not mistaken for changed ones.
    NextRun();
    Load();
    std::vector<std::string> told;
    for (const char* name : {"ContentsLock", "GameStatus"}) {
        Data().AddStaticDataReload(name, [&, name] { told.push_back(name); });
    }
    // Held across the reload to show that a new row replaces the old one instead of overwriting
    // it: this reference still reads 1 when QueueLimit() gives 2.
    const GameStatus& heldRow = *Data().Shared().gameStatus;

    EXPECT_TRUE(Reload());
    EXPECT_THAT(told, IsEmpty());
    PublishQueueLimit(2);
    EXPECT_TRUE(Reload());
    EXPECT_TRUE(Reload());
    EXPECT_THAT(told, ElementsAre("GameStatus"));
    EXPECT_EQ(QueueLimit(), 2);
    EXPECT_EQ(heldRow.queueLimitCount, 1);

    // An absolute reload announces both names although nothing was published since the last one.
    EXPECT_TRUE(Reload(true));
    EXPECT_THAT(told, ElementsAre("GameStatus", "ContentsLock", "GameStatus"));
}

TEST_F(VantelStaticDataTest, AFailedReloadKeepsTheTablesAndLosesNoChange) {
    Load();
    EXPECT_TRUE(Reload());
    int calls = 0;
    Data().AddStaticDataReload("GameStatus", [&] {
        if (++calls == 1) {
            throw Error("The first notice goes wrong");
        }
    });
    PublishQueueLimit(2);
    Publish("contentsLock", "{}");

    // One of two changed files never arrives, so the reload fails and the other change is held
    // back too: the limit stays 1.
    network->Stall("/contentsLock_");
    EXPECT_FALSE(Reload());
    EXPECT_EQ(QueueLimit(), 1);

    Serve();
    // Both files arrive now, but the listener throws. The reload reports failure although the new
    // table is already in place, and the next reload repeats the notice, making two calls.
    EXPECT_FALSE(Reload());
    EXPECT_EQ(QueueLimit(), 2);
    EXPECT_TRUE(Reload());
    EXPECT_EQ(calls, 2);
}

TEST_F(VantelStaticDataTest, LoadsTheCurrentVersionOfOneTableAlone) {
    const auto loadOne = [&](const char* key) {
        return Await(Data().LoadSingleStaticDataAsync<GameStatus>({}, BASE_URL, key, TIMEOUT_SECONDS));
    };
    EXPECT_EQ(loadOne("gameStatus").queueLimitCount, 1);
    PublishQueueLimit(2);
    EXPECT_EQ(loadOne("gameStatus").queueLimitCount, 2);
    EXPECT_THROW(loadOne("notInTheCatalog"), KeyNotFoundError);
    EXPECT_FALSE(Data().HasShared());
}

TEST_F(VantelStaticDataTest, ATableThatCannotBeReadCostsNoOtherChangeOfItsReload) {
    Load();
    EXPECT_TRUE(Reload());
    PublishQueueLimit(2);
    // The file downloads and decodes normally, but its JSON is cut off, so the failure comes from
    // parsing.
    Publish("contentsLock", "[1,");
    EXPECT_FALSE(Reload());

    Publish("contentsLock", "{}");
    EXPECT_TRUE(Reload());
    // The limit published before the failed reload must still arrive with this later one.
    EXPECT_EQ(QueueLimit(), 2);
}

TEST_F(VantelStaticDataTest, ATableThatStaysUnreadableFailsOnlyTheReloadThatMetIt) {
    Load();
    EXPECT_TRUE(Reload());
    PublishQueueLimit(2);
    Publish("contentsLock", "[1,");
    EXPECT_FALSE(Reload());
    EXPECT_EQ(QueueLimit(), 1);

    // The same broken file is still in the catalog. It does not fail a second reload, and the
    // change it held back goes in.
    EXPECT_TRUE(Reload());
    EXPECT_EQ(QueueLimit(), 2);
}

using StaticDataCacheTest = EngineTest;

TEST_F(StaticDataCacheTest, KeepsAndClearsABodyWithItsTime) {
    StaticDataCache::SaveLocalCache("url", {"[]", "2024-03-05T09:00:00+09:00"});
    EXPECT_EQ(StaticDataCache::GetLocalBody("url"), "[]");
    // 09:00 at offset +09:00 is midnight UTC, so the stored time is compared in UTC.
    EXPECT_EQ(StaticDataCache::GetLocalLastUpdatedTime("url"), DateTime(2024, 3, 5));

    StaticDataCache::ClearLocalCache("url");
    EXPECT_EQ(StaticDataCache::GetLocalBody("url"), std::nullopt);
    EXPECT_EQ(StaticDataCache::GetLocalLastUpdatedTime("url"), DateTime::MinValue());
}

TEST_F(StaticDataCacheTest, AKeptTimeThatCannotBeReadIsTheEarliest) {
    StaticDataCache::SaveLocalCache("url", {"[]", "damaged"});
    EXPECT_EQ(StaticDataCache::GetLocalLastUpdatedTime("url"), DateTime::MinValue())
        << "older than any catalog time, so that the table is fetched again";
}

TEST_F(StaticDataCacheTest, RegistryPathsStayInTheDataFolder) {
    EXPECT_EQ(LocalRegistry::GetSharedDataPath(3), DataFolder::Path() + "/tables/d0_3.dat");
    EXPECT_EQ(LocalRegistry::GetSharedDataPath("  ", 0), std::nullopt);
    // A name that would climb out of the folder throws, while the blank one above just yields no
    // path.
    EXPECT_THROW(LocalRegistry::GetLmkDataPath("../korean"), FileError);
}

}  // namespace
}  // namespace ember::vantel
