/*
 * Finds players affected by event faults among the loaded ones, writes them to text files, and
 * corrects those of one event on the backend. FindThanksGivingBugUser writes the key file that
 * ProcessThanksGivingBugUserRoutine reads back, so it has to run first. The routine then goes
 * through the export again, installs each listed player into the shared `user`, corrects them
 * there and pauses before the next. FindOldUserList stands apart: it works on the login list and
 * only writes files.
 */
#include <chrono>
#include <unordered_set>

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "engine/base/DateTime.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"
#include "player/UserInfoManager.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/mail/MailRules.h"
#include "player/rules/store/StoreRules.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tools/dev/audit/DatabaseDataTool.h"

namespace ember {
namespace {

// These names tie the operations together: the key file is written by one and read by another.
constexpr std::string_view MYTH_UPGRADE_FILE = "user_myth_upgrade_11.txt";
constexpr std::string_view THANKS_GIVING_LOG_FILE = "thanks_giving_day_bug_user_with_full_log.txt";
constexpr std::string_view THANKS_GIVING_KEY_FILE = "thanks_giving_day_bug_user_auth_key.txt";
constexpr std::string_view OLD_USER_FILE = "old_user_list.txt";
constexpr std::string_view OLD_USER_NICKNAME_FILE = "old_user_list_with_nickname.txt";

// UserListAudits.cpp has a constant of its own for the same grade, so a change has to be made in
// both.
constexpr int MYTH_GRADE = 6;
/// The upgrade from which the event's fault let equipment climb.
constexpr int FAULTY_UPGRADE = 10;
/// The event's sword and helmet in the store.
constexpr int64_t SWORD_STORE_ITEM = 8051;
constexpr int64_t HELMET_STORE_ITEM = 8052;
/// The equipment that the fault upgraded too far, and the highest upgrade it may keep.
constexpr int64_t FAULTY_EQUIPMENT_ID = 10563;
constexpr int KEPT_UPGRADE = 6;
/// What a buyer of the sword and of the helmet is given back.
constexpr int64_t SWORD_MAIL_ITEM = 509;
constexpr int64_t HELMET_MAIL_ITEM = 510;
constexpr TextId COMPENSATION_MAIL_TEXT{9730};
// Passed to the mail as ticks, like the other times here.
const DateTime COMPENSATION_END{2022, 9, 20};
/// Between two corrected players, so that the backend is not flooded.
constexpr std::chrono::milliseconds CORRECTION_PAUSE{200};
const DateTime OLD_USER_FROM{2022, 12, 1};
const DateTime OLD_USER_TO{2023, 1, 1};

// Returns a reference, so a missing name needs an empty string that outlives the call. KeyOf does
// the same for the key.
const std::string& NameOf(const DatabaseDataToolUserData& data) {
    static const std::string NONE;
    return data.userSubDataInfo.UserName ? *data.userSubDataInfo.UserName : NONE;
}

const std::string& KeyOf(const DatabaseDataToolUserData& data) {
    static const std::string NONE;
    return data.userSubDataInfo.AuthKey ? *data.userSubDataInfo.AuthKey : NONE;
}

// A player who never bought the item has no entry, which counts as 0.
int PurchasesOf(const DatabaseDataToolUserData& data, int64_t storeItem) {
    const int* count = data.userSubDataInfo.BuyStoreItemMap.Find(storeItem);
    return count != nullptr ? *count : 0;
}

}  // namespace

void DatabaseDataTool::ShowHadesBugUser() {
    ClearRows();
    for (const auto& data : userDataList) {
        for (const auto& [key, equipment] : data->equipmentMap) {
            const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(equipment.ItemId);
            // An item missing from the table is passed over. Each matching piece gets its own row,
            // so a player may be listed several times; an upgrade of 10 is listed and one of 9 is
            // not.
            if (item != nullptr && item->Grade == MYTH_GRADE && equipment.Upgrade >= FAULTY_UPGRADE) {
                AddRow(data, 0,
                       Format("{0}, {1}, {2}, {3}", NameOf(*data), KeyOf(*data), equipment.ItemId,
                              equipment.Upgrade));
            }
        }
    }
    const std::string text = RowTexts();
    ShowRows();
    Files::Write(OutputPathOf(MYTH_UPGRADE_FILE), text);
}

void DatabaseDataTool::FindThanksGivingBugUser() {
    ClearRows();
    std::vector<std::string> keys;
    for (const auto& data : userDataList) {
        const int swords = PurchasesOf(*data, SWORD_STORE_ITEM);
        const int helmets = PurchasesOf(*data, HELMET_STORE_ITEM);
        // A buyer of both gets one row, which names the swords alone, and one key. The correction
        // counts both purchases itself, so the key is all it needs.
        if (swords > 0) {
            AddRow(data, 0,
                   Format("{0}, {1}, 빛을 잃은 하데스의 검 개수 , {2}", NameOf(*data), KeyOf(*data), swords));
        } else if (helmets >= 1) {
            AddRow(
                data, 0,
                Format("{0}, {1}, 빛을 잃은 하데스의 헬멧 개수 , {2}", NameOf(*data), KeyOf(*data), helmets));
        } else {
            continue;
        }
        // Reached only by buyers, so the key file has one line for each row.
        keys.push_back(KeyOf(*data));
    }
    ShowRows();
    // The log file takes its lines from the rows as they are shown.
    std::string log;
    for (const DatabaseDataToolSlotData& row : sortedUserDataList) {
        log += row.ValueText + "\n";
    }
    Files::Write(OutputPathOf(THANKS_GIVING_LOG_FILE), log);
    Files::Write(OutputPathOf(THANKS_GIVING_KEY_FILE), Join("\n", keys));
}

void DatabaseDataTool::ProcessThanksGivingBugUser() {
    Start(correction, ProcessThanksGivingBugUserRoutine(), "ProcessThanksGivingBugUser");
}

ToolRoutine DatabaseDataTool::ProcessThanksGivingBugUserRoutine() {
    // Kept between steps. `next` is the position among the export's players, and `resumeAt` starts
    // at the clock's epoch, so the first player does not wait.
    struct Correction {
        std::unordered_set<std::string> keys;
        JsonObject users;
        size_t next = 0;
        bool started = false;
        std::chrono::steady_clock::time_point resumeAt;
    };
    auto state = std::make_shared<Correction>();
    return {[this, state](ToolProgress& progress) {
        // The files are read in the first step, not when the routine is made. Whole records come
        // from the export, because the loaded players hold only the part that the audits need.
        if (!state->started) {
            for (const std::string& key : Split(Files::Read(OutputPathOf(THANKS_GIVING_KEY_FILE)), '\n')) {
                state->keys.insert(key);
            }
            JsonObject document = ReadExport();
            // Without this root `users` stays empty and the routine ends in its first step. Moving
            // the players out lets the rest of the document go when the step ends.
            if (JsonValue* users = document.Find(std::string(ROOT_FIREBASE_USER_DATA_PATH))) {
                state->users = std::move(users->AsObject());
            }
            progress.total = static_cast<int>(state->users.size());
            state->started = true;
        }
        // Waits by answering false instead of sleeping, so the window goes on drawing. With 200 ms
        // between them, at most five players are corrected in a second.
        if (std::chrono::steady_clock::now() < state->resumeAt) {
            return false;
        }
        // Players who are not listed are passed over within the same step; a listed one ends it.
        // After the last listed player one more step, past the pause, is needed to finish.
        while (state->next < state->users.size()) {
            const auto& [key, records] =
                *std::next(state->users.begin(), static_cast<std::ptrdiff_t>(state->next));
            progress.done = static_cast<int>(++state->next);
            if (state->keys.contains(key)) {
                CorrectThanksGivingUser(key, records.AsObject());
                state->resumeAt = std::chrono::steady_clock::now() + CORRECTION_PAUSE;
                return false;
            }
        }
        return true;
    }};
}

void DatabaseDataTool::CorrectThanksGivingUser(const std::string& authKey, const JsonObject& records) {
    user.ClearUserData();
    // The sub data holds the key, so it is installed alone first. If the key differs from the one
    // the records are filed under, nothing more is installed, mailed or uploaded.
    InstallSubData(records);
    if (InstalledAuthKey() != authKey) {
        return;
    }
    InstallAll(records);
    EquipmentRules& equipment = user.Equipment();
    // The keys are gathered first and the equipment removed afterwards, so that the list is not
    // changed while it is walked. An upgrade of 7 is removed and one of 6 is kept.
    std::vector<int64_t> faulty;
    for (const UserEquipmentInfo* owned : equipment.GetUserEquipmentList()) {
        if (owned->ItemId == FAULTY_EQUIPMENT_ID && owned->Upgrade > KEPT_UPGRADE) {
            faulty.push_back(owned->DBKey);
        }
    }
    for (const int64_t key : faulty) {
        equipment.RemoveEquipment(key, LogSourceType::none);
    }
    // The number bought becomes the number in the mail: three swords give one mail with three of
    // item 509. A buyer of both gets two mails.
    const int swords = user.Store().GetBuyStoreItemCount(SWORD_STORE_ITEM);
    const int helmets = user.Store().GetBuyStoreItemCount(HELMET_STORE_ITEM);
    const std::string message = Localization::Dev(COMPENSATION_MAIL_TEXT);
    if (swords > 0) {
        user.Mail().AddMail(SWORD_MAIL_ITEM, swords, 0, message, COMPENSATION_END.Ticks());
    }
    if (helmets > 0) {
        user.Mail().AddMail(HELMET_MAIL_ITEM, helmets, 0, message, COMPENSATION_END.Ticks());
    }
    try {
        Upload(authKey, records, "서버에 저장 여부 ");
    } catch (const Error&) {
        // Reported by the log line; the next player is corrected all the same.
    }
}

void DatabaseDataTool::FindOldUserList() {
    // Points into userLoginList, which must not change until the files are written.
    std::vector<const LastUserLoginInfo*> old;
    for (const LastUserLoginInfo& login : userLoginList) {
        // The start belongs to the range and the end does not: midnight of 1 December 2022 counts,
        // midnight of 1 January 2023 does not.
        if (OLD_USER_FROM.Ticks() <= login.LastConnectTime && login.LastConnectTime < OLD_USER_TO.Ticks()) {
            DebugWrapper::Log(login.UserName.value_or("") + " , " +
                              DateTime(login.LastConnectTime).ToString());
            old.push_back(&login);
        }
    }
    DebugWrapper::Log("오래된 유저 데이터 수 : " + std::to_string(old.size()));

    std::string keys;
    std::vector<std::string> named;
    for (size_t i = 0; i < old.size(); ++i) {
        const std::string key = old[i]->AuthKey.value_or("");
        // A player with a blank key is left out of the key file but keeps a line in the other one,
        // such as ",name". The two files therefore need not match line by line.
        if (!IsBlank(key)) {
            keys += key;
            if (i + 1 < old.size()) {
                keys += "\n";
            }
        }
        named.push_back(key + "," + old[i]->UserName.value_or(""));
    }
    Files::Write(OutputPathOf(OLD_USER_FILE), keys);
    Files::Write(OutputPathOf(OLD_USER_NICKNAME_FILE), Join("\n", named));
}

}  // namespace ember
