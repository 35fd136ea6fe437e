#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's read-only content. A name such as "texts/shop.tsv" is looked for in assets/ and then in
/// generated/, both beside the program's bin/ folder; no name leads out of them. Safe on any thread.
namespace ember::Assets {

bool Exists(std::string_view name);

/// Throws FileError when there is no such asset.
std::string Read(std::string_view name);

/// The file behind a name, for libraries that open files themselves.
std::optional<std::string> Locate(std::string_view name);

/// The full names of all assets below the folder that end in the suffix, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view suffix = {});

}  // namespace ember::Assets
