/*
 * Loads the registered tables with coroutines: a pass hands each table to one of three loads, by
 * its source, and collects the failures for the next pass. File bytes are unscrambled and
 * deserialized into a `std::any`, which stays empty when that fails. Only a container with a value
 * reaches the table's `OnLoad` from a file. The coroutines take their jobs by value, since a
 * reference might not outlive a suspension.
 */
#include "tables/TableLoader.h"

#include <filesystem>

#include "core/files/LegacyDataFile.h"
#include "core/files/SympleEncrypt.h"
#include "core/log/DebugWrapper.h"
#include "engine/base/Format.h"
#include "engine/platform/Files.h"
#include "engine/platform/Worker.h"
#include "tables/format/TableFormat.h"

namespace ember {

namespace {

/// Empty when the bytes are not a whole file of the table, scrambled with this key. Safe on any thread.
std::any Decode(const std::string& tableName, std::string bytes, const std::string& keys) {
    try {
        SympleEncrypt::Decrypt(bytes, keys);
        return TableFormat::Named(tableName).Deserialize(bytes);
    } catch (const std::exception& error) {
        DebugWrapper::LogWarning(Format("{0}: {1}", tableName, error.what()));
        return {};
    }
}

std::any DecodeFile(const std::string& tableName, const std::string& filePath) {
    try {
        // A file that cannot be read and bytes that cannot be decoded both end as an empty result,
        // so the caller has one thing to test.
        return Decode(tableName, Files::Read(filePath), SympleEncrypt::Keys());
    } catch (const FileError& error) {
        DebugWrapper::LogWarning(error.what());
        return {};
    }
}

}  // namespace

REGISTER_COMPONENT(TableLoader);

std::string TableInfoData::GetFilePath() const {
    return (std::filesystem::path(FilePath) / FileName).string();
}

TableLoader& TableLoader::ClearTableInfoList() {
    tableInfoList.clear();
    return *this;
}

// Names are not checked for repeats: one added twice is loaded twice in a pass, while
// `LoadFileFromPath` uses the first.
TableLoader& TableLoader::Add(std::string fileName, std::function<void(const std::any&)> onLoad) {
    tableInfoList.push_back({std::move(fileName), std::move(onLoad)});
    return *this;
}

void TableLoader::StartLoad(std::function<void()> onLoad, TableNames loadLegacyDataSOFileList,
                            TableNames needLegacyDataLoadFromS3List, std::function<void()> onLoadItem) {
    Sources sources{std::move(loadLegacyDataSOFileList), std::move(needLegacyDataLoadFromS3List)};
    // The routine gets its own copy of the list, so clearing or adding tables later does not touch
    // a load under way.
    LoadRoutine(tableInfoList, std::move(sources), std::move(onLoad), std::move(onLoadItem));
}

// Decodes on the calling thread, without a worker or a retry. The name must be registered, because
// the adopting callback comes from the list; otherwise this answers false even for a readable
// file.
bool TableLoader::LoadFileFromPath(const std::string& tableName, const std::string& filePath) {
    if (!Files::Exists(filePath)) {
        DebugWrapper::LogError(filePath + " 에 파일이 존재하지 않습니다");
        return false;
    }

    const auto table = std::ranges::find(tableInfoList, tableName, &TableInfoData::FileName);
    const std::any container = DecodeFile(tableName, filePath);
    if (table == tableInfoList.end() || !container.has_value()) {
        DebugWrapper::LogError("테이블를 파일에서 로드하다 에러 발생 " + tableName);
        return false;
    }
    table->OnLoad(container);
    return true;
}

Task<> TableLoader::LoadRoutine(Jobs jobs, Sources sources, std::function<void()> onLoad,
                                std::function<void()> onLoadItem) {
    Jobs failedJobs = co_await RunPass(std::move(jobs), sources, std::move(onLoadItem));
    // At most four passes in all: the first and three retries, each over only what failed in the
    // one before. Retries get no item callback, so no table is reported again: with 40 tables of
    // which 2 fail at first, it runs 40 times, not 42.
    for (int retryCount = 0; retryCount < MaxRetryCount && !failedJobs.empty(); ++retryCount) {
        failedJobs = co_await RunPass(failedJobs, sources, {});
    }

    if (!failedJobs.empty()) {
        GiveUp(failedJobs);
    } else if (onLoad) {
        onLoad();
    }
}

Task<TableLoader::Jobs> TableLoader::RunPass(Jobs jobs, Sources sources, std::function<void()> onLoadItem) {
    // Holders all load side by side. Files take their turns, so that only one is in memory at a time.
    std::vector<Task<bool>> loads;
    for (const TableInfoData& job : jobs) {
        if (sources.holders.contains(job.FileName)) {
            loads.push_back(LoadSingleTableSO(job));
        } else {
            const bool isDownload = sources.downloads.contains(job.FileName);
            loads.push_back(isDownload ? LoadDownloadedFile(job) : LoadCachedFile(job));
            // This holds back only the tables that follow, not the holder loads already started.
            // The result is awaited again below, so a finished `Task` must still give it.
            co_await loads.back();
        }
        // A holder table counts once its load has been started, a file table once its load has
        // ended, in success or failure.
        if (onLoadItem) {
            onLoadItem();
        }
    }

    Jobs failedJobs;
    // Each job pushed exactly one load, so the indices match. The loop goes on after a failure, so
    // every load has ended before the next pass begins.
    for (size_t index = 0; index < jobs.size(); ++index) {
        if (!co_await loads[index]) {
            failedJobs.push_back(jobs[index]);
        }
    }
    DebugWrapper::Log(Format("테이블을 로드하다가 발생한 에러의 수 : {0}", failedJobs.size()));
    co_return failedJobs;
}

void TableLoader::GiveUp(const Jobs& failedJobs) {
    TableNames names;
    for (const TableInfoData& job : failedJobs) {
        DebugWrapper::LogError(Format("{0} 파일을 로드하던 도중 에러가 발생하였습니다", job.FileName));
        names.insert(job.FileName);
    }
    gaveUp.Emit(names);
}

Task<bool> TableLoader::LoadSingleTableSO(TableInfoData job) {
    try {
        const std::any container = co_await Worker::RunSideBySide([name = job.FileName] {
            return TableFormat::Named(name).LoadHolder()->GetRuntimeDictionaryObject();
        });
        // Adopted after the await, outside the worker's function. A standard exception from
        // `OnLoad` is caught below as well and counts as a failed load.
        job.OnLoad(container);
        co_return true;
    } catch (const FileError&) {
        DebugWrapper::LogError(
            Format("{0} SO 로드 실패: 에셋을 찾을 수 없거나 타입이 다릅니다.", job.FileName));
    } catch (const std::exception& error) {
        DebugWrapper::LogError(Format("{0} SO 처리 중 예외: {1}", job.FileName, error.what()));
    }
    co_return false;
}

Task<bool> TableLoader::LoadDownloadedFile(TableInfoData job) {
    std::optional<std::string> bytes = co_await LegacyDataFile::Download(job.FileName);
    if (bytes) {
        if (co_await DecodeAndAssign(job, std::move(*bytes))) {
            co_return true;
        }
        // Bytes that arrive but do not decode log both messages, 1 and 2; a download that brings
        // no bytes logs only 2.
        DebugWrapper::LogError("1 테이블 로드 중 에러 ." + job.FileName);
    }
    DebugWrapper::LogError("2 테이블 로드 중 에러 ." + job.FileName);
    co_return false;
}

Task<bool> TableLoader::LoadCachedFile(TableInfoData job) {
    std::optional<std::string> bytes = LegacyDataFile::ReadCached(job.FileName);
    if (bytes) {
        DebugWrapper::Log("파일 읽기 시작 : " + job.FileName);
        if (co_await DecodeAndAssign(job, std::move(*bytes))) {
            co_return true;
        }
    }
    // If the log of the read's start came before, the cached bytes did not decode; if not, there
    // were none.
    DebugWrapper::LogError("테이블 로드 중 에러 ." + job.FileName);
    co_return false;
}

// The name, bytes and keys are bound by value, so the worker uses nothing of this coroutine's
// frame. On an empty result `Decode` has already logged the cause.
Task<bool> TableLoader::DecodeAndAssign(TableInfoData job, std::string bytes) {
    const std::any container =
        co_await Worker::Run(std::bind_front(Decode, job.FileName, std::move(bytes), SympleEncrypt::Keys()));
    if (!container.has_value()) {
        co_return false;
    }

    job.OnLoad(container);
    DebugWrapper::Log("해당 파일 로드 완료 : " + job.FileName);
    co_return true;
}

}  // namespace ember
