/*
 * Collects the texts that the content checks read into one Content. Table holders and the
 * localization sheet come through Assets, while sources and templates are read from the project
 * folder, found through an asset's real path.
 */
#include "tests/content/Content.h"

#include <filesystem>

#include "core/texts/LocalizationDataSO.h"
#include "engine/base/Errors.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "tables/format/TableFormat.h"

namespace ember {

namespace {

/// The build folder links to the project's assets/, so any asset leads back to the sources.
std::string ProjectFolder() {
    const auto asset = std::filesystem::canonical(Assets::Locate("tables/ItemInfoTable.tsv").value());
    // From assets/tables/ItemInfoTable.tsv the three steps up are tables, assets and the project
    // folder.
    return asset.parent_path().parent_path().parent_path().string();
}

std::map<std::string, std::string> ReadFolder(const std::string& folder) {
    const std::string root = ProjectFolder() + "/";
    std::map<std::string, std::string> files;
    for (const std::string& name : Files::List(root + folder)) {
        const std::string path = folder + "/" + name;
        files[path] = Files::Read(root + path);
    }
    // An empty map would give the checks nothing to fault, so a folder without files would pass
    // unnoticed.
    if (files.empty()) {
        throw FileError("There is nothing to check in " + root + folder);
    }
    return files;
}

}  // namespace

Content Content::Shipped() {
    Content content{
        .sheet = Assets::Read(LocalizationDataSO::ASSET),
        .code = ReadFolder("src"),
        .templates = ReadFolder("assets/templates"),
    };
    for (const TableFormat* table : TableFormat::All()) {
        content.holders[table->Name()] = Assets::Read(table->HolderAsset());
    }
    return content;
}

}  // namespace ember
