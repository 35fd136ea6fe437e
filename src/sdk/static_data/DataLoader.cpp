/*
 * Brings the shared tables up to date by comparing the catalog's times with those recorded on the
 * device. A load makes sure there is a catalog, starts one task for each table and waits until all
 * have succeeded or time is up. Each task skips its table, reads it from the cache or downloads
 * it, and leaves the JSON in `result`, from which TakeResult builds the tables. Downloads are also
 * noted in `remoteCheck`, which callers empty with ClearChanges.
 */
#include "sdk/static_data/DataLoader.h"

#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/json/Json.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Worker.h"
#include "sdk/static_data/StaticDataCache.h"
#include "sdk/util/DataUtil.h"
#include "sdk/web/Req.h"
#include "sdk/web/VantelSettings.h"
#include "sdk/web/Wire.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/tasks/CtsHelper.h"

namespace ember::vantel {
namespace {

/// What the time record of a table is kept under: the same for all its versions.
std::string LoadUrlOf(const std::string& baseUrl, const StaticDataCatalogData& entry) {
    // For "gameStatus_7" this gives the base URL plus "/gameStatus", so the time recorded for
    // version 7 is found again when the catalog lists "gameStatus_8".
    const size_t end = entry.latestFileName.find('_');
    if (end == std::string::npos) {
        throw ParseError(entry.latestFileName, "the name of a table file");
    }
    return baseUrl + "/" + entry.latestFileName.substr(0, end);
}

bool IsNewerThanCache(const std::string& baseUrl, const StaticDataCatalogData& entry) {
    const DateTime cachedTime = StaticDataCache::GetLocalLastUpdatedTime(LoadUrlOf(baseUrl, entry));
    // Equal times count as current; only a strictly later catalog time leads to a download.
    return DataUtil::GetDateTimeByIsoString(entry.lastUpdatedTime) > cachedTime;
}

// Named after the table's key rather than its versioned file name, so a new version overwrites the
// old one instead of piling up beside it.
std::string CachePathOf(const std::string& fieldName) {
    return DataFolder::TablePathOf(fieldName + ".dat");
}

/// Absent when there is no file, or one that is of no use.
std::optional<std::string> DecodeCacheFile(const std::string& path, const std::string& salt) {
    try {
        const std::optional<std::string> file = Files::ReadIfExists(path);
        if (!file) {
            return std::nullopt;
        }
        std::string json = Wire::DecodeTableFile(*file, salt);
        // With the wrong key the padding still fits one time in 256.
        if (!IsValidUtf8(json)) {
            // Thrown into the catch below, so that a wrong key ends like any other unusable file:
            // with a warning and a new download.
            throw ParseError("it was made with another key");
        }
        return json;
    } catch (const Error& error) {
        Log::Warning(Format("Fetching {0} again: {1}", path, error.what()));
        return std::nullopt;
    }
}

}  // namespace

Task<DataLoader::Tables> DataLoader::LoadAllAsync(std::string baseUrl, CancellationToken token,
                                                  bool needReload, Tables shared, float timeOutTime,
                                                  LoadMode mode) {
    // Has to come first, because each table is looked up in the catalog before it is loaded.
    co_await RefreshCatalog(baseUrl, needReload, token);
    if (!co_await LoadInTime(baseUrl, SharedStaticDataWrapper().Keys(), mode, timeOutTime, token)) {
        throw Error(Format("[StaticData.Load] timeout({0}s", timeOutTime));
    }

    if (mode == LoadMode::Whole) {
        // Reads as (changed or no `shared`) ? TakeResult() : shared. Downloads since the last
        // ClearChanges count as changes, including those of earlier loads. When `shared` is
        // returned, the JSON stays in `result` and spares the next whole load the files.
        co_return IsChangeData() || !shared ? TakeResult() : shared;
    }
    // With nothing loaded, `shared` goes back as it came, even when it is null.
    if (!result.empty()) {
        if (!shared) {
            throw InvalidOperationError("There are no tables to reload into");
        }
        // TakeResult runs before Overwrite, so if a table cannot be read it throws while `shared`
        // is still untouched.
        shared->Overwrite(*TakeResult());
    }
    co_return shared;
}

Task<std::string> DataLoader::LoadSingleDataAsync(std::string baseUrl, std::string fieldName,
                                                  CancellationToken token, bool needReload,
                                                  float timeOutTime) {
    co_await RefreshCatalog(baseUrl, needReload, token);
    // Whole mode is needed even for one table: a reload would leave an unchanged table out of
    // `result`, and the at() below would throw.
    if (!co_await LoadInTime(baseUrl, {fieldName}, LoadMode::Whole, timeOutTime, token)) {
        throw KeyNotFoundError(Format("The table {0} was not loaded within {1} s", fieldName, timeOutTime));
    }
    co_return result.at(fieldName);
}

Task<> DataLoader::RefreshCatalog(std::string baseUrl, bool needReload, CancellationToken token) {
    // Without `needReload` an earlier catalog is used again, and changes published since then go
    // unseen.
    if (needReload || !catalog) {
        co_await LoadCatalog(baseUrl + "/_catalog.json", token);
    }
}

Task<> DataLoader::LoadCatalog(std::string catalogUrl, CancellationToken token) {
    // The assignment comes last, so a failed fetch or parse leaves the previous catalog in place.
    catalog = Json::Parse<StaticDataCatalog>(co_await Req().GetBuffer(token, catalogUrl));
}

Task<bool> DataLoader::LoadInTime(std::string baseUrl, std::vector<std::string> keys, LoadMode mode,
                                  float timeOutTime, CancellationToken token) {
    // A source of its own lets the time-out stop the remaining loads without cancelling the
    // caller's token.
    CancellationSource linked = CancellationSource::Linked({token});
    std::vector<Task<bool>> loads;
    for (const std::string& key : keys) {
        loads.push_back(TryLoadData(baseUrl, key, mode, linked.Token()));
    }

    const auto allLoaded = [loads] {
        // IsSucceeded is asked first, so Result is read only from a load that has finished.
        return std::ranges::all_of(
            loads, [](const Task<bool>& load) { return load.IsSucceeded() && load.Result(); });
    };
    const double deadline = Time::UnscaledTime() + timeOutTime;
    co_await WaitUntil([=] { return allLoaded() || Time::HasReached(Time::UnscaledTime(), deadline); },
                       token);

    // One flush serves the time records of all tables. Losing them would only cost downloads.
    const bool isInTime = allLoaded();
    CtsHelper::CancelAndDispose(linked);
    Preferences::Flush();
    co_return isInTime;
}

Task<bool> DataLoader::TryLoadData(std::string baseUrl, std::string fieldName, LoadMode mode,
                                   CancellationToken token) {
    // Turns a failure into false, so that one bad table does not stop the others from loading and
    // recording their times.
    try {
        co_await LoadDataAsync(baseUrl, fieldName, mode, token);
        co_return true;
    } catch (const Error& error) {
        Log::Error(Format("The shared table {0} did not load: {1}", fieldName, error.what()));
        co_return false;
    }
}

Task<std::string> DataLoader::LoadDataAsync(std::string baseUrl, std::string fieldName, LoadMode mode,
                                            CancellationToken token) {
    const StaticDataCatalogData* listed = GetCatalogData(fieldName);
    if (!listed) {
        throw KeyNotFoundError("[StaticData.LoadData] catalog is null (fieldName:" + fieldName + ")");
    }
    // Copied because `listed` points into the catalog, and a catalog loaded during the awaits
    // below would leave it dangling.
    const StaticDataCatalogData entry = *listed;

    std::optional<std::string> json;
    // A newer table is downloaded in either mode. An unchanged one is skipped by a reload, while a
    // whole load reads it from the cache, and downloads it only if the cache gives nothing.
    if (!IsNewerThanCache(baseUrl, entry)) {
        if (mode == LoadMode::Reload) {
            co_return "";
        }
        json = co_await ReadCached(fieldName);
        // Keeps a load that was cancelled during the read from putting its table into `result`
        // afterwards.
        token.ThrowIfCancellationRequested();
    }
    if (!json) {
        json = co_await Download(baseUrl, entry, token);
    }
    result[fieldName] = *json;
    co_return *json;
}

Task<std::optional<std::string>> DataLoader::ReadCached(std::string fieldName) {
    // A table loaded earlier but not yet handed over is still in memory, which saves reading and
    // decoding its file.
    if (result.contains(fieldName)) {
        co_return result.at(fieldName);
    }
    // Path and salt are worked out here and captured by value, so the worker thread touches none
    // of the loader's members.
    co_return co_await Worker::Run([path = CachePathOf(fieldName), salt = VantelSettings::Get().Salt()] {
        return DecodeCacheFile(path, salt);
    });
}

Task<std::string> DataLoader::Download(std::string baseUrl, StaticDataCatalogData entry,
                                       CancellationToken token) {
    std::string file = co_await Req().GetBuffer(token, baseUrl + "/" + entry.latestFileName);
    const std::string path = CachePathOf(entry.fileName);
    std::string json =
        co_await Worker::Run([file = std::move(file), path, salt = VantelSettings::Get().Salt()] {
            // Stores the file still encoded, as DecodeCacheFile expects it. If decoding then
            // fails, the time record below is not set, so the next load downloads the table again.
            Files::Write(path, file, {.durable = false});
            return Wire::DecodeTableFile(file, salt);
        });
    token.ThrowIfCancellationRequested();

    // Recorded only after the file has been written and decoded; any earlier, a failed or
    // cancelled download would pass for a current table.
    StaticDataCache::SetLocalUpdatedTime(LoadUrlOf(baseUrl, entry), entry.lastUpdatedTime);
    remoteCheck.push_back(AccessorName(entry.fileName));
    co_return json;
}

DataLoader::Tables DataLoader::TakeResult() {
    const auto tables = std::make_shared<SharedStaticDataWrapper>();
    std::vector<std::string> unreadable;
    for (const auto& [key, json] : result) {
        try {
            // Tables the wrapper does not know are passed over without an error.
            if (tables->Find(key)) {
                tables->Load(key, json);
            }
        } catch (const Error& error) {
            // The loop goes on after a failure, so that the exception at the end can name all
            // unreadable tables at once.
            Log::Error(Format("The shared table {0} cannot be read: {1}", key, error.what()));
            unreadable.push_back(key);
        }
    }
    if (unreadable.empty()) {
        // Emptied on handover, or the next reload would take these tables for changed ones and
        // overwrite with them again.
        result.clear();
        return tables;
    }
    // Their time records already say they are current, so the other tables stay for the next load to take
    // over. An unreadable one is dropped: it stays as it was until a newer one is published, rather than
    // failing every load until then.
    for (const std::string& key : unreadable) {
        // Erased in a loop of its own, because erasing inside the loop over `result` would
        // invalidate its iterator.
        result.erase(key);
    }
    throw ParseError(Format("The shared tables {0} cannot be read", Join(", ", unreadable)));
}

const StaticDataCatalogData* DataLoader::GetCatalogData(std::string_view fileName) const {
    if (!catalog) {
        return nullptr;
    }
    const auto entry = std::ranges::find(catalog->collection, fileName, &StaticDataCatalogData::fileName);
    // The pointer leads into the catalog, so it holds only until the next catalog is loaded.
    return entry == catalog->collection.end() ? nullptr : &*entry;
}

std::string DataLoader::ParseBuffer(std::string_view file) {
    return Wire::DecodeTableFile(file, VantelSettings::Get().Salt());
}

std::string DataLoader::BuildJsonToString(const JsonByKey& tables) {
    std::vector<std::string> members;
    for (const auto& [key, json] : tables) {
        // The values are JSON already and go in unquoted: a = [1] and b = {} become
        // {"a":[1],"b":{}}, in key order.
        members.push_back('"' + key + "\":" + json);
    }
    return '{' + Join(",", members) + '}';
}

}  // namespace ember::vantel
