#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/json/JsonValue.h"
#include "sdk/cloud/account/AccountRecords.h"
#include "session/SessionCalls.h"
#include "session/save/SaveDataMap.h"

namespace ember {

/// The cloud copy of the character in play, which is the only whole save, and what the server itself keeps
/// of the character.
class SaveCalls : public SessionCalls {
public:
    using DataCallback = std::function<void(const JsonValue&)>;

    using SessionCalls::SessionCalls;

    /// How often an upload looks for the character in play before it gives up.
    static constexpr int MAX_CHARACTER_LOOKUPS = 5;

    /// Compresses the records and uploads them in one request. True when the server stored them, which the
    /// callback hears too, also when nothing was sent: an empty map, or no character after the lookups
    /// (the player is then asked to quit). It never throws.
    Task<bool> SaveData(SaveDataMap dataMap, SaveCallback onSend = {});

    /// Reads the whole cloud copy, a JSON object of texts by table, and takes over its save token. An empty
    /// copy calls `failure`; a failed read throws.
    Task<> LoadDataFromVantel(DataCallback onData, std::function<void()> failure);

    // These three use the client as the session took it last.

    Task<vantel::ServerDataWrapper> LoadServerDataAsync();
    Task<std::optional<vantel::ServerDataWrapper>> CloudDataAsync();
    Task<vantel::ResponseBase> SyncDeviceAsync(std::string instanceId, std::string gaid, std::string asid,
                                               std::string idfa, std::string idfv);

private:
    enum class Lookup {
        FOUND,
        MISSING,
        FAILED
    };

    /// Looks for the character in play while there is none. `MISSING` comes after the quit popup, when none
    /// is found; `FAILED` at once, when a lookup throws.
    Task<Lookup> FindCharacter();

    /// What `SaveData` tells its callback.
    Task<bool> Send(SaveDataMap dataMap);

    /// Uploads, and gives the server's refusal or the error, or nothing when it stored them.
    Task<std::optional<std::string>> Upload(SaveDataMap dataMap);
};

}  // namespace ember
