#pragma once

#include <memory>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "player/models/demon_town/LaboratoryCaches.h"

namespace ember::Player {

/// The demon town's laboratory: a tree of research nodes whose levels give stats. The server runs each
/// research by its clock; this joins the tree's rows with its records and runs the research calls.
class Laboratory {
public:
    using NodeList = std::vector<std::shared_ptr<DemonTownLaboratoryCache>>;
    using UpgradeList = std::vector<std::shared_ptr<DemonTownLaboratoryUpgradeCache>>;

    /// In the order in which the nodes first appear in the table.
    static inline Resettable<NodeList> DemonTownLaboratoryCaches;
    static inline Resettable<OrderedMap<int, std::shared_ptr<DemonTownLaboratoryCache>>>
        DemonTownLaboratoryByNodeIdMap;
    /// By the tree row of each node's first level.
    static inline Resettable<OrderedMap<int, NodeList>> DemonTownLaboratoryByPosYMap;
    static inline Resettable<OrderedMap<int, UpgradeList>> DemonTownLaboratoryUpgradeByNodeIdMap;
    static inline Resettable<OrderedMap<int, std::shared_ptr<DemonTownLaboratoryAbilityCache>>>
        DemonTownLaboratoryAbilityByAbilityIdMap;
    /// The node that the screen selects when it opens.
    static inline Resettable<int> LastNodeId;
    /// A research runs, as far as the last answer shows; only one runs at a time.
    static inline Resettable<bool> IsResearch;
    static inline Resettable<int> AdCount;
    static inline Resettable<int> AdLimitCount;
    static inline Resettable<int> FreeCount;
    static inline Resettable<int> FreeLimitCount;
    static inline Resettable<Signal<>> OnChange;

    static void Init(const vantel::ResponseGetDemonTownBuildingLaboratory& res);
    static void UpdateNodeList(const std::vector<vantel::ServerDataLaboratory>& researches);
    /// Each node's reminder, reckoned again from its record.
    static void UpdateLocalPushes();
    static DemonTownLaboratoryCache* GetDemonTownLaboratoryCacheByNodeId(int nodeId);
    static NodeList GetDemonTownLaboratoryCacheByPosY(int posY);
    static UpgradeList GetDemonTownLaboratoryUpgradeCacheByNodeId(int nodeId);
    static DemonTownLaboratoryAbilityCache* GetDemonTownLaboratoryAbilityCacheByAbilityId(int abilityId);

    static Task<vantel::ResponseGetDemonTownBuildingLaboratory> AsyncGetDemonTownBuildingLaboratory();

private:
    static void LinkChildren();
};

}  // namespace ember::Player
