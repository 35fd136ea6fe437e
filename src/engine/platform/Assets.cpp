/*
 * Turns an asset name into a file path, then reads, checks or lists what is there. Read and Exists
 * both go through Locate, so the same order of roots decides for them. The roots are worked out
 * once, from the running program's own location, and kept from then on.
 */
#include "engine/platform/Assets.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/platform/Files.h"

namespace ember {
namespace {

const std::vector<std::string>& Roots() {
    static const std::vector<std::string> roots = [] {
        // Drops the file name and then its folder: /opt/game/bin/game gives /opt/game, whatever
        // the working directory is.
        const auto home = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
        return std::vector{(home / "assets").string(), (home / "generated").string()};
    }();
    return roots;
}

}  // namespace

bool Assets::Exists(std::string_view name) {
    return Locate(name).has_value();
}

std::string Assets::Read(std::string_view name) {
    const std::optional<std::string> path = Locate(name);
    if (!path) {
        throw FileError(fmt::format("There is no asset {}", name));
    }
    return Files::Read(*path);
}

std::optional<std::string> Assets::Locate(std::string_view name) {
    if (!Files::StaysInside(name)) {
        return std::nullopt;
    }
    for (const std::string& root : Roots()) {
        if (std::string path = Files::PathInside(root, name); Files::Exists(path)) {
            return path;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view suffix) {
    // The set sorts the names and merges a file found under both roots into one entry.
    std::set<std::string> names;
    for (const std::string& root : Roots()) {
        for (const std::string& file : Files::List(Files::PathInside(root, folder))) {
            if (file.ends_with(suffix)) {
                names.insert((std::filesystem::path(folder) / file).generic_string());
            }
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace ember
