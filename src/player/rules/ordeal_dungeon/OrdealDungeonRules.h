#pragma once

#include "player/records/OrdealDungeonResetType.h"
#include "player/rules/Rules.h"

namespace ember {

/// The climb of the ordeal dungeon, and the buffs bought there.
class OrdealDungeonRules : public Rules {
public:
    using Rules::Rules;

    void UpdateOrdealDungeonBuffStat();
    int64_t GetNextOrdealStageId(int difficulty) const;
    int64_t GetLastOrdealStageId(int difficulty) const;
    void SetLastOrdealStageId(int64_t stageId);
    void InitOrdealStageAll(OrdealDungeonResetType resetType);
};

}  // namespace ember
