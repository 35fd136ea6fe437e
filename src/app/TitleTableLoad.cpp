#include <fmt/format.h>

#include "app/TitleScene.h"
#include "core/log/DebugWrapper.h"
#include "core/save/SecuredPrefs.h"
#include "core/texts/LocalizationReader.h"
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

/// What the device downloaded of a table or of the sheet, and for which version of the app.
struct LegacyDataVersion {
    std::string appVersion;
    int dataVersion = 0;

    void Describe(Fields& f) { f("appVersion", appVersion)("dataVersion", dataVersion); }
};

/// Absent when missing, or written by another version of the app.
std::optional<LegacyDataVersion> ReadVersion(std::string_view key) {
    const std::string text = SecuredPrefs::GetString(key);
    if (text.empty()) {
        return std::nullopt;
    }
    auto record = Json::Parse<LegacyDataVersion>(text);
    if (record.appVersion.empty() || record.appVersion != AppVersion()) {
        return std::nullopt;
    }
    return record;
}

void WriteVersion(std::string_view key, int64_t version) {
    const LegacyDataVersion record{.appVersion = std::string(AppVersion()),
                                   .dataVersion = static_cast<int>(version)};
    SecuredPrefs::SetString(key, Json::Write(record));
    Preferences::Flush();
}

std::string TableKey(const std::string& tableName) {
    return fmt::format(fmt::runtime(TitleScene::LegacyDataVersionKeyFormat), tableName);
}

}  // namespace

Task<> TitleScene::TableLoad() {
    legacyLoadEnd = false;
    localizationLoadEnd = false;
    try {
        ConfigCalls& config = QXVantelManager::Instance().Of<ConfigCalls>();
        co_await config.LoadConfigFromVantel({}, Callback(this, &TitleScene::ShowRetryConfirmPopup));
        SignInWrapper::Instance().Init();
        const auto versions = co_await config.LoadSingleStaticData<vantel::LegacyDataVer>(
            "legacyDataVer", VERSION_RECORD_SECONDS);

        TableNames shipped;
        TableNames downloads;
        for (const std::string& name : TableManager::GameTableNames()) {
            const int64_t target = versions.GetTableVersion(name);
            const std::optional<LegacyDataVersion> stored = ReadVersion(TableKey(name));
            if (target == 0) {
                shipped.insert(name);
            } else if (!stored || target != stored->dataVersion) {
                downloads.insert(name);
            }
        }
        TableManager::Instance().LoadTable(shipped, downloads, [this, downloads, versions] {
            for (const std::string& name : downloads) {
                WriteVersion(TableKey(name), versions.GetTableVersion(name));
            }
            legacyLoadEnd = true;
        });

        const int64_t sheetTarget = versions.localizationVersion;
        const std::optional<LegacyDataVersion> sheetStored = ReadVersion(LocalizationDataVersionKey);
        const bool fromShipped = sheetTarget == 0;
        const bool download = !fromShipped && (!sheetStored || sheetTarget != sheetStored->dataVersion);
        const bool isLoaded =
            co_await LocalizationReader::LoadLocalizationSheet(fromShipped, download, [=, this] {
                if (download) {
                    WriteVersion(LocalizationDataVersionKey, sheetTarget);
                }
                localizationLoadEnd = true;
            });
        if (!isLoaded) {
            tableLoadFailed = true;
        }
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        // The table step loads them again once the player retries.
        DebugWrapper::LogError(fmt::format("The table versions could not be loaded: {}", error.what()));
        tableLoadFailed = true;
    }
}

}  // namespace ember
