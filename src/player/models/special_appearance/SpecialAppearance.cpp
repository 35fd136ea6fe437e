/*
 * Keeps one cache per appearance row, lays the server's records over them and levels the looks up
 * through server calls. Init builds the caches and lookup maps from the static tables, then passes
 * the login's list to UpdateSpecialAppearanceList, which later fetches use too. An upgrade does
 * not apply its own response to the caches: it fetches the whole list again and then refreshes the
 * battle power.
 */
#include "player/models/special_appearance/SpecialAppearance.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "player/UserInfoManager.h"
#include "player/models/companions/CompanionCache.h"
#include "player/ports/AppearanceScreens.h"
#include "player/rules/server_companions/SpecialAppearanceStats.h"
#include "player/rules/stats/TotalStatRules.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/special_appearance/SpecialAppearanceCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::Player {

namespace {

SpecialAppearanceCalls& Calls() {
    return QXVantelManager::Instance().Of<SpecialAppearanceCalls>();
}

void UpdateBattlePower() {
    UserInfoManager::Instance().TotalStats().UpdateUserBattlePower(true);
}

}  // namespace

// A cache without a row gives an empty name instead of looking up a text.
std::string SpecialAppearanceCache::Name() const {
    return _data ? Localization::Dev(_data->lmk) : std::string{};
}

std::string SpecialAppearanceCache::ObtainedName() const {
    return _data ? Localization::Dev(_data->obtainedLmk) : std::string{};
}

// Built from the appearance type, not the id: type 4 gives "icon_player_4". The upgrade cache's
// names below use the appearance id instead.
std::string SpecialAppearanceCache::ResName() const {
    return Format("icon_player_{0}", AppearanceType());
}

std::string SpecialAppearanceCache::SpecialResName() const {
    return Format("icon_player_special_{0}", AppearanceType());
}

// A cache without a row counts as open, as there is no opening time to check.
bool SpecialAppearanceCache::IsOpen() const {
    return !_data || companion_cache::IsOpen(_data->openTime);
}

std::string SpecialAppearanceUpgradeCache::ResName() const {
    return Format("qx_specialAppearance_{0}", _data->appearanceId);
}

std::string SpecialAppearanceUpgradeCache::PrefabResName() const {
    return Format("specialAppearance_{0}", _data->appearanceId);
}

SpecialAppearanceCache& SpecialAppearance::GetSpecialAppearanceCache(int id) {
    return *SpecialAppearanceIdMap->At(id);
}

SpecialAppearanceCache& SpecialAppearance::GetSpecialAppearanceByTypeCache(int type) {
    return *SpecialAppearanceTypeMap->At(type);
}

const SpecialAppearance::SoulEffectCache& SpecialAppearance::GetSoulEffectCache(vantel::SoulEffectType type) {
    return SpecialAppearanceEffectTypeMap->At(type);
}

// The level serves as an index into the look's rows, so levels count from 0 and row i holds the
// cost of leaving level i. With three rows, lastLevel is 2: at level 1 the copies are compared
// with rows[1], and at level 2 the answer is false however many copies are held.
bool SpecialAppearance::CanUpgrade(const SpecialAppearanceCache& cache) {
    const UpgradeList* rows = SpecialAppearanceUpgradeIdMap->Find(cache.Id());
    // The empty list must be turned away before the clamp, whose upper bound would be -1, below
    // its lower bound of 0.
    if (!cache.HasSpecialAppearance() || !rows || rows->empty()) {
        return false;
    }
    const int lastLevel = static_cast<int>(rows->size()) - 1;
    // The clamp keeps the index inside the list for a level beyond the table; such a level then
    // fails the comparison with lastLevel.
    const SpecialAppearanceUpgradeCache& step = *(*rows)[std::clamp(cache.Level(), 0, lastLevel)];
    return cache.Level() < lastLevel && cache.Count() >= step.UpgradeCount();
}

// The containers are emptied first because the loops append to them, and a second login would
// otherwise double the entries.
void SpecialAppearance::Init(const vantel::ResponseGetSpecialAppearanceList& specialAppearance) {
    Appearances->clear();
    SpecialAppearanceIdMap->Clear();
    SpecialAppearances->clear();
    SpecialAppearanceEffectTypeMap->Clear();
    SpecialAppearanceUpgradeIdMap->Clear();
    SpecialAppearanceTypeMap->Clear();

    const vantel::SharedStaticDataWrapper& shared = SharedData();
    // The id map, the type map and one of the two lists share the same object, so a server update
    // found by id shows through all of them. The row's isSpecialAppearance flag decides which
    // list.
    for (const vantel::SpecialAppearanceData& row : shared.specialAppearanceData) {
        auto cache = std::make_shared<SpecialAppearanceCache>(row);
        SpecialAppearanceIdMap->Add(row.id, cache);
        SpecialAppearanceTypeMap->Add(row.appearanceType, cache);
        (row.isSpecialAppearance ? *SpecialAppearances : *Appearances).push_back(cache);
    }
    // Keeps the table's order, on which CanUpgrade depends when it uses the level as an index.
    for (const vantel::SpecialAppearanceUpgradeData& row : shared.specialAppearanceUpgradeData) {
        (*SpecialAppearanceUpgradeIdMap)[row.appearanceId].push_back(
            std::make_shared<SpecialAppearanceUpgradeCache>(row));
    }
    // Assigns by key, so if an effect type occurs twice the later row replaces the earlier one.
    for (const vantel::SoulEffectData& row : shared.soulEffectData) {
        (*SpecialAppearanceEffectTypeMap)[row.effectType] =
            SoulEffectCache{.Id = row.effectType, .Name = Localization::Dev(row.lmk), .Format = row.format};
    }
    // Comes after the id map is filled, since records are matched to caches through it.
    UpdateSpecialAppearanceList(specialAppearance);
}

void SpecialAppearance::UpdateSpecialAppearanceList(
    const vantel::ResponseGetSpecialAppearanceList& serverData) {
    // A record without a table row is skipped, and a look that the list does not name keeps its
    // previous record.
    for (const vantel::SpecialAppearanceDto& dto : serverData.specialAppearances) {
        if (std::shared_ptr<SpecialAppearanceCache>* cache =
                SpecialAppearanceIdMap->Find(dto.specialAppearanceId)) {
            (*cache)->UpdateServerData(dto);
        }
    }
    // The user state receives the server's list whole, including records that matched no cache.
    if (UserInfoManager* user = UserInfoManager::Find()) {
        UpdateSpecialAppearanceData(*user, serverData.specialAppearances);
    }
}

void SpecialAppearance::OpenSpecialAppearanceInfoPopUp(SpecialAppearanceCache& cache, bool) {
    AppearanceScreens::OpenSpecialAppearanceInfoPopup(cache.Id());
}

Task<vantel::ResponseGetSpecialAppearanceList> SpecialAppearance::AsyncGetSpecialAppearanceList() {
    vantel::ResponseGetSpecialAppearanceList res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncGetSpecialAppearanceList());
    if (res.IsSuccess()) {
        UpdateSpecialAppearanceList(res);
        UpdateBattlePower();
    }
    co_return res;
}

Task<vantel::ResponseUpgradeSpecialAppearance> SpecialAppearance::AsyncUpgradeSpecialAppearance(
    int specialAppearanceId, int level) {
    vantel::ResponseUpgradeSpecialAppearance res =
        co_await Calls().AsyncUpgradeSpecialAppearance(specialAppearanceId, level);
    if (res.IsSuccess()) {
        // Brings the new level and remaining copies into the caches and the user state; the
        // upgrade response is only returned to the caller.
        co_await AsyncGetSpecialAppearanceList();
        // Runs even when the fetch above failed, in which case that call did not refresh the
        // battle power.
        UpdateBattlePower();
    }
    co_return res;
}

}  // namespace ember::Player
