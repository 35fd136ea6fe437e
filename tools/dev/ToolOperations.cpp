/*
 * Turns a textual call such as "OnOwnedItemIdBtnClick:12" into a method of DatabaseDataTool that
 * can be run. Split cuts the text into a name and an optional number, and Find looks the name up
 * in the table that All holds. The entry found carries a function that takes the tool and a
 * number, so the caller can run every operation the same way. The tool is passed in at that point,
 * and the table itself keeps no state between operations.
 */
#include "tools/dev/ToolOperations.h"

#include "engine/base/Errors.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "tools/dev/audit/DatabaseDataTool.h"

namespace ember::ToolOperations {
namespace {

// The method is a template argument, not a stored value, so each use makes a plain function of its
// own. All of these share the signature of CallWith's functions, which lets both sorts stand in
// one table; the number is dropped here because the method takes none.
template <void (DatabaseDataTool::*Method)()>
void Call(DatabaseDataTool& tool, int /*argument*/) {
    (tool.*Method)();
}

// For methods that need the number, which is handed on unchanged. Entries built with this also end
// in `true` in the table, while those built with Call leave that field at its default, so the two
// must be changed together.
template <void (DatabaseDataTool::*Method)(int)>
void CallWith(DatabaseDataTool& tool, int argument) {
    (tool.*Method)(argument);
}

using T = DatabaseDataTool;

}  // namespace

const std::vector<ToolOperation>& All() {
    // Built on the first call and constant from then on, so references to its entries stay valid
    // while the program runs. The names are what Find compares, and renaming one breaks the calls
    // that use it.
    static const std::vector<ToolOperation> operations{
        {"LoadDataAll", "Loads data.json (appends to what is loaded)", Call<&T::LoadDataAll>},
        {"LoadDataAllFromFiles", "Loads the split export that --input names", Call<&T::LoadDataAllFromFiles>},
        {"ExportUserGoldDataList", "Writes each player's gold gained", Call<&T::ExportUserGoldDataList>},
        {"CompareUserGoldData", "Lists the gold gained since that file", Call<&T::CompareUserGoldData>},
        {"ExportUserBriskCoinDataList", "Writes each player's BriskCoins gained",
         Call<&T::ExportUserBriskCoinDataList>},
        {"CompareUserBriskCoinData", "Lists the BriskCoins gained since that file",
         Call<&T::CompareUserBriskCoinData>},
        {"OnAddedBriskcoinData", "Lists the BriskCoins gained", Call<&T::OnAddedBriskcoinData>},
        {"CalcPureUsedRedgem_220325", "Lists the blue gems owed for red gems spent",
         Call<&T::CalcPureUsedRedgem_220325>},
        {"OnActivityLogBtnClick", "Lists an activity's total, by its type",
         CallWith<&T::OnActivityLogBtnClick>, true},
        {"OnOwnedItemIdBtnClick", "Lists the count held of an item, by its id",
         CallWith<&T::OnOwnedItemIdBtnClick>, true},
        {"OwnedMaxEquipmentUpgradeLevel", "Lists the highest upgrade owned",
         Call<&T::OwnedMaxEquipmentUpgradeLevel>},
        {"ItemInExchangeInfo", "Lists the highest upgrade listed on the exchange",
         Call<&T::ItemInExchangeInfo>},
        {"TotalMythSkillLevel", "Lists the levels of myth skills", Call<&T::TotalMythSkillLevel>},
        {"OwnedMythDollCount", "Lists the levels of myth dolls", Call<&T::OwnedMythDollCount>},
        {"ShowGachaLevel", "Lists the summon levels", Call<&T::ShowGachaLevel>},
        {"PlayTimeAchievement", "Lists the minutes played", Call<&T::PlayTimeAchievement>},
        {"FindDuplicatedAccount", "Lists players who share a nickname", Call<&T::FindDuplicatedAccount>},
        {"LoginCount", "Logs the loads of 2 April 2022", Call<&T::LoginCount>},
        {"OnRankingBtnClick", "Lists players stuck at stage 361", Call<&T::OnRankingBtnClick>},
        {"OnRequestFirebaseError", "Lists the request errors of the last days",
         Call<&T::OnRequestFirebaseError>},
        {"FindNotRecieve2022EventBox", "Lists attendees without the 2022 event box",
         Call<&T::FindNotRecieve2022EventBox>},
        {"ShowHadesBugUser", "Lists myth equipment at upgrade 10 or more", Call<&T::ShowHadesBugUser>},
        {"FindThanksGivingBugUser", "Lists the buyers of the Thanksgiving sword and helmet",
         Call<&T::FindThanksGivingBugUser>},
        {"ProcessThanksGivingBugUser", "Corrects and restores those buyers",
         Call<&T::ProcessThanksGivingBugUser>},
        {"FindOldUserList", "Writes the players last seen in December 2022", Call<&T::FindOldUserList>},
        {"LoadUserDataByNickname", "Restores the player that --input names",
         Call<&T::LoadUserDataByNickname>},
        {"LoadUserDataByAuthKey", "Restores the player whose auth key --input gives",
         Call<&T::LoadUserDataByAuthKey>},
        {"LoadUserNicknameAll", "Writes the decompressed listing out_data.json",
         Call<&T::LoadUserNicknameAll>},
        {"SaveUserDataIndivisually", "Writes one file per exported player",
         Call<&T::SaveUserDataIndivisually>},
    };
    return operations;
}

// The name must match exactly, including case. The result refers into the static table, so the
// caller need not copy it, and an unknown name throws instead of giving an empty entry.
const ToolOperation& Find(std::string_view name) {
    for (const ToolOperation& operation : All()) {
        if (operation.name == name) {
            return operation;
        }
    }
    throw ArgumentError("There is no operation " + std::string(name) + "; --list names them");
}

// "LoginCount" gives that name and no number, and "OnOwnedItemIdBtnClick:12" gives the name and
// 12. The name is not looked up here, so an unknown one passes until Find sees it. It is returned
// as a string of its own, which may outlive the text behind `call`.
std::pair<std::string, std::optional<int>> Split(std::string_view call) {
    const size_t colon = call.find(':');
    if (colon == std::string_view::npos) {
        return {std::string(call), std::nullopt};
    }
    // Everything after the first colon has to parse as one number, so a second colon is not
    // treated as another separator.
    const std::optional<int> number = TryParseInt(call.substr(colon + 1));
    if (!number) {
        throw ArgumentError("The number of " + std::string(call) + " is no whole number");
    }
    return {std::string(call.substr(0, colon)), number};
}

}  // namespace ember::ToolOperations
