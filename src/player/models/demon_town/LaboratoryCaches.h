#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "sdk/cloud/demon_town/DemonTownRecords.h"
#include "tables/shared/LaboratoryRows.h"

namespace ember::Player {

/// An ability that research gives: a stat and its icon.
class DemonTownLaboratoryAbilityCache {
public:
    explicit DemonTownLaboratoryAbilityCache(const vantel::DemonTownLaboratoryAbilityData& row) : row(&row) {}

    int Id() const { return row->id; }
    int Type() const { return row->type; }
    vantel::SoulEffectType AbilityType() const { return row->abilityType; }
    const std::string& ResName() const { return row->resName; }
    /// The title of the stat of the same name.
    std::string Title() const;

private:
    const vantel::DemonTownLaboratoryAbilityData* row;
};

/// One level of a research node: its ability, its place in the tree, and what researching it takes.
class DemonTownLaboratoryUpgradeCache {
public:
    explicit DemonTownLaboratoryUpgradeCache(const vantel::DemonTownLaboratoryUpgradeData& row) : row(&row) {}

    int Id() const { return row->id; }
    int NodeId() const { return row->nodeId; }
    int Level() const { return row->level; }
    int AbilityId() const { return row->abilityId; }
    float AbilityValue() const { return row->abilityValue; }
    float ResearchTime() const { return row->researchTime; }
    bool IsMaxLevel() const { return row->isMaxLevel; }
    int PosX() const { return row->posX; }
    int PosY() const { return row->posY; }
    const std::vector<int>& ConditionNodeIds() const { return row->conditionNodeIds; }
    const std::vector<int>& ConditionNodeLevels() const { return row->conditionNodeLevels; }
    const std::vector<int>& ResearchConditionBuildingIds() const { return row->researchConditionBuildingIds; }
    const std::vector<int>& ResearchConditionBuildingLevels() const {
        return row->researchConditionBuildingLevels;
    }
    const std::vector<int>& CostIds() const { return row->costIds; }
    const std::vector<double>& CostValues() const { return row->costValues; }
    /// Null for an ability without a row.
    const DemonTownLaboratoryAbilityCache* AbilityCache() const;

private:
    const vantel::DemonTownLaboratoryUpgradeData* row;
};

/// One research node: the server's record, its level rows, and the nodes that wait on it.
class DemonTownLaboratoryCache : public std::enable_shared_from_this<DemonTownLaboratoryCache> {
public:
    /// Registers the notice of a running research.
    explicit DemonTownLaboratoryCache(vantel::ServerDataLaboratory record);

    const vantel::ServerDataLaboratory& ServerData() const { return serverData; }
    int NodeId() const { return serverData.nodeId; }
    int Level() const { return serverData.currLevel; }
    int Status() const { return serverData.status; }
    int AbilityId() const { return serverData.abilityId; }
    int MaxLevel() const;
    const DemonTownLaboratoryUpgradeCache& CurDemonTownLaboratoryUpgradeCache() const;
    /// The next level's row; the last row again at the top.
    const DemonTownLaboratoryUpgradeCache& NextDemonTownLaboratoryUpgradeCache() const;
    int PosX() const { return CurDemonTownLaboratoryUpgradeCache().PosX(); }
    int PosY() const { return CurDemonTownLaboratoryUpgradeCache().PosY(); }
    DateTime ResearchEndTime() const;
    TimeSpan LeftTimeResearchEnd() const;

    /// The nodes whose current row requires this one, and the level each requires.
    std::vector<DemonTownLaboratoryCache*> ChildCaches;
    std::vector<int> ConditionLevels;

    bool CheckResearchCondition() const;
    bool CheckResearchCurrency() const;
    Task<vantel::ResponseLaboratoryResearch> AsyncDemonTownLaboratoryResearch();
    /// `type` 0 free, 1 by an advert, 2 with `useAmount` speed-up tickets.
    Task<vantel::ResponseLaboratoryResearch> AsyncDemonTownLaboratoryResearchAcceleration(int useAmount,
                                                                                          int type);
    void UpdateData(const vantel::ResponseLaboratoryResearch& res);
    void UpdateLocalPush() const;

private:
    const DemonTownLaboratoryUpgradeCache& RowAt(int level) const;

    vantel::ServerDataLaboratory serverData;
};

}  // namespace ember::Player
