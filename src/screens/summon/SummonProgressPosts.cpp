#include "screens/summon/SummonProgressPosts.h"

#include "player/models/mission_pass/MissionPass.h"

namespace ember {

void PostMissionPassClearMission(vantel::MissionPassMissionType missionType, int count, int totalAmount) {
    Player::MissionPass::AsyncMissionPassClearMission(missionType, count, totalAmount);
}

}  // namespace ember
