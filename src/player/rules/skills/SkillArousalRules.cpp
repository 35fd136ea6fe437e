/*
 * Prices and performs the arousal steps of skills, and rebuilds the stats that come from owning
 * skills. A skill's saved arousal is read through StepsReached, and RowOfStep turns each step into
 * a row of the arousal stat table. Those rows feed both the sum for a single skill and the effects
 * that count for the player as a whole. UpdateSkillStat empties the SKILL stat source and refills
 * it from the records, so it has to run after a change to which skills are owned, their levels or
 * their arousal.
 */
#include "player/rules/skills/SkillArousalRules.h"

#include <algorithm>

#include "core/log/DebugWrapper.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/skills/SkillLevels.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/types/ArousalEffectType.h"
#include "tables/values/SkillEffects.h"

namespace ember {
namespace {

// The step's number times this is the level needed, so the fourth step asks for level 12.
constexpr int LEVELS_PER_AROUSAL = 3;

// The price of a step is a rate times the step's number. The rate jumps after the early steps.
constexpr int EARLY_AROUSAL_COUNT = 5;
constexpr int EARLY_BASE_RATE = 1000;
constexpr int EARLY_RATE_PER_GRADE = 500;
constexpr int LATE_RATE_PER_GRADE = 1500;

/// Each owned skill adds this to the skill damage, times its level and the square of its grade.
constexpr double SKILL_DAMAGE_PER_LEVEL = 0.05;

// The position in this list is the step's number less one. The length also limits StepsReached and
// RowOfStep, so a column added here raises both limits at once.
constexpr ArousalStatType SkillInfoData::* AROUSAL_TYPE_COLUMNS[] = {
    &SkillInfoData::ArousalType1,  &SkillInfoData::ArousalType2, &SkillInfoData::ArousalType3,
    &SkillInfoData::ArousalType4,  &SkillInfoData::ArousalType5, &SkillInfoData::ArousalType6,
    &SkillInfoData::ArousalType7,  &SkillInfoData::ArousalType8, &SkillInfoData::ArousalType9,
    &SkillInfoData::ArousalType10,
};

// A holding effect whose type has no entry here is logged and adds nothing, so a new type needs a
// line in this map before it can count.
const OrderedMap<ArousalStatType, StatType> STAT_OF_HOLDING_EFFECT = {
    {ArousalStatType::ADD_MIN_POWER, StatType::ADD_MIN_POWER},
    {ArousalStatType::ADD_MAX_POWER, StatType::ADD_MAX_POWER},
    {ArousalStatType::FINAL_DMG, StatType::FINAL_DMG},
    {ArousalStatType::ADD_POWER, StatType::ADD_POWER},
    {ArousalStatType::ADD_ACC, StatType::ADD_ACC},
    {ArousalStatType::ADD_EVA, StatType::ADD_EVA},
    {ArousalStatType::CRI_CHANCE, StatType::CRI_CHANCE},
    {ArousalStatType::CRI_DMG, StatType::CRI_DMG},
    {ArousalStatType::ADD_FIRE_POWER, StatType::ADD_FIRE_POWER},
    {ArousalStatType::ADD_WATER_POWER, StatType::ADD_WATER_POWER},
    {ArousalStatType::ADD_EARTH_POWER, StatType::ADD_EARTH_POWER},
    {ArousalStatType::ADD_WIND_POEWR, StatType::ADD_WIND_POWER},
    {ArousalStatType::MOD_SKILL_DMG, StatType::MOD_SKILL_DMG},
    {ArousalStatType::MOD_ELEMENTAL_POWER, StatType::MOD_ELEMENTAL_POWER},
    {ArousalStatType::MOD_STR, StatType::MOD_STR},
    {ArousalStatType::MOD_DEX, StatType::MOD_DEX},
    {ArousalStatType::MOD_AGI, StatType::MOD_AGI},
    {ArousalStatType::MOD_LUK, StatType::MOD_LUK},
    {ArousalStatType::ADD_DOUBLE_CRITICAL_CHANCE, StatType::DOUBLE_CRITICAL_CHANCE},
    {ArousalStatType::ELEMENT_COUNTER_DAMAGE, StatType::ELEMENT_COUNTER_DAMAGE},
};

const SkillInfoData* RowOf(int64_t skillId) {
    return TableManager::SkillInfoTable().GetValue(skillId);
}

/// Steps count from 1, and a higher grade starts further down the list of the step's type.
const SkillArousalStatInfoData* RowOfStep(const SkillInfoData& skill, int step) {
    // The range is checked before the column is read, because step - 1 is used directly as an
    // index.
    if (step < 1 || step > std::ssize(AROUSAL_TYPE_COLUMNS)) {
        return nullptr;
    }

    const ArousalStatType type = skill.*AROUSAL_TYPE_COLUMNS[step - 1];
    const auto* rows = TableManager::CachedArousalStatInfoTable().GetValue(type);
    // A column of NONE means that the skill gains nothing at this step, even if the table were to
    // hold rows under that type.
    if (type == ArousalStatType::NONE || !rows) {
        return nullptr;
    }

    // Grade 3 at step 4 gives position 2 + 3 = 5, the sixth row. If the type has only five rows,
    // the last one, at position 4, is used instead. An empty list gives -1, which the next line
    // turns into null.
    const int position = std::min((skill.Grade - 1) + (step - 1), static_cast<int>(rows->size()) - 1);
    return position >= 0 ? (*rows)[position] : nullptr;
}

/// A saved arousal can be anything; the steps past the table's last add nothing.
int StepsReached(int arousal) {
    return std::clamp(arousal, 0, static_cast<int>(std::ssize(AROUSAL_TYPE_COLUMNS)));
}

void AddHoldingEffects(StatMap& stats, const SkillInfoData& skill, int arousal) {
    for (int step = 1; step <= StepsReached(arousal); ++step) {
        const SkillArousalStatInfoData* row = RowOfStep(skill, step);
        // Rows of other effect types are passed over here. GetArousalEffectValue does not look at
        // the effect type, so it can still sum them for the skill itself.
        if (!row || static_cast<ArousalEffectType>(row->ArousalEffectType) != ArousalEffectType::POSSESSION) {
            continue;
        }

        if (const StatType* stat = STAT_OF_HOLDING_EFFECT.Find(row->ArousalType)) {
            stats.Add(*stat, row->EffectValue);
        } else {
            DebugWrapper::LogErrorFormat("{0} 은 알 수 없는 타입이므로 보유 효과 적용 불가",
                                         EnumName(row->ArousalType));
        }
    }
}

void AddPassiveEffect(StatMap& stats, const SkillInfoData& skill, int level, double factor) {
    if (skill.SkillType == SkillType::PASSIVE &&
        TableManager::EffectInfoTable().ContainsKey(skill.EffectId1)) {
        // The effect's id doubles as its EffectType, which is why a cast is enough to find the
        // stat. An id without a row in the effect table never gets this far.
        const StatType stat = GetStatTypeByEffectType(static_cast<EffectType>(skill.EffectId1));
        stats.Add(stat, CommonGame::GetEffectValue(skill.EffectId1, level) * factor);
    }
}

}  // namespace

SkillArousalRules& PlayerState::SkillArousal() {
    return Rule<SkillArousalRules>();
}

Decimal SkillArousalRules::GetSkillArousalCost(int64_t skillId, int arousal) {
    const SkillInfoData* row = RowOf(skillId);
    if (!row) {
        // A skill without a row gets a huge price and not 0, so that it does not read as free.
        return std::numeric_limits<int>::max();
    }

    const int step = StepsReached(arousal);
    // For grade 3 the early rate is 1000 + 3 * 500 = 2500 and the late one 3 * 1500 = 4500.
    // Leaving step 4 therefore costs 2500 * 5 = 12500, and leaving step 5 costs 4500 * 6 = 27000.
    const int rate = step < EARLY_AROUSAL_COUNT ? EARLY_BASE_RATE + row->Grade * EARLY_RATE_PER_GRADE
                                                : row->Grade * LATE_RATE_PER_GRADE;
    return Decimal(rate) * (step + 1);
}

int SkillArousalRules::GetUpgradeValueForArousal(int arousal) {
    return LEVELS_PER_AROUSAL * arousal;
}

bool SkillArousalRules::CanArouseSkill(int64_t skillId) const {
    const UserSkillInfo* skill = records.skillMap.Find(skillId);
    const SkillInfoData* row = RowOf(skillId);
    if (!skill || !row || skill->Arousal >= row->MaxArousal) {
        return false;
    }

    // The price is that of leaving the step already reached, while the level is that of the step
    // to come. A skill at step 2 needs level 3 * 3 = 9.
    const int step = StepsReached(skill->Arousal);
    const Decimal cost = GetSkillArousalCost(skillId, step);
    return skill->Level >= GetUpgradeValueForArousal(step + 1) &&
           state.Items().CheckItemEnough(GameVariables::SkillArousalCostId, cost);
}

bool SkillArousalRules::ArouseSkill(int64_t skillId) {
    if (!CanArouseSkill(skillId)) {
        return false;
    }

    UserSkillInfo& skill = records.skillMap.At(skillId);
    // Going through StepsReached also mends a negative saved count: -2 becomes 1. The raised count
    // prices the following step, so a caller that pays afterwards needs the cost worked out before
    // this call.
    skill.Arousal = StepsReached(skill.Arousal) + 1;
    // The rebuild reads the arousal from the record, so it has to follow the increase.
    UpdateSkillStat();
    state.Achievements().AddAchievementValue(AchievementType::ACC_SKILL_AROUSAL_COUNT, 1);
    services.Save(LocalSaveDataType::SKILL);
    return true;
}

// Here the argument is the number of one step, counted from 1, and not a count of steps reached.
// Step 0 therefore gives 0.
int64_t SkillArousalRules::GetArousalStatId(int64_t skillId, int arousal) {
    const SkillInfoData* skill = RowOf(skillId);
    const SkillArousalStatInfoData* row = skill ? RowOfStep(*skill, arousal) : nullptr;
    return row ? row->Id : 0;
}

double SkillArousalRules::GetArousalEffectValue(int64_t skillId, ArousalStatType statType) const {
    const SkillInfoData* skill = RowOf(skillId);
    // Without a table row the arousal is 0, so the loop below does not run and the null row is not
    // dereferenced. A skill that is not owned is read as a default record.
    const int arousal = skill ? records.skillMap.ValueOr(skillId).Arousal : 0;

    double sum = 0;
    for (int step = 1; step <= StepsReached(arousal); ++step) {
        const SkillArousalStatInfoData* row = RowOfStep(*skill, step);
        if (row && row->ArousalType == statType) {
            sum += row->EffectValue;
        }
    }
    return sum;
}

void SkillArousalRules::UpdateSkillStat() {
    StatMap& stats = state.StatsOf(StatSource::SKILL);
    // Everything below adds to what is there, so without this each rebuild would pile onto the
    // last.
    stats.Clear();

    // The stat is a percentage: 20 makes the factor 1.2. It scales the passive effects only, not
    // the holding effects or the skill damage.
    const double passiveFactor =
        1 + state.TotalStats().GetTotalBattleStat(StatType::MOD_SET_PASSIVE_SKILL) / 100;
    double skillDamage = 0;
    for (const auto& [skillId, skill] : records.skillMap) {
        if (const SkillInfoData* row = RowOf(skillId)) {
            const int level = SkillLevelWithin(*row, skill.Level);
            // A skill of grade 3 at level 10 adds 10 * 3 * 3 * 0.05 = 4.5. The level is the
            // limited one, so a saved level past the skill's last adds no more than the last does.
            skillDamage += static_cast<double>(level) * row->Grade * row->Grade * SKILL_DAMAGE_PER_LEVEL;
            AddPassiveEffect(stats, *row, level, passiveFactor);
            AddHoldingEffects(stats, *row, skill.Arousal);
        }
    }
    stats.Add(StatType::MOD_SKILL_DMG, skillDamage);
}

// This reads what the last UpdateSkillStat left and calculates nothing anew.
double SkillArousalRules::GetTotalSkillStatValue(StatType type) const {
    return state.StatsOf(StatSource::SKILL)[type];
}

}  // namespace ember
