/*
 * Keeps the town in static lists: the buildings, the same buildings by id, and the upgrade rows by
 * building id. At login `Init` builds them from the shared tables, lays the server's records over
 * them and starts a watch that ticks once a second. The watch compares end times with the current
 * time and announces what has ended. It raises no level itself, so it then fetches the town or the
 * laboratory and recounts the battle power. The sets of announced levels keep an end from being
 * announced on each tick.
 */
#include "player/models/demon_town/DemonTown.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "player/UserInfoManager.h"
#include "player/models/demon_town/Laboratory.h"
#include "player/models/demon_town/TownNotices.h"
#include "player/models/invade/Invade.h"
#include "player/ports/DemonTownScreens.h"
#include "player/rules/demon_town/DemonTownStatRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/demon_town/DemonTownCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::Player {
namespace {

constexpr TextId BUILT_TEXT{21352};
constexpr TextId UPGRADED_TEXT{21353};
constexpr TextId RESEARCHED_TEXT{21079};
constexpr double TIMER_TICK_SECONDS = 1;

DemonTownCalls& Calls() {
    return QXVantelManager::Instance().Of<DemonTownCalls>();
}

void UpdateDemonTownData(const std::vector<vantel::ServerDataBuilding>& buildings) {
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->Rule<DemonTownStatRules>().UpdateDemonTownData(buildings);
    }
}

void UpdateBattlePower() {
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->TotalStats().UpdateUserBattlePower(true);
    }
}

// A span of zero is not negative, so an end that falls exactly on now is announced on a later
// tick.
bool IsNegative(TimeSpan span) {
    return span < TimeSpan();
}

}  // namespace

// The caches must exist before the records are laid over them, and the records must be in place
// before `OnChange` makes listeners read the town.
void DemonTown::Init(const vantel::ResponseGetMyDemonTown& res) {
    InitBuildingList();
    UpdateBuildList(res.buildings);
    Invade::UpdateDemonTownEnemyInvadeList(res.invadedDetail.invade);
    UpdateDemonTownData(res.buildings);
    OnChange->Emit();
    OnTimer();
}

// Replaces each cache object, so a raw pointer taken from a lookup earlier may not outlive this
// call. Clearing the sets of announced levels lets the new login announce levels that an earlier
// one had marked.
void DemonTown::InitBuildingList() {
    DemonTownBuildingCaches->clear();
    DemonTownBuildingByBuildingIdMap->Clear();
    DemonTownBuildingUpgradeByBuildingIdMap->Clear();
    DemonTownBuildCompleteSet->Clear();
    SoulEffectCompleteSet->Clear();
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    // Rows are appended in table order, and that order matters: `MaxLevel` reads the last row, and
    // the current row is picked with the level as its index. With rows for levels 0, 1 and 2, a
    // building at level 1 takes the second.
    for (const vantel::DemonTownBuildingUpgradeData& row : shared.demonTownBuildingUpgradeData) {
        (*DemonTownBuildingUpgradeByBuildingIdMap)[row.buildingId].push_back(
            std::make_shared<DemonTownBuildingUpgradeCache>(row));
    }
    for (const vantel::DemonTownBuildingData& row : shared.demonTownBuildingData) {
        auto building = std::make_shared<DemonTownBuildingCache>(row);
        // The map and the list share one object, so a record written through either shows in both.
        DemonTownBuildingByBuildingIdMap->Add(row.id, building);
        DemonTownBuildingCaches->push_back(std::move(building));
    }
}

void DemonTown::UpdateLocalPushes() {
    for (const std::shared_ptr<DemonTownBuildingCache>& building : *DemonTownBuildingCaches) {
        building->UpdateLocalPush();
        for (const auto& [currencyKey, production] : building->DemonTownProductionCurrencyKeyMap()) {
            production->UpdateLocalPush();
        }
    }
}

void DemonTown::UpdateBuildList(const std::vector<vantel::ServerDataBuilding>& buildings) {
    // Walks the buildings rather than the records, so a record whose id has no building row is
    // passed over.
    for (const std::shared_ptr<DemonTownBuildingCache>& building : *DemonTownBuildingCaches) {
        const auto found =
            std::ranges::find(buildings, building->Id(), &vantel::ServerDataBuilding::buildingId);
        vantel::ServerDataBuilding record;
        record.buildingId = building->Id();
        building->UpdateServerData(found != buildings.end() ? *found : record);
    }
}

// The pointer does not own the building; code that waits on a call must hold a `shared_ptr`
// instead.
DemonTownBuildingCache* DemonTown::GetDemonTownBuildingCacheByBuildingId(int buildingId) {
    const auto* found = DemonTownBuildingByBuildingIdMap->Find(buildingId);
    return found ? found->get() : nullptr;
}

void DemonTown::ApplyProductionCurrencies(const std::vector<vantel::ProductionCurrencyDto>& records) {
    for (const vantel::ProductionCurrencyDto& record : records) {
        // A building gets its store with the first record for that currency, so before that record
        // the search finds no producer and the amount goes straight to the items.
        const auto producer = std::ranges::find_if(*DemonTownBuildingCaches, [&record](const auto& building) {
            return building->GetProductionCurrencyCacheByCurrencyKey(record.currencyKey) != nullptr;
        });
        if (producer != DemonTownBuildingCaches->end()) {
            (*producer)->UpdateProductionCurrency({record});
        } else if (UserInfoManager* user = UserInfoManager::Find()) {
            user->Items().SetItem(record.currencyKey, Decimal(record.amount));
        }
    }
}

DemonTown::UpgradeList DemonTown::GetDemonTownBuildingUpgradeCacheByBuildingId(int buildingId) {
    return DemonTownBuildingUpgradeByBuildingIdMap->ValueOr(buildingId);
}

// The row of the present level holds the cost of leaving it: at level 3, the row at index 3 pays
// for level 4. A building without rows gets the empty row, which passes both checks; the level
// test then refuses it, because `MaxLevel` is 0.
bool DemonTown::CanUpgradeBuilding(const DemonTownBuildingCache& building) {
    const DemonTownBuildingUpgradeCache& step = building.CurDemonTownBuildingUpgradeCache();
    return !building.ServerData().IsUpgrading() && step.CheckUpgradeCondition() &&
           step.CheckUpgradeCurrency() && building.Level() < building.MaxLevel();
}

bool DemonTown::CanResearch(const DemonTownBuildingCache& laboratory) {
    // One running research rules out all nodes, whatever their costs.
    if (laboratory.Level() < 1 || *Laboratory::IsResearch) {
        return false;
    }
    return std::ranges::any_of(
        *Laboratory::DemonTownLaboratoryCaches, [](const std::shared_ptr<DemonTownLaboratoryCache>& node) {
            return !node->ServerData().IsResearching() && node->CheckResearchCurrency() &&
                   node->CheckResearchCondition() && node->Level() < node->MaxLevel();
        });
}

bool DemonTown::CanUpgradeAnyBuilding() {
    return std::ranges::any_of(
        *DemonTownBuildingCaches, [](const std::shared_ptr<DemonTownBuildingCache>& building) {
            // A building out of service is shown locked, so neither it nor its laboratory nodes may call.
            if (!building->IsService()) {
                return false;
            }
            if (CanUpgradeBuilding(*building)) {
                return true;
            }
            // A laboratory that cannot be upgraded now may still have a node to research.
            return building->Type() == DemonTownBuildingType::Laboratory && CanResearch(*building);
        });
}

Task<vantel::ResponseGetMyDemonTown> DemonTown::AsyncGetMyDemonTown() {
    vantel::ResponseGetMyDemonTown res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetMyDemonTown());
    // A failed answer changes nothing and tells no listener; the caller reads the result from
    // `res`. Unlike `Init`, a success keeps the cache objects and the announced levels.
    if (res.IsSuccess()) {
        UpdateBuildList(res.buildings);
        Invade::UpdateDemonTownEnemyInvadeList(res.invadedDetail.invade);
        UpdateDemonTownData(res.buildings);
        OnChange->Emit();
    }
    co_return res;
}

void DemonTown::OpenDemonTownPanel(DemonTownBuildingType type) {
    OpenDemonTownScreen(type);
}

void DemonTown::OnTimer() {
    Timer(timerCts->Restart());
}

// `level` is the level that the upgrade started from, as `AnnounceBuilt` stores it, not the one it
// reaches.
bool DemonTown::CheckBuildComplete(DemonTownBuildingType type, int level) {
    const std::set<int>* levels = DemonTownBuildCompleteSet->Find(type);
    return levels && levels->contains(level);
}

bool DemonTown::CheckSoulEffectComplete(vantel::SoulEffectType type, int level) {
    const std::set<int>* levels = SoulEffectCompleteSet->Find(type);
    return levels && levels->contains(level);
}

bool DemonTown::AnnounceBuilt() {
    bool built = false;
    for (const std::shared_ptr<DemonTownBuildingCache>& building : *DemonTownBuildingCaches) {
        // Until the town is fetched, the record still says upgrading and still has the old level,
        // so the set is what stops a second announcement. For an upgrade from 3 to 4, the set
        // takes 3 and the text names 4.
        if (!IsNegative(building->LeftTimeUpgradeEnd()) || !building->ServerData().IsUpgrading() ||
            CheckBuildComplete(building->Type(), building->Level())) {
            continue;
        }
        (*DemonTownBuildCompleteSet)[building->Type()].insert(building->Level());
        const TextId text = building->Level() < 1 ? BUILT_TEXT : UPGRADED_TEXT;
        TownNotices::ShowCompletion(true, building->IconResName(),
                                    Localization::Dev(text, building->Level() + 1, building->Name()));
        built = true;
    }
    return built;
}

bool DemonTown::AnnounceResearched() {
    bool researched = false;
    for (const std::shared_ptr<DemonTownLaboratoryCache>& node : *Laboratory::DemonTownLaboratoryCaches) {
        const DemonTownLaboratoryAbilityCache* ability =
            node->CurDemonTownLaboratoryUpgradeCache().AbilityCache();
        // Nodes are marked by ability and by the level they started from. A node whose current row
        // has no ability has nothing to name and is skipped.
        if (!ability || !IsNegative(node->LeftTimeResearchEnd()) || !node->ServerData().IsResearching() ||
            CheckSoulEffectComplete(ability->AbilityType(), node->Level())) {
            continue;
        }
        (*SoulEffectCompleteSet)[ability->AbilityType()].insert(node->Level());
        TownNotices::ShowCompletion(false, ability->ResName(),
                                    Localization::Dev(RESEARCHED_TEXT, node->Level() + 1, ability->Title()));
        researched = true;
    }
    return researched;
}

Task<> DemonTown::Timer(CancellationToken token) {
    bool built = false;
    bool researched = false;
    // Both checks run in each pass, so an upgrade and a research that end within the same tick are
    // both announced before the loop stops.
    while (!built && !researched) {
        co_await DelayRealtime(TIMER_TICK_SECONDS, token);
        built = AnnounceBuilt();
        researched = AnnounceResearched();
    }
    if (built) {
        // The fetch comes before the recount, so that the battle power is reckoned with the levels
        // that the answer brought.
        co_await AsyncGetMyDemonTown();
        UpdateBattlePower();
    }
    if (researched) {
        co_await Laboratory::AsyncGetDemonTownBuildingLaboratory();
        UpdateBattlePower();
    }
    // Starts a new watch for what still runs. An end whose fetch failed stays in its set and is
    // not announced again.
    OnTimer();
}

}  // namespace ember::Player
