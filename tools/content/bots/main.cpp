#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "backend/world/WorldSaves.h"
#include "core/texts/LocalizationDataSO.h"
#include "core/texts/LocalizationReader.h"
#include "engine/base/Random.h"
#include "engine/json/Json.h"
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

/// Each build's save of a stage, under the names that the build's index gives, and its line in `powers`.
template <class NameOf>
void WriteStage(const std::filesystem::path& folder, int stage, NameOf nameOf,
                std::vector<backend::WorldSaves::SavePower>& powers) {
    for (size_t build = 0; build < std::size(BotSaves::BUILDS); ++build) {
        Random::Seed(SEED);
        const BotSave save = BotSaves::Play(stage, BotSaves::BUILDS[build]);
        std::ofstream(folder / nameOf(build)) << BotSaves::ToJson(save);
        powers.push_back({.file = nameOf(build), .level = save.level, .power = save.power});
    }
}

void WriteBots(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::vector<backend::WorldSaves::SavePower> powers;
    for (const vantel::UserBotData& bot : vantel::VantelStaticData::Get().Shared().userBotData.Rows()) {
        WriteStage(
            folder, bot.maxStage,
            [&](size_t build) { return backend::WorldSaves::FileName(bot.dbId, build); }, powers);
    }
    for (const int stage : backend::WorldSaves::EARLY_STAGES) {
        WriteStage(
            folder, stage, [&](size_t build) { return backend::WorldSaves::EarlyFileName(stage, build); },
            powers);
    }
    std::ofstream(folder / backend::WorldSaves::POWERS_FILE) << Json::Write(powers);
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
