/*
 * Holds the core that the tool's operations share: loading players, driving long routines and
 * filling the row list. LoadUser rebuilds one exported player at a time in the single live state,
 * then stores a reduced copy in userDataList, where the audits read it. Long work sits in four
 * optional routine slots that Tick advances, and a slot is empty again once its routine ends or
 * fails. An audit clears the rows, adds its own and shows them, which raises the version that
 * callers watch. OnLoad must come before work on files, because it sets the input and output
 * paths.
 */
#include "tools/dev/audit/DatabaseDataTool.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/json/Fields.h"
#include "engine/platform/Files.h"
#include "player/UserInfoManager.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "session/save/SaveNames.h"
#include "tools/dev/audit/ExportLimits.h"

namespace ember {
namespace {

constexpr TextId ROW_CAPTION_TEXT{10085};
/// Players seen within this many days count as recent; those away this long are not audited.
constexpr double RECENT_DAYS = 1.0;
constexpr double AWAY_DAYS = 7.0;
constexpr std::string_view SUB_DATA_PATH = "sub_data";

}  // namespace

// Takes over only what the audits read, since one such copy is kept for each loaded player. Of the
// stats only the level is carried, and of the stage record only the cleared stages. A new audit
// that needs another field must have it added here, or it will see the default value for every
// player.
DatabaseDataToolUserData AuditedPartOf(const PlayerRecords& live) {
    DatabaseDataToolUserData kept;
    kept.userSubDataInfo = live.userSubDataInfo;
    kept.userStatInfo.Level = live.userStatInfo.Level;
    kept.userUploadTimeData = live.userUploadTimeData;
    kept.itemMap = live.itemMap;
    kept.equipmentMap = live.equipmentMap;
    kept.exchangeItemList = live.exchangeItemList;
    kept.skillMap = live.skillMap;
    kept.dollMap = live.dollMap;
    kept.achievementMap = live.achievementMap;
    kept.activityLogGroupInfo.ActivityLogMap = live.activityLogGroupInfo.ActivityLogMap;
    kept.activityLogGroupInfo.FirebaseErrorLogMap = live.activityLogGroupInfo.FirebaseErrorLogMap;
    kept.activityLogGroupInfo.AddedTotalItemMap = live.activityLogGroupInfo.AddedTotalItemMap;
    kept.attendanceMap = live.attendanceMap;
    kept.userStageInfo.ClearStageSet = live.userStageInfo.ClearStageSet;
    return kept;
}

void DatabaseDataTool::MyJsonObject::Describe(Fields& f) {
    f("UserName", UserName)("DeviceId", DeviceId)("LastConnectTime", LastConnectTime)(
        "LastDataSaveTime", LastDataSaveTime)("LoadDataFromServerTimeList", LoadDataFromServerTimeList);
}

std::vector<std::string> DatabaseDataTool::AdminUserNames{"emberhorn", "gm_ember", "operator"};

// The player state is held by reference and must outlive the tool; the folders and the uploader
// are its own.
DatabaseDataTool::DatabaseDataTool(UserInfoManager& user, DatabaseToolFolders folders,
                                   RestoreUploader uploader)
    : user(user), folders(std::move(folders)), uploader(std::move(uploader)) {}

void DatabaseDataTool::OnLoad() {
    SetFolders();
    Log::Warning("데이터 위치 " + DataInputPath);
}

void DatabaseDataTool::SetFolders() {
    // A data folder of "data" gives "data/datas/tool_input" here and "data/datas/tool_output"
    // below.
    DataInputPath = folders.dataFolder + "/" + std::string(DATA_INPUT_PATH);
    DataOutputPath = folders.dataFolder + "/" + std::string(DATA_OUTPUT_PATH);
}

void DatabaseDataTool::OnTablesLoaded() {
    DebugWrapper::Log("테이블 로드 완료");
    successLoadTable = true;
}

void DatabaseDataTool::Tick() {
    // Slots are independent, so several routines may move forward in the same frame, in this fixed
    // order.
    for (std::optional<ToolRoutine>* routine : {&bulkLoad, &splitLoad, &correction, &perUserExport}) {
        if (!routine->has_value()) {
            continue;
        }
        try {
            // Advance answers true once the routine is finished, and emptying the slot is what
            // makes IsBusy turn false.
            if ((*routine)->Advance()) {
                routine->reset();
            }
        } catch (const Error&) {
            routine->reset();
            throw;
        }
    }
}

bool DatabaseDataTool::IsBusy() const {
    return bulkLoad || splitLoad || correction || perUserExport;
}

ToolProgress DatabaseDataTool::Progress() const {
    ToolProgress longest;
    for (const std::optional<ToolRoutine>* routine : {&bulkLoad, &splitLoad, &correction, &perUserExport}) {
        // The routine with the greatest total is the one reported: between totals of 100 and 300
        // it is the second. On a tie the later slot wins.
        if (routine->has_value() && (*routine)->progress.total >= longest.total) {
            longest = (*routine)->progress;
        }
    }
    return longest;
}

// Goes by slot order and not by size, so with several routines running the first occupied slot
// gives the name.
std::string_view DatabaseDataTool::RunningOperation() const {
    for (const std::optional<ToolRoutine>* routine : {&bulkLoad, &splitLoad, &correction, &perUserExport}) {
        if (routine->has_value()) {
            return (*routine)->operation;
        }
    }
    return {};
}

void DatabaseDataTool::Start(std::optional<ToolRoutine>& slot, ToolRoutine routine,
                             std::string_view operation) {
    // The name is set before the move, so it travels into the slot with the routine.
    routine.operation = operation;
    slot = std::move(routine);
}

void DatabaseDataTool::LoadDataAll() {
    Start(bulkLoad, LoadFirebaseDatabaseRoutine(), "LoadDataAll");
}

void DatabaseDataTool::LoadDataAllFromFiles() {
    Start(splitLoad, LoadDataAllFromFilesRoutine(), "LoadDataAllFromFiles");
}

int DatabaseDataTool::OnGetItemCount() const {
    return static_cast<int>(sortedUserDataList.size());
}

const DatabaseDataToolSlotData& DatabaseDataTool::RowAt(int index) const {
    // The bounds are checked: an index past the end throws, and so does a negative one, which
    // becomes a huge unsigned number.
    return sortedUserDataList.at(static_cast<size_t>(index));
}

std::string DatabaseDataTool::DefaultTextOf(int index, const DatabaseDataToolSlotData& row) {
    const DatabaseDataToolUserData& user = *row.userData;
    return Localization::Dev(ROW_CAPTION_TEXT, index, user.userStatInfo.Level,
                             user.userSubDataInfo.UserName.value_or(""),
                             user.userSubDataInfo.AuthKey.value_or(""));
}

std::string DatabaseDataTool::ValueTextOf(const DatabaseDataToolSlotData& row) {
    // A row's own text wins. Without one the number is shown in groups and without decimals, so
    // 1234567 reads "1,234,567".
    return IsBlank(row.ValueText) ? Format("{0:n0}", row.Value) : row.ValueText;
}

// Answers true when the player was added to userDataList, and false when they were passed over as
// long away or as one of the admins. A damaged record throws instead. The count in `recent` adds
// up over the calls and is never reset here.
bool DatabaseDataTool::LoadUser(const JsonObject& records, int64_t now, const std::set<std::string>& admins,
                                int& recent) {
    // All players pass through the same live state, so whatever the previous one left must go
    // first, or it would show up in this player's copy.
    user.ClearUserData();
    const std::string uploadPath = SaveNames::GetDatabaseDataPath(LocalSaveDataType::UPLOAD_TIME);
    // The upload time is read ahead of the rest, so a player who is long away is turned down
    // without loading their other records. A player with no such record is neither recent nor away
    // and is loaded.
    if (const JsonValue* upload = records.Find(uploadPath)) {
        if (!user.LoadDataFromJson(LocalSaveDataType::UPLOAD_TIME, RecordText(uploadPath, *upload))) {
            throw ParseError("The record \"" + uploadPath + "\" of a player is damaged");
        }
        const int64_t uploaded = user.CloudSave().GetUploadServerDataTime();
        const double days = TimeSpan(now - uploaded).TotalDays();
        // Both limits are inclusive. An upload 12 hours ago is 0.5 days and counts as recent, one
        // of 3 days is loaded without being counted, and one of 8 days ends the call below. An
        // admin can still be counted, as names are checked later.
        if (days <= RECENT_DAYS) {
            ++recent;
        }
        if (days >= AWAY_DAYS) {
            return false;
        }
    }
    for (const auto& [path, record] : records) {
        if (!user.DatabaseTool_LoadUserDataFromJson(path, RecordText(path, record))) {
            throw ParseError("The record \"" + path + "\" of a player is damaged");
        }
    }
    // The copy has to be taken now, since the next player overwrites the live state. It is
    // constant and shared, so rows can point to it without copying the player again.
    auto snapshot =
        std::make_shared<const DatabaseDataToolUserData>(AuditedPartOf(user.DatabaseTool_GetUserData()));
    const std::optional<std::string>& name = snapshot->userSubDataInfo.UserName;
    // The set holds lower-case names, so the player's name is lowered as well and the match
    // ignores case.
    if (name && !name->empty() && admins.contains(ToLower(*name))) {
        return false;
    }
    userDataList.push_back(std::move(snapshot));
    return true;
}

// Loads an exported player's records into the live state itself and adds nothing to userDataList.
// It does not clear the state first, as LoadUser does. An error part way leaves the records before
// it installed.
void DatabaseDataTool::InstallAll(const JsonObject& records) {
    for (const auto& [path, record] : records) {
        const std::string& json = RecordText(path, record);
        // A path that belongs to no known kind of save is skipped, but only after its value was
        // checked to be a text.
        if (SaveNames::TypeOfDatabaseDataPath(path) == LocalSaveDataType::NONE) {
            continue;
        }
        if (!user.DatabaseTool_LoadUserDataAllFromJson(path, json)) {
            throw ParseError("The record \"" + path + "\" of a player is damaged");
        }
    }
}

void DatabaseDataTool::InstallSubData(const JsonObject& records) {
    const std::string path(SUB_DATA_PATH);
    const JsonValue* subData = records.Find(path);
    // Unlike InstallAll, which takes whatever records there are, this one requires the record to
    // be present.
    if (subData == nullptr) {
        throw ParseError("An exported player has no \"sub_data\" record");
    }
    if (!user.DatabaseTool_LoadUserDataAllFromJson(path, RecordText(path, *subData))) {
        throw ParseError("The record \"sub_data\" of a player is damaged");
    }
}

// Belongs to whichever player was installed last, so it has to be read before another is loaded.
std::optional<std::string> DatabaseDataTool::InstalledAuthKey() const {
    return user.DatabaseTool_GetUserData().userSubDataInfo.AuthKey;
}

std::set<std::string> DatabaseDataTool::AdminSet() {
    std::set<std::string> admins;
    for (const std::string& name : AdminUserNames) {
        admins.insert(ToLower(name));
    }
    return admins;
}

JsonObject DatabaseDataTool::ReadExport() const {
    const std::string path = DataInputPath + "/data.json";
    // Read outside the try block, so an error from reading keeps its own message and is not
    // reported as damage.
    const std::string text = ExportLimits::ReadBounded(path);
    try {
        JsonValue document = JsonValue::Parse(text);
        if (!document.IsObject()) {
            // Thrown inside the block on purpose of the message: the handler below adds the path,
            // as it does for a syntax error.
            throw ParseError("it is not one JSON object");
        }
        return std::move(document.AsObject());
    } catch (const ParseError& error) {
        throw ParseError("The export " + path + " is damaged: " + error.what());
    }
}

// Each record is a JSON text stored as a string inside the export, so any other kind of value
// counts as damage. The result refers into `record` and is valid only as long as that is.
const std::string& DatabaseDataTool::RecordText(const std::string& path, const JsonValue& record) {
    if (!record.IsString()) {
        throw ParseError("The record \"" + path + "\" of a player is not a text");
    }
    return record.AsString();
}

bool DatabaseDataTool::IsCheater(const DatabaseDataToolUserData& data) const {
    const std::optional<std::string>& key = data.userSubDataInfo.AuthKey;
    // A player without an auth key cannot be matched and so never counts as a cheater.
    return key && cheatUserSet.contains(*key);
}

void DatabaseDataTool::ClearRows() {
    // The version stays as it is, so the change is announced only when the new rows are shown.
    sortedUserDataList.clear();
}

void DatabaseDataTool::AddRow(const std::shared_ptr<const DatabaseDataToolUserData>& data, Decimal value,
                              std::string text) {
    sortedUserDataList.emplace_back(data, value, std::move(text));
}

void DatabaseDataTool::SortRows() {
    // Greatest value first. The sort is stable, so players with equal values keep the order in
    // which they were added.
    std::ranges::stable_sort(sortedUserDataList, std::greater{}, &DatabaseDataToolSlotData::Value);
}

void DatabaseDataTool::ShowRows() {
    ++rowsVersion;
}

void DatabaseDataTool::ShowSortedRows() {
    SortRows();
    ShowRows();
}

// Joins the rows' own texts, so a row that has only a number gives an empty line. No line break
// follows the last row, which matters because ReadAmounts refuses a line without an amount.
std::string DatabaseDataTool::RowTexts() const {
    std::vector<std::string> texts;
    texts.reserve(sortedUserDataList.size());
    for (const DatabaseDataToolSlotData& row : sortedUserDataList) {
        texts.push_back(row.ValueText);
    }
    return Join("\n", texts);
}

std::string DatabaseDataTool::OutputPathOf(std::string_view name) const {
    // DataOutputPath is filled by SetFolders, so OnLoad has to come before any audit that reads or
    // writes a file here.
    return DataOutputPath + "/" + std::string(name);
}

}  // namespace ember
