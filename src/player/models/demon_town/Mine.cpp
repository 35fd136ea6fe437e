/*
 * Holds the mine's block kinds and the last stored mine answer, and runs the mine calls on the
 * server. Init builds the block lists from the shared table and then stores the answer it is
 * given, which the getters of MineStatusCache read. A fresh read replaces that answer whole, while
 * a finished charge or an auto mining run copies just the four charging counts into it, so an
 * answer must have been stored before them. Successful digs are also counted for the quests, one
 * pickaxe by hand or the caller's number for a run.
 */
#include "player/models/demon_town/Mine.h"

#include "player/UserInfoManager.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/demon_town/DemonTownCaches.h"
#include "player/rules/events/EventLogRules.h"
#include "player/services/PassBuffServices.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/demon_town/DemonTownCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/MissionPassMissionType.h"
#include "tables/shared/PassRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::Player {
namespace {

DemonTownCalls& Calls() {
    return QXVantelManager::Instance().Of<DemonTownCalls>();
}

void CountMining(int64_t pickaxes) {
    if (UserInfoManager* user = UserInfoManager::Find()) {
        // The new-user quests count each pickaxe used.
        user->EventLogs().AddNewUserEventQuestData(vantel::MissionPassMissionType::Mining, pickaxes);
    }
}

}  // namespace

MineStatusCache::MineStatusCache(std::optional<vantel::ResponseGetDemonTownBuildingMine> data)
    : data(std::move(data)) {}

// Throws std::bad_optional_access without an answer, so ask HasData first; MineMap and IsCleared
// go through here.
const vantel::ResponseGetDemonTownBuildingMine& MineStatusCache::Data() const {
    return data.value();
}

// Takes a pointer to member so that the count getters share one rule for a missing answer.
int MineStatusCache::Read(int vantel::ResponseGetDemonTownBuildingMine::* field) const {
    return data ? (*data).*field : 0;
}

int MineStatusCache::Floor() const {
    return data ? data->mineData.floor : 0;
}

const std::vector<int>& MineStatusCache::MineMap() const {
    return Data().mineData.mineMap;
}

bool MineStatusCache::IsCleared() const {
    return Data().mineData.isCleared;
}

int MineStatusCache::AdCountAutoMining() const {
    return Read(&vantel::ResponseGetDemonTownBuildingMine::adCountAutoMining);
}

int MineStatusCache::AdLimitCountAutoMining() const {
    return Read(&vantel::ResponseGetDemonTownBuildingMine::adLimitCountAutoMining);
}

int MineStatusCache::FreeCountAutoMining() const {
    return Read(&vantel::ResponseGetDemonTownBuildingMine::freeCountAutoMining);
}

int MineStatusCache::FreeLimitCountAutoMining() const {
    return Read(&vantel::ResponseGetDemonTownBuildingMine::freeLimitCountAutoMining);
}

int MineStatusCache::AdCountCharging() const {
    return Read(&vantel::ResponseGetDemonTownBuildingMine::adCountCharging);
}

int MineStatusCache::AdLimitCountCharging() const {
    return Read(&vantel::ResponseGetDemonTownBuildingMine::adLimitCountCharging);
}

int MineStatusCache::FreeCountCharging() const {
    return Read(&vantel::ResponseGetDemonTownBuildingMine::freeCountCharging);
}

int MineStatusCache::FreeLimitCountCharging() const {
    return Read(&vantel::ResponseGetDemonTownBuildingMine::freeLimitCountCharging);
}

int MineStatusCache::ChargingAmount() const {
    return Read(&vantel::ResponseGetDemonTownBuildingMine::chargingAmount);
}

// Writes four counts in place; the floor, the map and the auto mining counts keep their values.
// Throws without a record.
void MineStatusCache::UpdateChargingCount(int adCount, int adLimitCount, int freeCount, int freeLimitCount) {
    vantel::ResponseGetDemonTownBuildingMine& record = data.value();
    record.adCountCharging = adCount;
    record.adLimitCountCharging = adLimitCount;
    record.freeCountCharging = freeCount;
    record.freeLimitCountCharging = freeLimitCount;
}

// Even an empty `res` leaves LastMineStatusCache present, holding a status whose HasData is false.
// So there are two kinds of absence: no status stored at all, and a status without an answer.
void Mine::Init(std::optional<vantel::ResponseGetDemonTownBuildingMine> res) {
    InitMineStatus();
    *LastMineStatusCache = MineStatusCache(std::move(res));
}

void Mine::InitMineStatus() {
    MineBlockCaches->clear();
    MineBlockByBlockTypeMap->Clear();
    for (const vantel::DemonTownMineBlockData& row : SharedData().demonTownMineBlockData) {
        auto cache = std::make_shared<MineBlockCache>(row);
        MineBlockByBlockTypeMap->Add(row.blockType, cache);
        // Moved from last: moving before the Add would put a null pointer in the map.
        MineBlockCaches->push_back(std::move(cache));
    }
}

// The pointer is borrowed from the map and is good until InitMineStatus rebuilds the lists. Null
// for a type without a row.
MineBlockCache* Mine::GetMineBlockCacheByBlockType(vantel::MineBlockType type) {
    const auto* found = MineBlockByBlockTypeMap->Find(type);
    return found ? found->get() : nullptr;
}

void Mine::OnChangeEvent() {
    if (OnChange->HasSubscribers()) {
        OnChange->Emit();
    }
}

ProductionCurrencyChache* Mine::GetPickaxeCache() {
    DemonTownBuildingCache* mine =
        DemonTown::GetDemonTownBuildingCacheByBuildingId(static_cast<int>(DemonTownBuildingType::Mine));
    return mine ? mine->GetProductionCurrencyCacheByCurrencyKey(ProductionCurrencyChache::PICKAXE) : nullptr;
}

// False without a player; a buff value of 0 also means the limits stay.
bool Mine::IsAutoMiningUnlimited() {
    const UserInfoManager* user = UserInfoManager::Find();
    return user && user->Services().Of<PassBuffServices>().GetSeasonPassBuffValue(
                       vantel::SeasonPassType::Mine, vantel::BuffType::AUTO_MINING) > 0;
}

Task<vantel::ResponseGetDemonTownBuildingMine> Mine::AsyncGetDemonTownBuildingMine() {
    vantel::ResponseGetDemonTownBuildingMine res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetDemonTownBuildingMine());
    if (res.IsSuccess()) {
        *LastMineStatusCache = MineStatusCache(res);
    }
    co_return res;
}

// The answer goes back to the caller and LastMineStatusCache stays as it was, so the map after the
// dig has to be taken from the result.
Task<vantel::ResponseGetDemonTownBuildingMine> Mine::AsyncDemonTownMining(int row, int col) {
    vantel::ResponseGetDemonTownBuildingMine res = co_await Calls().AsyncDemonTownMining(row, col);
    if (res.IsSuccess()) {
        CountMining(1);
    }
    co_return res;
}

// Hands back the call's own task: starting a charge changes no local state, and the counts move in
// AsyncDemonTownMineChargingFinish.
Task<vantel::ResponseGetDemonTownBuildingMine> Mine::AsyncDemonTownMineChargingStart(int type) {
    return Calls().AsyncDemonTownMineChargingStart(type);
}

Task<vantel::ResponseGetDemonTownBuildingMine> Mine::AsyncDemonTownMineChargingFinish(int type) {
    vantel::ResponseGetDemonTownBuildingMine res = co_await Calls().AsyncDemonTownMineChargingFinish(type);
    if (res.IsSuccess()) {
        UpdateChargingCount(res);
    }
    co_return res;
}

Task<vantel::ResponseGetDemonTownBuildingMine> Mine::AsyncDemonTownAutoMining(int type, int pickaxCount) {
    vantel::ResponseGetDemonTownBuildingMine res = co_await Calls().AsyncDemonTownAutoMining(type);
    if (res.IsSuccess()) {
        UpdateChargingCount(res);
        CountMining(pickaxCount);
    }
    co_return res;
}

// Both the status and its record must exist: value() throws when no status was stored, and the
// inner update throws when the status holds no answer. In AsyncDemonTownAutoMining this runs
// before CountMining, so a throw here skips the quest count.
void Mine::UpdateChargingCount(const vantel::ResponseGetDemonTownBuildingMine& res) {
    LastMineStatusCache->value().UpdateChargingCount(res.adCountCharging, res.adLimitCountCharging,
                                                     res.freeCountCharging, res.freeLimitCountCharging);
}

}  // namespace ember::Player
