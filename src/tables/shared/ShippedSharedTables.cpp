/*
 * Turns the shipped JSON texts into a complete set of tables. ReadFiles collects the texts by key,
 * Publish refuses stray keys and fills the gaps, and Load passes its input through Publish before
 * it parses anything, so a table without a file is parsed too.
 */
#include "tables/shared/ShippedSharedTables.h"

#include <string_view>
#include <utility>

#include "engine/base/Errors.h"
#include "engine/platform/Assets.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::vantel::ShippedSharedTables {
namespace {

constexpr std::string_view FOLDER = "shared_tables";
constexpr std::string_view SUFFIX = ".json";

std::string FileOf(const std::string& key) {
    return std::string(FOLDER) + "/" + key + std::string(SUFFIX);
}

// The path must begin with the folder and one separator, since the cut is unchecked:
// "shared_tables/vip.json" loses 14 characters in front and 5 behind, which leaves "vip".
std::string KeyOf(std::string_view file) {
    file.remove_prefix(FOLDER.size() + 1);
    if (file.ends_with(SUFFIX)) {
        file.remove_suffix(SUFFIX.size());
    }
    return std::string(file);
}

}  // namespace

JsonByKey ReadFiles() {
    JsonByKey files;
    for (const std::string& file : Assets::List(FOLDER)) {
        files.emplace(KeyOf(file), Assets::Read(file));
    }
    return files;
}

JsonByKey Publish(JsonByKey files) {
    // Stays unloaded: keys and forms are known from construction on.
    const SharedStaticDataWrapper tables;

    for (const auto& [key, json] : files) {
        if (tables.Find(key) == nullptr) {
            throw KeyNotFoundError(FileOf(key) + ": there is no such shared table");
        }
    }

    for (const std::string& key : tables.Keys()) {
        // try_emplace leaves a text that is already there untouched.
        files.try_emplace(key, tables.Find(key)->IsArray() ? "[]" : "{}");
    }
    return files;
}

std::shared_ptr<SharedStaticDataWrapper> Load(JsonByKey files) {
    // A fresh set, so a throw halfway discards it and no caller sees it partly filled.
    auto tables = std::make_shared<SharedStaticDataWrapper>();
    for (const auto& [key, json] : Publish(std::move(files))) {
        try {
            tables->Load(key, json, Json::Mode::Strict);
        } catch (const Error& error) {
            throw ParseError(FileOf(key) + ": " + error.what());
        }
    }
    return tables;
}

}  // namespace ember::vantel::ShippedSharedTables
