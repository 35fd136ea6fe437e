#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"

/// The scrambled files that the content storage has for each table and for the sheet, and their copies
/// in the data folder. A file is named by its table, or "LocalizationSheet".
namespace ember::LegacyDataFile {

/// Where the content storage serves the file to a version of the game, from its leading slash on.
std::string PublishedPath(std::string_view name, std::string_view appVersion);

std::string CachePath(std::string_view name);

/// The file as it was received, which is cached first. Absent when the download fails, and also when
/// the cache cannot be written: the next start would otherwise take the old copy for the new version.
Task<std::optional<std::string>> Download(std::string name);

/// Absent when there is no copy, or it cannot be read.
std::optional<std::string> ReadCached(std::string_view name);

}  // namespace ember::LegacyDataFile
