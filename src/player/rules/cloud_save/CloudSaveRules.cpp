/*
 * Moves save records between `PlayerState` and the cloud copy. On the way out, `JsonToSend` turns
 * a record into JSON or withholds it, the records are gathered in a `SaveDataMap`, and
 * `SaveServices` uploads them and reports the result. On the way in, each stored value is unpacked
 * and handed to `PlayerState`. The upload time is itself a saved record, so when it is stamped
 * decides which upload carries it.
 */
#include "player/rules/cloud_save/CloudSaveRules.h"

#include "core/log/DebugWrapper.h"
#include "core/save/Compresson.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/cloud_save/SaveServices.h"
#include "session/save/SaveNames.h"

namespace ember {
namespace {

/// A caller may be waiting on the callback, so it hears that nothing was stored.
Task<bool> NothingSent(SaveCallback onSend) {
    // `onSend` is taken by value because this is a coroutine: its frame then owns the callback,
    // while a reference could outlive the caller's.
    if (onSend) {
        onSend(false);
    }
    co_return false;
}

/// The sub data's field with the key that signs in. It belongs to this device's sign-in, so it never travels
/// with the save: another player's device must not learn it, and a device that restores has its own.
constexpr const char* AUTH_KEY_FIELD = "AuthKey";

std::string WithoutAuthKey(const std::string& subDataJson) {
    JsonValue subData = JsonValue::Parse(subDataJson);
    if (!subData.IsObject() || !subData.AsObject().Remove(AUTH_KEY_FIELD)) {
        // Without the field, the text is returned as it came, not parsed and written out anew.
        return subDataJson;
    }
    return subData.ToJson();
}

std::string JsonOfStoredValue(const JsonValue& value) {
    std::string json;
    // A stored string is passed on as its bare text, since `ToJson` would wrap it in quotes; a
    // value stored as a JSON object is written out as text first.
    Compresson::CheckBase64AndDecompress(value.IsString() ? value.AsString() : value.ToJson(), json);
    return json;
}

}  // namespace

CloudSaveRules& PlayerState::CloudSave() {
    return Rule<CloudSaveRules>();
}

std::optional<std::string> CloudSaveRules::JsonToSend(LocalSaveDataType type) const {
    // An upload would replace the cloud's copy of this record with whatever memory holds in place
    // of the data that could not be read.
    if (state.UnreadableRecords().contains(type)) {
        DebugWrapper::LogError("잘못된 데이터 변환. 서버에 저장할 수 없음");
        return std::nullopt;
    }
    std::string json = state.GetUserSaveData(type);
    return type == LocalSaveDataType::SUB_DATA ? WithoutAuthKey(json) : json;
}

bool CloudSaveRules::AddJsonDataToMap(SaveDataMap& dataMap, LocalSaveDataType type) const {
    std::optional<std::string> json = type == LocalSaveDataType::NONE ? std::nullopt : JsonToSend(type);
    if (json) {
        dataMap.Add(SaveNames::GetDatabaseDataPath(type), std::move(*json));
    }
    // Still true after the move above, which empties the string but leaves the optional holding
    // one.
    return json.has_value();
}

Task<bool> CloudSaveRules::UpdateUserDataToServer(SaveDataMap dataMap, SaveCallback onFinish) {
    // Checked before the stamp, so a call with nothing to send leaves the upload time alone.
    if (dataMap.empty()) {
        return NothingSent(onFinish);
    }

    DebugWrapper::Log("서버 데이터 저장 시도 (UpdateUserDataToServer)");
    SetUploadServerDataTime(services.ServerTimeTick());
    return SaveDataToVantel(std::move(dataMap), std::move(onFinish));
}

Task<bool> CloudSaveRules::SaveDataToVantel(SaveDataMap dataMap, SaveCallback onSend) {
    return services.Of<SaveServices>().SaveData(std::move(dataMap), std::move(onSend));
}

Task<bool> CloudSaveRules::SaveDataToVantel(LocalSaveDataType type, std::string json, SaveCallback onSend) {
    // A single record goes under its server table name, not the database path that the collected
    // maps use.
    const std::optional<std::string> tableName = SaveNames::GetServerTableName(type);
    if (!tableName) {
        return NothingSent(onSend);
    }
    return SaveDataToVantel(SaveDataMap{{*tableName, std::move(json)}}, std::move(onSend));
}

Task<bool> CloudSaveRules::SaveDataToServer(LocalSaveDataType type, SaveCallback onSend) {
    if (SaveNames::GetCloudProtocolType(type) == CloudProtocolType::NONE) {
        return NothingSent(onSend);
    }

    std::optional<std::string> json = JsonToSend(type);
    return json ? SaveDataToVantel(type, std::move(*json), std::move(onSend)) : NothingSent(onSend);
}

SaveDataMap CloudSaveRules::StampAndCollectAll() {
    // Stamped before the records are collected, so that this upload carries the new time.
    SetUploadServerDataTime(services.ServerTimeTick());

    SaveDataMap dataMap;
    for (const LocalSaveDataType type : SaveNames::AllTypes()) {
        // The result is ignored on purpose: a record that cannot be sent is left out, and the
        // others still go.
        AddJsonDataToMap(dataMap, type);
    }
    return dataMap;
}

Task<bool> CloudSaveRules::SaveDataAllToServer(SaveCallback onFinish) {
    SaveDataMap dataMap = StampAndCollectAll();
    DebugWrapper::LogFormat("종합 테이블 업데이트 시도 - 테이블 수 : {0}", dataMap.Count());
    return SaveDataToVantel(std::move(dataMap), std::move(onFinish));
}

void CloudSaveRules::SaveDataAllToList(std::vector<std::string>& keys, std::vector<std::string>& values) {
    for (const auto& [path, json] : StampAndCollectAll()) {
        // Both lists grow in step, so a path and its record share an index as long as they came in
        // with equal lengths.
        keys.push_back(path);
        values.push_back(Compresson::CompressString(json));
    }
}

bool CloudSaveRules::LoadUserDataFromServerAll(const JsonObject& data) {
    bool isWhole = true;
    for (const LocalSaveDataType type : SaveNames::AllTypes()) {
        const JsonValue* value = data.Find(SaveNames::GetDatabaseDataPath(type));
        // A missing or null value is no damage and leaves the local record as it is. A damaged one
        // does not stop the loop: if the second of three fails, the third is still loaded and the
        // result is false.
        if (value && !value->IsNull() && !state.LoadDataFromJson(type, JsonOfStoredValue(*value))) {
            isWhole = false;
        }
    }
    return isWhole;
}

bool CloudSaveRules::LoadUserDataFromServerAll(const JsonValue& data) {
    return data.IsObject() && LoadUserDataFromServerAll(data.AsObject());
}

int64_t CloudSaveRules::GetUploadServerDataTime() const {
    const int64_t lastSaveTime = lastUserLoginInfo.LastDataSaveTime;
    // A time from the login info wins whenever it is above 0; with 0 there and 500 in the record,
    // the answer is 500.
    return lastSaveTime > 0 ? lastSaveTime : records.userUploadTimeData.UploadTime;
}

void CloudSaveRules::SetUploadServerDataTime(int64_t time) {
    records.userUploadTimeData.UploadTime = time;
    services.Save(LocalSaveDataType::UPLOAD_TIME);
}

void CloudSaveRules::IncreaseLoadDataFromServerCount(const SaveCallback& onFinish) const {
    // Reports success at once, so a caller that waits for the count can carry on.
    if (onFinish) {
        onFinish(true);
    }
}

}  // namespace ember
