/*
 * Forwards a few calls from the session to the rules behind `UserInfoManager`, and reads one flag
 * out of a character's sub data.
 */
#include "engine/base/Errors.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "player/rules/server_data/ServerDataRules.h"
#include "player/save/SaveCodec.h"
#include "session/ports/PlayerSave.h"

// What the session asks of the user state while it settles the character.

namespace ember {

void SaveDataAllToList(std::vector<std::string>& keys, std::vector<std::string>& values) {
    UserInfoManager::Instance().CloudSave().SaveDataAllToList(keys, values);
}

void SetUserName(std::string userName) {
    UserInfoManager::Instance().Account().SetUserName(std::move(userName));
}

void InvokeLastUserLoginEvent() {
    // Does nothing when there is no user state, unlike the two functions above, which go through
    // `Instance()`.
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->ServerData().InvokeLastUserLoginEvent();
    }
}

bool IsCharacterOffIn(std::string_view subDataJson) {
    // The text is read into records of its own, so the state of the current player is not touched.
    // A failed read throws, since a false would pass for a character that is not off.
    PlayerRecords records;
    if (!SaveCodec::Read(records, LocalSaveDataType::SUB_DATA, subDataJson)) {
        throw ParseError("The sub data of a character cannot be read");
    }
    return records.userSubDataInfo.IsCharacterOff;
}

}  // namespace ember
