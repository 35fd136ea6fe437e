/*
 * Swaps the hot-time rows held by the shared player's ServerDataRules: clears first so that old
 * rows do not linger, then adds each and sorts once at the end.
 */
#include "player/UserInfoManager.h"
#include "player/rules/server_data/ServerDataRules.h"
#include "session/ports/HotTimeRows.h"
#include "tables/shared/HotTimeRows.h"

namespace ember {

void ReplaceHottimeData(const std::vector<vantel::HotTime>& rows) {
    ServerDataRules& serverData = UserInfoManager::Instance().ServerData();
    serverData.ClearHottimeData();
    for (const vantel::HotTime& row : rows) {
        serverData.SetHottimeData(row);
    }
    serverData.SortHottime();
}

}  // namespace ember
