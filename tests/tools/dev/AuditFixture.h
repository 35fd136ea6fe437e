/*
 * Builds an export in the temporary data folder and runs the audit tool over it. A test describes
 * players through AddPlayer, may add entries to cheaters and logins, and then writes them as one
 * document or as split files. Loading only starts the tool's work; RunRoutines ticks it to the
 * end, after which the tool's lists can be read directly or through RowKeys and RowValues.
 * Corrected records that the tool sends out are collected in uploads instead of leaving the test.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/time/TimeManager.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "player/UserInfoManager.h"
#include "session/save/SaveNames.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/dev/audit/DatabaseDataTool.h"

namespace ember {

/// The audit tool over an export that the test writes: players made with the game's own records, each saved
/// as the game saves it, plus what the test plants among them.
class AuditFixture : public PlayerTest {
protected:
    using Edit = std::function<void(PlayerRecords&)>;

    // One call of the tool's upload callback, copied so that a test can look at it after the
    // routines have ended.
    struct Upload {
        std::string authKey;
        JsonObject records;
    };

    // The stage and attendance records are exported too, so a test can restore them even though
    // the bulk load passes them over.
    static constexpr LocalSaveDataType EXPORTED[] = {
        LocalSaveDataType::STAT,         LocalSaveDataType::SUB_DATA,    LocalSaveDataType::ITEM,
        LocalSaveDataType::DOLL,         LocalSaveDataType::SKILL,       LocalSaveDataType::ACHIEVEMENT,
        LocalSaveDataType::ACTIVITY_LOG, LocalSaveDataType::UPLOAD_TIME, LocalSaveDataType::STAGE,
        LocalSaveDataType::ATTENDANCE};

    AuditFixture() {
        Files::CreateFolders(InputFolder());
        Files::CreateFolders(OutputFolder());
        // The tool is loaded before it hears of the tables, and both happen here so that tests can
        // start a load at once.
        tool.OnLoad();
        tool.OnTablesLoaded();
        tool.successResponseTime = true;
    }

    static std::string InputFolder() { return DataFolder::Path() + "/datas/tool_input"; }
    static std::string OutputFolder() { return DataFolder::Path() + "/datas/tool_output"; }
    static std::string Output(const std::string& name) { return OutputFolder() + "/" + name; }

    /// A player who was last saved an hour ago, as the export holds them.
    JsonObject Player(const std::string& key, const std::string& name, const Edit& edit = {}) {
        // The same state builds one player after another, so without clearing it the last player's
        // items and logs would leak into this one.
        state.ClearUserData();
        PlayerRecords& player = state.Records();
        player.userSubDataInfo.AuthKey = key;
        player.userSubDataInfo.UserName = name;
        player.userStatInfo.Level = 1;
        player.userUploadTimeData.UploadTime = TimeManager::ServerTimeTick() - TimeSpan::TICKS_PER_HOUR;
        // The edit runs after the defaults and can override them, even the auth key inside the
        // record, which may then differ from the key it is filed under.
        if (edit) {
            edit(player);
        }
        JsonObject exported;
        for (const LocalSaveDataType type : EXPORTED) {
            exported[SaveNames::GetDatabaseDataPath(type)] = state.GetUserSaveData(type);
        }
        return exported;
    }

    void AddPlayer(const std::string& key, const std::string& name, const Edit& edit = {}) {
        // A key used again replaces the earlier player, which is how a test changes someone
        // between two loads.
        users[key] = Player(key, name, edit);
    }

    void WriteExport() {
        JsonObject document{{"user", users}, {"user_cheater", cheaters}, {"user_login", logins}};
        Files::Write(InputFolder() + "/data.json", JsonValue(document).ToJson());
    }

    /// The same players as an export split into a file each, under the name that the tool is given.
    void WriteSplit(const std::string& name) {
        const std::string root = DataFolder::Path() + "/split/" + name;
        for (const auto& [key, records] : users) {
            Files::Write(root + "/users/" + key + ".json", JsonValue(records).ToJson());
        }
        for (const auto& [key, banned] : cheaters) {
            // A ban is carried by the file's name alone, so the file is empty.
            Files::Write(root + "/cheaters/" + key + ".txt", "");
        }
        for (const auto& [key, login] : logins) {
            Files::Write(root + "/loginDatas/" + key + ".json", JsonValue(login).ToJson());
        }
    }

    void LoadExport() {
        WriteExport();
        tool.LoadDataAll();
        RunRoutines();
    }

    void RunRoutines() {
        // An exception from a tick leaves the loop and reaches the test, which is how failed loads
        // are checked.
        while (tool.IsBusy()) {
            tool.Tick();
        }
    }

    /// The auth keys of the rows, in their order.
    std::vector<std::string> RowKeys() const {
        std::vector<std::string> keys;
        for (const DatabaseDataToolSlotData& row : tool.sortedUserDataList) {
            keys.push_back(row.userData->userSubDataInfo.AuthKey.value_or(""));
        }
        return keys;
    }

    std::vector<std::string> RowValues() const {
        std::vector<std::string> values;
        for (const DatabaseDataToolSlotData& row : tool.sortedUserDataList) {
            values.push_back(DatabaseDataTool::ValueTextOf(row));
        }
        return values;
    }

    JsonObject users;
    JsonObject cheaters;
    JsonObject logins;
    std::vector<Upload> uploads;
    // The tool loads into this manager, apart from the state that Player writes from. It is
    // declared before the tool, which takes it when constructed.
    UserInfoManager& user = *Make<UserInfoManager>();
    DatabaseDataTool tool{
        user,
        {.dataFolder = DataFolder::Path(),
         .splitDumpBase = DataFolder::Path() + "/split/",
         .workingFolder = DataFolder::Path()},
        [this](const std::string& key, const JsonObject& records) { uploads.push_back({key, records}); }};
};

}  // namespace ember
