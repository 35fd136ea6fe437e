#include <filesystem>
#include <fstream>
#include <iostream>

#include "backend/world/WorldSaves.h"
#include "core/texts/LocalizationDataSO.h"
#include "core/texts/LocalizationReader.h"
#include "engine/base/Random.h"
#include "engine/platform/DataFolder.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameTables.h"
#include "tables/TableCaches.h"
#include "tables/format/TableFormat.h"
#include "tables/shared/PvpRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShippedSharedTables.h"
#include "tools/content/bots/BotSaves.h"

// Writes the save of each bot of the shared tables, a player who has reached the bot's stage, where the
// backend serves it.

namespace ember {
namespace {

/// The same saves from build to build.
constexpr int SEED = 1;

static_assert(std::size(BotSaves::BUILDS) == std::size(backend::WorldSaves::BUILD_NAMES),
              "each build has its file name");

void LoadShippedGame() {
    const auto shared = vantel::ShippedSharedTables::Load();
    vantel::VantelStaticData::Get().SetShared(shared);
    for (const TableFormat* table : TableFormat::All()) {
        GameTables::Adopt(table->Name(), table->LoadHolder()->GetRuntimeDictionaryObject());
    }
    TableCaches::MakeCacheTable();
    LocalizationReader::SetDatas(LocalizationDataSO::Load().RuntimeDictionary);
}

/// Each build's save of a stage, under the names that the build's index gives.
template <class NameOf>
void WriteStage(const std::filesystem::path& folder, int stage, NameOf nameOf) {
    for (size_t build = 0; build < std::size(BotSaves::BUILDS); ++build) {
        Random::Seed(SEED);
        std::ofstream(folder / nameOf(build))
            << BotSaves::ToJson(BotSaves::Play(stage, BotSaves::BUILDS[build]));
    }
}

void WriteBots(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const vantel::UserBotData& bot : vantel::VantelStaticData::Get().Shared().userBotData.Rows()) {
        WriteStage(folder, bot.maxStage,
                   [&](size_t build) { return backend::WorldSaves::FileName(bot.dbId, build); });
    }
    for (const int stage : backend::WorldSaves::EARLY_STAGES) {
        WriteStage(folder, stage,
                   [&](size_t build) { return backend::WorldSaves::EarlyFileName(stage, build); });
    }
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bot-saves FOLDER DATA_FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        // The rules keep a player's preferences, which nobody reads here.
        const ember::DataFolder dataFolder(argv[2]);
        ember::LoadShippedGame();
        ember::WriteBots(argv[1]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "bot-saves: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
