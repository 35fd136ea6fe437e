/*
 * Reads and changes one preset through the record it shares with its other holders. The record
 * only names its demon and transport settings by order, so the id getters look the setting up in
 * the maps of `Preset` on each call. A tab change goes to the server first, then into the record,
 * and on to the user state only when the preset is the current one.
 */
#include "player/models/preset/PresetCache.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "player/UserInfoManager.h"
#include "player/models/preset/Preset.h"
#include "player/rules/dark_powers/DarkPowerRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "ui/notices/UINoticeManager.h"

namespace ember::Player {
namespace {

using namespace vantel;

constexpr bool SHOW_LOADING = true;
constexpr bool SHOW_POWER_NOTICE = true;
constexpr TextId REFUSED_TEXT{11375};

// Takes the cache by value, so the coroutine itself keeps it alive while the request runs, even if
// the preset list is rebuilt meanwhile.
Task<ResponseBase> SkillPresetEquip(std::shared_ptr<PresetCache> preset, int index) {
    const InputLock lock(SHOW_LOADING);
    const ResponseBase res = co_await Preset::AsyncSkillPresetEquip(preset->PresetId(), index);
    if (res.IsSuccess()) {
        // Reached only after success, so a refused or failed request leaves the old tab in the
        // record.
        preset->SetEquippedSkillTabIndex(index);
    } else {
        // Both skill bars start the change from a tap that shows nothing else: the refusal is the only word.
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    }
    co_return res;
}

Task<ResponseBase> PassivePresetEquip(std::shared_ptr<PresetCache> preset, int index) {
    const InputLock lock(SHOW_LOADING);
    const ResponseBase res = co_await Preset::AsyncPassivePresetEquip(preset->PresetId(), index);
    if (res.IsSuccess()) {
        preset->SetEquippedPassiveTabIndex(index);
        // Must follow the setter, which puts the new tab into the user state first. It also runs
        // for a preset that is not current, where the setter left the user state alone.
        UserInfoManager::Instance().TotalStats().UpdateUserBattlePower(SHOW_POWER_NOTICE);
    } else {
        // The dark power's tabs start the change from a tap that shows nothing else, as the skill bars do.
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    }
    co_return res;
}

}  // namespace

// Keeps a pointer to the table row, which must outlive the cache. `serverData` must not be null,
// as the body reads it at once.
PresetCache::PresetCache(const PresetData& data, std::shared_ptr<ServerDataPreset> serverData)
    : _data(&data), _serverData(std::move(serverData)) {
    // An empty setting keeps every id at none and order 0, as the records' defaults are.
    if (!_serverData->presetDemon) {
        _serverData->presetDemon = std::make_shared<ServerDataPresetDemon>();
    }
    if (!_serverData->presetTransport) {
        _serverData->presetTransport = std::make_shared<ServerDataPresetTransport>();
    }
}

// Clamps only on reading: an order of -1 stays in the record but looks up setting 0, while 3 stays
// 3.
int PresetCache::PresetDemonSettingOrder() const {
    return std::max(0, _serverData->presetDemon->order);
}

int PresetCache::PresetTransportSettingOrder() const {
    return std::max(0, _serverData->presetTransport->order);
}

// Comes from the shared setting, not from the ids in the preset's own demon part, so two presets
// of the same order give the same soul.
int PresetCache::SoulId() const {
    return GetDemonSettingCache()->SoulId();
}

int PresetCache::WingId() const {
    return GetDemonSettingCache()->WingId();
}

int PresetCache::EgoId() const {
    return GetDemonSettingCache()->EgoId();
}

int PresetCache::CarriageId() const {
    return GetTransportSettingCache()->CarriageId();
}

int PresetCache::BeastDemonId() const {
    return GetTransportSettingCache()->BeastDemonId();
}

int PresetCache::BeastDemonPkId() const {
    return GetTransportSettingCache()->BeastDemonPkId();
}

std::shared_ptr<DemonSettingCache> PresetCache::GetDemonSettingCache() const {
    const int order = PresetDemonSettingOrder();
    if (const auto* setting = Preset::DemonSettingByIdMap->Find(order)) {
        return *setting;
    }
    // Made anew on each call and not put into the map, so the id getters always have a cache to
    // read.
    return std::make_shared<DemonSettingCache>(nullptr, order);
}

std::shared_ptr<TransportSettingCache> PresetCache::GetTransportSettingCache() const {
    const int order = PresetTransportSettingOrder();
    if (const auto* setting = Preset::TransportSettingByIdMap->Find(order)) {
        return *setting;
    }
    return std::make_shared<TransportSettingCache>(nullptr, order);
}

void PresetCache::SetEquippedSkillTabIndex(int index) {
    _serverData->equippedSkillTabIndex = index;
    if (IsCurrent()) {
        UserInfoManager::Instance().Skills().SetEquippedSkillIndex(index);
    }
}

void PresetCache::SetEquippedPassiveTabIndex(int index) {
    _serverData->equippedPassiveTabIndex = index;
    if (IsCurrent()) {
        UserInfoManager::Instance().DarkPowers().SetEquippedPassiveIndex(index);
    }
}

// `shared_from_this` needs a cache that a `shared_ptr` already owns; on any other it throws.
Task<ResponseBase> PresetCache::AsyncSkillPresetEquip(int equippedSkillTabIndex) {
    return SkillPresetEquip(shared_from_this(), equippedSkillTabIndex);
}

Task<ResponseBase> PresetCache::AsyncPassivePresetEquip(int equippedPassiveTabIndex) {
    return PassivePresetEquip(shared_from_this(), equippedPassiveTabIndex);
}

// Compares the order, not `PresetId()`, which is the server's own id: with a current index of 2,
// the preset of order 2 matches.
bool PresetCache::IsCurrent() const {
    return _serverData->order == *Preset::CurrentPresetIndex;
}

}  // namespace ember::Player
