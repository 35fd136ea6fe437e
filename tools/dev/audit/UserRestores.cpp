#include "core/log/DebugWrapper.h"
#include "core/save/Compresson.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "player/UserInfoManager.h"
#include "session/save/SaveNames.h"
#include "tools/dev/audit/DatabaseDataTool.h"
#include "tools/dev/audit/ExportLimits.h"

namespace ember {
namespace {

constexpr std::string_view LISTING_FILE = "out_data.json";
constexpr std::string_view EXPORT_FILE = "data.json";

/// The text itself, or what it packs when it is Base64 of GZip.
std::string Unpacked(const std::string& text) {
    std::string unpacked;
    return Compresson::CheckBase64AndDecompress(text, unpacked) ? unpacked : text;
}

/// An auth key names a file of its own, so it must not lead out of the output folder.
bool IsFileNameSafe(std::string_view key) {
    return key != "." && key != ".." && key.find_first_of("/\\") == std::string_view::npos &&
           key.find('\0') == std::string_view::npos;
}

std::string ListingTextOf(const JsonValue& value) {
    return value.IsString() ? Unpacked(value.AsString()) : value.ToJson();
}

}  // namespace

void DatabaseDataTool::LoadUserDataByNickname() {
    const std::string name = UserNicknameField;
    const JsonObject document = ReadExport();
    for (const auto& [root, value] : document) {
        DebugWrapper::Log(root);
        if (root != ROOT_FIREBASE_USER_DATA_PATH) {
            continue;
        }
        for (const auto& [key, records] : value.AsObject()) {
            user.ClearUserData();
            InstallAll(records.AsObject());
            if (user.DatabaseTool_GetUserData().userSubDataInfo.UserName == name) {
                Upload(key, records.AsObject(), "저장 여부 ");
                return;
            }
        }
    }
    throw KeyNotFoundError("No exported player is called \"" + name + "\"");
}

void DatabaseDataTool::LoadUserDataByAuthKey() {
    const std::string key = UserNicknameField;
    const JsonObject document = ReadExport();
    for (const auto& [root, value] : document) {
        DebugWrapper::Log(root);
        if (root != ROOT_FIREBASE_USER_DATA_PATH) {
            continue;
        }
        for (const auto& [entryKey, records] : value.AsObject()) {
            if (entryKey != key) {
                continue;
            }
            user.ClearUserData();
            InstallSubData(records.AsObject());
            if (InstalledAuthKey() != key) {
                continue;
            }
            InstallAll(records.AsObject());
            if (InstalledAuthKey() == key) {
                Upload(key, records.AsObject(), "서버에 저장 여부 ");
                return;
            }
        }
    }
    throw KeyNotFoundError("No exported player has the auth key given");
}

void DatabaseDataTool::Upload(const std::string& authKey, const JsonObject& exported,
                              std::string_view logPrefix) {
    JsonObject records;
    for (const auto& [path, record] : exported) {
        const LocalSaveDataType type = SaveNames::TypeOfDatabaseDataPath(path);
        if (type != LocalSaveDataType::NONE) {
            records.Add(path, user.GetUserSaveData(type));
        }
    }
    try {
        uploader(authKey, records);
    } catch (const Error&) {
        DebugWrapper::Log(std::string(logPrefix) + "False");
        throw;
    }
    DebugWrapper::Log(std::string(logPrefix) + "True");
}

void DatabaseDataTool::LoadUserNicknameAll() {
    const std::string path = DataInputPath + "/" + std::string(EXPORT_FILE);
    if (!Files::Exists(path)) {
        Log::Error("File not found: " + path);
        return;
    }
    const std::string text = ReadFileAsync(path);
    // The export holds every player's records: the log tells only how much was read.
    Log::Info(Format("{0}: {1} bytes", path, text.size()));
    JsonValue document;
    try {
        document = JsonValue::Parse(Unpacked(text));
    } catch (const ParseError& error) {
        throw ParseError("The export " + path + " is damaged: " + error.what());
    }
    if (!document.IsObject()) {
        throw ParseError("The export " + path + " is not one JSON object");
    }
    std::string listing;
    for (const auto& [key, value] : document.AsObject()) {
        listing += key + ":" + ListingTextOf(value) + "\n";
    }
    SaveFile(DataInputPath + "/" + std::string(LISTING_FILE), listing);
}

void DatabaseDataTool::SaveUserDataIndivisually() {
    Start(perUserExport, SaveUserDataIndivisuallyRoutine(), "SaveUserDataIndivisually");
}

ToolRoutine DatabaseDataTool::SaveUserDataIndivisuallyRoutine() {
    struct PerUserExport {
        std::vector<std::pair<std::string, std::string>> entries;
        size_t next = 0;
        bool started = false;
    };
    auto state = std::make_shared<PerUserExport>();
    return {[this, state](ToolProgress& progress) {
        if (!state->started) {
            const JsonObject document = ReadExport();
            if (const JsonValue* users = document.Find(std::string(ROOT_FIREBASE_USER_DATA_PATH))) {
                for (const auto& [key, records] : users->AsObject()) {
                    if (key.empty()) {
                        continue;
                    }
                    if (!IsFileNameSafe(key)) {
                        throw ParseError("The export has an auth key that is no file name: " + key);
                    }
                    state->entries.emplace_back(key, records.ToJson());
                }
            }
            progress.total = static_cast<int>(state->entries.size());
            state->started = true;
        }
        if (state->next >= state->entries.size()) {
            return true;
        }
        const auto& [key, json] = state->entries[state->next++];
        Files::Write(OutputPathOf(Format("user_data_{0}{1}", key, FILE_EXTENSION)), json);
        progress.done = static_cast<int>(state->next);
        DebugWrapper::LogFormat("({0}/{1}) 진행 완료", state->next, state->entries.size());
        return state->next >= state->entries.size();
    }};
}

std::string DatabaseDataTool::ReadFileAsync(const std::string& path) {
    return ExportLimits::ReadBounded(path);
}

void DatabaseDataTool::SaveFile(const std::string& path, const std::string& content) {
    try {
        Files::Write(path, content);
        Log::Info("File saved successfully at: " + path);
    } catch (const FileError& error) {
        Log::Error(std::string("Failed to save file: ") + error.what());
    }
}

}  // namespace ember
