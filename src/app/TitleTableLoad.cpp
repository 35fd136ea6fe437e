/*
 * Chooses for each game table and for the localization sheet between the shipped copy, a download
 * and the copy already downloaded, by comparing the current versions with small JSON records kept
 * in SecuredPrefs. TableLoad fetches those versions, works out what to load and starts both loads.
 * A record is written from the callback of its load, not before, and dropped again when the load
 * fails. legacyLoadEnd and localizationLoadEnd mark the two ends, and tableLoadFailed marks a
 * failure.
 */
#include <fmt/format.h>

#include "app/TitleScene.h"
#include "core/log/DebugWrapper.h"
#include "core/save/SecuredPrefs.h"
#include "core/texts/LocalizationReader.h"
#include "engine/async/Callback.h"
#include "engine/base/Errors.h"
#include "engine/base/Version.h"
#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/platform/Preferences.h"
#include "session/QXVantelManager.h"
#include "session/config/ConfigCalls.h"
#include "tables/TableManager.h"
#include "tables/shared/LegacyDataVer.h"

namespace ember {
namespace {

constexpr float VERSION_RECORD_SECONDS = 15;

/// Absent when missing, written by another version of the app, or damaged: a record only says what was
/// downloaded, so one that cannot be read gets the download again.
template <class Record>
std::optional<Record> ReadVersion(std::string_view key) {
    Record record;
    try {
        const std::string text = SecuredPrefs::GetString(key);
        if (text.empty()) {
            return std::nullopt;
        }
        record = Json::Parse<Record>(text);
    } catch (const ParseError& error) {
        DebugWrapper::LogWarningFormat("The download record {0} is damaged, and counts as missing - {1}", key,
                                       error.what());
        return std::nullopt;
    }
    // The empty check stands on its own: if AppVersion() were empty too, a record without an app
    // version would otherwise pass as a match.
    if (record.appVersion.empty() || record.appVersion != AppVersion()) {
        return std::nullopt;
    }
    return record;
}

void WriteVersion(std::string_view key, const LegacyDataVersion& record) {
    SecuredPrefs::SetString(key, Json::Write(record));
    Preferences::Flush();
}

/// A copy that did not load is no download: the next try fetches it again rather than read the same copy.
void ForgetVersion(std::string_view key) {
    SecuredPrefs::DeleteKey(key);
    Preferences::Flush();
}

// Stamps the running app's version, so after an app update ReadVersion finds a mismatch and the
// table is downloaded again even if its data version is the same.
LegacyDataVersion DownloadedNow(int64_t version) {
    return {.appVersion = std::string(AppVersion()), .dataVersion = version};
}

// The format has to contain a placeholder for the name, or all tables would share one record.
// fmt::runtime moves the check of the format to the moment this runs.
std::string TableKey(const std::string& tableName) {
    return fmt::format(fmt::runtime(TitleScene::LegacyDataVersionKeyFormat), tableName);
}

}  // namespace

// These names are the keys in the stored JSON, so renaming one cuts off the records already saved
// on devices.
void LegacyDataVersion::Describe(Fields& f) {
    f("appVersion", appVersion)("dataVersion", dataVersion);
}

std::optional<LegacyDataVersion> TitleScene::GetLegacyStaticDataVersion(const std::string& tableName) {
    return ReadVersion<LegacyDataVersion>(TableKey(tableName));
}

void TitleScene::SetLegacyStaticDataVersion(const std::string& tableName, const LegacyDataVersion& version) {
    WriteVersion(TableKey(tableName), version);
}

std::optional<LocalizationDataVersion> TitleScene::GetLoadLocalizationDataVersion() {
    return ReadVersion<LocalizationDataVersion>(LocalizationDataVersionKey);
}

void TitleScene::SetLoadLocalizationVersion(const LocalizationDataVersion& version) {
    WriteVersion(LocalizationDataVersionKey, version);
}

void TitleScene::OnTablesGaveUp(const TableNames& failed) {
    for (const std::string& name : failed) {
        ForgetVersion(TableKey(name));
    }
    tableLoadFailed = true;
}

Task<> TitleScene::TableLoad() {
    // Cleared before the first co_await, so an end left over from an earlier try is not taken for
    // the end of this one.
    legacyLoadEnd = false;
    localizationLoadEnd = false;
    try {
        ConfigCalls& config = QXVantelManager::Instance().Of<ConfigCalls>();
        co_await config.LoadConfigFromVantel({}, Callback(this, &TitleScene::ShowRetryConfirmPopup));
        FirebaseWrapper::Instance().Init();
        const auto versions = co_await config.LoadSingleStaticData<vantel::LegacyDataVer>(
            "legacyDataVer", VERSION_RECORD_SECONDS, DestroyToken());

        TableNames shipped;
        TableNames downloads;
        for (const std::string& name : TableManager::GameTableNames()) {
            const int64_t target = versions.GetTableVersion(name);
            const std::optional<LegacyDataVersion> stored = GetLegacyStaticDataVersion(name);
            // With 7 stored, target 7 puts the table in neither set, 8 and also 5 put it in
            // downloads, and 0 puts it in shipped whatever is stored. The test is for a
            // difference, so a version that goes back is fetched too.
            if (target == 0) {
                shipped.insert(name);
            } else if (!stored || target != stored->dataVersion) {
                downloads.insert(name);
            }
        }
        // Both loads run on past a title that is left, so their callbacks end with it.
        const auto tablesLoaded = [this, downloads, versions] {
            // The lambda holds copies of downloads and versions because LoadTable is not awaited,
            // and this coroutine may have ended when it runs.
            for (const std::string& name : downloads) {
                SetLegacyStaticDataVersion(name, DownloadedNow(versions.GetTableVersion(name)));
            }
            legacyLoadEnd = true;
        };
        TableManager::Instance().LoadTable(shipped, downloads, Callback(this, tablesLoaded));

        const int64_t sheetTarget = versions.localizationVersion;
        const std::optional<LocalizationDataVersion> sheetStored = GetLoadLocalizationDataVersion();
        const bool fromShipped = sheetTarget == 0;
        const bool download = !fromShipped && (!sheetStored || sheetTarget != sheetStored->dataVersion);
        const auto sheetLoaded = [=, this] {
            if (download) {
                SetLoadLocalizationVersion(DownloadedNow(sheetTarget));
            }
            localizationLoadEnd = true;
        };
        const bool isLoaded = co_await LocalizationReader::LoadLocalizationSheet(fromShipped, download,
                                                                                 Callback(this, sheetLoaded));
        if (!isLoaded) {
            // Without its record, the sheet is downloaded on the next try unless the target is 0.
            ForgetVersion(LocalizationDataVersionKey);
            tableLoadFailed = true;
        }
    } catch (const OperationCanceled&) {
        // Cancellation is passed on ahead of the general handler, so leaving the title does not
        // count as a failed load.
        throw;
    } catch (const std::exception& error) {
        // The table step loads them again once the player retries.
        DebugWrapper::LogError(fmt::format("The table versions could not be loaded: {}", error.what()));
        tableLoadFailed = true;
    }
}

}  // namespace ember
