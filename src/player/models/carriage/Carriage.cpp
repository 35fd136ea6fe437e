/*
 * Joins the carriage rows with the server's records and keeps them in static maps that the rest of
 * the client reads. Init builds one cache per unlocked row and then applies the server's list;
 * later lists go through the same update, which works on those caches and rebuilds nothing. The
 * upgrade, equip and unequip calls change little locally: when the server accepts, they fetch the
 * whole list again. Equip and unequip then pass the change to the transport preset and the orbs,
 * and the battle power is worked out last.
 */
#include "player/models/carriage/Carriage.h"

#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/models/preset/Preset.h"
#include "player/models/preset/PresetCache.h"
#include "player/models/preset/TransportSettingCache.h"
#include "player/ports/CompanionModels.h"
#include "player/ports/CompanionScreens.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/carriage/CarriageCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::Player {

namespace {

/// What the transport preset shows while no carriage is ridden.
constexpr int NO_CARRIAGE = -1;

CarriageCalls& Calls() {
    return QXVantelManager::Instance().Of<CarriageCalls>();
}

void UpdateBattlePower() {
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->TotalStats().UpdateUserBattlePower(true);
    }
}

// Either the preset or its transport setting may be absent; the id is then dropped without an
// error.
void SetPresetCarriage(int carriageId) {
    if (const std::shared_ptr<PresetCache> preset = Preset::GetPresetCache()) {
        if (const std::shared_ptr<TransportSettingCache> setting = preset->GetTransportSettingCache()) {
            setting->SetCarriageId(carriageId);
        }
    }
}

}  // namespace

CarriageCache& Carriage::GetCarriageCache(int id) {
    return *CarriageIdMap->At(id);
}

const Carriage::CacheList& Carriage::GetCarriageGradeCaches(int grade) {
    return CarriageGradeMap->At(grade);
}

const Carriage::SoulEffectCache& Carriage::GetSoulEffectCache(vantel::SoulEffectType type) {
    return CarriageEffectTypeMap->At(type);
}

void Carriage::Init(const vantel::ResponseGetCarriageList& carriage) {
    // The containers are static and outlive a login, so a second Init without the clearing would
    // append every carriage to the lists again.
    CarriageIdMap->Clear();
    Carriages->clear();
    CarriageEffectTypeMap->Clear();
    CarriageUpgradeIdMap->Clear();
    CarriageGradeMap->Clear();

    const vantel::SharedStaticDataWrapper& shared = SharedData();
    for (const vantel::CarriageData& row : shared.carriageData) {
        // A locked row gets no cache, so a server record that names it is passed over in
        // UpdateCarriageData.
        if (row.isLock) {
            continue;
        }
        // The id map, the list and the grade map share this one object, so a server update made
        // through the id map shows in all three.
        auto cache = std::make_shared<CarriageCache>(row);
        CarriageIdMap->Add(row.id, cache);
        Carriages->push_back(cache);
        (*CarriageGradeMap)[row.grade].push_back(cache);
    }
    for (const vantel::CarriageUpgradeData& row : shared.carriageUpgradeData) {
        (*CarriageUpgradeIdMap)[row.carriageId].push_back(std::make_shared<CarriageUpgradeCache>(row));
    }
    for (const vantel::SoulEffectData& row : shared.soulEffectData) {
        CarriageEffectTypeMap->Add(
            row.effectType,
            SoulEffectCache{.Id = row.effectType, .Name = Localization::Dev(row.lmk), .Format = row.format});
    }
    // Comes last because it finds its targets in CarriageIdMap, which must be filled by then.
    UpdateCarriageList(carriage);
}

// The equipped carriage is reset to an empty cache first and set again only when the list holds
// its id. With 3 and 7 listed and 7 equipped, 3 loses its equip record and 7 becomes
// EquipCarriageCache. A carriage that the list leaves out is not touched.
void Carriage::UpdateCarriageData(const std::vector<vantel::CarriageDto>& carriages,
                                  const std::optional<vantel::CarriageDto>& equippedCarriage) {
    *EquipCarriageCache = std::make_shared<CarriageCache>();
    for (const vantel::CarriageDto& dto : carriages) {
        std::shared_ptr<CarriageCache>* cache = CarriageIdMap->Find(dto.carriageId);
        if (!cache) {
            continue;
        }
        (*cache)->UpdateServerData(dto);
        if (equippedCarriage && equippedCarriage->carriageId == dto.carriageId) {
            (*cache)->UpdateEquipData(equippedCarriage);
            *EquipCarriageCache = *cache;
        } else {
            (*cache)->UpdateEquipData(std::nullopt);
        }
    }
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->Companions().UpdateCarriageData(carriages, equippedCarriage);
    }
}

void Carriage::UpdateCarriageList(const vantel::ResponseGetCarriageList& serverData) {
    UpdateCarriageData(serverData.carriages, serverData.equippedCarriage);
}

void Carriage::OpenCarriageInfoPopUp(CarriageCache& cache, bool hasCarriage, std::optional<int> index,
                                     CacheList carriageCaches) {
    CompanionScreens::OpenCarriageInfoPopup(cache, hasCarriage, index, carriageCaches);
}

Task<vantel::ResponseGetCarriageList> Carriage::AsyncGetCarriageList() {
    vantel::ResponseGetCarriageList res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetCarriageList());
    if (res.IsSuccess()) {
        UpdateCarriageList(res);
        UpdateBattlePower();
    }
    co_return res;
}

Task<vantel::ResponseUpgradeCarriage> Carriage::AsyncUpgradeCarriage(int carriageId, int level) {
    vantel::ResponseUpgradeCarriage res = co_await Calls().AsyncUpgradeCarriage(carriageId, level);
    if (res.IsSuccess()) {
        // The result is not looked at: if the reload is refused, the caches keep their former
        // state and the steps below still run.
        co_await AsyncGetCarriageList();
        UpdateBattlePower();
    }
    co_return res;
}

Task<vantel::ResponseBase> Carriage::AsyncEquipCarriage(int carriageId) {
    vantel::ResponseBase res = co_await Calls().AsyncEquipCarriage(carriageId);
    if (res.IsSuccess()) {
        co_await AsyncGetCarriageList();
        SetPresetCarriage(carriageId);
        CompanionModels::UpdateOrbData();
        // The reload has already worked out the power, but before the preset and the orbs were
        // updated, so it is done again here.
        UpdateBattlePower();
    }
    co_return res;
}

Task<vantel::ResponseBase> Carriage::AsyncUnEquipCarriage(int carriageId) {
    vantel::ResponseBase res = co_await Calls().AsyncUnEquipCarriage(carriageId);
    if (res.IsSuccess()) {
        // The reload clears equip records only on carriages in its list, and only when it
        // succeeds, so this one is cleared directly.
        if (std::shared_ptr<CarriageCache>* cache = CarriageIdMap->Find(carriageId)) {
            (*cache)->UpdateEquipData(std::nullopt);
        }
        co_await AsyncGetCarriageList();
        SetPresetCarriage(NO_CARRIAGE);
        CompanionModels::UpdateOrbData();
        UpdateBattlePower();
    }
    co_return res;
}

}  // namespace ember::Player
