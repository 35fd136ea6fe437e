/*
 * Runs the cooldown and delay timers of skills, and works out the range, attack count, damage and
 * effect time with which a skill fights. The timers live in the entries that SkillRules keeps: the
 * countdown and the full clear walk every entry of the battle list, while starting or reading a
 * timer goes through the equipped slots. The fighting values are computed afresh on each call from
 * the skill's table row, with its level or arousal added where they apply.
 */
#include "player/rules/skills/SkillCooldownRules.h"

#include <algorithm>

#include "engine/async/Time.h"
#include "engine/base/MathUtil.h"
#include "player/PlayerState.h"
#include "player/rules/Draws.h"
#include "player/rules/skills/SkillArousalRules.h"
#include "player/rules/skills/SkillLevels.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/types/EffectType.h"

namespace ember {
namespace {

/// However much the opponent slows them, cooldowns still fall at a tenth of their normal speed.
constexpr float SLOWEST_COOLDOWN_SPEED = 0.1f;
/// The opponent's stat lengthens a cooldown by this many percent at most: it comes from another player's
/// data.
constexpr double MOST_PVP_COOLDOWN_PERCENT = 100;

const SkillInfoData* RowOf(int64_t skillId) {
    return TableManager::SkillInfoTable().GetValue(skillId);
}

/// These effects have no strength to raise, so their levels make them last longer.
bool LastsLongerByLevel(EffectType effect) {
    return effect == EffectType::BERSERK || effect == EffectType::REMOVE_CURSE;
}

}  // namespace

SkillCooldownRules& PlayerState::SkillCooldowns() {
    return Rule<SkillCooldownRules>();
}

void SkillCooldownRules::UpdateSkillCooltime(const CompanionCooldownEffects& own,
                                             const CompanionCooldownEffects& opposing) {
    const double percent = state.TotalStats().GetTotalBattleStat(StatType::SKILL_COOLTIME_ACCELERATION);
    const float acceleration = own.soulAcceleration + own.wingAcceleration + own.beastDemonAcceleration;
    const float slowdown = opposing.wingSlowdown + opposing.beastDemonSlowdown;
    // Speeds are added, not multiplied. Accelerations of 0.3 in all, a slowdown of 0.5 and a stat
    // of 20 percent give 0.3 - 0.5 + 1.2 = 1. With a slowdown of 2 the sum is -0.5, and the floor
    // of 0.1 keeps the timers from running backwards.
    const float speed =
        std::max(acceleration - slowdown + (static_cast<float>(percent / 100) + 1), SLOWEST_COOLDOWN_SPEED);

    const float elapsed = Time::DeltaTime();
    for (auto& [skillId, skill] : state.Skills().GetBattleSkillList()) {
        // The speed applies to the cooldown alone; the delay runs at the plain frame time.
        // Stopping at exactly 0 matters beyond this class, as SkillRules::ArmSlot compares the
        // cooldown with 0 to tell whether a skill is ready.
        skill.RemainCooltime = std::max(skill.RemainCooltime - speed * elapsed, 0.0f);
        skill.SkillDelayTime = std::max(skill.SkillDelayTime - elapsed, 0.0f);
    }
}

void SkillCooldownRules::ResetSkillCoolTime(int64_t skillId, const CompanionCooldownEffects& own,
                                            PlayerState* opponent) {
    UserEquippedSkillInfo* skill = state.Skills().GetEquippedSkillInfo(skillId);
    if (!skill || !RowOf(skillId)) {
        return;
    }

    // The order is arousal, then the opponent, then the flat seconds. A table value of 10 less 20
    // percent of arousal is 8, an opponent's 50 percent makes it 12, and a companion's 3 seconds
    // leave 9.
    float seconds = GetSkillCoolTime(skillId);
    if (opponent) {
        const double percent =
            std::min(opponent->TotalStats().GetTotalBattleStat(StatType::MOD_PVP_SKILL_COOLTIME),
                     MOST_PVP_COOLDOWN_PERCENT);
        seconds += seconds * static_cast<float>(percent) / 100;
    }
    // The companion's seconds come off last, so the percentages do not scale them. A reduction
    // longer than the cooldown leaves the skill ready at once.
    skill->RemainCooltime = std::max(seconds - own.beastDemonReduction, 0.0f);
}

void SkillCooldownRules::ResetSkillDelayTime() {
    // The pause is set on every entry of the battle list, so a skill that is equipped during it
    // still has to wait for the rest.
    for (auto& [skillId, skill] : state.Skills().GetBattleSkillList()) {
        skill.SkillDelayTime = GameVariables::SkillDelayTime;
    }
}

void SkillCooldownRules::ClearSkillCooltime() {
    for (auto& [skillId, skill] : state.Skills().GetBattleSkillList()) {
        skill.RemainCooltime = 0;
        skill.SkillDelayTime = 0;
    }
}

void SkillCooldownRules::UpdateRandomSkillCooltimeClear() {
    std::vector<UserEquippedSkillInfo*> equipped;
    // The pointers serve as their own test here, so empty slots are left out and cannot be drawn.
    std::ranges::copy_if(state.Skills().GetEquippedSkills(), std::back_inserter(equipped), std::identity());

    if (UserEquippedSkillInfo* skill = Draws::AnyOf(equipped)) {
        skill->RemainCooltime = 0;
    }
}

float SkillCooldownRules::GetRemainSkillCooltime(int64_t skillId) const {
    const UserEquippedSkillInfo* skill = state.Skills().GetEquippedSkillInfo(skillId);
    return skill ? skill->RemainCooltime : 0;
}

float SkillCooldownRules::GetSkillDelayTime(int64_t skillId) const {
    const UserEquippedSkillInfo* skill = state.Skills().GetEquippedSkillInfo(skillId);
    return skill ? skill->SkillDelayTime : 0;
}

// The table's value alone. SkillRules::ArmSlot starts a skill with it when a tab is loaded, so
// arousal does not shorten that first wait.
float SkillCooldownRules::GetMaxSkillCooltime(int64_t skillId) {
    const SkillInfoData* row = RowOf(skillId);
    return row ? row->CoolTime : 0;
}

float SkillCooldownRules::GetSkillCoolTime(int64_t skillId) const {
    const float seconds = GetMaxSkillCooltime(skillId);
    const double percent =
        state.SkillArousal().GetArousalEffectValue(skillId, ArousalStatType::REDUCE_SKILL_COOLTIME);
    // 12 seconds with 25 percent give 9. The floor lies on the reduction, so a negative percentage
    // cannot lengthen the cooldown.
    return seconds - std::max(seconds * static_cast<float>(percent) / 100, 0.0f);
}

int SkillCooldownRules::GetSkillRange(int64_t skillId) const {
    const SkillInfoData* row = RowOf(skillId);
    if (!row) {
        return 0;
    }
    // Ids up to that of the normal attack keep the table's range, whatever arousal might add.
    if (skillId <= GameVariables::NormalAttackSkillId) {
        return row->Range;
    }

    const double bonus =
        state.SkillArousal().GetArousalEffectValue(skillId, ArousalStatType::INCREASE_SKILL_RANGE);
    return row->Range + RoundToInt(bonus);
}

int SkillCooldownRules::GetSkillAttackCount(int64_t skillId) const {
    const SkillInfoData* row = RowOf(skillId);
    const double bonus =
        state.SkillArousal().GetArousalEffectValue(skillId, ArousalStatType::INCREASE_ATTACK_COUNT);
    return row ? row->AttackCount + RoundToInt(bonus) : 0;
}

double SkillCooldownRules::GetSkillBaseDamageMod(int64_t skillId) const {
    const SkillInfoData* row = RowOf(skillId);
    if (!row) {
        return 0;
    }

    const UserSkillInfo* skill = state.Skills().GetSkillInfo(skillId);
    // The first level is already in ModDamage, so level 5 counts four gains. A skill that is not
    // owned counts none and keeps its base value.
    const double levelsGained = skill ? SkillLevelWithin(*row, skill->Level) - 1.0 : 0;
    const double damage = row->ModDamage + levelsGained * row->AddModDamage;
    const double percent =
        state.SkillArousal().GetArousalEffectValue(skillId, ArousalStatType::ADD_SKILL_DMG);
    // With a base of 200, 10 more per level and level 5, the damage is 240, and 50 percent from
    // arousal makes it 360. A negative percentage is taken as 0.
    return damage * (1 + std::max(percent / 100, 0.0));
}

float SkillCooldownRules::GetSkillEffectTime(int64_t skillId) const {
    const SkillInfoData* row = RowOf(skillId);
    if (!row) {
        return 0;
    }
    if (!LastsLongerByLevel(static_cast<EffectType>(row->EffectId1))) {
        return row->EffectTime;
    }

    const EffectInfoData* effect = TableManager::EffectInfoTable().GetValue(row->EffectId1);
    // For these effects a missing effect row gives 0, not the skill's own EffectTime.
    if (!effect) {
        return 0;
    }
    // A time of 10 with an AddValue1 of 0.5 at level 5 becomes 10 + 0.5 * 4 = 12. Level 1 adds
    // nothing.
    const double gained =
        effect->AddValue1 * (SkillLevelWithin(*row, state.Skills().GetSkillLevel(skillId)) - 1.0);
    return row->EffectTime + std::max(static_cast<float>(gained), 0.0f);
}

}  // namespace ember
