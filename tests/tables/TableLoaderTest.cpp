#include <gmock/gmock.h>

#include "core/files/LegacyDataFile.h"
#include "core/files/SympleEncrypt.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "tables/PublishedFiles.h"
#include "tables/TableManager.h"
#include "tables/format/TableFormat.h"
#include "tables/rows/GrowthRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeTransport.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

using testing::ElementsAre;

const std::string LEVELS = "LevelInfoTable";
constexpr int ATTEMPTS = 1 + TableLoader::MaxRetryCount;

// Level numbers that no shipped row has.
constexpr int HELD_LEVEL = -1;
constexpr int FILE_LEVEL = -2;

std::string LevelsFile(const std::string& key = SympleEncrypt::Keys()) {
    Table<LevelInfoData> levels;
    levels.Add(FILE_LEVEL, {.Level = FILE_LEVEL});
    std::string bytes = TableFormat::Named(LEVELS).Serialize(levels);
    SympleEncrypt::Encrypt(bytes, key);
    return bytes;
}

struct TableLoaderTest : EngineTest {
    TableLoaderTest() {
        PutRows(TableManager::LevelInfoTable(), {{.Level = HELD_LEVEL}});
        loader.Add(LEVELS, std::bind_front(GameTables::Adopt, LEVELS));
        loader.gaveUp.Subscribe([this](const TableNames& names) { failedTables = names; });
    }

    /// Whether the load completed. It must either do that or give up.
    bool Load(TableNames holders, TableNames downloads) {
        failedTables.clear();
        loader.StartLoad([this] { ++completions; }, holders, downloads, [this] { ++turns; });
        return AwaitEnd();
    }

    bool AwaitEnd() {
        EXPECT_TRUE(StepUntil([this] { return completions > 0 || !failedTables.empty(); }));
        Step();
        EXPECT_EQ(completions, failedTables.empty() ? 1 : 0);
        return std::exchange(completions, 0) > 0;
    }

    void ExpectLevelsFailedAndKeptTheirRows() {
        EXPECT_THAT(failedTables, ElementsAre(LEVELS));
        EXPECT_TRUE(TableManager::LevelInfoTable().ContainsKey(HELD_LEVEL));
    }

    FakeTransport& network = FakeTransport::Install();
    TableManager* manager = Make<TableManager>();
    TableLoader& loader = manager->Loader();
    TableNames failedTables;
    int completions = 0;
    int turns = 0;
};

TEST_F(TableLoaderTest, EveryTableLoadsAlikeFromEachSource) {
    const TableNames all(TableManager::GameTableNames().begin(), TableManager::GameTableNames().end());
    Settings::Current().contentUrl = "https://cdn";
    for (const std::string& name : PublishedFiles::Names()) {
        network.Answer("https://cdn" + PublishedFiles::PathOf(name, Device::Current().Version()),
                       PublishedFiles::Build(name, SympleEncrypt::Keys()));
    }
    const std::pair<TableNames, TableNames> sources[] = {{all, all}, {{}, all}, {{}, {}}};

    std::set<std::string> loadedLevels;
    for (const auto& [holders, downloads] : sources) {
        PutRows(TableManager::LevelInfoTable(), {{.Level = HELD_LEVEL}});
        manager->LoadTable(holders, downloads, [this] { ++completions; });

        ASSERT_TRUE(AwaitEnd());
        EXPECT_FALSE(TableManager::LevelInfoTable().ContainsKey(HELD_LEVEL));
        loadedLevels.insert(TableFormat::Named(LEVELS).Serialize(TableManager::LevelInfoTable()));
    }
    EXPECT_EQ(loadedLevels.size(), 1);
    EXPECT_EQ(network.Sent().size(), all.size());
}

TEST_F(TableLoaderTest, OnlyTheFailedTableIsTriedAgain) {
    int itemLoads = 0;
    int attempt = 0;
    loader.Add("ItemInfoTable", [&](const std::any&) { ++itemLoads; });
    network.Route(LEVELS, [&](const HttpRequest&) {
        return ++attempt < ATTEMPTS ? HttpResponse::Answered(503, "")
                                    : HttpResponse::Answered(200, LevelsFile());
    });

    EXPECT_TRUE(Load({"ItemInfoTable"}, {LEVELS}));
    EXPECT_TRUE(TableManager::LevelInfoTable().ContainsKey(FILE_LEVEL));
    EXPECT_EQ(itemLoads, 1);
    EXPECT_EQ(turns, 2);
}

TEST_F(TableLoaderTest, ABadFileEndsInAReportedFailure) {
    const std::string whole = LevelsFile();
    for (const std::string& bytes :
         {whole.substr(0, whole.size() - 1), LevelsFile("another key"), std::string()}) {
        const size_t sentBefore = network.Sent().size();
        network.Answer(LEVELS, bytes);

        EXPECT_FALSE(Load({}, {LEVELS}));
        EXPECT_EQ(network.Sent().size() - sentBefore, ATTEMPTS);
        ExpectLevelsFailedAndKeptTheirRows();

        EXPECT_EQ(Files::Read(LegacyDataFile::CachePath(LEVELS)), bytes);
        EXPECT_FALSE(Load({}, {}));
        ExpectLevelsFailedAndKeptTheirRows();
    }
}

TEST_F(TableLoaderTest, SoDoAMissingFileAFailedDownloadAndAnUnwritableCache) {
    EXPECT_FALSE(Load({}, {}));
    ExpectLevelsFailedAndKeptTheirRows();

    network.Drop(LEVELS);
    EXPECT_FALSE(Load({}, {LEVELS}));
    EXPECT_EQ(network.Sent().size(), ATTEMPTS);
    ExpectLevelsFailedAndKeptTheirRows();

    network.Answer(LEVELS, LevelsFile());
    Files::CreateFolders(LegacyDataFile::CachePath(LEVELS));
    EXPECT_FALSE(Load({}, {LEVELS}));
    ExpectLevelsFailedAndKeptTheirRows();
}

TEST_F(TableLoaderTest, AHolderThatCannotBeHandedOverIsAFailure) {
    loader.ClearTableInfoList().Add(LEVELS, [](const std::any&) { throw ArgumentError("refused"); });

    EXPECT_FALSE(Load({LEVELS}, {}));
    ExpectLevelsFailedAndKeptTheirRows();
}

TEST_F(TableLoaderTest, TheStringTableLoadsWithWhatIsStillRegistered) {
    manager->LoadStringTable([this] { ++completions; }, {"StringInfoTable"}, {});

    EXPECT_FALSE(AwaitEnd());
    ExpectLevelsFailedAndKeptTheirRows();
}

TEST_F(TableLoaderTest, OneFileLoadsOutsideThePassesAndOldRowsStayValid) {
    const std::string path = LegacyDataFile::CachePath("anywhere");
    const LevelInfoData* held = TableManager::LevelInfoTable().GetValue(HELD_LEVEL);
    EXPECT_FALSE(manager->LoadFileFromPath(LEVELS, path));

    Files::Write(path, LevelsFile());
    EXPECT_FALSE(manager->LoadFileFromPath("ItemInfoTable", path));
    EXPECT_TRUE(manager->LoadFileFromPath(LEVELS, path));

    EXPECT_TRUE(TableManager::LevelInfoTable().ContainsKey(FILE_LEVEL));
    EXPECT_EQ(held->Level, HELD_LEVEL);
}

}  // namespace
}  // namespace ember
