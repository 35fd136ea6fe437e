#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/json/JsonValue.h"
#include "player/records/LastUserLoginInfo.h"
#include "tools/dev/audit/DatabaseDataToolSlotData.h"
#include "tools/dev/audit/ToolRoutine.h"

namespace ember {

class UserInfoManager;

/// Where the tool reads and writes. None of these folders is ever created by the tool.
struct DatabaseToolFolders {
    /// Where the operator keeps the tool's folders; its own files go under "datas/".
    std::string dataFolder;
    /// The split export's base folder; the input field's text names the export beneath it.
    std::string splitDumpBase;
    /// Where the one file that is written by its name alone goes.
    std::string workingFolder;
};

/// Puts one exported player back, on the backend, as that same player. It throws `Error` when the backend
/// refuses, which leaves the player as they were.
using RestoreUploader = std::function<void(const std::string& authKey, const JsonObject& records)>;

/// The operator's audit of an export of the players' cloud saves. It rebuilds each exported player with the
/// game's own record loaders in the one live state, keeps a copy of each, and runs audits over the copies,
/// which fill one list of rows and most of which write text files. It never runs in a player's game.
///
/// The loads and the correction run a frame's share at a time (`Tick`); everything else runs at once.
class DatabaseDataTool {
public:
    static constexpr std::string_view FILE_EXTENSION = ".txt";
    static constexpr std::string_view DATA_INPUT_PATH = "datas/tool_input";
    static constexpr std::string_view DATA_OUTPUT_PATH = "datas/tool_output";
    static constexpr std::string_view ROOT_FIREBASE_USER_DATA_PATH = "user";
    static constexpr std::string_view ROOT_CHEAT_USER_DATA_PATH = "user_cheater";
    static constexpr std::string_view ROOT_CHEAT_USER_LOGIN_PATH = "user_login";
    /// The export's nickname index, which the tool has no use for.
    static constexpr std::string_view ROOT_USER_NICKNAME_PATH = "user_nickname";

    using UserList = std::vector<std::shared_ptr<const DatabaseDataToolUserData>>;

    /// A login record without its auth key, in the export's own names. Nothing reads or writes it yet.
    struct MyJsonObject {
        std::string UserName;
        std::string DeviceId;
        int64_t LastConnectTime = 0;
        int64_t LastDataSaveTime = 0;
        std::vector<int64_t> LoadDataFromServerTimeList;

        void Describe(Fields& f);
    };

    DatabaseDataTool(UserInfoManager& user, DatabaseToolFolders folders, RestoreUploader uploader);

    /// Sets the folders. The export is read only by the operations that need it: it can be hundreds of
    /// megabytes, and a damaged one must not stop the others.
    void OnLoad();
    void SetFolders();
    /// The game's tables have been loaded.
    void OnTablesLoaded();

    /// Advances every running routine by one frame.
    void Tick();
    bool IsBusy() const;
    /// Of the routine that runs longest: what it has done of how much.
    ToolProgress Progress() const;
    /// The operation whose routine runs, empty when none does.
    std::string_view RunningOperation() const;

    // Loading (the single document, and the export split into files).
    void LoadDataAll();
    void LoadDataAllFromFiles();

    // The list of rows.
    int OnGetItemCount() const;
    const DatabaseDataToolSlotData& RowAt(int index) const;
    /// The row's caption and value, as the list shows them.
    static std::string DefaultTextOf(int index, const DatabaseDataToolSlotData& row);
    static std::string ValueTextOf(const DatabaseDataToolSlotData& row);
    /// Moves every time the rows are shown anew, which also brings the list back to its top.
    int RowsVersion() const { return rowsVersion; }

    // Currencies.
    void ExportUserGoldDataList();
    void CompareUserGoldData();
    void ExportUserBriskCoinDataList();
    void CompareUserBriskCoinData();
    void OnAddedBriskcoinData();
    void CalcPureUsedRedgem_220325();

    // Lists of players.
    void OnActivityLogBtnClick(int activityTypeId);
    void OnOwnedItemIdBtnClick(int itemId);
    void OwnedMaxEquipmentUpgradeLevel();
    void ItemInExchangeInfo();
    void TotalMythSkillLevel();
    void OwnedMythDollCount();
    void ShowGachaLevel();
    void PlayTimeAchievement();
    void FindDuplicatedAccount();
    void LoginCount();
    void OnRankingBtnClick();
    void OnRequestFirebaseError();
    void FindNotRecieve2022EventBox();

    // Event corrections and old players.
    void ShowHadesBugUser();
    void FindThanksGivingBugUser();
    void ProcessThanksGivingBugUser();
    void FindOldUserList();

    // Restores and dumps of the single document.
    void LoadUserDataByNickname();
    void LoadUserDataByAuthKey();
    void LoadUserNicknameAll();
    void SaveUserDataIndivisually();
    static std::string ReadFileAsync(const std::string& path);
    static void SaveFile(const std::string& path, const std::string& content);

    /// The one text field: a nickname, an auth key or the name of a split export.
    std::string UserNicknameField;
    std::string DataInputPath;
    std::string DataOutputPath;
    bool successLoadTable = false;
    /// The server time is known.
    bool successResponseTime = false;
    UserList userDataList;
    std::vector<DatabaseDataToolSlotData> sortedUserDataList;
    std::vector<LastUserLoginInfo> userLoginList;
    std::unordered_set<std::string> cheatUserSet;
    /// Told of the progress of a load that runs within one frame, every hundred players.
    std::function<void(const ToolProgress&)> onProgress;
    /// The studio's own players, in lower case, whom the bulk loads pass over.
    static std::vector<std::string> AdminUserNames;

private:
    // Loading one player.
    bool LoadUser(const JsonObject& records, int64_t now, const std::set<std::string>& admins, int& recent);
    void InstallAll(const JsonObject& records);
    void InstallSubData(const JsonObject& records);
    std::optional<std::string> InstalledAuthKey() const;
    static std::set<std::string> AdminSet();
    JsonObject ReadExport() const;
    static const std::string& RecordText(const std::string& path, const JsonValue& record);

    /// Replacing the routine in `slot` stops the one that ran.
    static void Start(std::optional<ToolRoutine>& slot, ToolRoutine routine, std::string_view operation);
    ToolRoutine LoadFirebaseDatabaseRoutine();
    void LoadWholeDocument(ToolProgress& progress);
    ToolRoutine LoadDataAllFromFilesRoutine();
    ToolRoutine ProcessThanksGivingBugUserRoutine();
    ToolRoutine SaveUserDataIndivisuallyRoutine();
    void CorrectThanksGivingUser(const std::string& authKey, const JsonObject& records);
    /// The live records of the kinds that the export held, sent to the exported player.
    void Upload(const std::string& authKey, const JsonObject& exported, std::string_view logPrefix);

    // The rows.
    bool IsCheater(const DatabaseDataToolUserData& user) const;
    void ClearRows();
    void AddRow(const std::shared_ptr<const DatabaseDataToolUserData>& user, Decimal value,
                std::string text = {});
    void SortRows();
    void ShowRows();
    void ShowSortedRows();
    std::string RowTexts() const;
    std::string OutputPathOf(std::string_view name) const;

    // Compares of an earlier export.
    std::unordered_map<std::string, Decimal> ReadAmounts(std::string_view fileName) const;
    void WriteDifferences(std::string_view fileName) const;

    UserInfoManager& user;
    DatabaseToolFolders folders;
    RestoreUploader uploader;
    int rowsVersion = 0;
    std::optional<ToolRoutine> bulkLoad;
    std::optional<ToolRoutine> splitLoad;
    std::optional<ToolRoutine> correction;
    std::optional<ToolRoutine> perUserExport;
};

}  // namespace ember
