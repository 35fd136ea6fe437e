/*
 * Answers two questions about a skill effect: how large it is at a level, worked out from its
 * table row, and which stat it acts on, read from a fixed map. The two lookups share no state and
 * can be called in either order. An unknown key gives a neutral answer, 0 or `NONE`.
 */
#include "tables/values/SkillEffects.h"

#include "core/log/DebugWrapper.h"
#include "core/math/Numbers.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"

namespace ember {
namespace {

// An effect that changes no stat still has its entry with `NONE`, as `HEAL` does; without it
// `GetStatTypeByEffectType` would log the effect as unknown. Two effects may share a stat, as
// `ADD_REDUCTION` and `STIGMA` do, so the map cannot be read backwards.
const OrderedMap<EffectType, StatType> STAT_OF_EFFECT = {
    {EffectType::MOD_STR, StatType::MOD_STR},
    {EffectType::MOD_DEX, StatType::MOD_DEX},
    {EffectType::MOD_AGI, StatType::MOD_AGI},
    {EffectType::MOD_LUK, StatType::MOD_LUK},
    {EffectType::MOD_ACC, StatType::MOD_ACC},
    {EffectType::MOD_POWER, StatType::MOD_POWER},
    {EffectType::ADD_CRI_CHANCE, StatType::CRI_CHANCE},
    {EffectType::ADD_CRI_MDG, StatType::CRI_DMG},
    {EffectType::ADD_ATK_SPEED, StatType::ATK_SPEED},
    {EffectType::ADD_MOVE_SPEED, StatType::MOVE_SPEED},
    {EffectType::MOD_EVASION, StatType::MOD_EVA},
    {EffectType::ADD_DOUBLE_CRI, StatType::DOUBLE_CHANCE},
    {EffectType::ADD_REDUCTION, StatType::DAMAGE_REDUCTION},
    {EffectType::HEAL, StatType::NONE},
    {EffectType::BERSERK, StatType::NONE},
    {EffectType::MOD_SKILL_DMG, StatType::MOD_SKILL_DMG},
    {EffectType::MOD_ELEMENTAL_POWER, StatType::MOD_ELEMENTAL_POWER},
    {EffectType::ADD_RANGE, StatType::ADD_NORMAL_RANGE},
    {EffectType::HOLD_GRAB, StatType::HOLD_GRAB},
    {EffectType::MOD_MAX_HP, StatType::MOD_HP},
    {EffectType::RESURRECTION_CHANCE, StatType::RESURRECTION_CHANCE},
    {EffectType::HEAD_SHOT_CHANCE, StatType::HEAD_SHOT_CHANCE},
    {EffectType::LIFE_STEAL, StatType::LIFE_STEAL},
    {EffectType::ADD_EFFECT_REGISTANCE, StatType::EFFECT_REGISTANCE},
    {EffectType::ADD_DOUBLE_CRITICAL_CHANCE, StatType::DOUBLE_CRITICAL_CHANCE},
    {EffectType::PENETRATION_CHANCE, StatType::PENETRATION_CHANCE},
    {EffectType::FINAL_SKILL_DMG, StatType::FINAL_SKILL_DAMAGE},
    {EffectType::REMOVE_CURSE, StatType::NONE},
    {EffectType::GREATER_HEAL, StatType::GREATER_HEAL_RATIO},
    {EffectType::MADNESS, StatType::STORKE_OF_MADNESS_CHANCE},
    {EffectType::REDUCE_FINAL_DMG, StatType::FINAL_DMG},
    {EffectType::REDUCE_FINAL_ACC, StatType::FINAL_ACC},
    {EffectType::REDUCE_FINAL_EVA, StatType::FINAL_EVA},
    {EffectType::REDUCE_FINAL_CRI_CHANCE, StatType::FINAL_CRI_CHANCE},
    {EffectType::REDUCE_FINAL_CRI_DMG, StatType::FINAL_CRI_DMG},
    {EffectType::FREEZING, StatType::FINAL_ATK_SPEED},
    {EffectType::SLOW, StatType::FINAL_MOVE_SPEED},
    {EffectType::DAMAGE_PER_ATTACK, StatType::DAMAGE_PER_ATTACK},
    {EffectType::STUN, StatType::STUN},
    {EffectType::SILENCE, StatType::SILENCE},
    {EffectType::STIGMA, StatType::DAMAGE_REDUCTION},
    {EffectType::SHOCK, StatType::NONE},
    {EffectType::REDUCE_FINAL_PENETRATION_CHANCE, StatType::FINAL_PENETRATION_CHANCE},
};

}  // namespace

double CommonGame::GetEffectValue(int64_t effectId, int level) {
    const EffectInfoData* row = TableManager::EffectInfoTable().GetValue(effectId);
    if (!row) {
        return 0;
    }

    // Level 1 is the base: it has no steps, so the result is `Value1` alone.
    const int steps = level - 1;
    const double growth = row->AddValue1 * steps;
    // Above 1, the growth is scaled by a power whose fraction is cut off. With `Value1` 10,
    // `AddValue1` 2, `ModAddValue` 1.5 and level 4, the growth is 6, the power 3.375 is cut to 3,
    // and the result is 28.
    if (row->ModAddValue > 1) {
        return row->Value1 + growth * Common::GetTruncateValue(std::pow(row->ModAddValue, steps), 0);
    }

    // A factor below 1 is logged as bad data and then ignored: growth stays linear, as it does for
    // a factor of exactly 1.
    if (row->ModAddValue != 1) {
        DebugWrapper::LogErrorFormat("{0} 에 해당하는 effect 가 잘못 데이터 설정되어있는지 확인필요",
                                     row->Id);
    }
    return row->Value1 + growth;
}

StatType GetStatTypeByEffectType(EffectType effectType) {
    // The test serves the log alone, since `ValueOr` covers a missing key. A caller cannot tell
    // from `NONE` whether the effect was unknown or listed without a stat.
    if (!STAT_OF_EFFECT.Contains(effectType)) {
        DebugWrapper::LogErrorFormat("{0} 은 알 수 없는 타입입니다", EnumName(effectType));
    }
    return STAT_OF_EFFECT.ValueOr(effectType, StatType::NONE);
}

}  // namespace ember
