#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "sdk/static_data/CatalogRecords.h"

namespace ember::vantel {

class SharedStaticDataWrapper;

enum class LoadMode {
    /// Every table is loaded, from the cache where that is current.
    Whole,
    /// Only tables that have changed are loaded.
    Reload,
};

/// Fetches the shared static data. The catalog says when each table last changed; a table that is newer
/// than its cached file is downloaded, and any other is read from the device. All tables are on their way at
/// once, and files and decoding are the worker thread's job. It runs one load at a time.
class DataLoader : public Object {
public:
    using Tables = std::shared_ptr<SharedStaticDataWrapper>;
    using JsonByKey = std::map<std::string, std::string>;

    ~DataLoader() override { EndLifetime(); }

    /// A whole load gives new tables, or `shared` when nothing has changed. A reload overwrites the changed
    /// tables in `shared`. A table that fails is logged, and lets the load run into its time-out.
    Task<Tables> LoadAllAsync(std::string baseUrl, CancellationToken token, bool needReload, Tables shared,
                              float timeOutTime, LoadMode mode);

    /// The JSON of one table.
    Task<std::string> LoadSingleDataAsync(std::string baseUrl, std::string fieldName, CancellationToken token,
                                          bool needReload, float timeOutTime);

    Task<> LoadCatalog(std::string catalogUrl, CancellationToken token);

    /// The JSON of one table; empty when a reload finds it unchanged.
    Task<std::string> LoadDataAsync(std::string baseUrl, std::string fieldName, LoadMode mode,
                                    CancellationToken token);

    /// Null when there is no catalog yet, or no such entry.
    const StaticDataCatalogData* GetCatalogData(std::string_view fileName) const;

    /// Whether any table has been downloaded, and the accessor name of each that has, since ClearChanges.
    bool IsChangeData() const { return !remoteCheck.empty(); }
    const std::vector<std::string>& RemoteCheck() const { return remoteCheck; }
    void ClearChanges() { remoteCheck.clear(); }

    /// The JSON in a table file.
    static std::string ParseBuffer(std::string_view file);

    /// One object with a member for each table.
    static std::string BuildJsonToString(const JsonByKey& tables);

private:
    Task<> RefreshCatalog(std::string baseUrl, bool needReload, CancellationToken token);
    Task<bool> TryLoadData(std::string baseUrl, std::string fieldName, LoadMode mode,
                           CancellationToken token);
    Task<bool> LoadInTime(std::string baseUrl, std::vector<std::string> keys, LoadMode mode,
                          float timeOutTime, CancellationToken token);
    Task<std::string> Download(std::string baseUrl, StaticDataCatalogData entry, CancellationToken token);
    Task<std::optional<std::string>> ReadCached(std::string fieldName);
    /// Reads every loaded table, or throws and leaves the readable ones loaded.
    Tables TakeResult();

    std::optional<StaticDataCatalog> catalog;
    /// The tables that have been loaded and not yet handed over.
    JsonByKey result;
    std::vector<std::string> remoteCheck;
};

}  // namespace ember::vantel
