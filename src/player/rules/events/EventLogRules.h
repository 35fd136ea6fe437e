#pragma once

#include "player/records/OrdealDungeonResetType.h"
#include "player/rules/Rules.h"
#include "tables/shared/MissionPassMissionType.h"
#include "tables/shared/RankingEventRows.h"

namespace ember {

/// The logs of mission passes, ranking events and resets of the ordeal dungeon.
class EventLogRules : public Rules {
public:
    using Rules::Rules;

    void AddOrdealDungeonLog(OrdealDungeonResetType resetType, int floor);
    void AddNewUserEventQuestData(vantel::MissionPassMissionType type, int64_t value);
    int AddRankingEventLog(vantel::RankingEventMissionType missionType, int processAmount, int currencyKey,
                           int currencyAmount);
};

}  // namespace ember
