#include "player/UserInfoManager.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/store/StoreRules.h"
#include "session/ports/GuildPlayer.h"

// What the guild's calls write into the user state.

namespace ember::GuildPlayer {

void SetStoreItemCount(int64_t storeId, int count) {
    UserInfoManager::Instance().Store().SetStoreItemCount(storeId, count);
}

void AddNewUserEventQuestData(vantel::MissionPassMissionType type, int64_t value) {
    UserInfoManager::Instance().EventLogs().AddNewUserEventQuestData(type, value);
}

}  // namespace ember::GuildPlayer
