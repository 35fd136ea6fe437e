/*
 * Passes summon progress on to the backend calls of the ranking events and the mission pass;
 * callers get no result back.
 */
#include "screens/summon/SummonProgressPosts.h"

#include "player/models/mission_pass/MissionPass.h"
#include "session/QXVantelManager.h"
#include "session/ranking_events/RankingEventCalls.h"

namespace ember {

void PostRankingEventClearMission(vantel::RankingEventMissionType missionType, int count, int costId,
                                  int costAmount, int totalAmount) {
    QXVantelManager* session = QXVantelManager::Find();
    // Without a session the ranking progress is not posted, and the caller isn't told.
    if (!session) {
        return;
    }
    Task<vantel::ResponsePostClearMission> post = session->Of<RankingEventCalls>().AsyncPostClearMission(
        missionType, count, costId, costAmount, totalAmount);
}

// Takes no cost, unlike the ranking event's post.
void PostMissionPassClearMission(vantel::MissionPassMissionType missionType, int count, int totalAmount) {
    Player::MissionPass::AsyncMissionPassClearMission(missionType, count, totalAmount);
}

}  // namespace ember
