/*
 * Joins the server's wing records with the wing tables and keeps the result in the class's shared
 * caches. Init builds the caches from the tables and must run first; after that, wing lists go
 * through ApplyWings, which updates the caches in place and passes the records on to the companion
 * stats. A call that changes wings on the server does not work out the result itself but reads the
 * list again, then refreshes what depends on it, with the battle power last.
 */
#include "player/models/wing/Wing.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/models/preset/DemonSettingCache.h"
#include "player/models/preset/Preset.h"
#include "player/models/preset/PresetCache.h"
#include "player/ports/CompanionModels.h"
#include "player/ports/CompanionScreens.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/wing/WingCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::Player {

namespace {

/// What the demon preset shows while no wing is worn.
constexpr int NO_WING = -1;

WingCalls& Calls() {
    return QXVantelManager::Instance().Of<WingCalls>();
}

void UpdateBattlePower() {
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->TotalStats().UpdateUserBattlePower(true);
    }
}

void SetPresetWing(int wingId) {
    if (const std::shared_ptr<PresetCache> preset = Preset::GetPresetCache()) {
        if (const std::shared_ptr<DemonSettingCache> setting = preset->GetDemonSettingCache()) {
            setting->SetWingId(wingId);
        }
    }
}

}  // namespace

// Init adds no cache for a locked row, so the id of a locked wing throws here too.
WingCache& Wing::GetWingCache(int id) {
    return *WingIdMap->At(id);
}

const Wing::SoulEffectCache& Wing::GetSoulEffectCache(vantel::SoulEffectType type) {
    return WingEffectTypeMap->At(type);
}

void Wing::Init(const vantel::ResponseGetDemonWing& demonWing, const vantel::ResponseGetWingList& wing) {
    // The lists grow by appending, so a second login would double them without this clearing.
    WingIdMap->Clear();
    Wings->clear();
    DemonWingIdMap->Clear();
    WingEffectTypeMap->Clear();
    WingUpgradeIdMap->Clear();
    DemonWingUpgrades->clear();

    const vantel::SharedStaticDataWrapper& shared = SharedData();
    for (const vantel::WingData& row : shared.wingData) {
        if (row.isLock) {
            continue;
        }
        auto cache = std::make_shared<WingCache>(row);
        // Map and list share one cache, so an update made through the id also shows in `Wings`.
        WingIdMap->Add(row.id, cache);
        Wings->push_back(cache);
    }
    // LastDemonWingId ends up as the id of the last row read, so the table must close with the top
    // step.
    for (const vantel::DemonWingData& row : shared.demonWingData) {
        auto step = std::make_shared<DemonWingUpgradeCache>(row);
        (*DemonWingIdMap)[row.grade].push_back(step);
        *LastDemonWingId = row.id;
        DemonWingUpgrades->push_back(step);
    }
    for (const vantel::WingUpgradeData& row : shared.wingUpgradeData) {
        (*WingUpgradeIdMap)[row.wingId].push_back(std::make_shared<WingUpgradeCache>(row));
    }
    for (const vantel::SoulEffectData& row : shared.soulEffectData) {
        WingEffectTypeMap->Add(
            row.effectType,
            SoulEffectCache{.Id = row.effectType, .Name = Localization::Dev(row.lmk), .Format = row.format});
    }
    *demonWingCache = DemonWingCache(demonWing.demonWing);
    // Must come after the demon wing is stored, because ApplyWings sends its grade and level along
    // with the wings.
    UpdateWingList(wing);
}

// Starts from an empty worn wing, so none stays marked when no wing in the list matches
// `equippedWing`. With wings 3 and 5 and 5 equipped, 3 loses its equip record, while 5 gets it and
// becomes EquipWingCache. Ids without a cache, such as those of locked rows, are skipped here but
// still reach the companion stats.
void Wing::ApplyWings(const std::vector<vantel::WingDto>& wings,
                      const std::optional<vantel::WingDto>& equippedWing) {
    *EquipWingCache = std::make_shared<WingCache>();
    for (const vantel::WingDto& dto : wings) {
        std::shared_ptr<WingCache>* cache = WingIdMap->Find(dto.wingId);
        if (!cache) {
            continue;
        }
        (*cache)->UpdateServerData(dto);
        if (equippedWing && equippedWing->wingId == dto.wingId) {
            (*cache)->UpdateEquipData(equippedWing);
            *EquipWingCache = *cache;
        } else {
            (*cache)->UpdateEquipData(std::nullopt);
        }
    }
    if (UserInfoManager* user = UserInfoManager::Find()) {
        const DemonWingCache& demon = *demonWingCache;
        user->Companions().UpdateWingData(wings, equippedWing,
                                          vantel::DemonWingDto(demon.Grade(), demon.Level()));
    }
}

void Wing::UpdateWingList(const vantel::ResponseGetWingList& serverData) {
    ApplyWings(serverData.wings, serverData.equippedWing);
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->Companions().UpdateLookWingData(serverData.equippedLookWing);
    }
}

void Wing::UpdateWingData(const std::vector<vantel::WingDto>& wings,
                          const std::optional<vantel::WingDto>& equippedWing) {
    ApplyWings(wings, equippedWing);
}

// Searches from the back in table order, so "last" means the furthest row, not the wing gained
// most recently. With no rows at all, `at(0)` throws.
WingCache& Wing::LastUpgradeNormalSoul() {
    const auto held =
        std::ranges::find_if(Wings->rbegin(), Wings->rend(),
                             [](const std::shared_ptr<WingCache>& cache) { return cache->HasWing(); });
    return held != Wings->rend() ? **held : *Wings->at(0);
}

void Wing::OpenWingInfoPopUp(WingCache& cache, bool hasWing, std::optional<int> index,
                             std::vector<std::shared_ptr<WingCache>> wingCaches) {
    CompanionScreens::OpenWingInfoPopup(cache, hasWing, index, wingCaches);
}

// Refreshes only the demon wing's cache; the companion stats get it with the next ApplyWings.
Task<vantel::ResponseGetDemonWing> Wing::AsyncGetDemonWing() {
    vantel::ResponseGetDemonWing res = co_await Calls().AsyncGetDemonWing();
    if (res.IsSuccess()) {
        *demonWingCache = DemonWingCache(res.demonWing);
    }
    co_return res;
}

Task<vantel::ResponseApplyDemonWing> Wing::AsyncApplyDemonWing() {
    vantel::ResponseApplyDemonWing res = co_await Calls().AsyncApplyDemonWing();
    if (res.IsSuccess()) {
        *demonWingCache = DemonWingCache(res.currentDemonWing);
        // The demon wing is already stored, so this read passes its new grade and level to the
        // stats; it also brings in a wing that the step may have granted.
        co_await AsyncGetWingList();
        // AsyncGetWingList does this only when its own read succeeds; here it runs either way.
        UpdateBattlePower();
    }
    co_return res;
}

Task<vantel::ResponseApplyDemonWing> Wing::AsyncPartialApplyDemonWing(int costAmount) {
    vantel::ResponseApplyDemonWing res = co_await Calls().AsyncPartialApplyDemonWing(costAmount);
    if (res.IsSuccess()) {
        *demonWingCache = DemonWingCache(res.currentDemonWing);
        co_await AsyncGetWingList();
        UpdateBattlePower();
    }
    co_return res;
}

Task<vantel::ResponseGetWingList> Wing::AsyncGetWingList() {
    vantel::ResponseGetWingList res = co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetWingList());
    if (res.IsSuccess()) {
        UpdateWingList(res);
        UpdateBattlePower();
    }
    co_return res;
}

Task<vantel::ResponseUpgradeWing> Wing::AsyncUpgradeWing(int wingId, int level) {
    vantel::ResponseUpgradeWing res = co_await Calls().AsyncUpgradeWing(wingId, level);
    if (res.IsSuccess()) {
        co_await AsyncGetWingList();
        UpdateBattlePower();
    }
    co_return res;
}

Task<vantel::ResponseBase> Wing::AsyncEquipWing(int wingId) {
    vantel::ResponseBase res = co_await Calls().AsyncEquipWing(wingId);
    if (res.IsSuccess()) {
        // The list is read first so that EquipWingCache holds the new wing before the fighter, the
        // orbs and the battle power are refreshed.
        co_await AsyncGetWingList();
        SetPresetWing(wingId);
        PlayerFighter::SetWing();
        CompanionModels::UpdateOrbData();
        UpdateBattlePower();
    }
    co_return res;
}

Task<vantel::ResponseBase> Wing::AsyncUnEquipWing(int wingId) {
    vantel::ResponseBase res = co_await Calls().AsyncUnEquipWing(wingId);
    if (res.IsSuccess()) {
        // Takes the equip record off at once, so the wing does not read as worn while the list is
        // under way or if that read fails.
        if (std::shared_ptr<WingCache>* cache = WingIdMap->Find(wingId)) {
            (*cache)->UpdateEquipData(std::nullopt);
        }
        co_await AsyncGetWingList();
        SetPresetWing(NO_WING);
        CompanionModels::UpdateOrbData();
        UpdateBattlePower();
    }
    co_return res;
}

}  // namespace ember::Player
