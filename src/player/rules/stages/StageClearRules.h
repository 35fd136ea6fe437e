#pragma once

#include "engine/base/OrderedMap.h"
#include "player/rules/Rules.h"
#include "tables/types/ThemeContentsType.h"

namespace ember {

struct DropInfoData;
struct StageInfoData;
struct ThemeInfoData;

/// Counts by item id, in the order in which the items first dropped.
using DropItemMap = OrderedMap<int64_t, Decimal>;

/// What a sweep has granted.
struct SweepResult {
    int64_t totalExp = 0;
    DropItemMap dropItemResultMap;
};

/// Books the clear of a stage, and sweeps a cleared one: that is, plays it again without the fight.
class StageClearRules : public Rules {
public:
    using Rules::Rules;

    /// The clear itself, the progress of its content, and every counter that it feeds. It grants nothing.
    /// False for a stage that the tables lack.
    bool ClearStage(int64_t stageId);

    bool CanAutoPlayStage(int64_t stageId) const;

    /// Absent for a stage that is not cleared. The caller takes the ticket and the entry cost.
    std::optional<SweepResult> AutoPlayStage(int64_t stageId);

    /// Rolls the gold and the items of that many kills into the map.
    void GetAutoPlayDropItem(const std::vector<const DropInfoData*>& dropList, int goldPerMonster,
                             int killCount, ThemeContentsType type, DropItemMap& dropItemMap) const;

private:
    void BookProgress(const StageInfoData& stage, const ThemeInfoData& theme);
    void BookAdventure(const StageInfoData& stage);
    void BookDungeon(const StageInfoData& stage, const ThemeInfoData& theme);
    void BookPromotion(int promotionNo);

    SweepResult RollSweep(const StageInfoData& stage, ThemeContentsType type) const;
    int64_t RollGold(int64_t goldPerKill, ThemeContentsType type) const;
    void AddThemeBossDrops(DropItemMap& drops);
    int64_t ExpOf(int64_t monsterId, const StageInfoData& stage) const;
};

}  // namespace ember
