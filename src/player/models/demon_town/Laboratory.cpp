/*
 * Keeps the laboratory's research tree in step with the server and runs its research calls. A full
 * answer, from the login or a fetch, goes through Apply, which rebuilds the shared maps from the
 * static rows and the server's records, passes the researches to the stat rule and then signals
 * the change. A node checks its conditions and cost against the row of its current level, and a
 * research answer ends in UpdateData. An answer that doesn't raise the level is written into the
 * node in place; a higher level starts a refetch that replaces the whole tree. Node pointers
 * therefore last only until the next rebuild unless a shared pointer holds them.
 */
#include "player/models/demon_town/Laboratory.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/demon_town/TownNotices.h"
#include "player/rules/demon_town/DemonTownStatRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/demon_town/DemonTownCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SoulEffectStats.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/StatTexts.h"

namespace ember::Player {
namespace {

constexpr TextId RESEARCH_DONE_TEXT{21079};

DemonTownCalls& Calls() {
    return QXVantelManager::Instance().Of<DemonTownCalls>();
}

// The login and later fetches share this path, so both leave the same state. Without a user
// manager the tree and counters are still filled and just the stat rule is skipped.
void Apply(const vantel::ResponseGetDemonTownBuildingLaboratory& res) {
    Laboratory::UpdateNodeList(res.researches);
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->Rule<DemonTownStatRules>().UpdateLaboratoryData(res.researches);
    }
    *Laboratory::AdCount = res.adCount;
    *Laboratory::AdLimitCount = res.adLimitCount;
    *Laboratory::FreeCount = res.freeCount;
    *Laboratory::FreeLimitCount = res.freeLimitCount;
    // Emitted last, so that listeners read the new nodes and counters together.
    Laboratory::OnChange->Emit();
}

// The fetch has to finish first: its Apply hands the new levels to the stat rule that the battle
// power is counted after. The recount runs even when the fetch is refused, then over the old
// levels.
Task<> RefetchAndRecount() {
    co_await Laboratory::AsyncGetDemonTownBuildingLaboratory();
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->TotalStats().UpdateUserBattlePower(true);
    }
}

}  // namespace

// Empty when the effect type maps to no stat.
std::string DemonTownLaboratoryAbilityCache::Title() const {
    const std::optional<StatType> stat = vantel::StatOfEffect(AbilityType());
    return stat ? CommonUI::GetStatTitleText(*stat) : std::string();
}

const DemonTownLaboratoryAbilityCache* DemonTownLaboratoryUpgradeCache::AbilityCache() const {
    return Laboratory::GetDemonTownLaboratoryAbilityCacheByAbilityId(AbilityId());
}

DemonTownLaboratoryCache::DemonTownLaboratoryCache(vantel::ServerDataLaboratory record)
    : serverData(std::move(record)) {
    UpdateLocalPush();
}

// Levels index the node's rows by position, so the table must list each node's rows in level order
// from 0. With six rows, level 7 reads row 5. The max with 0 comes before the cast, since -1 as an
// unsigned size would clamp to the last row instead of the first.
const DemonTownLaboratoryUpgradeCache& DemonTownLaboratoryCache::RowAt(int level) const {
    const Laboratory::UpgradeList& rows = Laboratory::DemonTownLaboratoryUpgradeByNodeIdMap->At(NodeId());
    return *rows.at(std::clamp<size_t>(static_cast<size_t>(std::max(level, 0)), 0, rows.size() - 1));
}

// The first row stands for level 0, so six rows give a top level of 5.
int DemonTownLaboratoryCache::MaxLevel() const {
    return static_cast<int>(Laboratory::GetDemonTownLaboratoryUpgradeCacheByNodeId(NodeId()).size()) - 1;
}

const DemonTownLaboratoryUpgradeCache& DemonTownLaboratoryCache::CurDemonTownLaboratoryUpgradeCache() const {
    return RowAt(Level());
}

const DemonTownLaboratoryUpgradeCache& DemonTownLaboratoryCache::NextDemonTownLaboratoryUpgradeCache() const {
    return RowAt(Level() + 1);
}

DateTime DemonTownLaboratoryCache::ResearchEndTime() const {
    return GameExtensions::KstOfUtcTextOrNow(serverData.researchEndTime);
}

// Negative once the end has passed; nothing clamps it here.
TimeSpan DemonTownLaboratoryCache::LeftTimeResearchEnd() const {
    return ResearchEndTime() - TimeManager::ServerTimeKstNow();
}

// Tests what the current level's row asks, nodes first and then buildings. Ids and levels are
// parallel lists, paired by index. A level equal to the required one passes: asked for 3, a node
// at 3 holds and one at 2 fails.
bool DemonTownLaboratoryCache::CheckResearchCondition() const {
    const DemonTownLaboratoryUpgradeCache& row = CurDemonTownLaboratoryUpgradeCache();
    for (size_t i = 0; i < row.ConditionNodeIds().size(); ++i) {
        if (Laboratory::DemonTownLaboratoryByNodeIdMap->At(row.ConditionNodeIds()[i])->Level() <
            row.ConditionNodeLevels().at(i)) {
            return false;
        }
    }
    for (size_t i = 0; i < row.ResearchConditionBuildingIds().size(); ++i) {
        const DemonTownBuildingCache* building =
            DemonTown::GetDemonTownBuildingCacheByBuildingId(row.ResearchConditionBuildingIds()[i]);
        // A building that the town doesn't have counts as a condition not met.
        if (!building || building->Level() < row.ResearchConditionBuildingLevels().at(i)) {
            return false;
        }
    }
    return true;
}

// Without a user manager any cost fails, while a row that costs nothing still passes.
bool DemonTownLaboratoryCache::CheckResearchCurrency() const {
    UserInfoManager* user = UserInfoManager::Find();
    const DemonTownLaboratoryUpgradeCache& row = CurDemonTownLaboratoryUpgradeCache();
    for (size_t i = 0; i < row.CostIds().size(); ++i) {
        if (!user || !user->Items().CheckItemEnough(row.CostIds()[i], Decimal(row.CostValues().at(i)))) {
            return false;
        }
    }
    return true;
}

Task<vantel::ResponseLaboratoryResearch> DemonTownLaboratoryCache::AsyncDemonTownLaboratoryResearch() {
    // A fetch of the laboratory rebuilds the nodes while the call is out.
    const std::shared_ptr<DemonTownLaboratoryCache> self = shared_from_this();
    vantel::ResponseLaboratoryResearch res = co_await Calls().AsyncDemonTownLaboratoryResearch(NodeId());
    if (res.IsSuccess()) {
        if (UserInfoManager* user = UserInfoManager::Find()) {
            // The cost of the level researched, before the answer moves it.
            const DemonTownLaboratoryUpgradeCache& row = CurDemonTownLaboratoryUpgradeCache();
            // Spending finishes before UpdateData, because a raised level there starts a refetch
            // that clears the rows this reference points into.
            for (size_t i = 0; i < row.CostIds().size(); ++i) {
                user->Items().UseItem(row.CostIds()[i], Decimal(row.CostValues().at(i)),
                                      LogSourceType::demon_town_laboratory_research);
            }
            UpdateData(res);
            DemonTown::ApplyProductionCurrencies(res.productionCurrencies);
        }
    }
    co_return res;
}

Task<vantel::ResponseLaboratoryResearch>
DemonTownLaboratoryCache::AsyncDemonTownLaboratoryResearchAcceleration(int useAmount, int type) {
    // Only sends the call. Unlike the research call above, it spends nothing and hands the answer
    // back unapplied, so passing it to UpdateData is left to the caller.
    return Calls().AsyncDemonTownLaboratoryResearchAcceleration(NodeId(), useAmount, type);
}

// Compares the answer's level with the held one to tell a running research from a finished one.
// Held at 3, an answer of 3 updates the record and its reminder; an answer of 4 announces level 4
// and refetches, and the held record stays at 3 until the rebuild replaces this node.
void DemonTownLaboratoryCache::UpdateData(const vantel::ResponseLaboratoryResearch& res) {
    const int newLevel = res.research.currLevel;
    if (serverData.currLevel >= newLevel) {
        // The flag is only raised here; UpdateNodeList is what lowers it.
        if (res.research.IsResearching()) {
            *Laboratory::IsResearch = true;
        }
        serverData.currLevel = res.research.currLevel;
        serverData.status = res.research.status;
        serverData.researchEndTime = res.research.researchEndTime;
        UpdateLocalPush();
        return;
    }
    if (const DemonTownLaboratoryAbilityCache* ability =
            CurDemonTownLaboratoryUpgradeCache().AbilityCache()) {
        TownNotices::ShowCompletion(false, ability->ResName(),
                                    Localization::Dev(RESEARCH_DONE_TEXT, newLevel, ability->Title()));
    }
    // The refetch rebuilds the tree; it runs on without an awaiter.
    RefetchAndRecount();
}

// Brings the reminder in line with the record, so it can be called again after any change. A node
// that isn't researching, or a missing push row, removes the reminder kept under this node's id.
void DemonTownLaboratoryCache::UpdateLocalPush() const {
    const vantel::LocalPush* row = TownNotices::ActiveLocalPush(vantel::LocalPushType::ResearchComplete);
    if (!row || !serverData.IsResearching()) {
        TownNotices::RemoveLocalPush(vantel::LocalPushType::ResearchComplete, NodeId());
        return;
    }
    // The ability comes from the record, not from the current level's row. The constructor calls
    // this during a rebuild, when just the node's first row is loaded and a lookup by level would
    // clamp to it.
    const DemonTownLaboratoryAbilityCache* ability =
        Laboratory::GetDemonTownLaboratoryAbilityCacheByAbilityId(serverData.abilityId);
    const std::string title = ability ? ability->Title() : std::string();
    // The record holds the level before the research ends, hence the plus one: a node at 3
    // announces 4.
    TownNotices::CreateLocalPush(
        *row, vantel::LocalPushType::ResearchComplete, NodeId(), ResearchEndTime(),
        Localization::Dev(row->descLmk, TownNotices::UserName(), serverData.currLevel + 1, title));
}

void Laboratory::UpdateLocalPushes() {
    for (const std::shared_ptr<DemonTownLaboratoryCache>& node : *DemonTownLaboratoryCaches) {
        node->UpdateLocalPush();
    }
}

void Laboratory::Init(const vantel::ResponseGetDemonTownBuildingLaboratory& res) {
    Apply(res);
}

void Laboratory::UpdateNodeList(const std::vector<vantel::ServerDataLaboratory>& researches) {
    DemonTownLaboratoryCaches->clear();
    DemonTownLaboratoryByNodeIdMap->Clear();
    DemonTownLaboratoryByPosYMap->Clear();
    DemonTownLaboratoryUpgradeByNodeIdMap->Clear();
    DemonTownLaboratoryAbilityByAbilityIdMap->Clear();
    *IsResearch = false;
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    // Abilities are loaded before any node, because constructing a researching node looks up its
    // ability's title for the reminder.
    for (const vantel::DemonTownLaboratoryAbilityData& row : shared.demonTownLaboratoryAbilityData) {
        DemonTownLaboratoryAbilityByAbilityIdMap->Set(row.id,
                                                      std::make_shared<DemonTownLaboratoryAbilityCache>(row));
    }
    std::shared_ptr<DemonTownLaboratoryCache> researching;
    // A node is created at its first row; its later rows just extend its level list.
    for (const vantel::DemonTownLaboratoryUpgradeData& row : shared.demonTownLaboratoryUpgradeData) {
        auto level = std::make_shared<DemonTownLaboratoryUpgradeCache>(row);
        if (!DemonTownLaboratoryUpgradeByNodeIdMap->Contains(row.nodeId)) {
            (*DemonTownLaboratoryUpgradeByNodeIdMap)[row.nodeId];
            const auto found =
                std::ranges::find(researches, row.nodeId, &vantel::ServerDataLaboratory::nodeId);
            // A node that the server sent no record for gets a default one with its id, so every
            // node in the table exists and can be looked up.
            vantel::ServerDataLaboratory record;
            record.nodeId = row.nodeId;
            if (found != researches.end()) {
                record = *found;
            }
            (*DemonTownLaboratoryUpgradeByNodeIdMap)[row.nodeId].push_back(level);
            auto node = std::make_shared<DemonTownLaboratoryCache>(record);
            DemonTownLaboratoryByNodeIdMap->Add(row.nodeId, node);
            DemonTownLaboratoryCaches->push_back(node);
            (*DemonTownLaboratoryByPosYMap)[row.posY].push_back(node);
            if (record.currLevel >= 1) {
                *LastNodeId = row.nodeId;
            }
            if (record.IsResearching()) {
                researching = node;
                *IsResearch = true;
            }
        } else {
            (*DemonTownLaboratoryUpgradeByNodeIdMap)[row.nodeId].push_back(level);
        }
        // Repeated after each row so that a running research keeps the selection. If node 2 is
        // researching and node 3 has level 1, node 3's row sets the selection to 3 and this puts
        // it back to 2. With no levelled or researching node, the earlier selection stays.
        if (researching) {
            *LastNodeId = researching->NodeId();
        }
    }
    // Waits for the whole table: a condition may name a node listed later, and a node's current
    // row may not be its first.
    LinkChildren();
}

void Laboratory::LinkChildren() {
    for (const std::shared_ptr<DemonTownLaboratoryCache>& node : *DemonTownLaboratoryCaches) {
        const DemonTownLaboratoryUpgradeCache& row = node->CurDemonTownLaboratoryUpgradeCache();
        for (size_t i = 0; i < row.ConditionNodeIds().size(); ++i) {
            DemonTownLaboratoryCache& parent = *DemonTownLaboratoryByNodeIdMap->At(row.ConditionNodeIds()[i]);
            // Plain pointers, since the node list owns the children. Both lists are pushed
            // together, so index i in one matches index i in the other.
            parent.ChildCaches.push_back(node.get());
            parent.ConditionLevels.push_back(row.ConditionNodeLevels().at(i));
        }
    }
}

DemonTownLaboratoryCache* Laboratory::GetDemonTownLaboratoryCacheByNodeId(int nodeId) {
    const auto* found = DemonTownLaboratoryByNodeIdMap->Find(nodeId);
    return found ? found->get() : nullptr;
}

// Returns a copy of the list, which stays usable after a rebuild but then holds the former tree's
// nodes.
Laboratory::NodeList Laboratory::GetDemonTownLaboratoryCacheByPosY(int posY) {
    return DemonTownLaboratoryByPosYMap->ValueOr(posY);
}

Laboratory::UpgradeList Laboratory::GetDemonTownLaboratoryUpgradeCacheByNodeId(int nodeId) {
    return DemonTownLaboratoryUpgradeByNodeIdMap->ValueOr(nodeId);
}

DemonTownLaboratoryAbilityCache* Laboratory::GetDemonTownLaboratoryAbilityCacheByAbilityId(int abilityId) {
    const auto* found = DemonTownLaboratoryAbilityByAbilityIdMap->Find(abilityId);
    return found ? found->get() : nullptr;
}

Task<vantel::ResponseGetDemonTownBuildingLaboratory> Laboratory::AsyncGetDemonTownBuildingLaboratory() {
    vantel::ResponseGetDemonTownBuildingLaboratory res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetDemonTownBuildingLaboratory());
    // A refused answer leaves the tree, the counters and the listeners untouched.
    if (res.IsSuccess()) {
        Apply(res);
    }
    co_return res;
}

}  // namespace ember::Player
