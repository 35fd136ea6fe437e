#pragma once

#include <functional>
#include <string>

#include "core/singletons/SingletonObject.h"
#include "tables/GameTables.h"
#include "tables/TableCaches.h"
#include "tables/TableLoader.h"

namespace ember {

/// The one place through which the game loads and reads its tables. Reading needs no instance, only the
/// row's header from tables/rows/:
///
///     const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(id);
///     const auto* stages = TableManager::CachedStageInfoTable().GetValue(themeId);
///
/// Creating the manager also sets up the secured preferences.
class TableManager : public SingletonObject<TableManager>, public GameTables, public TableCaches {
public:
    /// On the manager's own node. Its `gaveUp` tells of a load that failed.
    TableLoader& Loader() const { return *loader; }

    /// Loads all game tables, each from the source that `TableLoader::StartLoad` describes.
    void LoadTable(TableNames loadLocalizationSOFileList, TableNames needLegacyDataLoadFromS3List,
                   std::function<void()> onLoad, std::function<void()> onLoadItem = {});

    /// Loads the string table, and with it every table that is still registered.
    void LoadStringTable(std::function<void()> onLoad, TableNames fromHolders, TableNames fromDownloads);

    bool LoadFileFromPath(const std::string& tableName, const std::string& filePath);

    /// The names of the tables that `LoadTable` loads, in order.
    static const std::vector<std::string>& GameTableNames();

protected:
    void OnCreate() override;

private:
    void Register(const std::string& tableName);

    Ref<TableLoader> loader;
};

}  // namespace ember
