/*
 * Holds the egos, the demon ego and their table rows, and brings them up to date after calls to
 * the server. Init builds the lists and stores the demon ego before it applies the player's egos,
 * since applying them reads the demon ego's grade and level. Later changes follow one path: the
 * call succeeds, AsyncGetEgoList reads the whole list again, and UpdateEgoList writes it into the
 * shared EgoCache objects and passes it to the companion rules. Equipping and unequipping then
 * also adjust the preset, and the battle power is refreshed last.
 */
#include "player/models/ego/Ego.h"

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
#include "session/ego/EgoCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::Player {

namespace {

/// What the demon preset shows while no ego is worn.
constexpr int NO_WING = -1;

EgoCalls& Calls() {
    return QXVantelManager::Instance().Of<EgoCalls>();
}

void UpdateBattlePower() {
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->TotalStats().UpdateUserBattlePower(true);
    }
}

void SetPresetEgo(int egoId) {
    if (const std::shared_ptr<PresetCache> preset = Preset::GetPresetCache()) {
        if (const std::shared_ptr<DemonSettingCache> setting = preset->GetDemonSettingCache()) {
            setting->SetEgoId(egoId);
        }
    }
}

}  // namespace

EgoCache& Ego::GetEgoCache(int id) {
    return *EgoIdMap->At(id);
}

const Ego::SoulEffectCache& Ego::GetSoulEffectCache(vantel::SoulEffectType type) {
    return EgoEffectTypeMap->At(type);
}

void Ego::Init(const vantel::ResponseGetDemonEgo& demonEgo, const vantel::ResponseGetEgoList& ego) {
    EgoIdMap->Clear();
    Egos->clear();
    DemonEgoIdMap->Clear();
    EgoEffectTypeMap->Clear();
    EgoUpgradeIdMap->Clear();
    DemonEgoUpgrades->clear();
    InitDungeon();

    const vantel::SharedStaticDataWrapper& shared = SharedData();
    for (const vantel::EgoData& row : shared.egoData) {
        // A locked ego gets no cache, so ApplyEgos has to skip ids from the server that it does
        // not find.
        if (row.isLock) {
            continue;
        }
        auto cache = std::make_shared<EgoCache>(row);
        // The map and the list share one object, so an update through EgoIdMap shows in Egos as
        // well.
        EgoIdMap->Add(row.id, cache);
        Egos->push_back(cache);
    }
    for (const vantel::DemonEgoData& row : shared.demonEgoData) {
        // Rows are taken in table order, so LastDemonEgoId ends as the id of the last row, which
        // need not be the highest id.
        auto step = std::make_shared<DemonEgoUpgradeCache>(row);
        (*DemonEgoIdMap)[row.grade].push_back(step);
        *LastDemonEgoId = row.id;
        DemonEgoUpgrades->push_back(step);
    }
    for (const vantel::EgoUpgradeData& row : shared.egoUpgradeData) {
        (*EgoUpgradeIdMap)[row.egoId].push_back(std::make_shared<EgoUpgradeCache>(row));
    }
    for (const vantel::SoulEffectData& row : shared.soulEffectData) {
        EgoEffectTypeMap->Add(
            row.effectType,
            SoulEffectCache{.Id = row.effectType, .Name = Localization::Dev(row.lmk), .Format = row.format});
    }
    *demonEgoCache = DemonEgoCache(demonEgo.demonEgo);
    // Must come after demonEgoCache is set: ApplyEgos reads it to build the DemonEgoDto for the
    // companion rules.
    UpdateEgoList(ego);
}

// Starts from an empty worn ego and fills it when the equipped id turns up in `egos`. With egos 1,
// 2, 3 and 2 equipped, 1 and 3 lose their equip data and EquipEgoCache shares the object of 2.
// Nothing equipped, or an id without a cache, leaves the empty one. Egos missing from `egos` keep
// their earlier data.
void Ego::ApplyEgos(const std::vector<vantel::EgoDto>& egos,
                    const std::optional<vantel::EgoDto>& equippedEgo) {
    *EquipEgoCache = std::make_shared<EgoCache>();
    for (const vantel::EgoDto& dto : egos) {
        std::shared_ptr<EgoCache>* cache = EgoIdMap->Find(dto.egoId);
        if (!cache) {
            continue;
        }
        (*cache)->UpdateServerData(dto);
        if (equippedEgo && equippedEgo->egoId == dto.egoId) {
            (*cache)->UpdateEquipData(equippedEgo);
            *EquipEgoCache = *cache;
        } else {
            (*cache)->UpdateEquipData(std::nullopt);
        }
    }
    if (UserInfoManager* user = UserInfoManager::Find()) {
        const DemonEgoCache& demon = *demonEgoCache;
        user->Companions().UpdateEgoData(egos, equippedEgo,
                                         vantel::DemonEgoDto(demon.Grade(), demon.Level()));
    }
}

void Ego::UpdateEgoList(const vantel::ResponseGetEgoList& serverData) {
    ApplyEgos(serverData.egos, serverData.equippedEgo);
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->Companions().UpdateLookEgoData(serverData.equippedLookEgo);
    }
}

void Ego::UpdateEgoData(const std::vector<vantel::EgoDto>& egos,
                        const std::optional<vantel::EgoDto>& equippedEgo) {
    ApplyEgos(egos, equippedEgo);
}

// Searches from the back, so of five egos with positions 0 and 3 held it gives position 3. With
// none held it gives the first ego; at(0) throws while the list is empty.
EgoCache& Ego::LastUpgradeNormalSoul() {
    const auto held = std::ranges::find_if(
        Egos->rbegin(), Egos->rend(), [](const std::shared_ptr<EgoCache>& cache) { return cache->HasEgo(); });
    return held != Egos->rend() ? **held : *Egos->at(0);
}

void Ego::OpenEgoInfoPopUp(EgoCache& cache, bool hasEgo, std::optional<int> index,
                           std::vector<std::shared_ptr<EgoCache>> egoCaches) {
    CompanionScreens::OpenEgoInfoPopup(cache, hasEgo, index, egoCaches);
}

Task<vantel::ResponseGetDemonEgo> Ego::AsyncGetDemonEgo() {
    vantel::ResponseGetDemonEgo res = co_await Calls().AsyncGetDemonEgo();
    if (res.IsSuccess()) {
        *demonEgoCache = DemonEgoCache(res.demonEgo);
    }
    co_return res;
}

Task<vantel::ResponseApplyDemonEgo> Ego::AsyncApplyDemonEgo() {
    vantel::ResponseApplyDemonEgo res = co_await Calls().AsyncApplyDemonEgo();
    if (res.IsSuccess()) {
        *demonEgoCache = DemonEgoCache(res.currentDemonEgo);
        // The new demon ego is stored before this read, which passes its grade and level on.
        co_await AsyncGetEgoList();
        // Needed here although AsyncGetEgoList does the same, because that one refreshes the power
        // only if its own read succeeds.
        UpdateBattlePower();
    }
    co_return res;
}

Task<vantel::ResponseApplyDemonEgo> Ego::AsyncPartialApplyDemonEgo(int costAmount) {
    vantel::ResponseApplyDemonEgo res = co_await Calls().AsyncPartialApplyDemonEgo(costAmount);
    if (res.IsSuccess()) {
        *demonEgoCache = DemonEgoCache(res.currentDemonEgo);
        co_await AsyncGetEgoList();
        UpdateBattlePower();
    }
    co_return res;
}

Task<vantel::ResponseGetEgoList> Ego::AsyncGetEgoList() {
    vantel::ResponseGetEgoList res = co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetEgoList());
    if (res.IsSuccess()) {
        UpdateEgoList(res);
        UpdateBattlePower();
    }
    co_return res;
}

Task<vantel::ResponseUpgradeEgo> Ego::AsyncUpgradeEgo(int egoId, int level) {
    vantel::ResponseUpgradeEgo res = co_await Calls().AsyncUpgradeEgo(egoId, level);
    if (res.IsSuccess()) {
        co_await AsyncGetEgoList();
        UpdateBattlePower();
    }
    co_return res;
}

Task<vantel::ResponseBase> Ego::AsyncEquipEgo(int egoId) {
    vantel::ResponseBase res = co_await Calls().AsyncEquipEgo(egoId);
    if (res.IsSuccess()) {
        // The list is read first so that EquipEgoCache already shares the new ego when the fighter
        // and the orb are updated; a refused read does not stop those steps.
        co_await AsyncGetEgoList();
        SetPresetEgo(egoId);
        PlayerFighter::SetEgo();
        CompanionModels::UpdateOrbData();
        UpdateBattlePower();
    }
    co_return res;
}

Task<vantel::ResponseBase> Ego::AsyncUnEquipEgo(int egoId) {
    vantel::ResponseBase res = co_await Calls().AsyncUnEquipEgo(egoId);
    if (res.IsSuccess()) {
        // Cleared here too, so the ego's own cache reads as unworn even if the list read is
        // refused.
        if (std::shared_ptr<EgoCache>* cache = EgoIdMap->Find(egoId)) {
            (*cache)->UpdateEquipData(std::nullopt);
        }
        co_await AsyncGetEgoList();
        SetPresetEgo(NO_WING);
        CompanionModels::UpdateOrbData();
        UpdateBattlePower();
    }
    co_return res;
}

}  // namespace ember::Player
