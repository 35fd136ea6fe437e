/*
 * Builds the soul, upgrade and demon deal caches from the static tables at login, lays the
 * server's records over them, and runs the soul calls. Init has to run first, since ApplySouls
 * skips a soul whose id is not in SoulIdMap. Later soul lists pass through ApplySouls, which
 * updates the caches, picks the worn soul and hands the records with the demon deal's grade and
 * level to the user state. Deal, upgrade and equip calls do not patch the souls from their own
 * response: on success they fetch the whole list again, then refresh the battle power.
 */
#include "player/models/soul/Soul.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "player/UserInfoManager.h"
#include "player/models/preset/DemonSettingCache.h"
#include "player/models/preset/Preset.h"
#include "player/models/preset/PresetCache.h"
#include "player/ports/CompanionModels.h"
#include "player/ports/CompanionScreens.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/soul/SoulCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::Player {

namespace {

/// What the demon preset shows while no soul is worn.
constexpr int NO_SOUL = -1;

SoulCalls& Calls() {
    return QXVantelManager::Instance().Of<SoulCalls>();
}

void UpdateBattlePower() {
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->TotalStats().UpdateUserBattlePower(true);
    }
}

// Keeps the demon preset's soul id in step with the worn soul. While there is no preset cache, or
// it has no demon setting, nothing is written.
void SetPresetSoul(int soulId) {
    if (const std::shared_ptr<PresetCache> preset = Preset::GetPresetCache()) {
        if (const std::shared_ptr<DemonSettingCache> setting = preset->GetDemonSettingCache()) {
            setting->SetSoulId(soulId);
        }
    }
}

}  // namespace

void Soul::CountNewUserQuest(vantel::MissionPassMissionType type, int64_t value) {
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->EventLogs().AddNewUserEventQuestData(type, value);
    }
}

// Soul 7 gives "qx_detail_soul_7".
std::string SoulCache::DetailResName() const {
    return Format("qx_detail_soul_{0}", Id());
}

SoulCache& Soul::GetSoulCache(int id) {
    return *SoulIdMap->At(id);
}

const Soul::SoulEffectCache& Soul::GetSoulEffectCache(vantel::SoulEffectType type) {
    return SoulEffectTypeMap->At(type);
}

// Every list and map is emptied first because the loops below append: a second login would
// otherwise add each row again. The caches are new objects afterwards, so a pointer kept from
// before Init no longer receives updates.
void Soul::Init(const vantel::ResponseGetDemonDeal& demonDeal, const vantel::ResponseGetSoulList& soul) {
    SoulIdMap->Clear();
    Souls->clear();
    DemonDealIdMap->Clear();
    SoulEffectTypeMap->Clear();
    SoulUpgradeIdMap->Clear();
    DemonDealUpgrades->clear();

    const vantel::SharedStaticDataWrapper& shared = SharedData();
    // Souls and SoulIdMap share one object per row, so a server update made through the map also
    // shows in the list.
    for (const vantel::SoulData& row : shared.soulData) {
        auto cache = std::make_shared<SoulCache>(row);
        SoulIdMap->Add(row.id, cache);
        Souls->push_back(cache);
    }
    // LastDemonDealId is overwritten on each pass and ends as the id of the table's last row: ids
    // 1, 2, 3 leave 3. The top of the track therefore depends on the order of the table, not on a
    // search for the largest id.
    for (const vantel::DemonDealData& row : shared.demonDealData) {
        auto step = std::make_shared<DemonDealUpgradeCache>(row);
        (*DemonDealIdMap)[row.grade].push_back(step);
        *LastDemonDealId = row.id;
        DemonDealUpgrades->push_back(step);
    }
    // Rows are appended as they come, so the level order within each soul's list is that of the
    // table.
    for (const vantel::SoulUpgradeData& row : shared.soulUpgradeData) {
        (*SoulUpgradeIdMap)[row.soulId].push_back(std::make_shared<SoulUpgradeCache>(row));
    }
    // The name is looked up once here and stored as text; it stays as it is until the next Init.
    for (const vantel::SoulEffectData& row : shared.soulEffectData) {
        SoulEffectTypeMap->Add(
            row.effectType,
            SoulEffectCache{.Id = row.effectType, .Name = Localization::Dev(row.lmk), .Format = row.format});
    }
    *demonDealCache = DemonDealCache(demonDeal.demonDeal);
    // Comes last: it needs SoulIdMap filled to find the souls, and demonDealCache set, since
    // ApplySouls passes on its grade and level.
    UpdateSoulList(soul);
}

// Starts from an empty placeholder as the worn soul, which stays when equippedSoul is absent or
// its id is not matched in the list. Caches of souls that the list does not name keep the data
// they had.
void Soul::ApplySouls(const std::vector<vantel::SoulDto>& souls,
                      const std::optional<vantel::SoulDto>& equippedSoul) {
    *EquipSoulCache = std::make_shared<SoulCache>();
    for (const vantel::SoulDto& dto : souls) {
        // A soul without a table row has no cache and is skipped here, but it is still part of the
        // list handed to the user state below.
        std::shared_ptr<SoulCache>* cache = SoulIdMap->Find(dto.soulId);
        if (!cache) {
            continue;
        }
        (*cache)->UpdateServerData(dto);
        // With souls 3 and 5 listed and 5 equipped, 3 loses its equip record, while 5 receives it
        // and becomes EquipSoulCache. That is the same object as in SoulIdMap, so later updates
        // show in both.
        if (equippedSoul && equippedSoul->soulId == dto.soulId) {
            (*cache)->UpdateEquipData(equippedSoul);
            *EquipSoulCache = *cache;
        } else {
            (*cache)->UpdateEquipData(std::nullopt);
        }
    }
    if (UserInfoManager* user = UserInfoManager::Find()) {
        // Reads the stored demon deal, so a caller with a new deal must store it before the souls
        // are applied.
        const DemonDealCache& demon = *demonDealCache;
        user->Companions().UpdateSoulData(souls, equippedSoul,
                                          vantel::DemonDealDto(demon.Grade(), demon.Level()));
    }
}

// A full list also carries the tower status and the worn look, which UpdateSoulData leaves alone.
// An absent tower status keeps the previous one.
void Soul::UpdateSoulList(const vantel::ResponseGetSoulList& serverData) {
    ApplySouls(serverData.souls, serverData.equippedSoul);
    UpdateDungeon(serverData.dungeonStatus);
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->Companions().UpdateLookSoulData(serverData.equippedLookSoul);
    }
}

void Soul::UpdateSoulData(const std::vector<vantel::SoulDto>& souls,
                          const std::optional<vantel::SoulDto>& equippedSoul) {
    ApplySouls(souls, equippedSoul);
}

// Searches from the back of the table order: with the first and second of three souls held, it
// returns the second. The fallback at(0) throws on an empty list, so Init must have loaded at
// least one row.
SoulCache& Soul::LastUpgradeNormalSoul() {
    const auto held =
        std::ranges::find_if(Souls->rbegin(), Souls->rend(),
                             [](const std::shared_ptr<SoulCache>& cache) { return cache->HasSoul(); });
    return held != Souls->rend() ? **held : *Souls->at(0);
}

void Soul::OpenSoulInfoPopUp(SoulCache& cache, bool hasSoul, std::optional<int> index,
                             std::vector<std::shared_ptr<SoulCache>> soulCaches) {
    CompanionScreens::OpenSoulInfoPopup(cache, hasSoul, index, soulCaches);
}

// Replaces demonDealCache only; the new grade and level reach the user state when ApplySouls next
// runs.
Task<vantel::ResponseGetDemonDeal> Soul::AsyncGetDemonDeal() {
    vantel::ResponseGetDemonDeal res = co_await Calls().AsyncGetDemonDeal();
    if (res.IsSuccess()) {
        *demonDealCache = DemonDealCache(res.demonDeal);
    }
    co_return res;
}

Task<vantel::ResponseApplyDemonDeal> Soul::AsyncApplyDemonDeal() {
    vantel::ResponseApplyDemonDeal res = co_await Calls().AsyncApplyDemonDeal();
    if (res.IsSuccess()) {
        *demonDealCache = DemonDealCache(res.currentDemonDeal);
        // The deal is stored before this fetch because ApplySouls sends its grade and level along
        // with the souls. The fetch also brings in souls that the deal may have granted.
        co_await AsyncGetSoulList();
        // AsyncGetSoulList refreshes the battle power only when it succeeds; this call does so
        // even after a failed fetch.
        UpdateBattlePower();
    }
    co_return res;
}

Task<vantel::ResponseApplyDemonDeal> Soul::AsyncPartialApplyDemonDeal(int costAmount) {
    vantel::ResponseApplyDemonDeal res = co_await Calls().AsyncPartialApplyDemonDeal(costAmount);
    if (res.IsSuccess()) {
        *demonDealCache = DemonDealCache(res.currentDemonDeal);
        co_await AsyncGetSoulList();
        UpdateBattlePower();
        // One successful call counts as one use, whatever costAmount was.
        CountNewUserQuest(vantel::MissionPassMissionType::UseDemonDeal1, 1);
    }
    co_return res;
}

Task<vantel::ResponseGetSoulList> Soul::AsyncGetSoulList() {
    vantel::ResponseGetSoulList res = co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetSoulList());
    if (res.IsSuccess()) {
        UpdateSoulList(res);
        UpdateBattlePower();
    }
    co_return res;
}

Task<vantel::ResponseUpgradeSoul> Soul::AsyncUpgradeSoul(int soulId, int level) {
    vantel::ResponseUpgradeSoul res = co_await Calls().AsyncUpgradeSoul(soulId, level);
    if (res.IsSuccess()) {
        co_await AsyncGetSoulList();
        UpdateBattlePower();
    }
    co_return res;
}

Task<vantel::ResponseBase> Soul::AsyncEquipSoul(int soulId) {
    vantel::ResponseBase res = co_await Calls().AsyncEquipSoul(soulId);
    if (res.IsSuccess()) {
        // On success this has already moved EquipSoulCache to the new soul before the preset,
        // fighter and orb are refreshed below.
        co_await AsyncGetSoulList();
        SetPresetSoul(soulId);
        PlayerFighter::SetSoul();
        CompanionModels::UpdateOrbData();
        UpdateBattlePower();
        CountNewUserQuest(vantel::MissionPassMissionType::EquipSoul, 1);
    }
    co_return res;
}

Task<vantel::ResponseBase> Soul::AsyncUnEquipSoul(int soulId) {
    vantel::ResponseBase res = co_await Calls().AsyncUnEquipSoul(soulId);
    if (res.IsSuccess()) {
        // Cleared by hand because ApplySouls touches only the souls in a fetched list, and the
        // fetch below can fail.
        if (std::shared_ptr<SoulCache>* cache = SoulIdMap->Find(soulId)) {
            (*cache)->UpdateEquipData(std::nullopt);
        }
        co_await AsyncGetSoulList();
        SetPresetSoul(NO_SOUL);
        CompanionModels::UpdateOrbData();
        UpdateBattlePower();
    }
    co_return res;
}

// Fetches no list afterwards: the three ids that were sent are written straight into the user
// state, before the fighter's soul, wing and ego are set again. The battle power is not refreshed.
Task<vantel::ResponseBase> Soul::AsyncChangeDemonPowerLook(int soulId, int wingId, int egoId) {
    vantel::ResponseBase res = co_await Calls().AsyncChangeDemonPowerLook(soulId, wingId, egoId);
    if (res.IsSuccess()) {
        if (UserInfoManager* user = UserInfoManager::Find()) {
            CompanionRules& companions = user->Companions();
            companions.UpdateLookSoulData(soulId);
            companions.UpdateLookWingData(wingId);
            companions.UpdateLookEgoData(egoId);
        }
        PlayerFighter::SetSoul();
        PlayerFighter::SetWing();
        PlayerFighter::SetEgo();
    }
    co_return res;
}

}  // namespace ember::Player
