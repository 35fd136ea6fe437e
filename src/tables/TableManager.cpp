/*
 * Registers tables by name with a `TableLoader` and starts their loads; the name also goes to the
 * callback that adopts the loaded container. The loader is set only in `OnCreate`, so no load may
 * be asked for earlier.
 */
#include "tables/TableManager.h"

#include "core/save/SecuredPrefs.h"

namespace ember {

REGISTER_COMPONENT(TableManager);

void TableManager::OnCreate() {
    SingletonObject::OnCreate();
    SecuredPrefs::Init();
    loader = GetNode().AddComponent<TableLoader>();
}

void TableManager::LoadTable(TableNames loadLocalizationSOFileList, TableNames needLegacyDataLoadFromS3List,
                             std::function<void()> onLoad, std::function<void()> onLoadItem) {
    // Registering appends, so without this a second call would load each game table twice.
    loader->ClearTableInfoList();
    for (const std::string& name : GameTableNames()) {
        Register(name);
    }
    loader->StartLoad(std::move(onLoad), std::move(loadLocalizationSOFileList),
                      std::move(needLegacyDataLoadFromS3List), std::move(onLoadItem));
}

void TableManager::LoadStringTable(std::function<void()> onLoad, TableNames fromHolders,
                                   TableNames fromDownloads) {
    // Nothing is cleared first, so after `LoadTable` the game tables load again too, from the
    // sources that these two sets name.
    Register("StringInfoTable");
    loader->StartLoad(std::move(onLoad), std::move(fromHolders), std::move(fromDownloads));
}

bool TableManager::LoadFileFromPath(const std::string& tableName, const std::string& filePath) {
    return loader->LoadFileFromPath(tableName, filePath);
}

const std::vector<std::string>& TableManager::GameTableNames() {
#define LIST_NAME(Name, Row, Holder) #Name,
    static const std::vector<std::string> names{GAME_TABLES(LIST_NAME)};
#undef LIST_NAME
    return names;
}

void TableManager::Register(const std::string& tableName) {
    // The name is bound by copy, because the loader calls back later.
    loader->Add(tableName, std::bind_front(Adopt, tableName));
}

}  // namespace ember
