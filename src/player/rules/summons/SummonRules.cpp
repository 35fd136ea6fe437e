/*
 * Keeps the level, experience and received rewards of the doll, rune and attack skill summons in
 * the player's sub data. FieldsOfSummon maps a kind to its three stored fields, and the other
 * methods read and write through it. AddGachaExp turns experience into levels and hands them to
 * SetGachaLevel, which refreshes the stats. ReceiveGachaLevelUpReward gives out the rewards of the
 * reached levels, one at a time, from the fixed tables below.
 */
#include "player/rules/summons/SummonRules.h"

#include "core/log/DebugWrapper.h"
#include "core/math/Numbers.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/SkillRows.h"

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

/// A grade, and a place within it: for a skill its position among the attack skills, for a doll its step.
struct Rank {
    int grade = 0;
    int place = 0;
};

// The rewards by level. The skills begin at level 2, after the dash.
constexpr int FIRST_RANKED_SKILL_LEVEL = 2;
// Nine entries for levels 2 to 10, while the dolls and runes have ten for levels 1 to 10. A higher
// MaxGachaLevel needs longer tables, as GetGachaRewardId checks the level against that limit and
// not against their sizes.
constexpr Rank REWARD_SKILLS[] = {{4, 0}, {4, 1}, {4, 2}, {5, 0}, {5, 1}, {5, 2}, {6, 0}, {6, 1}, {6, 3}};
constexpr Rank REWARD_DOLLS[] = {{4, 2}, {4, 3}, {4, 4}, {5, 1}, {5, 2},
                                 {5, 3}, {5, 4}, {6, 1}, {6, 2}, {6, 3}};
constexpr int64_t REWARD_RUNE_IDS[] = {309, 111, 224, 312, 113, 225, 316, 116, 231, 232};

// Counts places in table order within the grade: position moves on only for attack skills of the
// wanted grade, as the tests before it fail first for others. So {5, 1} is the second such skill
// of grade 5, and reordering the table changes the reward.
int64_t IdOfAttackSkill(Rank rank) {
    int position = 0;
    for (const SkillInfoData& skill : TableManager::SkillInfoTable().Values()) {
        const bool isAttack = skill.SkillType != SkillType::BUFF && skill.SkillType != SkillType::PASSIVE;
        if (isAttack && skill.Grade == rank.grade && position++ == rank.place) {
            return skill.Id;
        }
    }
    return 0;
}

int64_t IdOfDoll(Rank rank) {
    for (const DollInfoData& doll : TableManager::DollInfoTable().Values()) {
        if (doll.Grade == rank.grade && doll.Step == rank.place) {
            return doll.Id;
        }
    }
    return 0;
}

}  // namespace

SummonRules& PlayerState::Summons() {
    return Rule<SummonRules>();
}

// A save is outside input: a level that the tables lack reads as the nearest that they give.
int SummonRules::GetGachaLevel(GachaType type) const {
    const auto fields = FieldsOfSummon(records.userSubDataInfo, type);
    return fields ? std::clamp(fields->level, 0, GameVariables::MaxGachaLevel) : 0;
}

int SummonRules::GetGachaExp(GachaType type) const {
    const auto fields = FieldsOfSummon(records.userSubDataInfo, type);
    return fields ? fields->exp : 0;
}

// Doubles with each level: 400 at level 0, 800 at level 1, 3200 at level 3. A level out of range
// is turned away before the shift, which has no defined result for a negative count.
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
    return fields ? std::clamp(fields->rewardLevel, 0, GameVariables::MaxGachaLevel) : 0;
}

// With rewards taken up to 3 and the summon at level 5, only 4 passes, and then 5.
bool SummonRules::CanReceiveGachaLevelUpReward(GachaType type, int level) const {
    return level == GetGachaRewardLevel(type) + 1 && level <= GameVariables::MaxGachaLevel &&
           level <= GetGachaLevel(type);
}

int64_t SummonRules::GetGachaRewardId(GachaType type, int level) {
    if (level < 1 || level > GameVariables::MaxGachaLevel) {
        return 0;
    }

    switch (type) {
        case GachaType::DOLL:
            return IdOfDoll(REWARD_DOLLS[level - 1]);
        case GachaType::RUNE:
            return REWARD_RUNE_IDS[level - 1];
        case GachaType::ATTAK_SKILL:
            return level < FIRST_RANKED_SKILL_LEVEL
                       ? GameVariables::DashSkillId
                       : IdOfAttackSkill(REWARD_SKILLS[level - FIRST_RANKED_SKILL_LEVEL]);
        default:
            return 0;
    }
}

bool SummonRules::ReceiveGachaLevelUpReward(GachaType type, int level, int64_t& rewardId) {
    // A 0 stands both for a level that may not be claimed and for a reward that the tables lack.
    // Either way nothing is marked as received, so a later call can still claim it.
    rewardId = CanReceiveGachaLevelUpReward(type, level) ? GetGachaRewardId(type, level) : 0;
    if (rewardId == 0) {
        return false;
    }

    if (type == GachaType::DOLL) {
        state.Dolls().AddDoll(rewardId, 1);
    } else if (type == GachaType::RUNE) {
        state.Runes().AddRune(rewardId, 0);
    } else {
        state.Skills().AddSkill(rewardId);
    }

    // The optional is read unchecked because an id other than 0 comes only from the three kinds
    // that FieldsOfSummon knows.
    FieldsOfSummon(records.userSubDataInfo, type)->rewardLevel = level;
    services.Save(LocalSaveDataType::SUB_DATA);
    return true;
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

    // Added wide, as the saved experience may stand at the top of its count.
    int64_t exp = int64_t{GetGachaExp(type)} + addExp;
    // At most one level is taken per call: 1300 experience at level 0 leaves 900 at level 1. That
    // is already past the 800 needed, so the next call raises the level again, even when it adds
    // 0.
    if (const int needed = GetNeedExpForNextGachaLevel(level); exp >= needed) {
        exp -= needed;
        ++level;
    }

    SetGachaLevel(type, level);
    if (const auto fields = FieldsOfSummon(records.userSubDataInfo, type)) {
        const int kept = static_cast<int>(std::min<int64_t>(exp, std::numeric_limits<int>::max()));
        fields->exp = level < GameVariables::MaxGachaLevel ? kept : 0;
    }
    // SetGachaLevel returns without saving when the level is unchanged, and otherwise saves before
    // the experience is written, so it is this call that stores the new experience.
    services.Save(LocalSaveDataType::SUB_DATA);
}

}  // namespace ember
