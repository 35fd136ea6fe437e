#pragma once

#include "tables/shared/MissionPassMissionType.h"
#include "tables/shared/RankingEventMissionType.h"

// Who must hear of the draws of the store's summons.

namespace ember {

/// Starts the session's `AsyncPostClearMission` for a ranking event's summon mission.
void PostRankingEventClearMission(vantel::RankingEventMissionType missionType, int count, int costId,
                                  int costAmount, int totalAmount);

/// Starts the mission pass model's `AsyncMissionPassClearMission`.
void PostMissionPassClearMission(vantel::MissionPassMissionType missionType, int count, int totalAmount);

}  // namespace ember
