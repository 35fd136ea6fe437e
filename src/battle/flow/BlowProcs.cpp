/*
 * Ties skill stones and normal-attack stats to the debuffs or skills they can set off, and rolls
 * for the skills of worn equipment. The tables go out as read-only spans, and rolling against
 * their stats is left to the caller. FireItemSkills does its own rolling and reports each hit
 * through a callback. No state is kept here between calls: levels and equipment are read from the
 * PlayerState passed in.
 */
#include "battle/flow/BlowProcs.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "player/PlayerState.h"
#include "player/models/orbs/OrbSets.h"
#include "player/records/ItemRecords.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/skills/SkillRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/OrbRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::BlowProcs {
namespace {

// In seconds. Shock takes the short time in both debuff tables, the other debuffs the long one.
constexpr float LONG_DEBUFF = 3;
constexpr float SHORT_DEBUFF = 1.5F;

constexpr StoneProc STONE_DEBUFFS[] = {
    {SkillStoneEffectType::REDUCE_MONSTER_FINAL_DMG, {EffectType::REDUCE_FINAL_DMG, LONG_DEBUFF}},
    {SkillStoneEffectType::REDUCE_MONSTER_FINAL_ACC, {EffectType::REDUCE_FINAL_ACC, LONG_DEBUFF}},
    {SkillStoneEffectType::REDUCE_MONSTER_FINAL_EVA, {EffectType::REDUCE_FINAL_EVA, LONG_DEBUFF}},
    {SkillStoneEffectType::ADD_STIGMA_DEBUFF, {EffectType::STIGMA, LONG_DEBUFF}},
    {SkillStoneEffectType::ADD_SHOCK_DEBUFF, {EffectType::SHOCK, SHORT_DEBUFF}},
};

constexpr StatDebuffProc NORMAL_ATTACK_DEBUFFS[] = {
    {StatType::NORMAL_ATTACK_DEBUFF_CHANCE_REDUCE_DMG, {EffectType::REDUCE_FINAL_DMG, LONG_DEBUFF}},
    {StatType::NORMAL_ATTACK_DEBUFF_CHANCE_REDUCE_ACC, {EffectType::REDUCE_FINAL_ACC, LONG_DEBUFF}},
    {StatType::NORMAL_ATTACK_DEBUFF_CHANCE_REDUCE_EVA, {EffectType::REDUCE_FINAL_EVA, LONG_DEBUFF}},
    {StatType::NORMAL_ATTACK_DEBUFF_CHANCE_STIGMA, {EffectType::STIGMA, LONG_DEBUFF}},
    {StatType::NORMAL_ATTACK_DEBUFF_CHANCE_SHORK, {EffectType::SHOCK, SHORT_DEBUFF}},
};

constexpr StatSkillProc NORMAL_ATTACK_SKILLS[] = {
    {StatType::NORMAL_ATTACK_SKILL_CHANCE_HAMMER_OF_GOD, GameVariables::HammerOfGodSkillId},
    {StatType::NORMAL_ATTACK_SKILL_CHANCE_HADES_SPEAR, GameVariables::SpearOfHadesSkillId},
    {StatType::NORMAL_ATTACK_SKILL_CHANCE_DARKNESS, GameVariables::DarknessSkillId},
    {StatType::NORMAL_ATTACK_SKILL_CHANCE_HELL_FIRE, GameVariables::HellFireSkillId},
    {StatType::NORMAL_ATTACK_SKILL_CHANCE_DARKNESS_SLASH, GameVariables::DarknessSlashSkillId},
    {StatType::NORMAL_ATTACK_SKILL_CHANCE_EL_TOR, GameVariables::EltorSkillId},
    {StatType::NORMAL_ATTACK_SKILL_ICE_POINT, GameVariables::IcePointSkillId},
    {StatType::NORMAL_ATTACK_SKILL_ICE_IMPACT, GameVariables::IceImpactSkillId},
    {StatType::NORMAL_ATTACK_SKILL_DOOM_BLADE, GameVariables::DoombladeSkillId},
};

// Boots are left out: they never fire a skill.
constexpr ItemType SKILL_SLOTS[] = {ItemType::WEAPON, ItemType::HELMET, ItemType::ARMOR,  ItemType::LEGGINGS,
                                    ItemType::GLOVE,  ItemType::SHIELD, ItemType::CHAKRAM};

}  // namespace

std::span<const StoneProc> StoneDebuffs() {
    return STONE_DEBUFFS;
}

std::span<const StatDebuffProc> NormalAttackDebuffs() {
    return NORMAL_ATTACK_DEBUFFS;
}

std::span<const StatSkillProc> NormalAttackSkills() {
    return NORMAL_ATTACK_SKILLS;
}

// Level 1 reads the first entry of each list, and a level beyond the list reads its last: level 5
// on three values takes index min(4, 2) = 2.
std::pair<float, float> OrbSetDebuff(const PlayerState& state, int orbSetId) {
    const int level = GetOrbSetLevel(state, orbSetId);
    const auto& sets = SharedData().orbSetData;
    // The cast turns a negative id into a huge number, so this one comparison refuses ids on both
    // sides of the range.
    if (level <= 0 || static_cast<size_t>(orbSetId) >= sets.size()) {
        return {0, 0};
    }
    const vantel::OrbSetData& set = sets[static_cast<size_t>(orbSetId)];
    // Each list is clamped to its own length, so the two may differ in size; an empty one gives 0.
    const auto at = [level](const auto& values) {
        return values.empty() ? 0 : values[std::min(static_cast<size_t>(level - 1), values.size() - 1)];
    };
    return {static_cast<float>(at(set.param0)), at(set.coolTimes)};
}

float Roll() {
    return Random::Range(0.0F, 100.0F);
}

void FireItemSkills(PlayerState& state, EquipmentSkillTriggerType trigger,
                    const std::function<void(int64_t)>& fire) {
    for (const ItemType slot : SKILL_SLOTS) {
        const UserEquipmentInfo* piece = state.Equipment().GetEquippedEquipmentInfo(slot);
        const ItemInfoData* row = piece ? TableManager::ItemInfoTable().TryGetValue(piece->ItemId) : nullptr;
        // A row is found only for a worn piece, so past this test both pointers can be used. The
        // player must also have the skill itself; wearing the item is not enough.
        if (!row || row->SkillTriggerType != trigger || row->SkillId <= 0 ||
            !state.Skills().HasSkill(row->SkillId)) {
            continue;
        }
        // Another player's save may claim any upgrade: none goes past the last that upgrading reaches.
        const int upgrade = std::clamp(piece->Upgrade, 0, GameVariables::MaxEquipmentUpgrade);
        // Only upgrades beyond the safe limit raise the chance. With SkillChance 5 and
        // AddSkillChance 2, a piece three past it has 5 + 2 * 3 = 11, and one at or below it keeps
        // 5.
        const int upgradesPastSafe = std::max(0, upgrade - GameVariables::SafeEquipmentUpgrade);
        const float chance = row->SkillChance + row->AddSkillChance * static_cast<float>(upgradesPastSafe);
        // Each slot rolls for itself, so one call may fire several skills or none.
        if (Roll() <= chance) {
            fire(row->SkillId);
        }
    }
}

}  // namespace ember::BlowProcs
