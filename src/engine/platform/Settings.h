#pragma once

#include <map>
#include <optional>
#include <string>

namespace ember {

class Fields;

/// The backend that a game talks to.
enum class Env {
    Live = 0,
    Sandbox = 1,
    Local = 2,
};

/// What a backend that the game joined by its operator's invited link signs and scrambles with.
struct BackendKeys {
    std::string sdkKey;
    std::string fileKey;

    void Describe(Fields& f);
};

/// An installation's settings.json: which backend it uses, and its keys. None of the installation's own keys
/// ships with the game: any that the file lacks is made at random and added. The local backend reads the same
/// file.
struct Settings {
    std::string projectCode = "emberhorn";
    /// Signs requests and opens the shared static data.
    std::string sdkKey;
    Env env = Env::Local;
    std::string liveConfigUrl = "https://[live-host]/config.json";
    std::string sandboxConfigUrl = "https://[sandbox-host]/config.json";
    std::string localConfigUrl = sandboxConfigUrl;
    std::string chatAppId;
    /// The A/B service's keys for its test and live environments, which that service issues: a file without
    /// them takes these. Only the live key is used.
    std::string testServerSdkKey = "emberhorntestabtestsdkkey0000000";
    std::string liveServerSdkKey = "emberhornliveabtestsdkkey0000000";
    /// The base of the game's own tables, texts and banners, without a trailing slash.
    std::string contentUrl;
    /// The base of the terms and privacy pages.
    std::string webSiteUrl;
    /// Where the players' support inquiries are mailed.
    std::string supportMail = "support@emberhorn.example";

    /// How the app stores know the game.
    std::string packageName = "org.example.emberhorn";
    std::string appStoreUrl = "https://[app-store-host]";
    int64_t appStoreId = 0;

    /// The key text of the older, obscured preference store.
    std::string preferencesKey;
    /// Scrambles the table and text files.
    std::string fileKey;
    /// These two turn a table's name into the name of its cache file.
    std::string fileNameKey;
    std::string fileNameIv;
    /// Seals the login tokens that are kept in the preferences.
    std::string tokenKey;
    std::string deviceId;
    /// The keys that the backends joined by an invited link handed over, by their configuration's URL without
    /// its query. The installation's own keys above stay for its own backend.
    std::map<std::string, BackendKeys> joinedBackends;

    /// Those of the open data folder. Changes last for this run only.
    static Settings& Current();

    /// Reads the folder's file, making it first if need be. A damaged file is left as it is and throws
    /// FileError, since new keys would cut the player off from what the old ones protect.
    static Settings Load(const std::string& folder);

    /// That of the selected environment; absent when `env` is none of the three.
    std::optional<std::string> ConfigUrl() const;

    /// The invitation that the configuration's URL carries in its query (`?invitation=CODE`), with which the
    /// game signs up on a backend that runs alone and admits only the players whom its operator invited;
    /// empty without one.
    std::string Invitation() const;

    /// Selects `Local` with that configuration. Unless `contentUrl` and `webSiteUrl` are set, the content and
    /// the web pages lie beside it.
    void UseBackendAt(const std::string& configUrl);

    /// Uses the keys that the selected backend handed over when the game joined it, if it did.
    void UseJoinedKeys();

    /// Uses the keys that the selected backend's configuration handed over, and keeps them for it in the
    /// folder's file, so that later runs by its plain URL have them too.
    void KeepJoinedKeys(const std::string& folder, const BackendKeys& keys);

    void Describe(Fields& f);
};

}  // namespace ember
