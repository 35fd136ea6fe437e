#include "core/files/LegacyDataFile.h"

#include "core/files/RemoteFile.h"
#include "core/files/StringEncryptor.h"
#include "core/log/DebugWrapper.h"
#include "engine/base/Format.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"

namespace ember::LegacyDataFile {

namespace {

bool WriteCache(std::string_view name, std::string_view bytes) {
    try {
        Files::Write(CachePath(name), bytes);
        return true;
    } catch (const FileError& error) {
        DebugWrapper::LogError(error.what());
        return false;
    }
}

}  // namespace

std::string PublishedPath(std::string_view name, std::string_view appVersion) {
    return Format("/shared/static-data/{0}/legacyStaticData/{1}.bytes", appVersion, name);
}

std::string CachePath(std::string_view name) {
    return DataFolder::PathOf(StringEncryptor::EncryptForPath(name));
}

Task<std::optional<std::string>> Download(std::string name) {
    const std::string url = Settings::Current().contentUrl + PublishedPath(name, Device::Current().Version());
    std::optional<std::string> bytes = co_await GameExtensions::GetBytesFromS3(url);
    if (!bytes || !WriteCache(name, *bytes)) {
        co_return std::nullopt;
    }
    co_return bytes;
}

std::optional<std::string> ReadCached(std::string_view name) {
    try {
        return Files::ReadIfExists(CachePath(name));
    } catch (const FileError& error) {
        DebugWrapper::LogError(error.what());
        return std::nullopt;
    }
}

}  // namespace ember::LegacyDataFile
