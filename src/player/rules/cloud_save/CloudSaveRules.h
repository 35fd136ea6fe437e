#pragma once

#include "engine/async/Task.h"
#include "engine/json/JsonValue.h"
#include "player/records/LastUserLoginInfo.h"
#include "player/rules/Rules.h"
#include "session/save/SaveDataMap.h"

namespace ember {

/// Sends records to the cloud copy and takes them back from it. These act at once and never retry; it is the
/// `SaveLoadManager` that decides when changes travel. A record that could not be read is never sent.
///
/// Each upload's task tells whether the server stored it, as does its callback. With nothing to send both say
/// false, so that no caller waits for ever.
class CloudSaveRules : public Rules {
public:
    using Rules::Rules;

    /// Adds the record under its database path. False when it cannot be sent; throws when it is there
    /// already.
    bool AddJsonDataToMap(SaveDataMap& dataMap, LocalSaveDataType type) const;

    /// Also stamps the upload time. The map is built by then, so the stamp travels with a later upload.
    Task<bool> UpdateUserDataToServer(SaveDataMap dataMap, SaveCallback onFinish = {});

    Task<bool> SaveDataToVantel(SaveDataMap dataMap, SaveCallback onSend = {});

    /// Only a type with a server table name can be sent singly.
    Task<bool> SaveDataToVantel(LocalSaveDataType type, std::string json, SaveCallback onSend = {});
    Task<bool> SaveDataToServer(LocalSaveDataType type, SaveCallback onSend = {});

    /// Every record, with a fresh upload time. It goes even while the scheduler is locked.
    Task<bool> SaveDataAllToServer(SaveCallback onFinish = {});

    /// The same for a new character's first upload: appends the paths and the compressed records.
    void SaveDataAllToList(std::vector<std::string>& keys, std::vector<std::string>& values);

    /// Installs the records that the cloud copy has, compressed or not; the others stay as they are. False
    /// when one is damaged: see `UnreadableRecords`.
    [[nodiscard]] bool LoadUserDataFromServerAll(const JsonObject& data);
    [[nodiscard]] bool LoadUserDataFromServerAll(const JsonValue& data);

    /// In server ticks.
    int64_t GetUploadServerDataTime() const;
    void SetUploadServerDataTime(int64_t time);

    const LastUserLoginInfo& GetLastUserLoginInfo() const { return lastUserLoginInfo; }

    /// Changes of device are not counted, so their limit is never reached.
    int GetLoadDataFromServerCount() const { return 0; }
    void IncreaseLoadDataFromServerCount(const SaveCallback& onFinish) const;

private:
    std::optional<std::string> JsonToSend(LocalSaveDataType type) const;
    SaveDataMap StampAndCollectAll();

    /// Left empty on purpose: given this device's id, a start would trust the local copy, which is partial.
    LastUserLoginInfo lastUserLoginInfo;
};

}  // namespace ember
