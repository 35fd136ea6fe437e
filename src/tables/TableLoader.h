#pragma once

#include <any>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace ember {

using TableNames = std::set<std::string>;

/// A registered table, and how it adopts a loaded container. It is also the job that loads the table.
struct TableInfoData {
    static constexpr std::string_view FilePath = "Tables";

    std::string FileName;
    std::function<void(const std::any& container)> OnLoad;

    std::string GetFilePath() const;
};

/// Fills the registered tables, each from its shipped holder, a download or the cached copy of one.
/// Tables that fail are tried again in further passes and keep what they held. A load ends in exactly
/// one of two ways: its callback, or `gaveUp`.
class TableLoader : public Component {
public:
    /// The passes that may follow the first.
    static constexpr int MaxRetryCount = 3;

    /// Names the tables that failed in every pass.
    Signal<const TableNames&> gaveUp;

    TableLoader& ClearTableInfoList();
    TableLoader& Add(std::string fileName, std::function<void(const std::any&)> onLoad);

    /// A table in the first set loads from its holder, else one in the second is downloaded, else it
    /// loads from its cache file. `onLoadItem` follows each table's turn in the first pass.
    void StartLoad(std::function<void()> onLoad, TableNames loadLegacyDataSOFileList,
                   TableNames needLegacyDataLoadFromS3List, std::function<void()> onLoadItem = {});

    /// Loads one registered table from a scrambled file at once, outside any pass.
    bool LoadFileFromPath(const std::string& tableName, const std::string& filePath);

private:
    using Jobs = std::vector<TableInfoData>;

    struct Sources {
        TableNames holders;
        TableNames downloads;
    };

    Task<> LoadRoutine(Jobs jobs, Sources sources, std::function<void()> onLoad,
                       std::function<void()> onLoadItem);
    /// Answers with the jobs that failed.
    Task<Jobs> RunPass(Jobs jobs, Sources sources, std::function<void()> onLoadItem);
    void GiveUp(const Jobs& failedJobs);

    Task<bool> LoadSingleTableSO(TableInfoData job);
    Task<bool> LoadDownloadedFile(TableInfoData job);
    Task<bool> LoadCachedFile(TableInfoData job);
    Task<bool> DecodeAndAssign(TableInfoData job, std::string bytes);

    std::vector<TableInfoData> tableInfoList;
};

}  // namespace ember
