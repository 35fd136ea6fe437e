#include "tests/content/Content.h"

#include "core/texts/LocalizationDataSO.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "tables/format/TableFormat.h"

namespace ember {

namespace {

std::map<std::string, std::string> ReadFolder(const std::string& folder) {
    const std::string root = EMBERHORN_SOURCE_FOLDER "/";
    std::map<std::string, std::string> files;
    for (const std::string& name : Files::List(root + folder)) {
        const std::string path = folder + "/" + name;
        files[path] = Files::Read(root + path);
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
