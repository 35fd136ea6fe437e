/*
 * Loads settings.json, fills in the keys that it lacks, and picks the configuration URL and the
 * keys for the selected backend. Load makes or completes the file, and Describe names the fields
 * that go into it. UseBackendAt and UseJoinedKeys change just the object in memory, while
 * KeepJoinedKeys also writes the file. The last two go by ConfigUrl, so the environment has to be
 * selected before they are called.
 */
#include "engine/platform/Settings.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace ember {
namespace {

constexpr std::string_view FILE_NAME = "settings.json";
constexpr WriteOptions SECRET_FILE{.ownerOnly = true};

constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";
constexpr std::string_view LETTERS_AND_DIGITS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

struct KeyRecipe {
    std::string Settings::* field;
    size_t length;
    std::string_view alphabet;
};

// A length or alphabet changed here affects only keys made from then on, since a key that is not
// empty is left alone. A recipe added here reaches existing files too, because Load completes
// them.
constexpr KeyRecipe KEY_RECIPES[] = {
    {&Settings::sdkKey, 48, LETTERS_AND_DIGITS},
    {&Settings::preferencesKey, 2038, LETTERS_AND_DIGITS},
    {&Settings::fileKey, 2043, LETTERS_AND_DIGITS},
    {&Settings::fileNameKey, Crypto::AES_BLOCK_SIZE, DIGITS},
    {&Settings::fileNameIv, Crypto::AES_BLOCK_SIZE, DIGITS},
    {&Settings::tokenKey, 48, LETTERS_AND_DIGITS},
    {&Settings::deviceId, 32, HEX_DIGITS},
};

/// Answers whether any was missing.
bool MakeMissingKeys(Settings& settings) {
    bool madeAny = false;
    for (const KeyRecipe& recipe : KEY_RECIPES) {
        if (std::string& key = settings.*recipe.field; key.empty()) {
            key = Crypto::RandomText(recipe.length, recipe.alphabet);
            madeAny = true;
        }
    }
    return madeAny;
}

Settings ReadFile(const std::string& path) {
    try {
        return Json::Parse<Settings>(Files::Read(path));
    } catch (const JsonError& error) {
        throw FileError(
            fmt::format("{} is damaged: {}. Mend it, or remove it to get new keys", path, error.what()));
    }
}

/// A backend by its configuration's URL, whatever invitation the query carries.
std::string BackendOf(const std::string& configUrl) {
    // "config.json?invitation=AB7" becomes "config.json", so joinedBackends finds the same entry
    // with and without the invitation. Without a '?' find gives npos, and the whole URL stays.
    return configUrl.substr(0, configUrl.find('?'));
}

}  // namespace

void BackendKeys::Describe(Fields& f) {
    f("sdkKey", sdkKey);
    f("fileKey", fileKey);
}

Settings& Settings::Current() {
    return DataFolder::OpenSettings();
}

Settings Settings::Load(const std::string& folder) {
    const std::string path = Files::PathInside(folder, FILE_NAME);

    // A game and a backend may start at the same moment: both then go by the file that came first.
    if (!Files::Exists(path)) {
        Settings fresh;
        MakeMissingKeys(fresh);
        Files::WriteIfAbsent(path, Json::Write(fresh), SECRET_FILE);
    }

    // Read back even when just made: WriteIfAbsent may have found another process's file in place,
    // and then its keys count, not those in fresh.
    Settings settings = ReadFile(path);
    // A file that lacks a key is completed and saved at once; unsaved, the key would be a
    // different one on the next run.
    if (MakeMissingKeys(settings)) {
        Files::Write(path, Json::Write(settings), SECRET_FILE);
    }
    return settings;
}

std::optional<std::string> Settings::ConfigUrl() const {
    switch (env) {
        case Env::Live:
            return liveConfigUrl;
        case Env::Sandbox:
            return sandboxConfigUrl;
        case Env::Local:
            return localConfigUrl;
    }
    return std::nullopt;
}

std::string Settings::Invitation() const {
    constexpr std::string_view PARAMETER = "invitation=";
    const std::optional<std::string> url = ConfigUrl();
    const size_t queryStart = url ? url->find('?') : std::string::npos;
    if (queryStart == std::string::npos) {
        return "";
    }
    // "config.json?a=1&invitation=AB7" splits into "a=1" and "invitation=AB7", which gives "AB7".
    // The first match wins.
    for (const std::string& parameter : Split(std::string_view(*url).substr(queryStart + 1), '&')) {
        if (parameter.starts_with(PARAMETER)) {
            return parameter.substr(PARAMETER.size());
        }
    }
    return "";
}

void Settings::UseBackendAt(const std::string& configUrl) {
    env = Env::Local;
    localConfigUrl = configUrl;
    // Cuts at the last slash and drops it: "site/game/config.json" gives "site/game".
    const std::string base = configUrl.substr(0, configUrl.rfind('/'));
    if (contentUrl.empty()) {
        contentUrl = base;
    }
    // That backend serves the game's own terms and privacy pages.
    if (webSiteUrl.empty()) {
        webSiteUrl = base;
    }
}

void Settings::UseJoinedKeys() {
    const std::optional<std::string> url = ConfigUrl();
    // Having no URL ends like having no entry, at end(), which leaves the present keys in use.
    const auto joined = url ? joinedBackends.find(BackendOf(*url)) : joinedBackends.end();
    if (joined != joinedBackends.end()) {
        sdkKey = joined->second.sdkKey;
        fileKey = joined->second.fileKey;
    }
}

void Settings::KeepJoinedKeys(const std::string& folder, const BackendKeys& keys) {
    const std::optional<std::string> url = ConfigUrl();
    if (!url) {
        return;
    }
    // Memory comes first, so this run has the keys even when Load or Write below throws.
    sdkKey = keys.sdkKey;
    fileKey = keys.fileKey;
    joinedBackends[BackendOf(*url)] = keys;
    // The file keeps the installation's own keys; only the joined backend's are added.
    Settings kept = Load(folder);
    // The copy was read afresh from the file, so what UseBackendAt set for this run is not saved
    // along with the keys.
    kept.joinedBackends[BackendOf(*url)] = keys;
    Files::Write(Files::PathInside(folder, FILE_NAME), Json::Write(kept), SECRET_FILE);
}

// The names are the keys in settings.json. After renaming one, existing files would seem to lack
// it, and for a field in KEY_RECIPES Load would then make a new key.
void Settings::Describe(Fields& f) {
    f("projectCode", projectCode);
    f("sdkKey", sdkKey);
    f("env", env);
    f("liveConfigUrl", liveConfigUrl);
    f("sandboxConfigUrl", sandboxConfigUrl);
    f("localConfigUrl", localConfigUrl);
    f("chatAppId", chatAppId);
    f("testServerSdkKey", testServerSdkKey);
    f("liveServerSdkKey", liveServerSdkKey);
    f("contentUrl", contentUrl);
    f("webSiteUrl", webSiteUrl);
    f("supportMail", supportMail);
    f("packageName", packageName);
    f("appStoreUrl", appStoreUrl);
    f("appStoreId", appStoreId);
    f("preferencesKey", preferencesKey);
    f("fileKey", fileKey);
    f("fileNameKey", fileNameKey);
    f("fileNameIv", fileNameIv);
    f("tokenKey", tokenKey);
    f("deviceId", deviceId);
    f("joinedBackends", joinedBackends);
}

}  // namespace ember
