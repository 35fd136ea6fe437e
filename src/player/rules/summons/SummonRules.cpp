#include "player/rules/summons/SummonRules.h"

#include "core/log/DebugWrapper.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/GameVariables.h"

namespace ember {
namespace {

constexpr int FIRST_LEVEL_EXP = 400;

/// Where the progress of one summon is stored.
struct SummonFields {
    int& level;
    int& exp;
};

std::optional<SummonFields> FieldsOfSummon(UserSubInfo& info, GachaType type) {
    switch (type) {
        case GachaType::DOLL:
            return SummonFields{info.DollGachaLevel, info.DollGachaExp};
        case GachaType::RUNE:
            return SummonFields{info.RuneGachaLevel, info.RuneGachaExp};
        case GachaType::ATTAK_SKILL:
            return SummonFields{info.AttackSkillGachaLevel, info.AttackSkillGachaExp};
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
