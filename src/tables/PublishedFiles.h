#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The table files and the sheet file for the content storage, made from the same sources as the shipped
/// holders. Each belongs at `PathOf` its name. Safe on any thread.
namespace ember::PublishedFiles {

/// Every table's name, and "LocalizationSheet".
std::vector<std::string> Names();

/// Below the content storage's base address, from the leading slash on.
std::string PathOf(std::string_view name, std::string_view appVersion);

/// Scrambled with the `fileKey` of the settings. Throws `KeyNotFoundError` for an unknown name.
std::string Build(std::string_view name, const std::string& fileKey);

}  // namespace ember::PublishedFiles
