/*
 * Keeps the timed buffs and debuffs of a fight in two lists, the effects in force and the
 * cooltimes still running. An effect with a cooltime is copied into both, and each list is then
 * counted down by its own update method, so a cooltime can outlast its effect. Whenever an effect
 * is added or removed, UpdatePlayerEffectStat rebuilds the stat source from the first list and
 * announces it.
 */
#include "player/rules/effects/PlayerEffectRules.h"

#include "core/states/StateChanges.h"
#include "engine/async/Time.h"
#include "player/PlayerState.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/values/SkillEffects.h"

namespace ember {
namespace {

constexpr std::string_view EFFECT_FX_NAME = "rage";

/// The effects whose value is taken off their stat.
constexpr EffectType DEBUFFS[] = {
    EffectType::REDUCE_FINAL_DMG,
    EffectType::REDUCE_FINAL_ACC,
    EffectType::REDUCE_FINAL_EVA,
    EffectType::REDUCE_FINAL_CRI_CHANCE,
    EffectType::REDUCE_FINAL_CRI_DMG,
    EffectType::FREEZING,
    EffectType::SLOW,
    EffectType::STIGMA,
};

// A debuff's value is held as a positive amount and turned negative here: 20 of SLOW becomes -20.
// A new debuff has to join DEBUFFS, or it would raise its stat.
StatData StatOf(const EffectData& effect) {
    const bool isDebuff = std::ranges::count(DEBUFFS, effect.EffectType) > 0;
    return {GetStatTypeByEffectType(effect.EffectType), isDebuff ? -effect.EffectValue : effect.EffectValue};
}

std::optional<EffectData> MakeEffect(int64_t effectId, int level, float time, bool isEnemy, float coolTime) {
    if (!TableManager::EffectInfoTable().ContainsKey(effectId)) {
        return std::nullopt;
    }
    const double value = CommonGame::GetEffectValue(effectId, level);
    // The id in the table is itself the number of the EffectType, so enum and table must stay in
    // step.
    return EffectData(static_cast<EffectType>(effectId), value, time, isEnemy, coolTime);
}

bool Contains(const std::vector<EffectData>& effects, EffectType type) {
    return std::ranges::count(effects, type, &EffectData::EffectType) > 0;
}

void Remove(std::vector<EffectData>& effects, EffectType type) {
    std::erase_if(effects, [type](const EffectData& effect) { return effect.EffectType == type; });
}

}  // namespace

PlayerEffectRules& PlayerState::Effects() {
    return Rule<PlayerEffectRules>();
}

void PlayerEffectRules::AddPlayerEffect(int64_t effectId, int level, float time) {
    // No cooltime is given, so this effect never enters the cooltime list.
    if (const auto effect = MakeEffect(effectId, level, time, false, 0)) {
        Add(*effect);
    }
}

void PlayerEffectRules::AddPlayerEffect(int64_t effectId, int level, float time, EffectCarrier& user,
                                        float coolTime) {
    if (const auto effect = MakeEffect(effectId, level, time, user.IsEnemy(), coolTime)) {
        user.ShowBuffIcon(effect->EffectType, EFFECT_FX_NAME);
        Add(*effect);
    }
}

// A running cooltime stays, so HasPlayerEffectCoolTime can still hold after the effect is gone.
void PlayerEffectRules::RemovePlayerEffect(EffectType type) {
    Remove(playerEffectList, type);
    UpdatePlayerEffectStat();
}

void PlayerEffectRules::ClearPlayerEffect() {
    playerEffectCoolTimeList.clear();
    playerEffectList.clear();
    UpdatePlayerEffectStat();
}

bool PlayerEffectRules::HasPlayerEffect(EffectType type) const {
    return Contains(playerEffectList, type);
}

bool PlayerEffectRules::HasPlayerEffectCoolTime(EffectType type) const {
    return Contains(playerEffectCoolTimeList, type);
}

// Goes from the back, so an expiry only moves effects that were already counted down this frame.
// If the second of three expires, the next index is min(1, 2) - 1 = 0, the first effect.
void PlayerEffectRules::UpdatePlayerEffectTime() {
    // Those who hear of an expiry may shorten the list, so the index is kept inside it.
    for (size_t left = playerEffectList.size(); left > 0;
         left = std::min(left - 1, playerEffectList.size())) {
        EffectData& effect = playerEffectList[left - 1];
        effect.RemainTime -= Time::DeltaTime();
        if (effect.RemainTime <= 0) {
            // Removes by type, which is passed by value; the reference to the element must not be
            // used after this call.
            RemovePlayerEffect(effect.EffectType);
        }
    }
}

// Ends quietly, without a rebuild or an event, since cooltimes give no stats.
void PlayerEffectRules::UpdatePlayerEffectCoolTime() {
    for (EffectData& effect : playerEffectCoolTimeList) {
        effect.CoolTime -= Time::DeltaTime();
    }
    std::erase_if(playerEffectCoolTimeList, [](const EffectData& effect) { return effect.CoolTime <= 0; });
}

void PlayerEffectRules::UpdatePlayerEffectStat() {
    StatMap& stats = state.StatsOf(StatSource::EFFECT);
    stats.Clear();
    for (const EffectData& effect : playerEffectList) {
        stats.Add(StatOf(effect));
    }
    // Effects are never saved, so the screens are told here.
    StateChanges::Note();
    // Raised after the rebuild, so that listeners who ask for the stats get the new ones.
    services.Raise(UIEventType::EVENT_UPDATE_PLAYER_EFFECT, UpdatePlayerEffectEventData{playerEffectList});
}

double PlayerEffectRules::GetTotalEffectStat(StatType type) const {
    return state.StatsOf(StatSource::EFFECT)[type];
}

void PlayerEffectRules::Add(const EffectData& effect) {
    // Taking out the old effect first keeps one of each type, with the newest at the end and its
    // time started afresh.
    Remove(playerEffectList, effect.EffectType);
    playerEffectList.push_back(effect);
    if (effect.CoolTime > 0) {
        // An earlier cooltime of the same type is not replaced; HasPlayerEffectCoolTime then holds
        // until the last of them ends.
        playerEffectCoolTimeList.push_back(effect);
    }
    UpdatePlayerEffectStat();
}

}  // namespace ember
