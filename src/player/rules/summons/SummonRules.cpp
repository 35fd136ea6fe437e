#include "player/rules/summons/SummonRules.h"

#include "core/log/DebugWrapper.h"
#include "core/math/Numbers.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/GameVariables.h"

namespace ember {
namespace {

constexpr int FIRST_LEVEL_EXP = 400;

// The first level gives 20 final damage, and each later one 4 more than the last.
constexpr int FIRST_LEVEL_DAMAGE = 20;
constexpr int DAMAGE_GROWTH = 4;

/// Where the progress of one summon is stored.
struct SummonFields {
    int& level;
    int& exp;
    int& rewardLevel;
};

std::optional<SummonFields> FieldsOfSummon(UserSubInfo& info, GachaType type) {
    switch (type) {
        case GachaType::DOLL:
            return SummonFields{info.DollGachaLevel, info.DollGachaExp, info.RewardDollGachaLevel};
        case GachaType::RUNE:
            return SummonFields{info.RuneGachaLevel, info.RuneGachaExp, info.RewardRuneGachaLevel};
        case GachaType::ATTAK_SKILL:
            return SummonFields{info.AttackSkillGachaLevel, info.AttackSkillGachaExp,
                                info.RewardAttackSkillGachaLevel};
        default:
            DebugWrapper::LogWarning("알 수 없는 타입 " + std::string(EnumName(type)));
            return std::nullopt;
    }
}

}  // namespace

SummonRules& PlayerState::Summons() {
    return Rule<SummonRules>();
}

int SummonRules::GetGachaLevel(GachaType type) const {
    const auto fields = FieldsOfSummon(records.userSubDataInfo, type);
    return fields ? fields->level : 0;
}

int SummonRules::GetGachaExp(GachaType type) const {
    const auto fields = FieldsOfSummon(records.userSubDataInfo, type);
    return fields ? fields->exp : 0;
}

int SummonRules::GetNeedExpForNextGachaLevel(int level) {
    if (level < 0 || level > GameVariables::MaxGachaLevel) {
        return std::numeric_limits<int>::max();
    }
    return FIRST_LEVEL_EXP << level;
}

double SummonRules::GetGachaLevelStat(GachaType type) const {
    return Common::GetSumOfArithmeticSequence(FIRST_LEVEL_DAMAGE, DAMAGE_GROWTH, GetGachaLevel(type));
}

int SummonRules::GetGachaRewardLevel(GachaType type) const {
    const auto fields = FieldsOfSummon(records.userSubDataInfo, type);
    return fields ? fields->rewardLevel : 0;
}

bool SummonRules::CanReceiveGachaLevelUpReward(GachaType type, int level) const {
    return level == GetGachaRewardLevel(type) + 1 && level <= GameVariables::MaxGachaLevel &&
           level <= GetGachaLevel(type);
}

void SummonRules::SetGachaLevel(GachaType type, int level) {
    if (GetGachaLevel(type) >= level) {
        return;
    }

    if (const auto fields = FieldsOfSummon(records.userSubDataInfo, type)) {
        fields->level = level;
    }
    state.TotalStats().UpdateGachaLevelStat();
    state.TotalStats().UpdateUserBattlePower(false);
    services.Save(LocalSaveDataType::SUB_DATA);
}

void SummonRules::AddGachaExp(GachaType type, int addExp) {
    int level = GetGachaLevel(type);
    if (level >= GameVariables::MaxGachaLevel) {
        return;
    }

    int exp = GetGachaExp(type) + addExp;
    if (const int needed = GetNeedExpForNextGachaLevel(level); exp >= needed) {
        exp -= needed;
        ++level;
    }

    SetGachaLevel(type, level);
    if (const auto fields = FieldsOfSummon(records.userSubDataInfo, type)) {
        fields->exp = level < GameVariables::MaxGachaLevel ? exp : 0;
    }
    services.Save(LocalSaveDataType::SUB_DATA);
}

}  // namespace ember
