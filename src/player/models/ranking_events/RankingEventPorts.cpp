#include "engine/base/Errors.h"
#include "player/UserInfoManager.h"
#include "player/ports/StageFlow.h"
#include "player/ports/StartUpFeatures.h"
#include "player/rules/events/EventLogRules.h"
#include "session/QXVantelManager.h"
#include "session/ports/RankingEventPlayer.h"
#include "session/ranking_events/RankingEventCalls.h"

// Where the start, the stage clears and the ranking events' calls meet the user state.

namespace ember {

int RankingEventPlayer::CheckRankingEventLog(vantel::RankingEventMissionType missionType, int processAmount,
                                             int currencyKey, int currencyAmount, int totalProcessAmount) {
    return UserInfoManager::Instance().EventLogs().CheckRankingEventLog(
        missionType, processAmount, currencyKey, currencyAmount, totalProcessAmount);
}

/// A list that cannot be had leaves the one before, or none: the game starts without the events.
Task<> StartUpFeatures::AsyncRefreshRankingEventDto() {
    try {
        co_await QXVantelManager::Instance().Of<RankingEventCalls>().AsyncRefreshRankingEventDto();
    } catch (const Error&) {
        // No event runs for the player until a later refresh finds the list.
    }
}

void PostNormalStageClearMission(int clearCount, int eventTotal) {
    QXVantelManager* session = QXVantelManager::Find();
    if (!session) {
        return;
    }
    Task<vantel::ResponsePostClearMission> post = session->Of<RankingEventCalls>().AsyncPostClearMission(
        vantel::RankingEventMissionType::NormalStageClear, clearCount, 0, 0, eventTotal);
}

}  // namespace ember
